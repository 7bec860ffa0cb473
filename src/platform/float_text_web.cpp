// Doubles from and to text through the C library, for the browser, whose
// C++ library has no floating-point charconv. Its strtod and printf round
// correctly, so they give the bytes charconv gives.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/float_text.h"

namespace q2g {

ParsedFloat parseFloat(const char* first, const char* last, bool hex) {
    // strtod wants a terminated text, and the 0x prefix for hexadecimal;
    // coordinates fit the room on the stack.
    const std::string_view prefix = hex ? "0x" : "";
    const auto size = static_cast<std::size_t>(last - first);
    char room[64];
    std::string spill;
    char* text = room;
    if (prefix.size() + size + 1 > sizeof room) {
        spill.resize(prefix.size() + size + 1);
        text = spill.data();
    }
    std::memcpy(text, prefix.data(), prefix.size());
    std::memcpy(text + prefix.size(), first, size);
    text[prefix.size() + size] = '\0';

    ParsedFloat parsed;
    char* stop = nullptr;
    const double value = std::strtod(text, &stop);
    const auto read = static_cast<std::size_t>(stop - text);
    parsed.stop = first + (read > prefix.size() ? read - prefix.size() : 0);
    // The texts hold no infinity, so an infinite value overflowed; errno is
    // no guide, as hexadecimal overflow leaves it unset. A value that
    // vanished to zero is zero, as the caller makes it.
    parsed.outOfRange = std::isinf(value);
    if (!parsed.outOfRange) parsed.value = value;
    return parsed;
}

char* formatFixed6(char* first, char* last, double value) {
    const int written = std::snprintf(first, static_cast<std::size_t>(last - first), "%.6f", value);
    return first + written;
}

}  // namespace q2g
