// Conversions between the UTF-16 of Windows and the program's UTF-8.

#include "platform/utf16.h"

#include "utf8.h"

namespace q2g {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

void appendUtf16(std::wstring& out, char32_t code) {
    if (code < 0x10000) {
        out += static_cast<wchar_t>(code);
    } else {
        code -= 0x10000;
        out += static_cast<wchar_t>(0xD800 + (code >> 10));
        out += static_cast<wchar_t>(0xDC00 + (code & 0x3FF));
    }
}

// How many bytes a sequence with this lead byte takes; 0 for a byte that
// cannot start one (a continuation byte, or a lead of only overlong or too
// large codes).
std::size_t sequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

struct Decoded {
    char32_t code;
    std::size_t length;
};

// The code point at the front of bytes, leniently (the generalised form that
// file names need): an undecodable byte is one U+FFFD, and surrogates decode
// as themselves, which is what brings lone ones back.
Decoded decodeWtf8(std::string_view bytes) {
    constexpr Decoded kUndecodable = {kReplacement, 1};
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const std::size_t length = sequenceLength(lead);
    if (length == 1) return {lead, 1};
    if (length == 0 || length > bytes.size()) return kUndecodable;
    char32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (!isContinuation(byte)) return kUndecodable;
        code = code << 6 | (byte & 0x3F);
    }
    if (code < kSmallest[length] || code > 0x10FFFF) return kUndecodable;
    return {code, length};
}

}  // namespace

std::string toUtf8(std::wstring_view wide) {
    std::string out;
    out.reserve(wide.size());
    for (std::size_t i = 0; i < wide.size(); ++i) {
        char32_t code = static_cast<char16_t>(wide[i]);
        if (isHighSurrogate(code) && i + 1 < wide.size() &&
            isLowSurrogate(static_cast<char16_t>(wide[i + 1]))) {
            code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<char16_t>(wide[++i]) - 0xDC00);
        }
        appendUtf8(out, code);
    }
    return out;
}

std::wstring toUtf16(std::string_view utf8) {
    std::wstring out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const Decoded decoded = decodeWtf8(utf8);
        appendUtf16(out, decoded.code);
        utf8.remove_prefix(decoded.length);
    }
    return out;
}

}  // namespace q2g
