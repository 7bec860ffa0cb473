#pragma once
// UTF-8: the one place that decides which byte sequences are well-formed.

#include <cstddef>
#include <string>
#include <string_view>

namespace q2g {

// One character read from the front of a text.
struct Utf8Char {
    char32_t codePoint = 0;
    std::size_t length = 0;  // 0: no well-formed sequence begins here
};

// Strict UTF-8: a stray or missing continuation byte, an overlong form, an
// encoded surrogate, a value above U+10FFFF or a byte F5 to FF begins no
// character. The bounds of the second byte rule out the overlong forms,
// surrogates and values that the lead byte alone does not.
inline Utf8Char decodeUtf8(const unsigned char* p, const unsigned char* end) {
    const unsigned char lead = *p;
    if (lead < 0x80) return {lead, 1};
    std::size_t length = 0;
    char32_t codePoint = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return {};
    }
    if (static_cast<std::size_t>(end - p) < length || p[1] < low || p[1] > high) return {};
    for (std::size_t i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80) return {};
        codePoint = (codePoint << 6) | (p[i] & 0x3F);
    }
    return {codePoint, length};
}

inline Utf8Char decodeUtf8(std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    return text.empty() ? Utf8Char{} : decodeUtf8(p, p + text.size());
}

// Appends the UTF-8 form of a code point (a surrogate too, in the same
// arithmetic, for the callers that carry unpaired ones through).
inline void appendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace q2g
