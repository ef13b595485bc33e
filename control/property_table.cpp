#include "control/property_table.h"

#include <algorithm>
#include <array>

#include "control/mirt_ctl.h"
#include "orvanta/engine/holiday_calendar.h"
#include "orvanta/engine/holiday_rules.h"
#include "orvanta/engine/make_up_work_days.h"
#include "variant_arguments.h"

namespace orvanta::control {
namespace {

using toolkit::Variant;
using toolkit::VariantType;
using namespace effect;

constexpr DefaultValue Integer(std::int16_t value) {
  return {VariantType::Integer, value, {}};
}
constexpr DefaultValue Long(std::int32_t value) {
  return {VariantType::Long, value, {}};
}
constexpr DefaultValue Boolean(bool value) {
  return {VariantType::Boolean, value ? 1 : 0, {}};
}
constexpr DefaultValue Text(std::string_view value) {
  return {VariantType::String, 0, value};
}

template <auto Getter>
Variant Value(const MirtCtl& control) {
  return arguments::Result((control.*Getter)());
}

template <auto Setter>
void AssignValue(MirtCtl& control, const Variant& value) {
  (control.*Setter)(arguments::FromResult<arguments::SetterType<Setter>>(value));
}

// The entry with its typed accessors.
template <auto Getter, auto Setter>
constexpr PropertyInfo With(PropertyInfo info) {
  info.put = arguments::Put<Setter>;
  info.get = arguments::Get<Getter>;
  info.value = Value<Getter>;
  info.assign = AssignValue<Setter>;
  return info;
}

// Only DateSelected, Enabled, ShowWeekNumbers and ShowToday are shown in a
// host's property browser; the Options and colour pages edit the others.
constexpr bool kBrowsable = true;
constexpr bool kHidden = false;
constexpr std::string_view kColour = "OLE_COLOR";

// An enumerated option that the statistics depend on.
constexpr PropertyInfo Option(std::string_view name, std::int32_t dispId, std::string_view typeName,
                              std::int16_t highest, std::string_view helpString, int savedPlace,
                              std::int16_t ControlState::*field, unsigned effects = kNone) {
  return {.name = name,
          .dispId = dispId,
          .typeName = typeName,
          .valueType = ValueType::Long,
          .browsable = kHidden,
          .helpString = helpString,
          .lowest = 1,
          .highest = highest,
          .repair = Repair::KeepOld,
          .fallback = 1,
          .effects = kRecompute | kMenuMarks | effects,
          .savedPlace = savedPlace,
          .savedDefault = Integer(1),
          .field = {.number = field}};
}

// A colour, read at the next redraw.
constexpr PropertyInfo ColourProperty(std::string_view name, std::int32_t dispId,
                                      std::string_view helpString, int savedPlace,
                                      DefaultValue savedDefault, std::int32_t designDefault,
                                      toolkit::Colour Colours::*field) {
  return {.name = name,
          .dispId = dispId,
          .typeName = kColour,
          .valueType = ValueType::Colour,
          .browsable = kHidden,
          .helpString = helpString,
          .effects = kNextRedraw,
          .savedPlace = savedPlace,
          .savedDefault = savedDefault,
          .designDefault = Long(designDefault),
          .field = {.colour = field}};
}

using S = ControlState;
using C = MirtCtl;

const std::array kProperties = {
    With<&C::DateSelected, &C::SetDateSelected>({.name = "DateSelected",
                                                 .dispId = 0x68030034,
                                                 .typeName = "Date",
                                                 .valueType = ValueType::Date,
                                                 .browsable = kBrowsable,
                                                 .helpString = "The selected date.",
                                                 .effects = kRecompute,
                                                 .field = {.date = &S::dateSelected}}),
    // The menu reads it when it opens, so nothing else changes.
    With<&C::ContextMenu, &C::SetContextMenu>(
        {.name = "ContextMenu",
         .dispId = 0x68030033,
         .typeName = "mirtContextMenu",
         .valueType = ValueType::Long,
         .browsable = kHidden,
         .helpString =
             "Controls whether the Context Menu appears when the Right Mouse Buttom is clicked "
             "over the control.  Note: The Context Menu allows the user to change Options at "
             "Runtime!",
         .lowest = 1,
         .highest = 4,
         .repair = Repair::UseFallback,
         .fallback = 1,
         .savedPlace = 19,
         .savedDefault = Integer(1),
         .designDefault = Long(static_cast<std::int32_t>(ContextMenuKind::None)),
         .field = {.number = &S::contextMenu}}),
    With<&C::ShowDateStatistics, &C::SetShowDateStatistics>(
        {.name = "ShowDateStatistics",
         .dispId = 0x68030032,
         .typeName = "Boolean",
         .valueType = ValueType::Boolean,
         .browsable = kHidden,
         .helpString = "Controls display of Date Statistics via NewDateSelected event.  Effects "
                       "speed of control refresh.",
         .effects = kStatisticsEvent | kMenuMarks,
         .savedPlace = 6,
         .savedDefault = Boolean(false),
         .field = {.flag = &S::showDateStatistics}}),
    With<&C::SkipToSameDayNumber, &C::SetSkipToSameDayNumber>(
        {.name = "SkipToSameDayNumber",
         .dispId = 0x68030031,
         .typeName = "Boolean",
         .valueType = ValueType::Boolean,
         .browsable = kHidden,
         .helpString = "Applies only for Regular Type calendar.  Controls whether Month-skipping "
                       "calculations return the same DayNnumber or the same WeekdayOfTheMonth.",
         .effects = kReselect | kMenuMarks,
         .savedPlace = 20,
         .savedDefault = Boolean(false),
         .field = {.flag = &S::skipToSameDayNumber}}),
    With<&C::CalendarType, &C::SetCalendarType>(
        Option("CalendarType", 0x68030030, "mirtCalendarType", 2,
               "Gets/Sets either Regular or Fiscal Type of Calendar.", 1, &S::calendarType)),
    With<&C::FirstDayOfWeek, &C::SetFirstDayOfWeek>(
        Option("FirstDayOfWeek", 0x6803002F, "mirtFirstDayOfWeek", 7,
               "Gets/Sets the Left-most weekday displayed on the calendar heading.", 2,
               &S::firstDayOfWeek, kHeading)),
    With<&C::FirstMonthOfYear, &C::SetFirstMonthOfYear>(
        Option("FirstMonthOfYear", 0x6803002E, "mirtFirstMonthOfYear", 12,
               "Applies to Fiscal Calendar only.  Gets/Sets the first month of the Fiscal Year", 3,
               &S::firstMonthOfYear)),
    With<&C::LengthOfFiscalMonth, &C::SetLengthOfFiscalMonth>(
        Option("LengthOfFiscalMonth", 0x6803002D, "mirtLengthOfFiscalMonth", 4,
               "Gets/Sets the weeks per Fiscal Month: 4-4-5, 4-5-4, 5-4-4 or 13x4.", 4,
               &S::lengthOfFiscalMonth)),
    With<&C::FirstWeekInYear, &C::SetFirstWeekInYear>(
        Option("FirstWeekInYear", 0x6803002C, "mirtFirstWeekInYear", 7,
               "Applies to Fiscal Calendar only. Gets/Sets a value that determines how the first "
               "week of Fiscal Years is determined.",
               5, &S::firstWeekInYear)),
    // Before the control is shown the list is centred on today, afterwards
    // on the selected date.
    With<&C::YearSpan, &C::SetYearSpan>(
        {.name = "YearSpan",
         .dispId = 0x6803002B,
         .typeName = "Integer",
         .valueType = ValueType::Integer,
         .browsable = kHidden,
         .helpString = "Gets/Sets the number of years before and after the current year that "
                       "will appear in the Year ComboBox.",
         .lowest = 1,
         .highest = 99,
         .repair = Repair::KeepOld,
         .fallback = 4,
         .effects = kYearList,
         .savedPlace = 7,
         .savedDefault = Integer(4),
         .designDefault = Integer(4),
         .field = {.number = &S::yearSpan}}),
    // Nothing is redrawn, as the grid does not show the month lists.
    With<&C::MonthRange, &C::SetMonthRange>(
        {.name = "MonthRange",
         .dispId = 0x6803002A,
         .typeName = "Integer",
         .valueType = ValueType::Integer,
         .browsable = kHidden,
         .helpString = "Controls the range (number of months) forward and backward that will be "
                       "calculated and exposed as property PriorMonths and LaterMonths.",
         .lowest = 1,
         .highest = CalendarSettings::kMaxMonthRange,
         .repair = Repair::Clamp,
         .fallback = 12,
         .effects = kMonthLists,
         .savedPlace = 8,
         .savedDefault = Integer(12),
         .designDefault = Integer(12),
         .field = {.number = &S::monthRange}}),
    With<&C::BriteForeColor, &C::SetBriteForeColor>(ColourProperty(
        "BriteForeColor", 0x68030029, "Foreground color for highlighted month/period.", 12,
        Long(0xFF0000), 0xFF0000, &Colours::briteFore)),
    With<&C::HeadForeColor, &C::SetHeadForeColor>(
        ColourProperty("HeadForeColor", 0x68030028, "Foreground color for header.", 9,
                       Long(0x00FFFF), 0x00FFFF, &Colours::headFore)),
    With<&C::HeadBackColor, &C::SetHeadBackColor>(
        ColourProperty("HeadBackColor", 0x68030027, "Background color for header.", 10,
                       Long(0x808080), 0x808080, &Colours::headBack)),
    With<&C::DullForeColor, &C::SetDullForeColor>(
        ColourProperty("DullForeColor", 0x68030026,
                       "Foreground color for dates not in the highlighted month/period.", 11,
                       Long(0x808080), 0x808080, &Colours::dullFore)),
    // The one colour whose saved default is an Integer; it equals the Long 255.
    With<&C::EvenForeColor, &C::SetEvenForeColor>(
        ColourProperty("EvenForeColor", 0x68030025,
                       "Foreground color for even-numbered months/periods in Fiscal calendar.", 14,
                       Integer(255), 0x0000FF, &Colours::evenFore)),
    With<&C::OddForeColor, &C::SetOddForeColor>(
        ColourProperty("OddForeColor", 0x68030024,
                       "Foreground color for odd-numbered months/periods in Fiscal calendar.", 13,
                       Long(0xFF0000), 0xFF0000, &Colours::oddFore)),
    With<&C::BriteBackColor, &C::SetBriteBackColor>(ColourProperty(
        "BriteBackColor", 0x68030023, "Background color for highlighted month/period.", 16,
        Long(0xFFFF00), 0xFFFF00, &Colours::briteBack)),
    With<&C::DullBackColor, &C::SetDullBackColor>(
        ColourProperty("DullBackColor", 0x68030022,
                       "Background color for dates not in the highlighted month/period.", 15,
                       Long(0xC0C0C0), 0xC0C0C0, &Colours::dullBack)),
    // A saved form highlights holidays unless it says otherwise; a newly
    // placed control does not.
    With<&C::HiliteHolidays, &C::SetHiliteHolidays>(
        {.name = "HiliteHolidays",
         .dispId = 0x68030021,
         .typeName = "Boolean",
         .valueType = ValueType::Boolean,
         .browsable = kHidden,
         .helpString = "Sets/Gets use of Italic digits in Weekend dates of control.",
         .effects = kNextRedraw | kMenuMarks,
         .savedPlace = 17,
         .savedDefault = Boolean(true),
         .field = {.flag = &S::hiliteHolidays}}),
    // A new control knows the weekends a saved one reads by default, so that
    // its work-day answers do not change when it is saved and loaded.
    With<&C::Holidays, &C::SetHolidays>(
        {.name = "Holidays",
         .dispId = 0x68030020,
         .typeName = "String",
         .valueType = ValueType::String,
         .browsable = kHidden,
         .helpString =
             "Sets/Gets a string defining fixed weekends and holidays.  The first two digits "
             "should be the weekend days, followed by a comma, then a comma-delimited list of "
             "holiday dates in the form <monthnumber>/<daynumber> (ex: 17,7/4,12/25)",
         .effects = kNextRedraw,
         .savedPlace = 18,
         .savedDefault = Text(HolidayCalendar::kDefaultText),
         .designDefault = Text(HolidayCalendar::kDefaultText),
         .field = {.text = &S::holidays}}),
    // The container's own; not saved with the control.
    With<&C::Enabled, &C::SetEnabled>({.name = "Enabled",
                                       .dispId = -514,
                                       .typeName = "Boolean",
                                       .valueType = ValueType::Boolean,
                                       .browsable = kBrowsable}),
    // Added members take ids of their own range, clear of the original ones.
    With<&C::ShowWeekNumbers, &C::SetShowWeekNumbers>(
        {.name = "ShowWeekNumbers",
         .dispId = 0x4F560001,
         .typeName = "Boolean",
         .valueType = ValueType::Boolean,
         .browsable = kBrowsable,
         .helpString =
             "Sets/Gets display of the week numbers in a narrow column left of the calendar.",
         .effects = kView,
         .viewChange = &ViewOperations::SetShowWeekNumbers,
         .savedPlace = 21,
         .savedDefault = Boolean(false),
         .putOnlyChanged = true,
         .field = {.flag = &S::showWeekNumbers}}),
    With<&C::ShowToday, &C::SetShowToday>(
        {.name = "ShowToday",
         .dispId = 0x4F560002,
         .typeName = "Boolean",
         .valueType = ValueType::Boolean,
         .browsable = kBrowsable,
         .helpString = "Sets/Gets a mark on today's date in the calendar, and the Context Menu "
                       "item Go to Today.",
         .effects = kView,
         .viewChange = &ViewOperations::SetShowToday,
         .savedPlace = 22,
         .savedDefault = Boolean(false),
         .putOnlyChanged = true,
         .field = {.flag = &S::showToday}}),
    // Saved only when not Classic, so that older forms load as they did. Its
    // id follows those of the added methods.
    With<&C::ColorScheme, &C::SetColorScheme>(
        {.name = "ColorScheme",
         .dispId = 0x4F560005,
         .typeName = "Integer",
         .valueType = ValueType::Integer,
         .browsable = kHidden,
         .helpString = "Sets/Gets where the colours come from: 1 the eight color properties, 2 "
                       "the system's colors (the host's palette).",
         .lowest = 1,
         .highest = 2,
         .repair = Repair::KeepOld,
         .fallback = 1,
         .effects = kColours,
         .savedPlace = 23,
         .savedDefault = Integer(1),
         .putOnlyChanged = true,
         .designDefault = Integer(static_cast<std::int16_t>(ColorSchemeKind::Classic)),
         .field = {.number = &S::colorScheme}}),
    // Saved only when a host or a form chose one: a control that follows
    // its surroundings' locale saves nothing, so that a form saved on one
    // desktop does not force that language on another.
    With<&C::Locale, &C::SetLocale>(
        {.name = "Locale",
         .dispId = 0x4F560006,
         .typeName = "String",
         .valueType = ValueType::String,
         .browsable = kHidden,
         .helpString = "Sets/Gets the locale whose names, digits and captions the calendar "
                       "shows (ex: de_DE); empty follows the host, else the control's English.",
         .effects = kLanguage,
         .savedPlace = 24,
         .savedDefault = Text(""),
         .putOnlyChanged = true,
         .designDefault = Text(""),
         .field = {.text = &S::locale}}),
    // Saved only when not SingleDate, so that older forms load as they did.
    With<&C::SelectionMode, &C::SetSelectionMode>(
        {.name = "SelectionMode",
         .dispId = 0x4F560007,
         .typeName = "mirtSelectionMode",
         .valueType = ValueType::Long,
         .browsable = kHidden,
         .helpString = "Sets/Gets what a click selects: 1 the date, 2 a range of dates, 3 its "
                       "week, 4 its month or period, 5 its quarter.",
         .lowest = 1,
         .highest = 5,
         .repair = Repair::KeepOld,
         .fallback = 1,
         .effects = kSelection,
         .savedPlace = 25,
         .savedDefault = Integer(1),
         .putOnlyChanged = true,
         .designDefault = Long(static_cast<std::int32_t>(SelectionMode::SingleDate)),
         .field = {.number = &S::selectionMode}}),
    // Empty by default: the listed years alone bound the dates. Saved only
    // when set, as the day's ISO text.
    With<&C::MinimumDate, &C::SetMinimumDate>(
        {.name = "MinimumDate",
         .dispId = 0x4F56000B,
         .typeName = "Date",
         .valueType = ValueType::Date,
         .browsable = kHidden,
         .helpString = "Sets/Gets the first date the user may select; empty for none.",
         .savedPlace = 26,
         .putOnlyChanged = true}),
    With<&C::MaximumDate, &C::SetMaximumDate>(
        {.name = "MaximumDate",
         .dispId = 0x4F56000C,
         .typeName = "Date",
         .valueType = ValueType::Date,
         .browsable = kHidden,
         .helpString = "Sets/Gets the last date the user may select; empty for none.",
         .savedPlace = 27,
         .putOnlyChanged = true}),
    // Both empty by default, which keeps the Holidays text's answers; saved
    // only when not empty.
    With<&C::HolidayRules, &C::SetHolidayRules>(
        {.name = "HolidayRules",
         .dispId = 0x4F56000D,
         .typeName = "String",
         .valueType = ValueType::String,
         .browsable = kHidden,
         .helpString = "Sets/Gets holiday rules separated by semicolons: DAY [OFFSET] "
                       "[OBSERVANCE] [@YEARS] [=NAME] (ex: 11/4Thu=Thanksgiving Day; "
                       "Easter-2=Good Friday; 7/4>nearest=Independence Day)",
         .effects = kNextRedraw,
         .savedPlace = 28,
         .savedDefault = Text(""),
         .putOnlyChanged = true,
         .designDefault = Text(""),
         .field = {.text = &S::holidayRules},
         .checkSaved = [](std::string_view text) { HolidayRules::Parse(text); }}),
    With<&C::WorkDays, &C::SetWorkDays>(
        {.name = "WorkDays",
         .dispId = 0x4F56000E,
         .typeName = "String",
         .valueType = ValueType::String,
         .browsable = kHidden,
         .helpString = "Sets/Gets make-up work days: ISO dates separated by commas, each with an "
                       "optional =NAME (ex: 2026-01-04=Make-up day, 2026-02-14)",
         .effects = kNextRedraw,
         .savedPlace = 29,
         .savedDefault = Text(""),
         .putOnlyChanged = true,
         .designDefault = Text(""),
         .field = {.text = &S::workDays},
         .checkSaved = [](std::string_view text) { MakeUpWorkDays::Parse(text); }}),
};

}  // namespace

toolkit::Variant DefaultValue::ToVariant() const {
  switch (type) {
    case VariantType::Integer:
      return Variant(static_cast<std::int16_t>(number));
    case VariantType::Long:
      return Variant(static_cast<std::int32_t>(number));
    case VariantType::Boolean:
      return Variant(number != 0);
    case VariantType::String:
      return Variant(std::string(text));
    default:
      return {};
  }
}

std::span<const PropertyInfo> ReadWriteProperties() {
  return kProperties;
}

void StoreDesignDefault(const PropertyInfo& property, ControlState& state) {
  const DefaultValue& value = property.designDefault;
  if (value.IsEmpty()) return;
  if (property.field.number != nullptr) {
    state.*property.field.number = static_cast<std::int16_t>(value.number);
  } else if (property.field.colour != nullptr) {
    state.colours.*property.field.colour = static_cast<toolkit::Colour>(value.number);
  } else if (property.field.text != nullptr) {
    state.*property.field.text = std::string(value.text);
  } else if (property.field.flag != nullptr) {
    state.*property.field.flag = value.number != 0;
  }
}

const PropertyInfo* FindReadWriteProperty(std::string_view name) {
  const auto found = std::find_if(kProperties.begin(), kProperties.end(),
                                  [name](const PropertyInfo& p) { return p.name == name; });
  return found == kProperties.end() ? nullptr : &*found;
}

// --- Enabled belongs to the container.

bool MirtCtl::Enabled() const {
  return site_.Enabled();
}

void MirtCtl::SetEnabled(bool value) {
  site_.SetEnabled(value);
  site_.PropertyChanged("Enabled");
}

}  // namespace orvanta::control
