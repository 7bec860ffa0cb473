// Fuzzes the number layer: syntax, rounding, bound format and quoting.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "checks.h"
#include "messages.h"
#include "number.h"
#include "quote.h"

namespace {

using q2g::fuzz::require;

bool isFixedSixDecimals(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    std::size_t point = text.find('.');
    if (point == std::string_view::npos || point == 0 || text.size() - point != 7) return false;
    if (point > 1 && text[0] == '0') return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i != point && (text[i] < '0' || text[i] > '9')) return false;
    }
    return true;
}

// Whether text has known's layout, or has it once zeros are added after
// its decimals (47.99 in the layout of 47.8001234).
bool fitsLayout(const q2g::PlainDecimal& known, std::string_view text) {
    const auto hasLayout = [&](std::string_view candidate) {
        const std::optional<q2g::PlainDecimal> other = q2g::plainDecimal(candidate);
        return other && q2g::haveOneLayout(known, *other);
    };
    if (hasLayout(text)) return true;
    return q2g::padsToLayout(text, known.size) &&
           hasLayout(q2g::paddedWithZeros(text, known.size).view());
}

// Up to its first line feed, the input is a text of some layout, the rest
// another text: placed by its bytes, the rest stands where its value does.
void checkPlacement(std::string_view input) {
    const std::size_t split = input.find('\n');
    if (split == std::string_view::npos) return;
    const std::optional<q2g::PlainDecimal> known = q2g::plainDecimal(input.substr(0, split));
    if (!known) return;
    const std::string_view text = input.substr(split + 1);
    const q2g::Placement placement = q2g::placeInLayout(*known, *known, text);
    require((placement != q2g::Placement::OtherLayout) == fitsLayout(*known, text),
            "a text is placed exactly when it has the layout");
    if (placement == q2g::Placement::OtherLayout) return;
    const double value = q2g::parseNumber(text).value();
    const q2g::Placement parsed = value > known->value   ? q2g::Placement::Above
                                  : value < known->value ? q2g::Placement::Below
                                                         : q2g::Placement::Within;
    require(placement == parsed, "a text is placed where its value stands");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    checkPlacement(text);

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
