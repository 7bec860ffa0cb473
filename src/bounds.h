#pragma once
// The largest and smallest of coordinate texts, as bound texts.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "error.h"
#include "number.h"
#include "words.h"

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
    // Most texts of a track lie between its largest and smallest and change
    // nothing, so they are told by their bytes rather than parsed (within).
    // The first 8 bytes of the texts of the two, in text order, where those
    // are plain decimals (headOf); when the two share their sign, whole part
    // and point, the lower and higher of them and the bytes past what they
    // share, else zeros.
    std::uint64_t largestHead = 0;
    std::uint64_t smallestHead = 0;
    std::uint64_t lowHead = 0;
    std::uint64_t highHead = 0;
    std::uint64_t afterShared = 0;
};

// Takes text into the range.
inline void include(UsableRange& range, std::string_view text);

// The bound texts of the range, by the rules of findMax and findMin; empty
// when no usable text was met.
std::string largestBound(const UsableRange& range);
std::string smallestBound(const UsableRange& range);

// include's steps, inline with it: a track's bounds take it for every
// coordinate.
namespace range_bytes {

// The last count bytes of a word, by count.
inline constexpr auto kLastBytes = [] {
    std::array<std::uint64_t, 9> masks{};
    for (std::size_t count = 1; count < masks.size(); ++count)
        masks[count] = masks[count - 1] << 8 | 0xFF;
    return masks;
}();

// Whether text lies within the range, told by its bytes. A text of 8 to 16
// bytes whose first 8 lie strictly between the range's low and high heads
// starts with what those share: sign, whole part and point. With digits
// after that, it is a decimal whose digits stand where theirs do, and its
// value lies between theirs, whatever digits follow its first 8 bytes.
// False tells nothing: the text is for the parse to judge.
inline bool within(const UsableRange& range, std::string_view text) {
    const std::size_t size = text.size();
    if (size < 8 || size > 16) return false;
    const std::uint64_t head = wordInTextOrder(text.data());
    if (head <= range.lowHead || head >= range.highHead) return false;
    // Of the last 8 bytes, those past the first 8.
    const std::uint64_t tail = wordInTextOrder(text.data() + size - 8);
    return ((nonDigits(head) & range.afterShared) | (nonDigits(tail) & kLastBytes[size - 8])) == 0;
}

}  // namespace range_bytes

// Takes text into the range by its value.
void includeParsed(UsableRange& range, std::string_view text);

inline void include(UsableRange& range, std::string_view text) {
    if (!range_bytes::within(range, text)) includeParsed(range, text);
}

}  // namespace q2g
