#include "number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "messages.h"
#include "quote.h"

namespace q2g {
namespace {

using namespace std::string_literals;

// memcpy rather than std::bit_cast, which the browser build's library lacks.
std::uint64_t bitsOf(double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Text in, bound text out: the syntax that is accepted and the six-decimal format.
struct Accepted {
    std::string text;
    std::string bound;
};

TEST(NumberParse, AcceptsEveryFormAndFormatsSixDecimals) {
    const Accepted cases[] = {
        {"47.1", "47.100000"},
        {"47.10", "47.100000"},
        {"-3.25", "-3.250000"},
        {"+5", "5.000000"},
        {".5", "0.500000"},
        {"5.", "5.000000"},
        {"1e2", "100.000000"},
        {"1E+2", "100.000000"},
        {"25e-1", "2.500000"},
        {"000123.4500e+0002", "12345.000000"},
        {"1_000.5", "1000.500000"},
        {"1_0.2_5e0_1", "102.500000"},
        {"0x1p-2", "0.250000"},
        {"0X1P3", "8.000000"},
        {"-0x.8p1", "-1.000000"},
        {"0x_1p0", "1.000000"},
        {"0x1_0p0", "16.000000"},
        {"0xa_Bp0", "171.000000"},
        {"0x1.8p+1", "3.000000"},
        {"INF", "+Inf"},
        {"+inf", "+Inf"},
        {"-Infinity", "-Inf"},
        {"iNfInItY", "+Inf"},
        {"nan", "NaN"},
        {"NaN", "NaN"},
        {"-0", "-0.000000"},
        {"0e99999999999999999999", "0.000000"},
        // The exact binary value decides, ties go to the even sixth decimal.
        {"0.0078125", "0.007812"},
        {"0.0234375", "0.023438"},
        {"0.0000005", "0.000000"},
        {"59.9999999", "60.000000"},
        {"-0.0000001", "-0.000000"},
        {"1e20", "100000000000000000000.000000"},
        {"1.7976931348623157e308",
         "1797693134862315708145274237317043567980705675258449965989174768031572607800285387605895"
         "5863276687817154045895351438246423432132688946418276846754670353751698604991057655128207"
         "6245490090389328944075868508455133942304583236903222948165808559332123348274797826204144"
         "723168738177180919299881250404026184124858368.000000"},
        // Too small for a double: zero of the same sign, no failure.
        {"1e-400", "0.000000"},
        {"-1e-400", "-0.000000"},
        {"1e-99999999999999999999", "0.000000"},
        {"0x1p-99999999999999999999", "0.000000"},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(c.text);
        Expected<double, NumberFault> value = parseNumber(c.text);
        ASSERT_TRUE(value) << describe(value.error(), c.text);
        EXPECT_EQ(formatBound(value.value()), c.bound);
    }
}

// Text in, exact double out: rounding to nearest with ties to even, long
// digit strings, subnormals and the edge of underflow.
struct Rounded {
    std::string text;
    double value;
};

TEST(NumberParse, RoundsCorrectlyToTheNearestDouble) {
    const std::string longZeros(800, '0');
    const Rounded cases[] = {
        {"9007199254740993", 0x1p53},                                       // tie, to even below
        {"9007199254740995", 0x1.0000000000002p53},                         // tie, to even above
        {"9007199254740993" + longZeros + "1e-801", 0x1.0000000000001p53},  // just above the tie
        {"0." + longZeros + "1e801", 1.0},
        {"4e-320", 0x0.0000000001fap-1022},      // subnormal
        {"2.4703282292062327e-324", 0.0},        // below half the least subnormal
        {"2.4703282292062328e-324", 0x1p-1074},  // above it
        {"-1e-400", -0.0},
        {"0x20000000000001p0", 0x1p53},  // 54 bits, tie to even
        {"0x20000000000003p0", 0x1.0000000000002p53},
        {"0x1.00000000000008" + longZeros + "1p0", 0x1.0000000000001p0},
        {"0x1.00000000000018p0", 0x1.0000000000002p0},
        {"0x1p-1074", 0x1p-1074},
        {"0x1p-1075", 0.0},  // tie between zero and the least subnormal
        {"-0x1.8p-1075", -0x1p-1074},
        {"0x.fffffffffffff8p-1022", 0x1p-1022},  // tie, up to the least normal
        {"0x1.fffffffffffff7ffp1023", std::numeric_limits<double>::max()},
        {"1" + std::string(400, '0') + "e-100", 1e300},
    };
    for (const Rounded& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        Expected<double, NumberFault> value = parseNumber(c.text);
        ASSERT_TRUE(value) << describe(value.error(), c.text);
        EXPECT_EQ(bitsOf(value.value()), bitsOf(c.value)) << std::hexfloat << value.value();
    }
}

// Short plain decimals, the bulk of every file, take a quicker path; it must
// round exactly as the full conversion does.
TEST(NumberParse, ShortPlainDecimalsRoundAsTheFullConversion) {
    std::mt19937_64 random(7);
    for (int round = 0; round < 200000; ++round) {
        const std::size_t digits = 1 + random() % 15;
        std::string text = random() % 2 ? "-" : "";
        const std::size_t point = random() % (digits + 1);  // where the point goes, if one does
        const bool withPoint = random() % 4 != 0;
        for (std::size_t i = 0; i < digits; ++i) {
            if (withPoint && i == point) text += '.';
            text += static_cast<char>('0' + random() % 10);
        }
        if (withPoint && point == digits) text += '.';
        SCOPED_TRACE(text);
        Expected<double, NumberFault> value = parseNumber(text);
        ASSERT_TRUE(value) << describe(value.error(), text);
        // The C library's conversion rounds correctly on every target we build for.
        const double expected = std::strtod(text.c_str(), nullptr);
        ASSERT_EQ(bitsOf(value.value()), bitsOf(expected));
    }
}

TEST(NumberParse, InfinityAndNaNHaveTheirSigns) {
    EXPECT_TRUE(std::isnan(parseNumber("nAn").value()));
    EXPECT_EQ(parseNumber("-inf").value(), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(parseNumber("Infinity").value(), std::numeric_limits<double>::infinity());
}

struct Rejected {
    std::string text;
    std::string reason;
};

TEST(NumberParse, RejectsWithTheReason) {
    const std::string syntax = "invalid syntax";
    const std::string range = "value out of range";
    const Rejected cases[] = {
        {"", syntax},
        {" 1", syntax},
        {"1 ", syntax},
        {"47,5", syntax},
        {"1.2.3", syntax},
        // Texts of eight bytes or more, whose decimals are read as their last eight.
        {"47.12345/", syntax},
        {"47.1234 6", syntax},
        {"4.1234567.", syntax},
        {"47.123456e", syntax},
        {"-47.12\37745", syntax},  // a byte 0xFF among the decimals
        {".", syntax},
        {"+", syntax},
        {"-", syntax},
        {"+-1", syntax},
        {"e5", syntax},
        {"1e", syntax},
        {"1e+", syntax},
        {"1.5e3.2", syntax},
        {"1f", syntax},
        {"1p0", syntax},
        {"\xd9\xa1", syntax},  // an Arabic-Indic digit
        {"+nan", syntax},
        {"-NaN", syntax},
        {"nan1", syntax},
        {"infin", syntax},
        {"infinite", syntax},
        {"inf ", syntax},
        {"0x1", syntax},
        {"0x1e5", syntax},
        {"0x", syntax},
        {"0xp1", syntax},
        {"0x.p1", syntax},
        {"0x1.8p", syntax},
        {"0x1p2.0", syntax},
        {"0x1pa", syntax},
        // Underscores only between digits, or right after 0x.
        {"1__0", syntax},
        {"_1", syntax},
        {"1_", syntax},
        {"+_1", syntax},
        {"1_.5", syntax},
        {"1._5", syntax},
        {"1_e5", syntax},
        {"1e_5", syntax},
        {"1e+_5", syntax},
        {"1e5_", syntax},
        {"0_x1p0", syntax},
        {"0x__1p0", syntax},
        {"0x_.8p0", syntax},
        {"0x1_p0", syntax},
        {"0x1p_0", syntax},
        {"_inf", syntax},
        // Out of range only when the whole text is a number.
        {"1e309", range},
        {"-1e400", range},
        {"1e99999999999999999999", range},
        {"1" + std::string(400, '0') + "e-90", range},
        {"0x1p1024", range},
        {"0x1.fffffffffffff8p1023", range},
        {"-0x1p99999999999999999999", range},
        {"1e400x", syntax},
        {"1e400 ", syntax},
    };
    for (const Rejected& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 60));
        Expected<double, NumberFault> value = parseNumber(c.text);
        ASSERT_FALSE(value) << value.value();
        EXPECT_EQ(describe(value.error(), c.text),
                  "parseNumber: parsing " + quote(c.text) + ": " + c.reason);
    }
}

// The description of the failure to parse text.
std::string failureOf(std::string_view text) {
    Expected<double, NumberFault> value = parseNumber(text);
    return value ? "parsed" : describe(value.error(), text);
}

TEST(NumberParse, DescriptionQuotesTheWholeText) {
    EXPECT_EQ(failureOf(" 1"), "parseNumber: parsing \" 1\": invalid syntax");
    EXPECT_EQ(failureOf("-1e400"), "parseNumber: parsing \"-1e400\": value out of range");
    EXPECT_EQ(failureOf("\t\"4\"\xff"), "parseNumber: parsing \"\\t\\\"4\\\"\\xff\": invalid syntax");
    EXPECT_EQ(failureOf(""), "parseNumber: parsing \"\": invalid syntax");
}

TEST(NumberFormat, NamesTheSpecialValues) {
    EXPECT_EQ(formatBound(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(formatBound(-std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(formatBound(std::numeric_limits<double>::infinity()), "+Inf");
    EXPECT_EQ(formatBound(-std::numeric_limits<double>::infinity()), "-Inf");
    EXPECT_EQ(formatBound(-0.0), "-0.000000");
    EXPECT_EQ(formatBound(0x1p-1074), "0.000000");
    EXPECT_EQ(formatBound(-0.0078125), "-0.007812");  // an exact tie, to even
    EXPECT_EQ(formatBound(2.5e-6), "0.000003");       // the double lies just above the tie
    EXPECT_EQ(formatBound(0.5e-6 + 0x1p-60), "0.000001");
}

struct Quoted {
    std::string text;
    std::string quoted;
};

TEST(Quote, EscapesWhatCannotBePrinted) {
    const Quoted cases[] = {
        {"", R"("")"},
        {"abc 47.1", R"("abc 47.1")"},
        {R"(a"b\c)", R"("a\"b\\c")"},
        {"\a\b\f\n\r\t\v", R"("\a\b\f\n\r\t\v")"},
        {"\x00\x01\x1b\x1f\x7f"s, R"("\x00\x01\x1b\x1f\x7f")"},
        // Printable non-ASCII characters stay as UTF-8.
        // é € U+FFFD
        {"\xc3\xa9\xe2\x82\xac\xef\xbf\xbd", "\"\xc3\xa9\xe2\x82\xac\xef\xbf\xbd\""},
        {"\xe4\xb8\x80\xea\xb0\x80", "\"\xe4\xb8\x80\xea\xb0\x80\""},  // ranges: CJK, Hangul
        // U+1F600 and U+20000, above the basic plane
        {"\xf0\x9f\x98\x80\xf0\xa0\x80\x80", "\"\xf0\x9f\x98\x80\xf0\xa0\x80\x80\""},
        {"\xcc\x81", "\"\xcc\x81\""},  // a combining mark alone
        // Other characters that are not printable.
        {"\xc2\xa0", R"("\u00a0")"},              // no-break space
        {"\xc2\x85", R"("\u0085")"},              // C1 control
        {"\xc2\xad", R"("\u00ad")"},              // soft hyphen (format)
        {"\xe3\x80\x80", R"("\u3000")"},          // ideographic space
        {"\xe2\x80\xa8", R"("\u2028")"},          // line separator
        {"\xef\xbb\xbf", R"("\ufeff")"},          // byte-order mark
        {"\xee\x80\x80", R"("\ue000")"},          // private use
        {"\xcd\xb8", R"("\u0378")"},              // unassigned
        {"\xf3\xa0\x80\x81", R"("\U000e0001")"},  // language tag (format)
        {"\xf3\xb0\x80\x80", R"("\U000f0000")"},  // private use plane
        {"\xf4\x8f\xbf\xbf", R"("\U0010ffff")"},
        // Each byte that is not part of valid UTF-8 on its own.
        {"\xff", R"("\xff")"},
        {"\x80", R"("\x80")"},
        {"\xc0\x80", R"("\xc0\x80")"},                  // overlong
        {"\xe0\x80\xaf", R"("\xe0\x80\xaf")"},          // overlong
        {"\xed\xa0\x80", R"("\xed\xa0\x80")"},          // surrogate
        {"\xf4\x90\x80\x80", R"("\xf4\x90\x80\x80")"},  // above U+10FFFF
        {"\xf5\x80\x80\x80", R"("\xf5\x80\x80\x80")"},
        {"1\xe2\x82", R"("1\xe2\x82")"},  // cut short at the end
        // clang-format off
        {"\xe2\x82" "A\xc3\xa9", "\"\\xe2\\x82A\xc3\xa9\""},
        // clang-format on
    };
    for (const Quoted& c : cases) {
        SCOPED_TRACE(c.quoted);
        EXPECT_EQ(quote(c.text), c.quoted);
    }
}

TEST(Quote, PrintableSetFollowsTheCategories) {
    struct Row {
        char32_t codePoint;
        bool printable;
    };
    const Row rows[] = {
        {U' ', true},      {U'~', true},      {0x1F, false},   {0x7F, false},    {0xA0, false},
        {0xA1, true},      {0x4DBF, true},    {0x9FFF, true},  {0xD7A3, true},   {0xD800, false},
        {0xFFFD, true},    {0xFFFE, false},   {0x2FA1D, true}, {0x2FA1E, false}, {0xE0100, true},
        {0x10FFFF, false}, {0x110000, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(isPrintable(row.codePoint), row.printable)
            << std::hex << static_cast<std::uint32_t>(row.codePoint);
    }
}

}  // namespace
}  // namespace q2g
