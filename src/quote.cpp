#include "quote.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

namespace q2g {

namespace {

struct CodePointRange {
    std::uint32_t first;
    std::uint32_t last;
};

constexpr CodePointRange kPrintable[] = {
#include "unicode_printable.inc"
};

// One UTF-8 sequence read from the front of a text; length 0 when the
// first byte does not begin a well-formed sequence.
struct Utf8Char {
    char32_t codePoint = 0;
    std::size_t length = 0;
};

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
Utf8Char decodeUtf8(std::string_view text) {
    auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t codePoint = 0;
    // The bounds of the second byte rule out overlong forms and surrogates.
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
    if (text.size() < length || byte(1) < low || byte(1) > high) return {};
    for (std::size_t i = 1; i < length; ++i) {
        if (!isContinuation(byte(i))) return {};
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    return {codePoint, length};
}

void appendHex(std::string& out, std::uint32_t value, int digits) {
    constexpr char kHexDigits[] = "0123456789abcdef";
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
        out += kHexDigits[(value >> shift) & 0xF];
    }
}

void appendAscii(std::string& out, unsigned char byte) {
    switch (byte) {
    case '"': out += "\\\""; return;
    case '\\': out += "\\\\"; return;
    case '\a': out += "\\a"; return;
    case '\b': out += "\\b"; return;
    case '\f': out += "\\f"; return;
    case '\n': out += "\\n"; return;
    case '\r': out += "\\r"; return;
    case '\t': out += "\\t"; return;
    case '\v': out += "\\v"; return;
    default: break;
    }
    if (byte >= 0x20 && byte < 0x7F) {
        out += static_cast<char>(byte);
    } else {
        out += "\\x";
        appendHex(out, byte, 2);
    }
}

void appendNonPrintable(std::string& out, char32_t codePoint) {
    if (codePoint <= 0xFFFF) {
        out += "\\u";
        appendHex(out, codePoint, 4);
    } else {
        out += "\\U";
        appendHex(out, codePoint, 8);
    }
}

}  // namespace

bool isPrintable(char32_t codePoint) {
    // The first range whose last code point is not below codePoint.
    const CodePointRange* range = std::lower_bound(
        std::begin(kPrintable), std::end(kPrintable), codePoint,
        [](const CodePointRange& r, char32_t cp) { return r.last < cp; });
    return range != std::end(kPrintable) && range->first <= codePoint;
}

std::string quote(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    while (!text.empty()) {
        auto lead = static_cast<unsigned char>(text.front());
        std::size_t length = 1;
        if (lead < 0x80) {
            appendAscii(out, lead);
        } else if (Utf8Char c = decodeUtf8(text); c.length == 0) {
            out += "\\x";
            appendHex(out, lead, 2);
        } else {
            length = c.length;
            if (isPrintable(c.codePoint)) {
                out.append(text.substr(0, length));
            } else {
                appendNonPrintable(out, c.codePoint);
            }
        }
        text.remove_prefix(length);
    }
    out += '"';
    return out;
}

}  // namespace q2g
