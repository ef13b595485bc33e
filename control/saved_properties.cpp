#include "control/saved_properties.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "control/mirt_ctl.h"
#include "toolkit/rounding.h"

namespace orvanta::control {
namespace {

using toolkit::Variant;
using toolkit::VariantType;

[[noreturn]] void WrongKind(std::string_view key, std::string_view expected) {
  throw SavedPropertyError(key, expected);
}

// A whole number from a saved number, rounded half to even, within lo..hi.
std::int64_t SavedNumber(std::string_view key, const Variant& value, std::int64_t lo,
                         std::int64_t hi) {
  const std::optional<double> numeric = value.Type() == VariantType::Boolean
                                            ? (value.AsBoolean() ? -1.0 : 0.0)
                                            : value.NumericValue();
  if (!numeric) WrongKind(key, "a number");
  const double number = *numeric;
  if (!std::isfinite(number)) WrongKind(key, "a finite number");
  const double rounded = toolkit::RoundHalfToEven(number);
  if (rounded < static_cast<double>(lo) || rounded > static_cast<double>(hi)) {
    WrongKind(key, "a number from " + std::to_string(lo) + " to " + std::to_string(hi));
  }
  return static_cast<std::int64_t>(rounded);
}

bool SavedBoolean(std::string_view key, const Variant& value) {
  if (value.Type() == VariantType::Boolean) return value.AsBoolean();
  return SavedNumber(key, value, std::numeric_limits<std::int32_t>::min(),
                     std::numeric_limits<std::int32_t>::max()) != 0;
}

// The readers, one per setter signature.
template <void (MirtCtl::*Setter)(std::int32_t)>
std::function<void()> ReadLong(std::string_view key, MirtCtl& control, const Variant& value) {
  const auto number =
      static_cast<std::int32_t>(SavedNumber(key, value, std::numeric_limits<std::int32_t>::min(),
                                            std::numeric_limits<std::int32_t>::max()));
  return [&control, number] { (control.*Setter)(number); };
}

template <void (MirtCtl::*Setter)(std::int16_t)>
std::function<void()> ReadInteger(std::string_view key, MirtCtl& control, const Variant& value) {
  const auto number =
      static_cast<std::int16_t>(SavedNumber(key, value, std::numeric_limits<std::int16_t>::min(),
                                            std::numeric_limits<std::int16_t>::max()));
  return [&control, number] { (control.*Setter)(number); };
}

template <void (MirtCtl::*Setter)(bool)>
std::function<void()> ReadBoolean(std::string_view key, MirtCtl& control, const Variant& value) {
  const bool flag = SavedBoolean(key, value);
  return [&control, flag] { (control.*Setter)(flag); };
}

// For the keys added later: put only a value that differs, so that loading a
// form saved before they existed tells the host exactly what it told it then.
template <bool (MirtCtl::*Getter)() const, void (MirtCtl::*Setter)(bool)>
std::function<void()> ReadAddedBoolean(std::string_view key, MirtCtl& control,
                                       const Variant& value) {
  const bool flag = SavedBoolean(key, value);
  return [&control, flag] {
    if ((control.*Getter)() != flag) (control.*Setter)(flag);
  };
}

// Colours are 32-bit values; a negative Long is the same bits.
template <void (MirtCtl::*Setter)(Colour)>
std::function<void()> ReadColour(std::string_view key, MirtCtl& control, const Variant& value) {
  const auto colour = static_cast<Colour>(
      static_cast<std::uint32_t>(SavedNumber(key, value, std::numeric_limits<std::int32_t>::min(),
                                             std::numeric_limits<std::uint32_t>::max())));
  return [&control, colour] { (control.*Setter)(colour); };
}

std::function<void()> ReadHolidays(std::string_view key, MirtCtl& control, const Variant& value) {
  if (value.Type() != VariantType::String) WrongKind(key, "a text");
  std::string text = value.AsString();
  return [&control, text] { control.SetHolidays(text); };
}

Variant AsLong(std::int32_t value) {
  return Variant(value);
}
Variant AsColour(Colour value) {
  return Variant(static_cast<std::int32_t>(value));
}

const std::vector<SavedProperty>& Table() {
  using I = std::int16_t;
  using L = std::int32_t;
  static const std::vector<SavedProperty> table = {
      {"CalendarType", Variant(I{1}), ReadLong<&MirtCtl::SetCalendarType>,
       [](MirtCtl& c) { return AsLong(c.CalendarType()); }},
      {"FirstDayOfWeek", Variant(I{1}), ReadLong<&MirtCtl::SetFirstDayOfWeek>,
       [](MirtCtl& c) { return AsLong(c.FirstDayOfWeek()); }},
      {"FirstMonthOfYear", Variant(I{1}), ReadLong<&MirtCtl::SetFirstMonthOfYear>,
       [](MirtCtl& c) { return AsLong(c.FirstMonthOfYear()); }},
      {"LengthOfFiscalMonth", Variant(I{1}), ReadLong<&MirtCtl::SetLengthOfFiscalMonth>,
       [](MirtCtl& c) { return AsLong(c.LengthOfFiscalMonth()); }},
      {"FirstWeekInYear", Variant(I{1}), ReadLong<&MirtCtl::SetFirstWeekInYear>,
       [](MirtCtl& c) { return AsLong(c.FirstWeekInYear()); }},
      {"ShowDateStatistics", Variant(false), ReadBoolean<&MirtCtl::SetShowDateStatistics>,
       [](MirtCtl& c) { return Variant(c.ShowDateStatistics()); }},
      {"YearSpan", Variant(I{4}), ReadInteger<&MirtCtl::SetYearSpan>,
       [](MirtCtl& c) { return Variant(c.YearSpan()); }},
      {"MonthRange", Variant(I{12}), ReadInteger<&MirtCtl::SetMonthRange>,
       [](MirtCtl& c) { return Variant(c.MonthRange()); }},
      {"HeadForeColor", Variant(L{0x00FFFF}), ReadColour<&MirtCtl::SetHeadForeColor>,
       [](MirtCtl& c) { return AsColour(c.HeadForeColor()); }},
      {"HeadBackColor", Variant(L{0x808080}), ReadColour<&MirtCtl::SetHeadBackColor>,
       [](MirtCtl& c) { return AsColour(c.HeadBackColor()); }},
      {"DullForeColor", Variant(L{0x808080}), ReadColour<&MirtCtl::SetDullForeColor>,
       [](MirtCtl& c) { return AsColour(c.DullForeColor()); }},
      {"BriteForeColor", Variant(L{0xFF0000}), ReadColour<&MirtCtl::SetBriteForeColor>,
       [](MirtCtl& c) { return AsColour(c.BriteForeColor()); }},
      {"OddForeColor", Variant(L{0xFF0000}), ReadColour<&MirtCtl::SetOddForeColor>,
       [](MirtCtl& c) { return AsColour(c.OddForeColor()); }},
      // The one colour whose default is an Integer; it equals the Long 255.
      {"EvenForeColor", Variant(I{255}), ReadColour<&MirtCtl::SetEvenForeColor>,
       [](MirtCtl& c) { return AsColour(c.EvenForeColor()); }},
      {"DullBackColor", Variant(L{0xC0C0C0}), ReadColour<&MirtCtl::SetDullBackColor>,
       [](MirtCtl& c) { return AsColour(c.DullBackColor()); }},
      {"BriteBackColor", Variant(L{0xFFFF00}), ReadColour<&MirtCtl::SetBriteBackColor>,
       [](MirtCtl& c) { return AsColour(c.BriteBackColor()); }},
      {"HiliteHolidays", Variant(true), ReadBoolean<&MirtCtl::SetHiliteHolidays>,
       [](MirtCtl& c) { return Variant(c.State().hiliteHolidays); }},
      {"Holidays", Variant(std::string(HolidayCalendar::kDefaultText)), ReadHolidays,
       [](MirtCtl& c) { return Variant(c.Holidays()); }},
      {"ContextMenu", Variant(I{1}), ReadLong<&MirtCtl::SetContextMenu>,
       [](MirtCtl& c) { return Variant(c.State().contextMenu); }},
      {"SkipToSameDayNumber", Variant(false), ReadBoolean<&MirtCtl::SetSkipToSameDayNumber>,
       [](MirtCtl& c) { return Variant(c.State().skipToSameDayNumber); }},
      // Added later: a form saved before has neither key and reads the defaults.
      {"ShowWeekNumbers", Variant(false),
       ReadAddedBoolean<&MirtCtl::ShowWeekNumbers, &MirtCtl::SetShowWeekNumbers>,
       [](MirtCtl& c) { return Variant(c.ShowWeekNumbers()); }},
      {"ShowToday", Variant(false), ReadAddedBoolean<&MirtCtl::ShowToday, &MirtCtl::SetShowToday>,
       [](MirtCtl& c) { return Variant(c.ShowToday()); }},
  };
  return table;
}

}  // namespace

std::span<const SavedProperty> SavedProperties() {
  return Table();
}

}  // namespace orvanta::control
