#include "pages/options_page.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "control/dispatch_table.h"
#include "control/option_names.h"
#include "orvanta/engine/calendar_names.h"
#include "page_numbers.h"
#include "toolkit/variant.h"

namespace orvanta::pages {
namespace {

using toolkit::Language;
using toolkit::Rect;
using toolkit::Variant;
using toolkit::VariantType;

// The catalogue context of the page's captions and entries.
constexpr std::string_view kPageContext = "OptionsPage";

constexpr std::string_view kCaption = ORVANTA_TRANSLATABLE("OptionsPage", "Options");
constexpr toolkit::Size kPageSize{5805, 3390};

struct LabelLayout {
  int index;
  std::string_view caption;
  Rect place;
};

constexpr LabelLayout kLabels[] = {
    {12, ORVANTA_TRANSLATABLE("OptionsPage", "Type of Calendar:"), {60, 120, 2055, 255}},
    {11, ORVANTA_TRANSLATABLE("OptionsPage", "First Day of the Week:"), {60, 783, 2055, 240}},
    {10, ORVANTA_TRANSLATABLE("OptionsPage", "First Month of the Year:"), {60, 1431, 2055, 240}},
    {9, ORVANTA_TRANSLATABLE("OptionsPage", "Length of Fiscal Months:"), {60, 2079, 2055, 240}},
    {8, ORVANTA_TRANSLATABLE("OptionsPage", "First Week minimum days:"), {60, 2730, 2055, 240}},
    {3, ORVANTA_TRANSLATABLE("OptionsPage", "Context Menu"), {2370, 1170, 2055, 240}},
    {0, ORVANTA_TRANSLATABLE("OptionsPage", "YearSpan"), {2370, 840, 825, 240}},
    {1, ORVANTA_TRANSLATABLE("OptionsPage", "Month Range"), {3990, 840, 1035, 240}},
    {2, ORVANTA_TRANSLATABLE("OptionsPage", "Holidays:"), {2340, 1800, 645, 240}},
};

// The trailing and inner blanks of some entries belong to them.
constexpr std::string_view kFirstWeekEntries[] = {ORVANTA_TRANSLATABLE("OptionsPage", "1+ days"),
                                                  ORVANTA_TRANSLATABLE("OptionsPage", "2+ days"),
                                                  ORVANTA_TRANSLATABLE("OptionsPage", "3+ days "),
                                                  ORVANTA_TRANSLATABLE("OptionsPage", "4+ days"),
                                                  ORVANTA_TRANSLATABLE("OptionsPage", "5+ days "),
                                                  ORVANTA_TRANSLATABLE("OptionsPage", "6+ days "),
                                                  ORVANTA_TRANSLATABLE("OptionsPage", "7   days ")};
constexpr std::string_view kContextMenuEntries[] = {
    ORVANTA_TRANSLATABLE("OptionsPage", "None"),
    ORVANTA_TRANSLATABLE("OptionsPage", "Holidays Only"),
    ORVANTA_TRANSLATABLE("OptionsPage", "Options Only"),
    ORVANTA_TRANSLATABLE("OptionsPage", "Both ")};

// Entry k (from 1) of a list in a language.
using EntryText = std::string (*)(const Language& language, int value);

template <typename Names>
constexpr int Count(const Names& names) {
  return static_cast<int>(std::size(names));
}

std::size_t Index(int value) {
  return static_cast<std::size_t>(value - 1);
}

std::string FirstWeekEntry(const Language& language, int value) {
  return language.Translate(kPageContext, kFirstWeekEntries[Index(value)]);
}
std::string ContextMenuEntry(const Language& language, int value) {
  return language.Translate(kPageContext, kContextMenuEntries[Index(value)]);
}

// The property each list edits, its place and its entries; an entry's
// item data is its position plus one, the value it stands for.
struct ListLayout {
  std::string_view property;
  Rect place;
  int entries;
  EntryText entry;
  // Whether the first entry is marked as the default.
  bool markDefault;
};

// The first entry of a list, which is the option's default.
//: %1 is the name of an option's value
constexpr std::string_view kDefaultEntry = ORVANTA_TRANSLATABLE("OptionsPage", "%1 (Default)");

constexpr ListLayout kLists[OptionsPage::kListCount] = {
    {"CalendarType",
     {90, 360, 2055, 315},
     Count(control::kCalendarTypeNames),
     &control::CalendarTypeName,
     true},
    {"FirstDayOfWeek", {60, 982, 2055, 315}, Count(kWeekdayNames), &control::WeekdayName, true},
    {"FirstMonthOfYear", {60, 1634, 2055, 315}, Count(kMonthNames), &control::MonthName, true},
    {"LengthOfFiscalMonth",
     {60, 2286, 2055, 315},
     Count(control::kFiscalMonthLengthNames),
     &control::FiscalMonthLengthName,
     true},
    {"FirstWeekInYear", {60, 2940, 2055, 315}, Count(kFirstWeekEntries), &FirstWeekEntry, true},
    {"ContextMenu", {2370, 1380, 2055, 315}, Count(kContextMenuEntries), &ContextMenuEntry, false},
};

// The check boxes in the order they are made (and tabbed through), each
// with the Boolean property it edits. Options added after the first three
// are put only when they differ, so that an Apply tells a host no more
// than it did before they existed.
struct SwitchLayout {
  std::string_view name;
  std::string_view caption;
  std::string_view property;
  Rect place;
  bool putOnlyWhenChanged;
};

constexpr SwitchLayout kSwitches[OptionsPage::kSwitchCount] = {
    {"chkHilite",
     ORVANTA_TRANSLATABLE("OptionsPage", "Hilite Holidays"),
     "HiliteHolidays",
     {2370, 210, 1305, 195},
     false},
    {"chkStats",
     ORVANTA_TRANSLATABLE("OptionsPage", "Show Date Statistics"),
     "ShowDateStatistics",
     {3810, 210, 1785, 195},
     false},
    {"chkSkip",
     ORVANTA_TRANSLATABLE("OptionsPage", "Skip To Same Day Number"),
     "SkipToSameDayNumber",
     {2370, 510, 3225, 195},
     false},
    {"chkWeekNumbers",
     ORVANTA_TRANSLATABLE("OptionsPage", "Show Week Numbers"),
     "ShowWeekNumbers",
     {2370, 3060, 1875, 195},
     true},
    {"chkToday",
     ORVANTA_TRANSLATABLE("OptionsPage", "Show Today"),
     "ShowToday",
     {4350, 3060, 1305, 195},
     true},
};

// The order in which the switches are loaded and applied.
constexpr std::size_t kSwitchOrder[OptionsPage::kSwitchCount] = {0, 2, 1, 3, 4};

std::string ListName(int index) {
  return "cboOptions(" + std::to_string(index) + ")";
}

// A whole-number property as read by name; a Boolean is the 16-bit one
// (True is -1).
std::int32_t WholeValue(const Variant& value) {
  switch (value.Type()) {
    case VariantType::Boolean:
      return value.AsBoolean() ? -1 : 0;
    case VariantType::Integer:
      return value.AsInteger();
    case VariantType::Long:
      return value.AsLong();
    default:
      throw std::logic_error("the Options page reads whole numbers only");
  }
}

// A check box's value for a Boolean property: its bit 0.
int CheckValueOf(const Variant& value) {
  return WholeValue(value) & 1;
}

// The 16-bit Integer that a text box's text begins with; the apply stops
// before assigning anything when it does not fit.
std::int16_t IntegerOf(const toolkit::TextBox& box, std::string_view property) {
  if (const auto number = ToInteger(LeadingNumber(box.Text()))) return *number;
  throw PageApplyError(std::string(property) + ": the number in \"" + box.Text() +
                       "\" does not fit an Integer (-32768 to 32767); nothing was applied");
}

}  // namespace

OptionsPage::OptionsPage(toolkit::FormFactory& factory, const toolkit::Language& language) {
  CreateControls(factory, language);
  WireEvents();
}

OptionsPage::~OptionsPage() = default;

void OptionsPage::CreateControls(toolkit::FormFactory& factory, const Language& language) {
  const auto translated = [&language](std::string_view source) {
    return language.Translate(kPageContext, source);
  };
  page_ = factory.CreateForm("Options");
  page_->SetCaption(translated(kCaption));
  page_->SetBounds({0, 0, kPageSize.width, kPageSize.height});

  for (const LabelLayout& layout : kLabels) {
    auto label = factory.CreateLabel(*page_, "Label1(" + std::to_string(layout.index) + ")");
    label->SetCaption(translated(layout.caption));
    label->SetBounds(layout.place);
    labels_.push_back(std::move(label));
  }

  for (int i = 0; i < kListCount; ++i) {
    const ListLayout& layout = kLists[i];
    auto list = factory.CreateComboBox(*page_, ListName(i), toolkit::ComboStyle::DropDownList);
    list->SetBounds(layout.place);
    for (int value = 1; value <= layout.entries; ++value) {
      std::string entry = layout.entry(language, value);
      if (value == 1 && layout.markDefault) {
        entry = toolkit::Substitute(translated(kDefaultEntry), {entry});
      }
      list->AddItem(std::move(entry), value);
    }
    cboOptions_[static_cast<std::size_t>(i)] = std::move(list);
  }

  for (std::size_t i = 0; i < kSwitchCount; ++i) {
    const SwitchLayout& layout = kSwitches[i];
    auto box = factory.CreateCheckBox(*page_, std::string(layout.name));
    box->SetCaption(translated(layout.caption));
    box->SetBounds(layout.place);
    switches_[i] = std::move(box);
  }

  const auto textBox = [&](std::string name, Rect place, toolkit::TextBoxStyle style) {
    auto box = factory.CreateTextBox(*page_, std::move(name), style);
    box->SetBounds(place);
    return box;
  };
  txtYearSpan_ = textBox("txtYearSpan", {3210, 810, 465, 285}, {});
  txtMonthRange_ = textBox("txtMonthRange", {5070, 810, 465, 285}, {});
  txtHolidays_ = textBox("txtHolidays", {2340, 2070, 3360, 915},
                         {.multiLine = true, .scrollBars = toolkit::ScrollBars::Both});
}

void OptionsPage::WireEvents() {
  const auto markChanged = [this] { changed_ = true; };
  for (auto& list : cboOptions_) list->events.click = markChanged;
  for (auto& box : switches_) box->events.click = markChanged;
  for (toolkit::TextBox* box : {txtYearSpan_.get(), txtMonthRange_.get(), txtHolidays_.get()}) {
    box->events.change = markChanged;
  }
}

toolkit::ComboBox& OptionsPage::Options(int index) {
  return *cboOptions_.at(static_cast<std::size_t>(index));
}

control::MirtCtl& OptionsPage::Selected() {
  if (selected_ == nullptr) throw std::logic_error("the Options page has no selected control");
  return *selected_;
}

// Filling the controls raises their Click and Change as any edit does, so
// a loaded page counts as changed.
void OptionsPage::SelectionChanged(control::MirtCtl& firstSelected) {
  selected_ = &firstSelected;
  control::MirtCtl& c = firstSelected;
  for (int i = 0; i < kListCount; ++i) {
    Options(i).SetListIndex(WholeValue(control::GetProperty(c, kLists[i].property)) - 1);
  }
  txtHolidays_->SetText(control::GetProperty(c, "Holidays").AsString());
  txtMonthRange_->SetText(std::to_string(WholeValue(control::GetProperty(c, "MonthRange"))));
  txtYearSpan_->SetText(std::to_string(WholeValue(control::GetProperty(c, "YearSpan"))));
  for (const std::size_t i : kSwitchOrder) {
    switches_[i]->SetValue(CheckValueOf(control::GetProperty(c, kSwitches[i].property)));
  }
}

void OptionsPage::ApplyChanges() {
  control::MirtCtl& c = Selected();
  // Everything is read before the first assignment, so that a refused
  // number leaves the control as it was.
  std::array<std::int32_t, kListCount> listValues{};
  for (int i = 0; i < kListCount; ++i) {
    const toolkit::ComboBox& list = Options(i);
    listValues[static_cast<std::size_t>(i)] = list.ItemData(list.ListIndex());
  }
  const std::string holidays = txtHolidays_->Text();
  const std::int16_t monthRange = IntegerOf(*txtMonthRange_, "MonthRange");
  const std::int16_t yearSpan = IntegerOf(*txtYearSpan_, "YearSpan");
  std::array<bool, kSwitchCount> checked{};
  for (std::size_t i = 0; i < kSwitchCount; ++i) {
    checked[i] = switches_[i]->Value() == toolkit::kChecked;
  }

  for (int i = 0; i < kListCount; ++i) {
    control::PutProperty(c, kLists[i].property, Variant(listValues[static_cast<std::size_t>(i)]));
  }
  control::PutProperty(c, "Holidays", Variant(holidays));
  control::PutProperty(c, "MonthRange", Variant(monthRange));
  control::PutProperty(c, "YearSpan", Variant(yearSpan));
  for (const std::size_t i : kSwitchOrder) {
    const SwitchLayout& layout = kSwitches[i];
    if (layout.putOnlyWhenChanged &&
        (CheckValueOf(control::GetProperty(c, layout.property)) == 1) == checked[i]) {
      continue;
    }
    control::PutProperty(c, layout.property, Variant(checked[i]));
  }
}

}  // namespace orvanta::pages
