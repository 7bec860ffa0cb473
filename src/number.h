#pragma once
// The number layer: coordinate texts to doubles, doubles to bound texts, and
// the commonest coordinate texts compared by their bytes.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "error.h"

namespace q2g {

// The value of a whole coordinate text: an optional sign, then a decimal
// number with optional e exponent, or 0x and a hexadecimal mantissa with a
// required p exponent, where underscores may stand between digits or right
// after 0x; or an optional sign and inf/infinity, or nan without sign (any
// letter case). Rounds to the nearest double, ties to even; a value too
// small for a double becomes a subnormal or zero of the same sign.
// Fails with InvalidSyntax when the text is anything else, or OutOfRange
// when the value is too large.
Expected<double, NumberFault> parseNumber(std::string_view text);

// "NaN", "+Inf", "-Inf", or fixed notation with exactly six decimals taken
// from the exact binary value (ties to even); negative zero keeps its sign.
std::string formatBound(double value);

// ---- Plain decimals compared by their bytes ----

// The first and last 8 bytes of a text of at most 16 (overlapping where it
// is shorter, padded with zeros where it is shorter than 8), as numbers that
// order as the bytes do: two texts of one length compare as their heads,
// then their tails, do.
struct TextWords {
    std::uint64_t head = 0;
    std::uint64_t tail = 0;
};

// A text of the commonest form, an optional sign and 1 to 15 digits with an
// optional point in at most 16 bytes (such as -47.8001234), with its value,
// kept so that texts of its layout compare with it without being parsed. A
// text has its layout when it has its length, its sign and point in the same
// places and digits everywhere else; between two such texts the order of the
// bytes is the order of the values, reversed under a minus sign.
struct PlainDecimal {
    double value = 0;
    std::size_t size = 0;
    bool negative = false;
    TextWords words;
    // The layout, word by word: 0xFF where a byte is no digit (sign, point,
    // padding), and the bytes a text of the layout has less its digits' values.
    TextWords fixed;
    TextWords pattern;
};

// The text as a PlainDecimal, or nothing for any other form.
std::optional<PlainDecimal> plainDecimal(std::string_view text);

// Whether a text of one's layout has the other's too.
bool haveOneLayout(const PlainDecimal& one, const PlainDecimal& other);

enum class Placement { OtherLayout, Below, Within, Above };

// placeInLayout's steps, inline with it: a track's bounds take it for every
// coordinate.
namespace layout {

TextWords shortTextWords(std::string_view text);

inline std::uint64_t wordInTextOrder(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    return word;
}

inline TextWords textWords(std::string_view text) {
    if (text.size() < 8) return shortTextWords(text);
    return {wordInTextOrder(text.data()), wordInTextOrder(text.data() + text.size() - 8)};
}

// Zero when word fits the layout's fixed bytes and pattern: the pattern's
// bytes where fixed marks them, and digits elsewhere. A digit less '0' is
// below 10 and stays below 0x80 when 0x76 is added; any other byte reaches
// 0x80 one way or the other.
inline std::uint64_t misfits(std::uint64_t word, std::uint64_t fixed, std::uint64_t pattern) {
    constexpr std::uint64_t kEachByte = 0x0101010101010101;
    const std::uint64_t rest = word ^ pattern;
    return (rest & fixed) | ((rest | (rest + kEachByte * 0x76)) & kEachByte * 0x80);
}

inline bool bytesAbove(const TextWords& a, const TextWords& b) {
    return a.head != b.head ? a.head > b.head : a.tail > b.tail;
}

// Where words, of the layout of lowest and highest, stand against them.
inline Placement placeWords(const PlainDecimal& lowest, const PlainDecimal& highest,
                            const TextWords& words) {
    if ((misfits(words.head, highest.fixed.head, highest.pattern.head) |
         misfits(words.tail, highest.fixed.tail, highest.pattern.tail)) != 0) {
        return Placement::OtherLayout;
    }
    // Under a minus sign the larger bytes are the smaller value.
    if (highest.negative ? bytesAbove(highest.words, words) : bytesAbove(words, highest.words)) {
        return Placement::Above;
    }
    if (lowest.negative ? bytesAbove(words, lowest.words) : bytesAbove(lowest.words, words)) {
        return Placement::Below;
    }
    return Placement::Within;
}

}  // namespace layout

// A text with '0's added after it up to a layout's size, at most 16 bytes:
// of a text with a point, a text of the same value.
struct PaddedText {
    std::array<char, 16> bytes;
    std::size_t size;

    std::string_view view() const { return {bytes.data(), size}; }
};

inline PaddedText paddedWithZeros(std::string_view text, std::size_t size) {
    PaddedText padded{{}, size};
    std::memcpy(padded.bytes.data(), text.data(), text.size());
    std::memset(padded.bytes.data() + text.size(), '0', size - text.size());
    return padded;
}

// Whether text, shorter than a layout's size, has a point and more than a
// sign besides, so that zeros after it are decimals of a number.
inline bool padsToLayout(std::string_view text, std::size_t size) {
    if (text.empty() || text.size() >= size) return false;
    if (std::memchr(text.data(), '.', text.size()) == nullptr) return false;
    const bool hasSign = text[0] == '-' || text[0] == '+';
    return text.size() > (hasSign ? 2u : 1u);
}

// Where the value of text stands against lowest and highest, two texts of
// one layout, when text has that layout too, or has it once zeros are added
// after its decimals (47.62389 in the layout of 47.6238902); OtherLayout
// otherwise, and then only parseNumber can tell its value.
inline Placement placeInLayout(const PlainDecimal& lowest, const PlainDecimal& highest,
                               std::string_view text) {
    using namespace layout;
    if (text.size() == highest.size) return placeWords(lowest, highest, textWords(text));
    if (!padsToLayout(text, highest.size)) return Placement::OtherLayout;
    return placeWords(lowest, highest, textWords(paddedWithZeros(text, highest.size).view()));
}

}  // namespace q2g
