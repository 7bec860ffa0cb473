#pragma once
// Eight bytes of text as one number, the same on every machine, and the
// tests the number layer, the bounds and the packed track points make on it.

#include <bit>
#include <cstdint>
#include <cstring>

namespace q2g {

inline constexpr std::uint64_t kEachByte = 0x0101010101010101;

// The eight bytes at bytes, the first in the lowest place.
inline std::uint64_t loadWord(const void* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    return word;
}
inline void storeWord(void* bytes, std::uint64_t word) {
    if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
    std::memcpy(bytes, &word, sizeof word);
}

// The eight bytes at p, the first in the highest place: a number that orders
// as the bytes do.
inline std::uint64_t wordInTextOrder(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
    return word;
}

// The top bit of each byte of word that is no ASCII digit, and maybe of a
// digit next to one: zero exactly when every byte is a digit. A digit less
// '0' is below 10 and stays below 0x80 when 0x76 is added; any other byte
// reaches 0x80 one way or the other.
inline std::uint64_t nonDigits(std::uint64_t word) {
    const std::uint64_t rest = word ^ (kEachByte * '0');
    return (rest | (rest + kEachByte * 0x76)) & kEachByte * 0x80;
}

}  // namespace q2g
