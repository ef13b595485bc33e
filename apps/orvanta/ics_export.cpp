#include "ics_export.h"

#include <cstdint>
#include <cstdio>

#include "ical_component.h"
#include "orvanta/engine/date_operations.h"

namespace orvanta::cli {
namespace {

icaltimetype DateValue(Date d) {
  icaltimetype value = icaltime_null_date();
  value.year = Year(d);
  value.month = Month(d);
  value.day = Day(d);
  return value;
}

// FNV-1a: the same name gives the same UID on every machine and run.
std::uint64_t NameHash(std::string_view name) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3ULL;
  }
  return hash;
}

std::string Uid(const ListedHoliday& holiday) {
  char uid[64];
  std::snprintf(uid, sizeof uid, "%04d%02d%02d-%016llx@orvanta-calendar", Year(holiday.date),
                Month(holiday.date), Day(holiday.date),
                static_cast<unsigned long long>(NameHash(holiday.name)));
  return uid;
}

icalcomponent* HolidayEvent(const ListedHoliday& holiday, icaltimetype stamp) {
  icalcomponent* event = icalcomponent_new_vevent();
  icalcomponent_add_property(event, icalproperty_new_uid(Uid(holiday).c_str()));
  icalcomponent_add_property(event, icalproperty_new_dtstamp(stamp));
  icalcomponent_add_property(event, icalproperty_new_dtstart(DateValue(holiday.date)));
  // The last valid day has no next one to end on; without DTEND an all-day
  // event lasts that one day all the same.
  if (holiday.date.Serial() < Date::kMaxSerial) {
    icalcomponent_add_property(event, icalproperty_new_dtend(DateValue(holiday.date + 1)));
  }
  const char* summary = holiday.name.empty() ? kUnnamedHolidaySummary : holiday.name.c_str();
  icalcomponent_add_property(event, icalproperty_new_summary(summary));
  // A holiday is a day off, not an appointment: it keeps no one busy.
  icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
  return event;
}

}  // namespace

std::string HolidaysAsIcs(std::span<const ListedHoliday> holidays, std::time_t stamp) {
  const IcalComponentPtr calendar(icalcomponent_new_vcalendar());
  icalcomponent_add_property(calendar.get(),
                             icalproperty_new_prodid("-//Orvanta Calendar//orvanta holidays//EN"));
  icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
  icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
  const icaltimetype utcStamp =
      icaltime_from_timet_with_zone(stamp, 0, icaltimezone_get_utc_timezone());
  for (const ListedHoliday& holiday : holidays) {
    icalcomponent_add_component(calendar.get(), HolidayEvent(holiday, utcStamp));
  }
  char* text = icalcomponent_as_ical_string_r(calendar.get());
  std::string ics(text);
  icalmemory_free_buffer(text);
  return ics;
}

}  // namespace orvanta::cli
