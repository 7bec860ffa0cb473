#include "packed_points.h"

#include <bit>
#include <cstring>

namespace q2g::point_codes {

namespace {

// The text as words, zeros after it, each byte read once at most and none
// past its end: a stored copy read back in other pieces would stall.
using Words = std::array<std::uint64_t, 4>;

// The count bytes at bytes, count from 1 to 8, as the first of a word.
std::uint64_t shortWord(const char* bytes, std::size_t count) {
    if (count == 8) return loadWord(bytes);
    if (count >= 4) {
        std::uint32_t head;
        std::uint32_t tail;
        std::memcpy(&head, bytes, 4);
        std::memcpy(&tail, bytes + count - 4, 4);
        if constexpr (std::endian::native == std::endian::big) {
            head = __builtin_bswap32(head);
            tail = __builtin_bswap32(tail);
        }
        return head | std::uint64_t{tail} << (8 * (count - 4));
    }
    std::uint64_t word = 0;
    for (std::size_t at = 0; at < count; ++at)
        word |= std::uint64_t{static_cast<unsigned char>(bytes[at])} << (8 * at);
    return word;
}

Words wordsOf(std::string_view text) {
    Words words{};
    const std::size_t whole = text.size() / 8;
    for (std::size_t i = 0; i < whole; ++i) words[i] = loadWord(text.data() + 8 * i);
    if (text.size() % 8 != 0) words[whole] = shortWord(text.data() + 8 * whole, text.size() % 8);
    return words;
}

// Eight bytes of words from byte at on.
std::uint64_t wordFrom(const Words& words, std::size_t at) {
    const std::size_t i = at / 8;
    const std::size_t shift = 8 * (at % 8);
    return shift == 0 ? words[i] : words[i] >> shift | words[i + 1] << (64 - shift);
}

// The first byte where two words differ, 8 when none does.
std::size_t firstDifference(std::uint64_t a, std::uint64_t b) {
    const std::uint64_t differ = a ^ b;
    return differ == 0 ? 8 : static_cast<std::size_t>(std::countr_zero(differ)) / 8;
}

// The first count bytes of a word.
std::uint64_t firstBytes(std::size_t count) {
    return count >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * count)) - 1;
}

// Whether the first count bytes of chars are characters a code has.
bool allCoded(std::uint64_t chars, std::size_t count) {
    return ((charactersOf(chars & kEachByte * 0x0F) ^ chars) & firstBytes(count)) == 0;
}

// Two characters a byte from eight a byte: the low half of each, the first
// in the high half of the first byte.
std::uint64_t packedOf(std::uint64_t chars) {
    const std::uint64_t codes = chars & kEachByte * 0x0F;
    std::uint64_t pairs = (codes << 4 | codes >> 8) & 0x00FF00FF00FF00FF;
    pairs = (pairs | pairs >> 8) & 0x0000FFFF0000FFFF;
    return (pairs | pairs >> 16) & 0xFFFFFFFF;
}

}  // namespace

unsigned char* pack(std::string_view text, LastText& last, unsigned char* out) {
    const std::size_t size = text.size();
    if (size > kLongestPacked) return nullptr;
    const Words words = wordsOf(text);
    // Past the shorter text the two differ, a character against a zero,
    // unless the character is a NUL: no more is shared than last holds, as
    // its unpacked copy has other bytes after it.
    std::size_t shared = 0;
    for (std::size_t at = 0; at < kLongestPacked && shared == at; at += 8) {
        shared = at + firstDifference(words[at / 8], loadWord(&last.bytes[at]));
    }
    shared = std::min({shared, size, last.size, kMostCounted});
    const std::size_t fresh = size - shared;
    if (fresh > kMostCounted) return nullptr;
    // The characters shared are last's, all coded.
    const std::uint64_t head = wordFrom(words, shared);
    const std::uint64_t tail = fresh > 8 ? wordFrom(words, shared + 8) : 0;
    if (!allCoded(head, fresh) || !allCoded(tail, fresh < 8 ? 0 : fresh - 8)) return nullptr;

    out[0] = static_cast<unsigned char>(shared << 4 | fresh);
    storeWord(out + 1, packedOf(head) | (fresh > 8 ? packedOf(tail) << 32 : 0));
    for (std::size_t i = 0; i < 3; ++i) storeWord(&last.bytes[8 * i], words[i]);
    last.size = size;
    return out + 1 + (fresh + 1) / 2;
}

}  // namespace q2g::point_codes
