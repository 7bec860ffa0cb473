/*
 * Walks the text front to back, taking one ASCII byte, one decoded character or one undecodable
 * byte a step, and appends it as itself or as an escape. Decoded characters are looked up in a
 * range table, so the result depends only on the text and that table.
 */
#include "quote.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "utf8.h"

namespace q2g {

namespace {

struct CodePointRange {
    std::uint32_t first;
    std::uint32_t last;
};

// Both ends of a range are included; the binary search in isPrintable needs the ranges ascending
// and without overlap.
constexpr CodePointRange kPrintable[] = {
#include "unicode_printable.inc"
};

// Highest digit first: 0x7F with two digits shifts by 4, then 0, giving 7f. Bits above the
// requested digits are dropped.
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
    const CodePointRange* range =
        std::lower_bound(std::begin(kPrintable), std::end(kPrintable), codePoint,
                         [](const CodePointRange& r, char32_t cp) { return r.last < cp; });
    // The code point may lie past the last range or in the gap before the one found.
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
            // Only the lead is escaped and length stays 1, so the next byte gets its own try at
            // starting a character.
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
