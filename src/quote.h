#pragma once
// The quoted form of a text, as every message that shows a user's text uses it.

#include <string>
#include <string_view>

namespace q2g {

// The text between double quotes. A double quote or backslash gets a
// backslash before it; printable characters (Unicode letters, marks,
// numbers, punctuation, symbols and the ASCII space) stay as they are;
// \a \b \f \n \r \t \v name their controls; other characters below U+0020
// and U+007F become \xhh, other non-printable ones \uhhhh or \Uhhhhhhhh;
// each byte that is not part of valid UTF-8 becomes \xhh.
std::string quote(std::string_view text);

// Whether a code point belongs to the printable set above.
bool isPrintable(char32_t codePoint);

}  // namespace q2g
