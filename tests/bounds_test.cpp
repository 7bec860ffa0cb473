#include "bounds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "messages.h"

namespace q2g {
namespace {

using Texts = std::vector<std::string_view>;

struct BoundCase {
    Texts texts;
    std::string max;
    std::string min;
};

// The bounds of the parsed texts.
BoundCase boundsOf(const Texts& texts) {
    Expected<std::vector<double>, BadNumber> values = extractAndParse(texts);
    EXPECT_TRUE(values) << describe(values.error().fault, texts[values.error().index]);
    if (!values) return {};
    return {texts, findMax(values.value()), findMin(values.value())};
}

TEST(Bounds, LargestAndSmallestOfTheList) {
    const BoundCase cases[] = {
        {{"47.1"}, "47.100000", "47.100000"},
        {{"1", "3", "2"}, "3.000000", "1.000000"},
        {{"10.5", "-3.25"}, "10.500000", "-3.250000"},
        {{"7", "8.125"}, "8.125000", "7.000000"},
        {{"INF", "-Infinity"}, "+Inf", "-Inf"},
        {{"1e3", "inf", "-2"}, "+Inf", "-2.000000"},
        // A NaN anywhere wins, in either reduction.
        {{"nan", "1", "-inf"}, "NaN", "NaN"},
        {{"1", "NaN", "2"}, "NaN", "NaN"},
        {{"-inf", "inf", "nan"}, "NaN", "NaN"},
        // Between zeros the sign decides, in either order.
        {{"0", "-0"}, "0.000000", "-0.000000"},
        {{"-0", "0"}, "0.000000", "-0.000000"},
        {{"-0", "-0"}, "-0.000000", "-0.000000"},
        {{"-1e-400", "1e-400"}, "0.000000", "-0.000000"},
        {{"-0", "-1"}, "-0.000000", "-1.000000"},
        // No coordinates, no bound.
        {{}, "", ""},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.texts));
        BoundCase found = boundsOf(c.texts);
        EXPECT_EQ(found.max, c.max);
        EXPECT_EQ(found.min, c.min);
    }
}

TEST(Bounds, ExtractsEveryValueInOrder) {
    Expected<std::vector<double>, BadNumber> values = extractAndParse({"2", "-1.5", "0x1p-2", "1_0"});
    ASSERT_TRUE(values);
    EXPECT_EQ(values.value(), (std::vector<double>{2, -1.5, 0.25, 10}));
}

struct FailureCase {
    Texts texts;
    std::string description;
};

TEST(Bounds, TheFirstBadTextInListOrderIsReported) {
    const FailureCase cases[] = {
        {{""}, R"(parseNumber: parsing "": invalid syntax)"},
        {{"1", "47,5", "x"}, R"(parseNumber: parsing "47,5": invalid syntax)"},
        {{"nan", "1e309", " 1"}, R"(parseNumber: parsing "1e309": value out of range)"},
        {{"1", "2", "3 "}, R"(parseNumber: parsing "3 ": invalid syntax)"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.texts));
        Expected<std::vector<double>, BadNumber> values = extractAndParse(c.texts);
        ASSERT_FALSE(values);
        ASSERT_LT(values.error().index, c.texts.size());
        EXPECT_EQ(describe(values.error().fault, c.texts[values.error().index]), c.description);
    }
}

TEST(Bounds, UsableRangeLeavesOutWhatIsNoFiniteNumber) {
    const BoundCase cases[] = {
        {{"47.1"}, "47.100000", "47.100000"},
        {{"1", "3", "2"}, "3.000000", "1.000000"},
        // Bad syntax, out of range, NaN and infinities are passed over.
        {{"x", "2", "", "1e400", "nan", "-5", "inf", "-Infinity", " 3"}, "2.000000", "-5.000000"},
        {{"0x1p-2", "1_0"}, "10.000000", "0.250000"},
        // The same signed-zero rule as for waypoints, in either order.
        {{"0", "-0"}, "0.000000", "-0.000000"},
        {{"-0", "0"}, "0.000000", "-0.000000"},
        {{"-0", "-0"}, "-0.000000", "-0.000000"},
        // Texts of one layout, of several, and of other forms of one value.
        {{"47.5000000", "47.7000000", "47.6000000", "47.4000000", "47.8000000"},
         "47.800000",
         "47.400000"},
        {{"9.5", "10.5", "9.7", "10.1", "9.4"}, "10.500000", "9.400000"},
        {{"-0.5", "0.5", "-0.7", "0.7"}, "0.700000", "-0.700000"},
        {{"47.10", "4.71e1", "47.1", "0x1p-2", "47.10"}, "47.100000", "0.250000"},
        {{"-0.0", "-0.0", "0.0", "-0.0"}, "0.000000", "-0.000000"},
        {{"1.0", "x.0", "1e0", "1:0", "1.9", "0.9"}, "1.900000", "0.900000"},
        // Nothing usable, no bound.
        {{"nan", "north", "inf"}, "", ""},
        {{}, "", ""},
    };
    for (const BoundCase& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.texts));
        UsableRange range;
        for (std::string_view text : c.texts) include(range, text);
        EXPECT_EQ(largestBound(range), c.max);
        EXPECT_EQ(smallestBound(range), c.min);
    }
}

struct WithinCase {
    std::string_view lowest;
    std::string_view highest;
    std::string_view text;
    bool within;
};

// Which texts the range tells by their bytes, once its largest and smallest
// are plain decimals that share sign, whole part and point; any other text
// is parsed, and either way the bounds are those of the values.
TEST(Bounds, UsableRangeTellsTextsWithinByTheirBytes) {
    using namespace std::string_view_literals;
    const WithinCase cases[] = {
        {"47.70000", "47.90000", "47.80000", true},
        {"47.70000", "47.90000", "47.8000012345", true},  // what follows the first 8 bytes
        {"47.70000", "47.90000", "47.7000100000000", true},
        {"47.70000", "47.90000", "47.8999999999999", true},
        {"-11.5000", "-11.3000", "-11.4000", true},  // a minus sign turns the order around
        {"-11.5000", "-11.3000", "-11.3999999", true},
        {"+1.50000", "+1.90000", "+1.70000", true},
        {"0047.500", "0047.900", "0047.600", true},
        // The heads themselves, and texts beyond them or shorter, are parsed.
        {"47.70000", "47.90000", "47.70000", false},
        {"47.70000", "47.90000", "47.9000001", false},
        {"47.70000", "47.90000", "47.6999999", false},
        {"47.70000", "47.90000", "47.8", false},
        {"47.70000", "47.90000", "47.80000000000000", false},  // 17 bytes
        // Texts whose bytes say nothing of their value.
        {"47.70000", "47.90000", "47.8000e5", false},
        {"47.70000", "47.90000", "47.8000E-5", false},
        {"47.70000", "47.90000", "47.80.00", false},
        {"47.70000", "47.90000", "47.8_0000", false},
        {"47.70000", "47.90000", "47.8000-1", false},
        {"47.70000", "47.90000", "47.8000 1", false},
        {"47.70000", "47.90000", "47.8000\xb0", false},
        {"47.70000", "47.90000", "47.8000:", false},
        {"47.70000", "47.90000", "47.8000/", false},
        {"47.70000", "47.90000", "47.8\0\0\0\0"sv, false},
        {"47.70000", "47.90000", "47.8999999999e99", false},
        {"47.70000", "47.90000", "47.899999999999\0"sv, false},
        // No shared point, other forms, or one head: no window at all.
        {"47.70000", "48.90000", "47.80000", false},
        {"47.70000", "48.90000", "48.00000", false},
        {"-0.10000", "0.100000", "0.000000", false},
        {"4.7e1", "47.90000", "47.80000", false},
        {"47.7", "47.90000", "47.80000", false},
        {"47.70000", "47.70000000", "47.700000", false},
        {"12345678.5", "12345678.9", "12345678.6", false},
    };
    for (const WithinCase& c : cases) {
        SCOPED_TRACE(std::string(c.lowest) + " " + std::string(c.highest) + " " + std::string(c.text));
        UsableRange range;
        include(range, c.lowest);
        include(range, c.highest);
        EXPECT_EQ(range_bytes::within(range, c.text), c.within);
        include(range, c.text);
        std::vector<double> usable;
        for (std::string_view text : {c.lowest, c.highest, c.text}) {
            Expected<double, NumberFault> parsed = parseNumber(text);
            if (parsed && std::isfinite(parsed.value())) usable.push_back(parsed.value());
        }
        EXPECT_EQ(largestBound(range), findMax(usable));
        EXPECT_EQ(smallestBound(range), findMin(usable));
    }
}

// One coordinate text of any form, most of them plain decimals near value
// with the given decimals, some with others, some with a byte changed.
std::string anyText(std::mt19937_64& random, double value, int decimals) {
    char plain[64];
    if (random() % 8 == 0) decimals = static_cast<int>(random() % 14);
    std::snprintf(plain, sizeof plain, "%.*f", decimals, value);
    const std::string others[] = {"1e2",
                                  "-4.78e1",
                                  "0x1.8p3",
                                  "0047.5",
                                  "0.000",
                                  "-0",
                                  "+12.5",
                                  "47.800000000000000001",             // more digits than a double holds
                                  "1" + std::string(400, '0'),         // out of range
                                  "0." + std::string(400, '0') + "1",  // too small: zero
                                  "-1e-400",
                                  "1e400",
                                  "nan",
                                  "inf",
                                  "-Infinity",
                                  "1_0.5",
                                  "",
                                  "x",
                                  "4 7",
                                  "47,5"};
    std::string text;
    switch (random() % 8) {
        case 0: return others[random() % std::size(others)];
        case 1: text = std::string("+") + plain; break;
        case 2: text = std::string("00") + plain; break;
        default: text = plain; break;
    }
    if (random() % 16 == 0) {
        // A byte of a number's own, or any, anywhere; or an exponent after it.
        const char bytes[] = "0123456789.+-eE_x \xb0";
        const char byte =
            random() % 2 ? bytes[random() % (sizeof bytes - 1)] : static_cast<char>(random() % 256);
        text[random() % text.size()] = byte;
    } else if (random() % 32 == 0) {
        text += random() % 2 ? "e5" : "e-3";
    }
    return text;
}

// The range of texts met one at a time is the range of their values, parsed
// one by one, whatever the forms and lengths of the texts and their order.
TEST(Bounds, UsableRangeMatchesEveryValueParsed) {
    std::mt19937_64 random(5);
    for (int round = 0; round < 20000; ++round) {
        // A walk that crosses zero and the powers of ten, in steps of a kind.
        double value = static_cast<double>(static_cast<int>(random() % 4000) - 2000) / 100;
        const double step = static_cast<double>(random() % 1000 + 1) / 1e4;
        const int decimals = static_cast<int>(random() % 12);
        std::vector<std::string> texts;
        std::vector<double> usable;
        UsableRange range;
        for (std::size_t i = random() % 60; i > 0; --i) {
            value += step * (static_cast<double>(random() % 201) - 100) / 100;
            texts.push_back(anyText(random, value, decimals));
            include(range, texts.back());
            Expected<double, NumberFault> parsed = parseNumber(texts.back());
            if (parsed && std::isfinite(parsed.value())) usable.push_back(parsed.value());
        }
        SCOPED_TRACE(testing::PrintToString(texts));
        ASSERT_EQ(largestBound(range), findMax(usable));
        ASSERT_EQ(smallestBound(range), findMin(usable));
    }
}

}  // namespace
}  // namespace q2g
