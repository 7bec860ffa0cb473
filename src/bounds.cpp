#include "bounds.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "ascii.h"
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

// The first 8 bytes of text, in text order, when text has 8 to 16 bytes: a
// sign or none, then digits with a point among the first 8 bytes; else 0,
// which no text's head is.
std::uint64_t headOf(std::string_view text) {
    if (text.size() < 8 || text.size() > 16) return 0;
    const std::size_t point = text.find('.');
    if (point >= 8) return 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool sign = at == 0 && (text[at] == '-' || text[at] == '+');
        if (at != point && !sign && !isDigit(text[at], false)) return 0;
    }
    return wordInTextOrder(text.data());
}

// What the heads of the largest and smallest share, when both have one and
// it holds their point: the bytes before their first difference.
void shareHeads(UsableRange& range) {
    range.lowHead = range.highHead = 0;
    const std::uint64_t differ = range.largestHead ^ range.smallestHead;
    if (range.largestHead == 0 || range.smallestHead == 0 || differ == 0) return;
    const std::size_t shared = static_cast<std::size_t>(std::countl_zero(differ)) / 8;
    std::size_t point = 0;
    while (static_cast<char>(range.largestHead >> (56 - 8 * point)) != '.') ++point;
    if (point >= shared) return;
    range.lowHead = std::min(range.largestHead, range.smallestHead);
    range.highHead = std::max(range.largestHead, range.smallestHead);
    range.afterShared = ~std::uint64_t{0} >> (8 * shared);
}

}  // namespace

std::string findMax(const std::vector<double>& values) { return reduceToBound(values, larger); }

std::string findMin(const std::vector<double>& values) { return reduceToBound(values, smaller); }

void includeParsed(UsableRange& range, std::string_view text) {
    Expected<double, NumberFault> value = parseNumber(text);
    if (!value || !std::isfinite(value.value())) return;
    const double number = value.value();
    bool changed = false;
    if (!range.found || isAbove(number, range.largest)) {
        range.largest = number;
        range.largestHead = headOf(text);
        changed = true;
    }
    if (!range.found || isAbove(range.smallest, number)) {
        range.smallest = number;
        range.smallestHead = headOf(text);
        changed = true;
    }
    range.found = true;
    if (changed) shareHeads(range);
}

std::string largestBound(const UsableRange& range) {
    return range.found ? formatBound(range.largest) : std::string();
}

std::string smallestBound(const UsableRange& range) {
    return range.found ? formatBound(range.smallest) : std::string();
}

}  // namespace q2g
