// Fuzzes the number layer: syntax, rounding, bound format and quoting, and
// the ranges of coordinate texts.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bounds.h"
#include "checks.h"
#include "messages.h"
#include "number.h"
#include "quote.h"

namespace {

using q2g::fuzz::require;

// Accepts an optional minus, a whole part without needless leading zeros, a point and six digits:
// "-0.500000" passes, while ".500000", "00.500000" and "1.50000" do not.
bool isFixedSixDecimals(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    std::size_t point = text.find('.');
    // The 7 is the point and its six digits: "12.345678" has size 9 and its point at 2.
    if (point == std::string_view::npos || point == 0 || text.size() - point != 7) return false;
    if (point > 1 && text[0] == '0') return false;
    // Only the first point is exempt, so a second point or a second minus is refused here as well.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != point && (text[i] < '0' || text[i] > '9')) return false;
    }
    return true;
}

// The input's lines, as coordinate texts met one at a time: the range is
// that of their usable values, and a text the range tells by its bytes is a
// number between the two it has.
void checkRange(std::string_view input) {
    q2g::UsableRange range;
    std::vector<double> usable;
    for (std::size_t start = 0; start <= input.size();) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        const std::string_view text = input.substr(start, end - start);
        start = end + 1;
        const q2g::Expected<double, q2g::NumberFault> value = q2g::parseNumber(text);
        if (q2g::range_bytes::within(range, text)) {
            require(value && range.smallest <= value.value() && value.value() <= range.largest,
                    "a text told within the range by its bytes is a number within it");
        }
        q2g::include(range, text);
        if (value && std::isfinite(value.value())) usable.push_back(value.value());
    }
    require(q2g::largestBound(range) == q2g::findMax(usable) &&
                q2g::smallestBound(range) == q2g::findMin(usable),
            "the range of texts is the range of their usable values");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    checkRange(text);

    std::string quoted = q2g::quote(text);
    require(quoted.size() >= 2 && quoted.front() == '"' && quoted.back() == '"',
            "quoted form is in quotes");
    require(q2g::fuzz::isWellFormedUtf8(quoted), "quoted form is UTF-8");
    for (char c : quoted)
        require(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "quoted form has no controls");

    q2g::Expected<double, q2g::NumberFault> value = q2g::parseNumber(text);
    if (!value) {
        const std::string description = q2g::describe(value.error(), text);
        require(description == "parseNumber: parsing " + quoted + ": invalid syntax" ||
                    description == "parseNumber: parsing " + quoted + ": value out of range",
                "failure description is documented");
        return 0;
    }
    std::string bound = q2g::formatBound(value.value());
    if (std::isnan(value.value())) {
        require(bound == "NaN", "NaN is written NaN");
    } else if (std::isinf(value.value())) {
        require(bound == (value.value() > 0 ? "+Inf" : "-Inf"), "infinities are written with a sign");
    } else {
        require(isFixedSixDecimals(bound), "a finite bound has six decimals");
        require(std::signbit(value.value()) == bound.starts_with('-'), "the sign survives");
        q2g::Expected<double, q2g::NumberFault> again = q2g::parseNumber(bound);
        require(bool(again), "a bound text parses");
        // Six decimals are within half a millionth; the slack covers the
        // double arithmetic of this check itself.
        double slack = 5.000001e-7 * std::fmax(1.0, std::fabs(value.value()));
        require(std::fabs(again.value() - value.value()) <= slack,
                "a bound text is within half a millionth");
    }
    return 0;
}
