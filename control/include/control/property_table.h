// The read-write properties of MirtCtl as data, one entry each in declared
// order: name, dispatch id, type, help string and browsable flag; the valid
// range and how a setter repairs a value outside it; what a change sets off;
// the saved key's place, its saved default and the design default; and the
// typed accessors. The dispatch table, the saved properties, the design
// defaults and the generic setters all read this table, so that a property
// is declared once.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "control_state.h"
#include "dispatch_table.h"
#include "orvanta/engine/date.h"
#include "toolkit/variant.h"

namespace orvanta::control {

class MirtCtl;
class ViewOperations;
struct ControlState;

// The kinds of value a property holds, as the Variants of its getter carry
// them: Integer a 16-bit, Long a 32-bit number (the enumerations), Colour a
// Double holding the 32-bit value.
enum class ValueType { Date, Boolean, Integer, Long, Colour, String };

// How a setter brings back a value outside lowest..highest.
enum class Repair {
  None,         // every value of the type is taken
  KeepOld,      // the stored value stays
  UseFallback,  // the fallback is stored
  Clamp,        // pulled into the range; 0 stands for the fallback
};

// What a change sets off besides the property-changed notice, as flags.
namespace effect {
inline constexpr unsigned kNone = 0;
// The statistics of the selected date follow (redrawn when shown).
inline constexpr unsigned kRecompute = 1U << 0;
// With kRecompute: the weekday heading is written again first.
inline constexpr unsigned kHeading = 1U << 1;
// The month lists follow at once; nothing is redrawn.
inline constexpr unsigned kMonthLists = 1U << 2;
// The selected date is put again, so that its figures follow the new rule.
inline constexpr unsigned kReselect = 1U << 3;
// The year list is reloaded, even for a value put again.
inline constexpr unsigned kYearList = 1U << 4;
// The view lays itself out again or redraws (PropertyInfo::viewChange).
inline constexpr unsigned kView = 1U << 5;
// Shown at the next redraw, which the setter does not cause.
inline constexpr unsigned kNextRedraw = 1U << 6;
// The context menu's check marks and enabled states follow.
inline constexpr unsigned kMenuMarks = 1U << 7;
// NewShowDateStatistics is raised on every put of a shown control.
inline constexpr unsigned kStatisticsEvent = 1U << 8;
// The view takes the colours of the scheme in force at once.
inline constexpr unsigned kColours = 1U << 9;
// The face takes the names, digits and direction of the locale in force.
inline constexpr unsigned kLanguage = 1U << 10;
// The selection follows the new mode, is drawn and reported.
inline constexpr unsigned kSelection = 1U << 11;
}  // namespace effect

// A saved or design default: a number of the Variant type given, or a text.
struct DefaultValue {
  toolkit::VariantType type = toolkit::VariantType::Empty;
  std::int64_t number = 0;
  std::string_view text = {};

  bool IsEmpty() const { return type == toolkit::VariantType::Empty; }
  toolkit::Variant ToVariant() const;
};

// Where the control keeps a property; at most one member is set, and none
// for the enabled state, which belongs to the container.
struct StateField {
  Date ControlState::*date = nullptr;
  std::int16_t ControlState::*number = nullptr;
  bool ControlState::*flag = nullptr;
  Colour Colours::*colour = nullptr;
  std::string ControlState::*text = nullptr;
};

struct PropertyInfo {
  std::string_view name = {};
  std::int32_t dispId = 0;
  std::string_view typeName = {};  // as the type library spells it
  ValueType valueType = ValueType::Boolean;
  bool browsable = false;
  std::string_view helpString = {};

  // Numbers: the valid values, the repair of a put outside them, and the
  // fallback (what the getter reads for a stored value outside them).
  std::int16_t lowest = 0;
  std::int16_t highest = 0;
  Repair repair = Repair::None;
  std::int16_t fallback = 0;
  unsigned effects = effect::kNone;
  // With effect::kView: what the view does for a changed switch.
  void (ViewOperations::*viewChange)(bool) = nullptr;

  // The place of its key in a saved form (from 1), or 0 when not saved.
  int savedPlace = 0;
  DefaultValue savedDefault = {};
  // Keys added to the form later put only a value that differs, so that a
  // form saved before they existed loads exactly as it did then.
  bool putOnlyChanged = false;
  // What InitProperties stores for a newly placed control; empty when it
  // keeps what Initialize gave it.
  DefaultValue designDefault = {};

  StateField field = {};
  // Checks a saved text before a form is read: throws what the setter
  // would throw for it. nullptr when every value of the type is taken.
  void (*checkSaved)(std::string_view text) = nullptr;

  // The typed accessors as the dispatch interface calls them.
  MemberCall put = nullptr;
  MemberCall get = nullptr;
  // The getter's value, and the setter fed with a value of that form.
  toolkit::Variant (*value)(const MirtCtl& control) = nullptr;
  void (*assign)(MirtCtl& control, const toolkit::Variant& value) = nullptr;

  bool IsSaved() const { return savedPlace != 0; }
  // The property's current value, as its automation getter gives it.
  toolkit::Variant Get(const MirtCtl& control) const { return value(control); }
};

// The read-write properties in declared order.
std::span<const PropertyInfo> ReadWriteProperties();

// Stores the design default of property in state directly: no setter, no
// notification. Properties without one are left alone.
void StoreDesignDefault(const PropertyInfo& property, ControlState& state);

// The read-write property of that name (exact spelling); nullptr when none.
const PropertyInfo* FindReadWriteProperty(std::string_view name);

}  // namespace orvanta::control
