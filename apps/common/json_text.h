// JSON text pieces shared by the tool's outputs and the form file.
#pragma once

#include <string>
#include <string_view>

namespace orvanta::host {

// Appends text as a JSON string: in quotes, with quotes, backslashes and
// control characters escaped.
// Example: AppendJsonString(out, "a\"b") appends "a\"b" in quotes.
void AppendJsonString(std::string& out, std::string_view text);

}  // namespace orvanta::host
