#include "orvanta/engine/make_up_work_days.h"

#include <algorithm>
#include <cstddef>

#include "orvanta/engine/holiday_entry_error.h"

namespace orvanta {
namespace {

constexpr std::size_t kIsoDateLength = 10;  // YYYY-MM-DD

bool IsSeparator(char c) {
  return c == ',' || c == ';' || c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool EndsName(char c) {
  return c == ',' || c == ';' || c == '\n' || c == '\r';
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The date of an entry: exactly YYYY-MM-DD, no time of day.
std::optional<Date> EntryDate(std::string_view token) {
  if (token.size() != kIsoDateLength) return std::nullopt;
  return ParseIsoDate(token);
}

}  // namespace

MakeUpWorkDays MakeUpWorkDays::Parse(std::string_view text) {
  MakeUpWorkDays list;
  int number = 0;
  std::size_t pos = 0;
  while (true) {
    while (pos < text.size() && IsSeparator(text[pos])) ++pos;
    if (pos >= text.size()) break;
    const std::size_t start = pos;
    while (pos < text.size() && !IsSeparator(text[pos]) && text[pos] != '=') ++pos;
    const std::string_view token = text.substr(start, pos - start);
    std::size_t after = pos;
    while (after < text.size() && (text[after] == ' ' || text[after] == '\t')) ++after;
    std::string_view name;
    if (after < text.size() && text[after] == '=') {
      pos = after + 1;
      const std::size_t nameStart = pos;
      while (pos < text.size() && !EndsName(text[pos])) ++pos;
      name = Trimmed(text.substr(nameStart, pos - nameStart));
    }
    ++number;
    const std::optional<Date> date = EntryDate(token);
    if (!date) {
      throw HolidayEntryError(
          "work day", number, start + 1, Trimmed(text.substr(start, pos - start)),
          token.empty() ? "expected a date before \"=\""
                        : "expected a date YYYY-MM-DD in 0100-01-01..9999-12-31");
    }
    list.days_.push_back({*date, std::string(name)});
  }
  // Stable: of a date listed twice, the first entry stays.
  std::stable_sort(list.days_.begin(), list.days_.end(),
                   [](const MakeUpWorkDay& a, const MakeUpWorkDay& b) { return a.date < b.date; });
  list.days_.erase(
      std::unique(list.days_.begin(), list.days_.end(),
                  [](const MakeUpWorkDay& a, const MakeUpWorkDay& b) { return a.date == b.date; }),
      list.days_.end());
  return list;
}

const MakeUpWorkDay* MakeUpWorkDays::Find(Date d) const {
  const Date day = d.Midnight();
  const auto found =
      std::lower_bound(days_.begin(), days_.end(), day,
                       [](const MakeUpWorkDay& entry, Date value) { return entry.date < value; });
  return found != days_.end() && found->date == day ? &*found : nullptr;
}

}  // namespace orvanta
