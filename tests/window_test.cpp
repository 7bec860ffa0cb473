#include "xml/window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace q2g {
namespace {

std::string_view held(const Window& window) {
    return {window.begin(), static_cast<std::size_t>(window.end() - window.begin())};
}

// Each refill keeps the bytes after those dropped; the window is filled whole from
// reads of 3 bytes, and grows only for more than half its size kept.
TEST(Window, IsFilledWholeAndDoublesForAnItemOverHalfItsSize) {
    MemorySource memory{"0123456789abcdefghijklmnopqrstuvwxyz", 3};
    Window window(sourceOf(memory), 8);
    EXPECT_EQ(held(window), "");
    EXPECT_TRUE(window.moreMayCome());
    struct Step {
        std::size_t dropped;  // the bytes before those kept
        std::string_view expected;
    };
    const Step steps[] = {
        {0, "01234567"},         {8, "89abcdef"}, {4, "cdefghij"},  // half kept: the same size
        {3, "fghijklmnopqrstu"},                                    // five of eight kept: twice the size
        {15, "uvwxyz"},                                             // the end of the input
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(window.refill(window.begin() + step.dropped));
        EXPECT_EQ(held(window), step.expected);
    }
    EXPECT_FALSE(window.moreMayCome());
}

// Lines are counted over every move, whatever is kept.
TEST(Window, CountsLinesAcrossMoves) {
    std::string input;
    for (int i = 0; i < 200; ++i) input += i % 7 == 0 ? "\n\n" : i % 3 == 0 ? "ab\n" : "x";
    for (std::size_t firstSize : {1, 2, 5, 16}) {
        MemorySource memory{input, 3};
        Window window(sourceOf(memory), firstSize);
        std::size_t offset = 0;  // of the window's first byte in the input
        for (std::size_t move = 0; window.moreMayCome() || !held(window).empty(); ++move) {
            const std::size_t dropped = std::min(move % 4, held(window).size());
            ASSERT_TRUE(window.refill(window.begin() + dropped));
            offset += dropped;
            const std::string_view bytes = held(window);
            ASSERT_EQ(bytes, std::string_view(input).substr(offset, bytes.size()));
            for (std::size_t i = 0; i <= bytes.size(); ++i) {
                const auto before = std::count(input.begin(), input.begin() + offset + i, '\n');
                ASSERT_EQ(window.lineAt(window.begin() + i), 1 + static_cast<std::size_t>(before))
                    << "window " << firstSize << ", byte " << offset + i;
            }
        }
        EXPECT_EQ(offset, input.size());
    }
}

// A failing source ends the refill; the window still holds what it read.
TEST(Window, StopsWhereTheSourceFails) {
    int reads = 0;
    auto readOnceThenFail = [&reads](char* into, std::size_t room) -> Expected<std::size_t> {
        if (reads++ > 0) return SystemFailure{SystemFailure::Operation::Read, "export.gpx", "gone"};
        std::fill(into, into + std::min<std::size_t>(room, 5), 'x');
        return std::min<std::size_t>(room, 5);
    };
    Window window(readOnceThenFail, 16);
    EXPECT_FALSE(window.refill(window.begin()));
    EXPECT_EQ(held(window), "xxxxx");
    EXPECT_TRUE(window.holds(held(window).substr(1, 3)));
    EXPECT_FALSE(window.holds("xxxxx"));
}

}  // namespace
}  // namespace q2g
