#include "bounds.h"

#include <cmath>

#include "number.h"

namespace q2g {

namespace {

double larger(double a, double b) {
    if (std::isnan(a)) return a;
    if (std::isnan(b)) return b;
    if (a == 0 && b == 0) return std::signbit(a) ? b : a;
    return a < b ? b : a;
}

double smaller(double a, double b) {
    if (std::isnan(a)) return a;
    if (std::isnan(b)) return b;
    if (a == 0 && b == 0) return std::signbit(a) ? a : b;
    return b < a ? b : a;
}

std::string reduceToBound(const std::vector<double>& values, double (*pick)(double, double)) {
    if (values.empty()) return std::string();
    double bound = values.front();
    for (double value : values) bound = pick(bound, value);
    return formatBound(bound);
}

}  // namespace

Expected<std::vector<double>, BadNumber> extractAndParse(const std::vector<std::string_view>& texts) {
    std::vector<double> values;
    values.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Expected<double, NumberFault> value = parseNumber(texts[i]);
        if (!value) return BadNumber{i, value.error()};
        values.push_back(value.value());
    }
    return values;
}

std::string findMax(const std::vector<double>& values) { return reduceToBound(values, larger); }

std::string findMin(const std::vector<double>& values) { return reduceToBound(values, smaller); }

void include(UsableRange& range, std::string_view text) {
    Expected<double, NumberFault> value = parseNumber(text);
    if (!value || !std::isfinite(value.value())) return;
    if (!range.found) {
        range = {value.value(), value.value(), true};
        return;
    }
    range.largest = larger(range.largest, value.value());
    range.smallest = smaller(range.smallest, value.value());
}

std::string largestBound(const UsableRange& range) {
    return range.found ? formatBound(range.largest) : std::string();
}

std::string smallestBound(const UsableRange& range) {
    return range.found ? formatBound(range.smallest) : std::string();
}

}  // namespace q2g
