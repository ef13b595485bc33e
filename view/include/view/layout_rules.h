// The arithmetic of the layout and the heading, in the single precision the
// layout works in. Pure functions.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "toolkit/geometry.h"
#include "toolkit/language.h"
#include "toolkit/rounding.h"

namespace orvanta::view {

using toolkit::Twips;

// Where the children go. The spinners keep their own size, a gap from their
// neighbours; the heading sits just under them, and the day grid overlaps it
// a little, so that no gap shows between the two grids.
inline constexpr Twips kNavigationGap = 30;
inline constexpr Twips kHeadGridHeight = 400;
inline constexpr Twips kHeadGridRise = 15;
inline constexpr Twips kGridOverlap = 40;
// A row is this much lower than its share, leaving room for the grid's
// own border.
inline constexpr Twips kRowBorder = 11;
// Shares of the control's width: the month list's width, where the year
// spinner ends, and the year box's width (the last of the width).
inline constexpr double kMonthListShare = 0.45;
inline constexpr double kYearSpinnerEnd = 0.7;
inline constexpr double kYearBoxShare = 0.3;
// The week column fits two digits of the grids' font with a margin, and
// never takes more than the control's width.
inline constexpr Twips kWeekColumnWidth = 360;
// What a text keeps clear of its cell's edges on each side, for fonts larger
// than the fixed sizes above were made for.
inline constexpr Twips kCellTextMargin = 45;

// The toolkit's rounding, a half to the even whole number (351.5 gives 352,
// 350.5 gives 350), in the layout's single precision: a float widens to a
// double exactly, and the whole number it rounds to narrows back exactly.
inline Twips RoundHalfEven(Twips x) {
  return static_cast<Twips>(toolkit::RoundHalfToEven(x));
}

// A decimal share of a size, less an amount: the fraction is an exact
// decimal in double precision and the result is rounded once to the single
// precision of a place, so that 0.3 of 3345 is 1003.5 (0.3f x 3345 would
// be 1003.50006).
inline Twips Share(double fraction, Twips whole, Twips less = 0) {
  return static_cast<Twips>(fraction * whole - less);
}

// The whole part, rounded towards minus infinity (Int(477.86) is 477).
inline Twips IntPart(Twips x) {
  return std::floor(x);
}

// A size that never goes below 0, however small the control is made.
inline Twips NonNegative(Twips size) {
  return std::max(size, Twips{0});
}

// The week column's width; digitsWidth is that of two digits of the grids'
// font (0 without a font).
inline Twips WeekColumnWidth(Twips controlWidth, Twips digitsWidth = 0) {
  return std::min(std::max(kWeekColumnWidth, digitsWidth + 2 * kCellTextMargin), controlWidth);
}

// Where the heading's row begins: below the spinners and below the lists,
// whose own height follows their font.
inline Twips NavigationBottom(Twips spinnerHeight, Twips listsBottom) {
  return std::max(spinnerHeight, listsBottom);
}

// The heading's height for a line of its font (0 without a font): the
// names are centred in the row and keep a margin above the day grid, which
// overlaps the row's foot.
inline Twips HeadGridHeight(Twips textHeight) {
  if (textHeight <= 0) return kHeadGridHeight;
  return std::max(kHeadGridHeight, textHeight + 2 * (kGridOverlap + kCellTextMargin) - kRowBorder);
}

// Width of each of the first six columns of a grid of the given width; the
// seventh takes the rest, which is never less.
inline Twips GridColumnWidth(Twips gridWidth) {
  return NonNegative(IntPart(gridWidth / 7) - 12);
}

// Height of each of the first five rows of a day grid of the given height;
// the sixth takes the rest, which is never less. Unlike the width, the share
// is not cut to a whole number first.
inline Twips GridRowHeight(Twips gridHeight, int rows, Twips border) {
  return NonNegative(RoundHalfEven(gridHeight / static_cast<Twips>(rows) - border));
}

// The form of the weekday names in a heading of the given width: the whole
// name above 6500 twips, the short form above 3100, else the narrow one.
constexpr toolkit::NameForm HeadingForm(Twips headingWidth) {
  if (headingWidth > 6500) return toolkit::NameForm::Long;
  return headingWidth > 3100 ? toolkit::NameForm::Short : toolkit::NameForm::Narrow;
}

// The form shown when the columns are columnWidth wide: the one HeadingForm
// gives for the width, or the short form, or the narrow one, the first
// whose widest name fits with a margin (widest(form) measures it).
template <typename Widest>
toolkit::NameForm FittingHeadingForm(Twips headingWidth, Twips columnWidth, Widest&& widest) {
  const Twips room = columnWidth - 2 * kCellTextMargin;
  toolkit::NameForm form = HeadingForm(headingWidth);
  if (form == toolkit::NameForm::Long && widest(form) > room) form = toolkit::NameForm::Short;
  if (form == toolkit::NameForm::Short && widest(form) > room) form = toolkit::NameForm::Narrow;
  return form;
}

// The heading text of column (0..6) when firstDayOfWeek (1 = Sunday) is in
// column 0. Example: HeadingText(0, 2, NameForm::Short) == "Mon".
inline std::string HeadingText(int column, int firstDayOfWeek, toolkit::NameForm form,
                               const toolkit::Language& language = toolkit::OwnEnglish()) {
  return language.WeekdayName((firstDayOfWeek - 1 + column) % 7 + 1, form);
}

}  // namespace orvanta::view
