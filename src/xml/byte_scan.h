#pragma once
// The scanner's byte classes and its searches for the end of a plain stretch
// of text and of a name. Each search has a portable form that asks a table
// one byte at a time, and where SSE2 is there (x86-64, and WebAssembly with
// 128-bit SIMD, which maps these intrinsics) a form that looks at 16 bytes a
// step and leaves the last bytes of the input to the portable form, so that
// it never reads past the end. The tests hold both forms to the same results.

#include <array>
#include <cstddef>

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

// Where a plain stretch ends: at the first '<', '&', ']' or CR, or at quote
// when it is not 0 (an attribute value's closing quote), or at end. Sets
// needsCheck when a byte passed over has the class kNeedsCheck.
struct TextStop {
    const char* at;
    bool needsCheck;
};

// Where a run of name bytes ends, and whether it holds a byte from 0x80 (so
// that the run must be tested as UTF-8 and by the name tables) or a colon.
struct NameEnd {
    const char* at;
    bool nonAscii;
    bool colon;
};

inline TextStop findTextStopPortable(const char* p, const char* end, char quote) {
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
    return {p, (passed & kNeedsCheck) != 0};
}

inline NameEnd findNameEndPortable(const char* p, const char* end) {
    unsigned char passed = 0;
    for (unsigned char bits; p != end && ((bits = classOf(*p)) & kNameByte); ++p) passed |= bits;
    return {p, (passed & kNeedsCheck) != 0, (passed & kColon) != 0};
}

#if defined(__SSE2__)

namespace sse2 {

// The 16 bytes at p as a vector; p need not be aligned.
inline __m128i load(const char* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }

inline unsigned bitsOf(__m128i lanes) { return static_cast<unsigned>(_mm_movemask_epi8(lanes)); }

// The lanes of x that lie from first to last, as unsigned bytes. SSE2 only
// compares signed bytes, so the range is first moved to start at -128.
inline __m128i inRange(__m128i x, char first, char last) {
    const __m128i shifted = _mm_add_epi8(x, _mm_set1_epi8(static_cast<char>(0x80 - first)));
    return _mm_cmplt_epi8(shifted, _mm_set1_epi8(static_cast<char>(0x80 + (last - first) + 1)));
}

}  // namespace sse2

// One form for each closing byte, so that every comparand is a constant.
template <char Closing>
TextStop findTextStopUntil(const char* p, const char* end) {
    using namespace sse2;
    unsigned needsCheck = 0;
    while (end - p >= 16) {
        const __m128i x = load(p);
        __m128i stop = _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('<')),
                                    _mm_cmpeq_epi8(x, _mm_set1_epi8('&')));
        stop = _mm_or_si128(stop, _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8(']')),
                                               _mm_cmpeq_epi8(x, _mm_set1_epi8('\r'))));
        if constexpr (Closing != '<') stop = _mm_or_si128(stop, _mm_cmpeq_epi8(x, _mm_set1_epi8(Closing)));
        // Signed, the bytes from 0x80 are negative, so "below a space" takes
        // them in with the control bytes; tab and LF are let through (CR stops).
        const __m128i unusual = _mm_andnot_si128(
            _mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('\t')), _mm_cmpeq_epi8(x, _mm_set1_epi8('\n'))),
            _mm_cmplt_epi8(x, _mm_set1_epi8(' ')));
        const unsigned stops = bitsOf(stop);
        if (stops != 0) {
            needsCheck |= bitsOf(unusual) & ((stops & (0u - stops)) - 1);  // the lanes before the stop
            return {p + __builtin_ctz(stops), needsCheck != 0};
        }
        needsCheck |= bitsOf(unusual);
        p += 16;
    }
    const TextStop tail = findTextStopPortable(p, end, Closing == '<' ? 0 : Closing);
    return {tail.at, needsCheck != 0 || tail.needsCheck};
}

inline TextStop findTextStop(const char* p, const char* end, char quote) {
    if (quote == '"') return findTextStopUntil<'"'>(p, end);
    if (quote == '\'') return findTextStopUntil<'\''>(p, end);
    return findTextStopUntil<'<'>(p, end);
}

inline NameEnd findNameEnd(const char* p, const char* end) {
    using namespace sse2;
    unsigned nonAscii = 0;
    unsigned colon = 0;
    while (end - p >= 16) {
        const __m128i x = load(p);
        const __m128i letter = inRange(_mm_or_si128(x, _mm_set1_epi8(0x20)), 'a', 'z');
        // From '-' to ':' all but '/' are name bytes: - . 0-9 :
        const __m128i punctuationOrDigit =
            _mm_andnot_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8('/')), inRange(x, '-', ':'));
        const __m128i high = _mm_cmplt_epi8(x, _mm_setzero_si128());
        const __m128i nameByte =
            _mm_or_si128(_mm_or_si128(letter, punctuationOrDigit),
                         _mm_or_si128(high, _mm_cmpeq_epi8(x, _mm_set1_epi8('_'))));
        const unsigned others = ~bitsOf(nameByte) & 0xFFFFu;
        const unsigned colons = bitsOf(_mm_cmpeq_epi8(x, _mm_set1_epi8(':')));
        const unsigned highs = bitsOf(x);
        if (others != 0) {
            const unsigned before = (others & (0u - others)) - 1;
            nonAscii |= highs & before;
            colon |= colons & before;
            return {p + __builtin_ctz(others), nonAscii != 0, colon != 0};
        }
        nonAscii |= highs;
        colon |= colons;
        p += 16;
    }
    const NameEnd tail = findNameEndPortable(p, end);
    return {tail.at, nonAscii != 0 || tail.nonAscii, colon != 0 || tail.colon};
}

#else

inline TextStop findTextStop(const char* p, const char* end, char quote) {
    return findTextStopPortable(p, end, quote);
}

inline NameEnd findNameEnd(const char* p, const char* end) { return findNameEndPortable(p, end); }

#endif

}  // namespace q2g::scan
