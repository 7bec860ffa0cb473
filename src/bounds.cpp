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
