#include "number.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "ascii.h"
#include "platform/float_text.h"
#include "words.h"

namespace q2g {

namespace {

enum class Form { Malformed, Decimal, Hexadecimal, Infinity, NaN };

// What the syntax check learned about a text.
struct NumberText {
    Form form = Form::Malformed;
    bool negative = false;
    // Decimal and hexadecimal forms: mantissa and exponent, without the
    // sign and the 0x prefix.
    std::string_view digits;
    bool hasUnderscores = false;
};

struct Cursor {
    std::string_view text;
    std::size_t pos = 0;
    bool sawUnderscore = false;

    bool atEnd() const { return pos == text.size(); }
    char peek() const { return text[pos]; }
    bool take(char a, char b) {
        if (atEnd() || (peek() != a && peek() != b)) return false;
        ++pos;
        return true;
    }
};

// A run of digits in which an underscore may stand only between two digits,
// or before the first one when the run follows the 0x prefix. Returns the
// number of digits, or nothing when an underscore is out of place.
std::optional<std::size_t> readDigits(Cursor& in, bool hex, bool afterPrefix) {
    std::size_t count = 0;
    bool underscoreAllowed = afterPrefix;
    bool endsInUnderscore = false;
    for (; !in.atEnd(); ++in.pos) {
        char c = in.peek();
        if (isDigit(c, hex)) {
            ++count;
            underscoreAllowed = true;
            endsInUnderscore = false;
        } else if (c == '_' && underscoreAllowed) {
            in.sawUnderscore = true;
            underscoreAllowed = false;
            endsInUnderscore = true;
        } else if (c == '_') {
            return std::nullopt;
        } else {
            break;
        }
    }
    if (endsInUnderscore) return std::nullopt;
    return count;
}

NumberText scanNumber(std::string_view text) {
    Cursor in{text};
    NumberText number;
    bool hasSign = in.take('+', '-');
    number.negative = hasSign && text.front() == '-';

    std::string_view word = text.substr(in.pos);
    if (equalsIgnoringAsciiCase(word, "inf") || equalsIgnoringAsciiCase(word, "infinity")) {
        number.form = Form::Infinity;
        return number;
    }
    if (equalsIgnoringAsciiCase(word, "nan")) {
        if (!hasSign) number.form = Form::NaN;
        return number;
    }

    bool hex = word.size() >= 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
    if (hex) in.pos += 2;
    std::size_t digitsStart = in.pos;

    std::optional<std::size_t> whole = readDigits(in, hex, hex);
    if (!whole) return number;
    std::size_t fraction = 0;
    if (in.take('.', '.')) {
        std::optional<std::size_t> afterPoint = readDigits(in, hex, false);
        if (!afterPoint) return number;
        fraction = *afterPoint;
    }
    if (*whole + fraction == 0) return number;

    bool hasExponent = hex ? in.take('p', 'P') : in.take('e', 'E');
    if (hex && !hasExponent) return number;
    if (hasExponent) {
        in.take('+', '-');
        std::optional<std::size_t> exponent = readDigits(in, false, false);
        if (!exponent || *exponent == 0) return number;
    }
    if (!in.atEnd()) return number;

    number.form = hex ? Form::Hexadecimal : Form::Decimal;
    number.digits = text.substr(digitsStart);
    number.hasUnderscores = in.sawUnderscore;
    return number;
}

// The exponent of an already checked number; large magnitudes saturate,
// which is all the range decision below needs.
std::int64_t exponentOf(std::string_view exponentText) {
    constexpr std::int64_t kSaturated = std::int64_t{1} << 40;
    bool negative = !exponentText.empty() && exponentText.front() == '-';
    std::int64_t value = 0;
    for (char c : exponentText) {
        if (c >= '0' && c <= '9') value = std::min(value * 10 + (c - '0'), kSaturated);
    }
    return negative ? -value : value;
}

// Whether a checked, underscore-free mantissa and exponent stand for a
// magnitude below one. A number the converter cannot hold is either far
// below one (it becomes zero) or far above (it is out of range), so the
// place of the leading non-zero digit and the exponent settle which.
bool isBelowOne(std::string_view digits, bool hex) {
    std::size_t exponentAt = digits.find_first_of(hex ? "pP" : "eE");
    std::string_view mantissa = digits.substr(0, exponentAt);
    std::int64_t exponent =
        exponentAt == std::string_view::npos ? 0 : exponentOf(digits.substr(exponentAt + 1));

    std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    std::size_t leading = mantissa.find_first_not_of("0.");
    if (leading == std::string_view::npos) return true;  // zero
    // Place value of the leading digit: 0 for units, 1 for tens, -1 for tenths.
    auto place = leading < point ? static_cast<std::int64_t>(point - leading - 1)
                                 : -static_cast<std::int64_t>(leading - point);
    return (hex ? 4 * place : place) + exponent < 0;
}

Expected<double, NumberFault> magnitudeOf(const NumberText& number) {
    std::string_view digits = number.digits;
    // Underscores only separate digits; the converter must not see them.
    std::array<char, 128> room;
    std::string spill;
    if (number.hasUnderscores) {
        char* end = room.data();
        if (digits.size() > room.size()) {
            spill.resize(digits.size());
            end = spill.data();
        }
        char* start = end;
        for (char c : digits) {
            if (c != '_') *end++ = c;
        }
        digits = std::string_view(start, static_cast<std::size_t>(end - start));
    }

    bool hex = number.form == Form::Hexadecimal;
    const char* last = digits.data() + digits.size();
    const ParsedFloat parsed = parseFloat(digits.data(), last, hex);
    // The syntax check above admits only what the converter reads whole; a
    // text it stops short in is refused rather than half read.
    if (parsed.stop != last) return NumberFault::InvalidSyntax;
    // The converter reports underflow to zero like overflow, without a value.
    if (parsed.outOfRange) {
        if (!isBelowOne(digits, hex)) return NumberFault::OutOfRange;
        return 0.0;
    }
    return parsed.value;
}

// The value of eight digits, the first in the lowest byte: pairs, then
// fours, then the eight.
std::uint64_t valueOfEightDigits(std::uint64_t word) {
    word -= 0x3030303030303030;
    word = word * 10 + (word >> 8);
    word = ((word & 0x000000FF000000FF) * (100 + (std::uint64_t{1000000} << 32)) +
            ((word >> 16) & 0x000000FF000000FF) * (1 + (std::uint64_t{10000} << 32))) >>
           32;
    return word & 0xFFFFFFFF;
}

// The run of digits from p on appended to mantissa; returns the run's end.
// The mantissa may wrap past 19 digits, but then it is refused anyway.
const char* appendDigits(const char* p, const char* end, std::uint64_t& mantissa) {
    for (; p != end && static_cast<unsigned char>(*p - '0') <= 9; ++p) {
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(*p - '0');
    }
    return p;
}

// The same for the decimals, which end the text: up to eight of them in one
// step, read as the text's last eight bytes with those before them taken
// for zeros, in a text of eight bytes or more.
const char* appendDecimals(std::string_view text, const char* p, std::uint64_t& mantissa) {
    static constexpr std::uint64_t kScales[] = {1,      10,      100,      1000,     10000,
                                                100000, 1000000, 10000000, 100000000};
    const char* const end = text.data() + text.size();
    const std::size_t count = static_cast<std::size_t>(end - p);
    if (count > 8 || text.size() < 8) return appendDigits(p, end, mantissa);
    const std::size_t before = 8 - count;
    const std::uint64_t beforeBytes =
        before == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << 8 * before) - 1;
    const std::uint64_t word = (loadWord(end - 8) & ~beforeBytes) | (0x3030303030303030 & beforeBytes);
    if (nonDigits(word) != 0) return appendDigits(p, end, mantissa);
    mantissa = mantissa * kScales[count] + valueOfEightDigits(word);
    return end;
}

// The value of the commonest coordinate form, an optional sign and 1 to 15
// digits with an optional point, such as -47.8001234, or nothing for any
// other text. Such a mantissa and a power of ten up to 1e22 are both
// exact doubles, so one division rounds as the full conversion would.
std::optional<double> plainDecimalValue(std::string_view text) {
    static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const char* p = text.data();
    const char* const end = p + text.size();
    const bool negative = p != end && *p == '-';
    if (p != end && (*p == '-' || *p == '+')) ++p;
    // The whole part, then the fraction.
    std::uint64_t mantissa = 0;
    const char* const whole = p;
    p = appendDigits(p, end, mantissa);
    std::size_t digits = static_cast<std::size_t>(p - whole);
    std::size_t fractionDigits = 0;
    if (p != end && *p == '.') {
        const char* const fraction = ++p;
        p = appendDecimals(text, p, mantissa);
        fractionDigits = static_cast<std::size_t>(p - fraction);
        digits += fractionDigits;
    }
    // A sign or a point alone, and anything else, is the full path's to judge.
    if (p != end || digits == 0 || digits > 15) return std::nullopt;
    const double magnitude = static_cast<double>(mantissa) / kPowersOfTen[fractionDigits];
    return negative ? -magnitude : magnitude;
}

}  // namespace

Expected<double, NumberFault> parseNumber(std::string_view text) {
    if (std::optional<double> value = plainDecimalValue(text)) return *value;
    NumberText number = scanNumber(text);
    double magnitude = 0;
    switch (number.form) {
        case Form::Malformed: return NumberFault::InvalidSyntax;
        case Form::NaN: return std::numeric_limits<double>::quiet_NaN();
        case Form::Infinity: magnitude = std::numeric_limits<double>::infinity(); break;
        case Form::Decimal:
        case Form::Hexadecimal: {
            Expected<double, NumberFault> converted = magnitudeOf(number);
            if (!converted) return converted;
            magnitude = converted.value();
            break;
        }
    }
    // Rounding to nearest is symmetric, so the sign can be applied afterwards.
    return number.negative ? -magnitude : magnitude;
}

std::string formatBound(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "+Inf" : "-Inf";
    // The largest double has 309 integer digits; sign, point and six decimals fit too.
    std::array<char, 320> text;
    char* end = formatFixed6(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), end);
}

}  // namespace q2g
