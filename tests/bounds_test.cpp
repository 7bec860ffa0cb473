#include "bounds.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace q2g
