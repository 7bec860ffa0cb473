#pragma once
// The quoted form of a text, as every message that shows a user's text uses it.

#include <string>
#include <string_view>

namespace q2g {

// The text between double quotes, with backslash escapes for quotes,
// backslashes, control and other non-printable characters and bytes that
// are not UTF-8.
std::string quote(std::string_view text);

}  // namespace q2g
