#pragma once
// The scanner's byte classes and its searches for the end of a plain stretch
// of text and of a name, a table look-up per byte. (Searches 16 bytes a step
// with SSE2 were measured no faster: the stretches and names of exports are
// a few bytes long, and the set-up of a step costs what it saves. Nor was
// skipping a track point's children over 64-byte blocks classified once
// into bit masks by SSE2: 13 % fewer instructions, the same processor time.)

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace q2g::scan {

// The questions the scanner asks of a byte, one bit each.
enum ByteClass : unsigned char {
    kNameByte = 1 << 0,     // may stand in a name: A-Z a-z 0-9 _ : . - and every byte from 0x80
    kNameStart = 1 << 1,    // an ASCII byte that may begin a name: A-Z a-z _ :
    kSpace = 1 << 2,        // white space between the parts of markup: space, tab, LF, CR
    kTextStop = 1 << 3,     // ends a plain stretch of text or value: < & ] CR
    kDoubleQuote = 1 << 4,  // "
    kApostrophe = 1 << 5,   // '
    kNeedsCheck = 1 << 6,   // a control byte other than tab, LF, CR, or any byte from 0x80:
                            // decoded text holding one must have its characters tested
    kColon = 1 << 7,        // :
};

constexpr std::array<unsigned char, 256> makeByteClasses() {
    std::array<unsigned char, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        unsigned char bits = 0;
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (letter || c == '_' || c == ':') bits |= kNameStart | kNameByte;
        if ((c >= '0' && c <= '9') || c == '.' || c == '-') bits |= kNameByte;
        if (c >= 0x80) bits |= kNameByte | kNeedsCheck;
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r') bits |= kNeedsCheck;
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') bits |= kSpace;
        if (c == '<' || c == '&' || c == ']' || c == '\r') bits |= kTextStop;
        if (c == '"') bits |= kDoubleQuote;
        if (c == '\'') bits |= kApostrophe;
        if (c == ':') bits |= kColon;
        classes[static_cast<std::size_t>(c)] = bits;
    }
    return classes;
}

inline constexpr std::array<unsigned char, 256> kByteClasses = makeByteClasses();

inline unsigned char classOf(char c) { return kByteClasses[static_cast<unsigned char>(c)]; }

// Where a search stopped, and the classes of the bytes it passed over, joined.
struct Passed {
    const char* at;
    unsigned char classes;
};

// A plain stretch ends at the first '<', '&', ']' or CR, at quote when it is
// not 0 (an attribute value's closing quote), or at end.
inline Passed findTextStop(const char* p, const char* end, char quote) {
    const unsigned char stops = kTextStop | (quote == '"'    ? kDoubleQuote
                                             : quote == '\'' ? kApostrophe
                                                             : 0);
    unsigned char passed = 0;
    // Four bytes a step while they last, as most runs are coordinates, times
    // and indentation.
    while (end - p >= 4) {
        const unsigned char four = classOf(p[0]) | classOf(p[1]) | classOf(p[2]) | classOf(p[3]);
        if (four & stops) break;
        passed |= four;
        p += 4;
    }
    for (unsigned char bits; p != end && !((bits = classOf(*p)) & stops); ++p) passed |= bits;
    return {p, passed};
}

// A name ends at the first byte that is no name byte, or at end.
inline Passed findNameEnd(const char* p, const char* end) {
    unsigned char passed = 0;
    for (unsigned char bits; p != end && ((bits = classOf(*p)) & kNameByte); ++p) passed |= bits;
    return {p, passed};
}

// The line feeds in [p, end). Every byte of the input passes through here
// once, so it takes sixteen bytes a step where the processor has SSE2 (every
// x86-64 does), else eight.
inline std::size_t countLineFeeds(const char* p, const char* end) {
    std::size_t count = 0;
#if defined(__SSE2__)
    const __m128i lineFeeds = _mm_set1_epi8('\n');
    while (end - p >= 16) {
        // Up to 255 steps of 0 or -1 a byte, summed before they overflow.
        const std::size_t steps = std::min<std::size_t>(static_cast<std::size_t>(end - p) / 16, 255);
        __m128i negated = _mm_setzero_si128();
        for (std::size_t i = 0; i < steps; ++i, p += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            negated = _mm_add_epi8(negated, _mm_cmpeq_epi8(bytes, lineFeeds));
        }
        const __m128i sums =
            _mm_sad_epu8(_mm_sub_epi8(_mm_setzero_si128(), negated), _mm_setzero_si128());
        count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
                 static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums)));
    }
#else
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7F;
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        const std::uint64_t x = word ^ (kOnes * '\n');  // a line feed becomes 0
        // The top bit of each byte that is not 0, set without carries between bytes.
        const std::uint64_t nonZero = ((x & kLow7) + kLow7) | x;
        // Each line feed's top bit, moved to its byte's lowest bit and summed
        // into the top byte by the multiplication.
        count += static_cast<std::size_t>((((~nonZero & ~kLow7) >> 7) * kOnes) >> 56);
        p += 8;
    }
#endif
    for (; p != end; ++p) count += *p == '\n';
    return count;
}

}  // namespace q2g::scan
