// The US federal holidays as HolidayRules, with the validity years and the
// nearest-work-day observance of pandas' USFederalHolidayCalendar and its
// names, so that a comparison can check the names as well.
#pragma once

#include <string>
#include <string_view>

namespace orvanta::testing {

inline constexpr std::string_view kUsFederalRules =
    "1/1 >nearest =New Year's Day\n"
    "1/3Mon @1986- =Birthday of Martin Luther King, Jr.\n"
    "2/3Mon =Washington\u2019s Birthday\n"
    "5/-1Mon =Memorial Day\n"
    "6/19 >nearest @2021- =Juneteenth National Independence Day\n"
    "7/4 >nearest =Independence Day\n"
    "9/1Mon =Labor Day\n"
    "10/2Mon =Columbus Day\n"
    "11/11 >nearest =Veterans Day\n"
    "11/4Thu =Thanksgiving Day\n"
    "12/25 >nearest =Christmas Day\n";

// The same with Good Friday, as markets close on it: twelve rules, one of
// them on Easter.
inline std::string UsFederalRulesWithGoodFriday() {
  return std::string(kUsFederalRules) + "Easter-2 =Good Friday\n";
}

}  // namespace orvanta::testing
