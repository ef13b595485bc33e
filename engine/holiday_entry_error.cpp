#include "orvanta/engine/holiday_entry_error.h"

#include <string>

namespace orvanta {
namespace {

std::string Message(std::string_view kind, int entry, std::size_t position,
                    std::string_view entryText, std::string_view problem) {
  std::string message(kind);
  message += ' ';
  message += std::to_string(entry);
  message += " \"";
  message += entryText;
  message += "\" at character ";
  message += std::to_string(position);
  message += ": ";
  message += problem;
  return message;
}

}  // namespace

HolidayEntryError::HolidayEntryError(std::string_view kind, int entry, std::size_t position,
                                     std::string_view entryText, std::string_view problem)
    : std::invalid_argument(Message(kind, entry, position, entryText, problem)),
      entry_(entry),
      position_(position) {}

}  // namespace orvanta
