// OptionsPage: the control's own property page, "Options". It edits the
// five calendar options, ContextMenu, Holidays, MonthRange, YearSpan and the
// switches HiliteHolidays, SkipToSameDayNumber, ShowDateStatistics,
// ShowWeekNumbers and ShowToday.
//
// The page talks to the control only by property names, through the
// control's late-bound property access, and checks nothing itself: the
// control's setters validate what it writes.
//
// Controls, by name: the drop-down lists cboOptions(0) .. cboOptions(5)
// (CalendarType, FirstDayOfWeek, FirstMonthOfYear, LengthOfFiscalMonth,
// FirstWeekInYear, ContextMenu; an entry's item data is the value it stands
// for), the text boxes txtYearSpan, txtMonthRange and txtHolidays, the
// check boxes chkHilite, chkStats, chkSkip, chkWeekNumbers and chkToday, and
// the labels Label1(n).
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "control/mirt_ctl.h"
#include "toolkit/form.h"
#include "toolkit/form_factory.h"
#include "toolkit/language.h"

namespace orvanta::pages {

// An apply refused before any property was assigned.
class PageApplyError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class OptionsPage {
 public:
  static constexpr int kListCount = 6;
  static constexpr std::size_t kSwitchCount = 5;

  // Creates the page and its controls, their captions and list entries in
  // language. The factory outlives the page.
  explicit OptionsPage(toolkit::FormFactory& factory,
                       const toolkit::Language& language = toolkit::OwnEnglish());
  ~OptionsPage();
  OptionsPage(const OptionsPage&) = delete;
  OptionsPage& operator=(const OptionsPage&) = delete;

  // --- The host's property-page events.
  // The selection changed: the page now works on the first selected
  // control, which outlives the page or the next selection, and loads its
  // controls from it.
  void SelectionChanged(control::MirtCtl& firstSelected);
  // Writes the first twelve properties, changed or not, in the order of
  // loading, then each later switch whose value differs.
  // Both numbers are read first: a text whose number does not fit a 16-bit
  // Integer throws PageApplyError and assigns nothing. An error of a
  // setter stops the apply there and passes on. std::logic_error when no
  // control is selected.
  void ApplyChanges();

  // Whether there is something to apply: set by every edit of a list, a
  // check box or a text box. The page never clears it; its host does.
  bool Changed() const { return changed_; }
  void SetChanged(bool changed) { changed_ = changed; }

  // --- The page and its controls, for hosts and tests.
  toolkit::Form& Page() { return *page_; }
  toolkit::ComboBox& Options(int index);
  toolkit::TextBox& TxtYearSpan() { return *txtYearSpan_; }
  toolkit::TextBox& TxtMonthRange() { return *txtMonthRange_; }
  toolkit::TextBox& TxtHolidays() { return *txtHolidays_; }
  toolkit::CheckBox& ChkHilite() { return *switches_[0]; }
  toolkit::CheckBox& ChkStats() { return *switches_[1]; }
  toolkit::CheckBox& ChkSkip() { return *switches_[2]; }
  toolkit::CheckBox& ChkWeekNumbers() { return *switches_[3]; }
  toolkit::CheckBox& ChkToday() { return *switches_[4]; }
  // Every check box, in the order they were made.
  const std::array<std::unique_ptr<toolkit::CheckBox>, kSwitchCount>& CheckBoxes() const {
    return switches_;
  }
  const std::vector<std::unique_ptr<toolkit::Label>>& Labels() const { return labels_; }

 private:
  void CreateControls(toolkit::FormFactory& factory, const toolkit::Language& language);
  void WireEvents();
  control::MirtCtl& Selected();

  // The page goes last: its controls live on it.
  std::unique_ptr<toolkit::Form> page_;
  std::vector<std::unique_ptr<toolkit::Label>> labels_;
  std::array<std::unique_ptr<toolkit::ComboBox>, kListCount> cboOptions_;
  std::array<std::unique_ptr<toolkit::CheckBox>, kSwitchCount> switches_;
  std::unique_ptr<toolkit::TextBox> txtYearSpan_;
  std::unique_ptr<toolkit::TextBox> txtMonthRange_;
  std::unique_ptr<toolkit::TextBox> txtHolidays_;
  control::MirtCtl* selected_ = nullptr;
  bool changed_ = false;
};

}  // namespace orvanta::pages
