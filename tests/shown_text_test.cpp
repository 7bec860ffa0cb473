#include "shown_text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace q2g {
namespace {

TEST(ShownText, CutsALongTextAtACharactersEndAndMarksTheCut) {
    struct Case {
        std::string_view text;
        std::size_t limit;
        std::string_view shown;
    };
    const Case cases[] = {
        {"", 4, ""},
        {"Kanzel", 6, "Kanzel"},       // as long as the bound: whole
        {"Kanzel Süd", 6, "Kanzel…"},  // cut where a character ends
        {"Süd", 2, "S…"},              // not inside the two bytes of ü
        {"Süd", 3, "Sü…"},
        {"Stand 北", 8, "Stand …"},          // nor inside the three of 北
        {"Hütte 🦌🦌", 10, "Hütte …"},  // nor inside the four of 🦌
        {"Hütte 🦌🦌", 11, "Hütte 🦌…"},
        {"\x80\x80\x80", 2, "…"},  // bytes that start no character: none kept
    };
    for (const Case& c : cases) EXPECT_EQ(shownText(c.text, c.limit), c.shown) << c.text;
}

TEST(ShownText, KeepsAnyRealNameWholeAndBoundsAHugeOne) {
    const std::string name(200, 'x');
    EXPECT_EQ(shownText(name + "Drückjagdbock am Waldrand, Nordseite"),
              name + "Drückjagdbock am Waldrand, Nordseite");
    const std::string huge(1 << 20, 'x');
    EXPECT_EQ(shownText(huge), std::string(kShownTextBytes, 'x') + "…");
}

}  // namespace
}  // namespace q2g
