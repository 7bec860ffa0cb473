#include "platform/buffer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace q2g {
namespace {

char patternAt(std::size_t i) { return static_cast<char>(i * 7 + (i >> 12)); }

// Small buffers live on the heap and large ones in mapped regions; growing
// from one to the other keeps every byte.
TEST(Buffer, KeepsItsContentAsItGrowsPastEveryKindOfStorage) {
    Buffer buffer;
    std::string piece(4093, '\0');  // odd, so the pieces straddle every boundary
    std::size_t written = 0;
    while (written < (std::size_t{9} << 20)) {
        for (std::size_t i = 0; i < piece.size(); ++i) piece[i] = patternAt(written + i);
        buffer.append(piece);
        written += piece.size();
    }
    ASSERT_EQ(buffer.size(), written);
    EXPECT_GE(buffer.capacity(), written);
    for (std::size_t i = 0; i < written; ++i) ASSERT_EQ(buffer.data()[i], patternAt(i)) << i;

    Buffer moved(std::move(buffer));
    EXPECT_EQ(moved.size(), written);
    EXPECT_EQ(moved.data()[written - 1], patternAt(written - 1));
}

}  // namespace
}  // namespace q2g
