// Doubles from and to text through the C++ library's charconv.
#include <charconv>
#include <system_error>

#include "platform/float_text.h"

namespace q2g {

ParsedFloat parseFloat(const char* first, const char* last, bool hex) {
    ParsedFloat parsed;
    auto [stop, status] = std::from_chars(first, last, parsed.value,
                                          hex ? std::chars_format::hex : std::chars_format::general);
    parsed.stop = stop;
    // Text that holds no number leaves this false: only stop, still equal to first, tells the
    // caller that nothing was read.
    parsed.outOfRange = status == std::errc::result_out_of_range;
    return parsed;
}

char* formatFixed6(char* first, char* last, double value) {
    // No terminator is written, so the returned pointer alone marks the end of the text.
    return std::to_chars(first, last, value, std::chars_format::fixed, 6).ptr;
}

}  // namespace q2g
