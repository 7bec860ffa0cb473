/*
 * Finds the largest and smallest coordinate and formats them as bound texts. A complete list is
 * folded with a pick function, and a NaN in it wins; texts met one by one update a UsableRange,
 * which skips unusable ones. Both ways order numbers with isAbove, so signed zeros come out alike.
 */
#include "bounds.h"

#include <cmath>
#include <optional>

#include "number.h"

namespace q2g {

namespace {

// Whether b is above a, of two numbers: between zeros, +0 is above -0.
bool isAbove(double b, double a) {
    // The zeros compare equal under <, so only their signs can order them.
    if (a == 0 && b == 0) return std::signbit(a) && !std::signbit(b);
    return a < b;
}

double larger(double a, double b) {
    // Tested first because comparisons with NaN are false: a NaN in b would otherwise be dropped.
    if (std::isnan(a)) return a;
    if (std::isnan(b)) return b;
    return isAbove(b, a) ? b : a;
}

double smaller(double a, double b) {
    if (std::isnan(a)) return a;
    if (std::isnan(b)) return b;
    return isAbove(a, b) ? b : a;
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

void includeParsed(UsableRange& range, std::string_view text) {
    Expected<double, NumberFault> value = parseNumber(text);
    if (!value || !std::isfinite(value.value())) return;
    const double number = value.value();
    // Until something is found, the first number sets both ends, so the initial zeros don't count
    // as values.
    if (!range.found || isAbove(number, range.largest)) {
        range.largest = number;
        range.largestText = plainDecimal(text);
    }
    if (!range.found || isAbove(range.smallest, number)) {
        range.smallest = number;
        range.smallestText = plainDecimal(text);
    }
    range.found = true;
    // include dereferences both texts when this is set, so it must be false unless both are
    // present.
    range.oneLayout = range.largestText && range.smallestText &&
                      haveOneLayout(*range.largestText, *range.smallestText);
}

std::string largestBound(const UsableRange& range) {
    return range.found ? formatBound(range.largest) : std::string();
}

std::string smallestBound(const UsableRange& range) {
    return range.found ? formatBound(range.smallest) : std::string();
}

}  // namespace q2g
