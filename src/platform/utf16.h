#pragma once
// Windows speaks UTF-16; the rest of the program speaks UTF-8. These two
// carry texts across. A Windows name may hold a lone surrogate, which no
// UTF-8 can express: it travels as its three-byte pattern (as in WTF-8), so
// every command-line argument and path survives the trip there and back.

#include <string>
#include <string_view>

namespace q2g {

std::string toUtf8(std::wstring_view wide);

// Undecodable bytes become U+FFFD.
std::wstring toUtf16(std::string_view utf8);

}  // namespace q2g
