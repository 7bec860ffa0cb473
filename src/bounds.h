#pragma once
// The largest and smallest of coordinate texts, as bound texts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "error.h"
#include "number.h"

namespace q2g {

// A text that is not a number: its place in the list, from 0, and why.
struct BadNumber {
    std::size_t index;
    NumberFault fault;
};

// The value of each text, in order; fails at the first text that is not a
// number. texts is anything with size() and texts[i] giving a text, so
// that a list hands out its coordinates without gathering them first.
template <class Texts = std::vector<std::string_view>>
Expected<std::vector<double>, BadNumber> extractAndParse(const Texts& texts) {
    std::vector<double> values;
    values.reserve(texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        Expected<double, NumberFault> value = parseNumber(texts[i]);
        if (!value) return BadNumber{i, value.error()};
        values.push_back(value.value());
    }
    return values;
}

// The bound text of the largest / smallest value. A NaN anywhere makes the
// result NaN; between zeros the largest is +0 and the smallest -0 when
// either has that sign. An empty list has no bound: the empty text.
std::string findMax(const std::vector<double>& values);
std::string findMin(const std::vector<double>& values);

// The largest and smallest usable value of coordinate texts met one at a
// time, where a text that is not a number, or is NaN or infinite, is left
// out rather than failing: the bounds of a track, whose points nobody
// checks.
struct UsableRange {
    double largest = 0;
    double smallest = 0;
    bool found = false;
    // The texts of the two, as plain decimals when they are: when they have
    // one layout, most texts of a track have it too, and are placed by their
    // bytes instead of being parsed.
    std::optional<PlainDecimal> largestText;
    std::optional<PlainDecimal> smallestText;
    bool oneLayout = false;
};

// Takes text into the range: placed by its layout when it has the range's,
// else parsed (includeParsed).
inline void include(UsableRange& range, std::string_view text);
void includeParsed(UsableRange& range, std::string_view text);

// The bound texts of the range, by the rules of findMax and findMin; empty
// when no usable text was met.
std::string largestBound(const UsableRange& range);
std::string smallestBound(const UsableRange& range);

inline void include(UsableRange& range, std::string_view text) {
    if (range.oneLayout) {
        switch (placeInLayout(*range.smallestText, *range.largestText, text)) {
            case Placement::Within: return;
            // Of the range's layout, with zeros added where it is shorter,
            // the text is a plain decimal, which keeps the range's layout.
            case Placement::Above:
                range.largestText = plainDecimal(paddedWithZeros(text, range.largestText->size).view());
                range.largest = range.largestText->value;
                return;
            case Placement::Below:
                range.smallestText =
                    plainDecimal(paddedWithZeros(text, range.smallestText->size).view());
                range.smallest = range.smallestText->value;
                return;
            case Placement::OtherLayout: break;
        }
    }
    includeParsed(range, text);
}

}  // namespace q2g
