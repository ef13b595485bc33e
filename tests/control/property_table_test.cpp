// The property table against what derives from it: the dispatch table's
// read-write properties, the values hosts read, the saved keys and the
// design defaults of a newly placed control.
#include "control/property_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "control/dispatch_table.h"
#include "control/saved_properties.h"
#include "tests/control/control_harness.h"

namespace orvanta::control {
namespace {

using testing::ControlHarness;
using toolkit::Variant;

TEST(PropertyTable, TheDispatchTableListsItsPropertiesInItsOrder) {
  std::vector<std::string_view> dispatched;
  for (const MemberInfo* get : Properties(PropertyAccess::ReadWrite)) {
    dispatched.push_back(get->name);
  }
  std::vector<std::string_view> declared;
  for (const PropertyInfo& property : ReadWriteProperties()) declared.push_back(property.name);
  EXPECT_EQ(dispatched, declared);
}

// The value a host iterating the table reads is the automation getter's,
// also after every property was put away from its default.
TEST(PropertyTable, GetReadsWhatTheAutomationGetterReads) {
  ControlHarness h;
  PutProperty(h.control, "CalendarType", Variant(std::int32_t{2}));
  PutProperty(h.control, "YearSpan", Variant(std::int16_t{7}));
  PutProperty(h.control, "HeadBackColor", Variant(4294967295.0));
  PutProperty(h.control, "Holidays", Variant("17,12/25|"));
  PutProperty(h.control, "ShowToday", Variant(true));
  for (const PropertyInfo& property : ReadWriteProperties()) {
    SCOPED_TRACE(std::string(property.name));
    EXPECT_EQ(property.Get(h.control), GetProperty(h.control, property.name));
  }
}

// A duplicate place would reorder a saved form without a sound.
TEST(PropertyTable, SavedKeysHaveDistinctPlacesInTheFormsOrder) {
  std::set<int> places;
  for (const PropertyInfo& property : ReadWriteProperties()) {
    if (!property.IsSaved()) continue;
    EXPECT_TRUE(places.insert(property.savedPlace).second) << property.name;
  }
  ASSERT_EQ(places.size(), SavedProperties().size());
  EXPECT_EQ(*places.begin(), 1);
  EXPECT_EQ(*places.rbegin(), static_cast<int>(places.size()));
  EXPECT_EQ(SavedProperties().front().key, "CalendarType");
  EXPECT_EQ(SavedProperties().back().key, "WorkDays");
}

// InitProperties stores the design defaults, which for a few properties
// differ from what a saved form reads when it lacks the key.
TEST(PropertyTable, ANewControlHasTheDesignDefaults) {
  testing::FakeSite site;
  const FixedClock clock(testing::kToday);
  MirtCtl control(site, clock);
  control.Initialize();
  control.InitProperties();
  for (const PropertyInfo& property : ReadWriteProperties()) {
    if (property.designDefault.IsEmpty()) continue;
    SCOPED_TRACE(std::string(property.name));
    const Variant expected = property.designDefault.ToVariant();
    const Variant value = property.Get(control);
    if (property.valueType == ValueType::Colour || property.valueType == ValueType::Integer) {
      EXPECT_EQ(value.NumericValue(), expected.NumericValue());
    } else {
      EXPECT_EQ(value, expected);
    }
  }
  EXPECT_FALSE(control.HiliteHolidays());  // a saved form without the key reads true
}

}  // namespace
}  // namespace orvanta::control
