#include "chunked_list.h"
#include "types.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace q2g {
namespace {

TEST(ChunkedList, EntriesStayWhereTheyAreAsTheListGrows) {
    ChunkedList<std::uint64_t> list;
    std::vector<const std::uint64_t*> addresses;
    const std::size_t count = 3 * ChunkedList<std::uint64_t>::kChunkEntries + 1;
    for (std::size_t i = 0; i < count; ++i) {
        std::uint64_t& entry = list.emplace_back();
        EXPECT_EQ(entry, 0u);
        entry = i;
        addresses.push_back(&entry);
    }
    ASSERT_EQ(list.size(), count);
    EXPECT_EQ(list.capacity(), 4 * ChunkedList<std::uint64_t>::kChunkEntries);
    std::size_t i = 0;
    for (const std::uint64_t& entry : list) {
        ASSERT_EQ(&entry, addresses[i]) << i;
        ASSERT_EQ(entry, i) << i;
        ++i;
    }
    EXPECT_EQ(i, count);
}

TEST(ChunkedList, ShrinkingGivesBackWholeChunks) {
    ChunkedList<std::uint64_t> list;
    const std::size_t chunk = ChunkedList<std::uint64_t>::kChunkEntries;
    list.resize(2 * chunk + 5);
    list.resize(chunk);
    EXPECT_EQ(list.capacity(), chunk);
    list.resize(chunk + 1);
    EXPECT_EQ(list[chunk], 0u);  // fresh entries again, not what stood there before
    list.clear();
    EXPECT_EQ(list.capacity(), 0u);
    EXPECT_TRUE(list.empty());
}

// A track point keeps copies of its texts, packed end to end; a text too
// long for a length field or a chunk is kept whole on its own. Each comes
// back as it was given after the bytes it came from are gone.
TEST(TrkptList, KeepsCopiesOfEveryText) {
    std::vector<std::string> texts = {"47.5", "", "11.25", std::string(70000, '9'),
                                      std::string(ChunkedList<char>::kChunkEntries + 1, '8')};
    // Enough short texts to cross chunks at every offset within a text.
    for (std::size_t i = 0; texts.size() < 2 * ChunkedList<char>::kChunkEntries / 5; ++i) {
        texts.push_back(std::to_string(i % 100000) + "." + std::to_string(i % 7));
    }
    TrkptList list;
    {
        std::vector<std::string> given = texts;
        for (std::size_t i = 0; i + 1 < given.size(); i += 2) list.push_back({given[i], given[i + 1]});
        for (std::string& text : given) std::fill(text.begin(), text.end(), '#');
    }
    ASSERT_EQ(list.size(), texts.size() / 2);
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(list[i].Lat, texts[2 * i]);
        ASSERT_EQ(list[i].Lon, texts[2 * i + 1]);
    }
}

TEST(ChunkedList, ExtendKeepsEachRunInOneChunk) {
    ChunkedList<char> list;
    const std::size_t chunk = ChunkedList<char>::kChunkEntries;
    char* first = list.extend(chunk - 1);
    char* second = list.extend(2);  // does not fit the rest of the first chunk
    EXPECT_EQ(list.size(), chunk + 2);
    EXPECT_EQ(second, &list[chunk]);
    EXPECT_EQ(first, &list[0]);
    EXPECT_EQ(list.extend(chunk - 2), &list[chunk + 2]);  // fills the second chunk exactly
    EXPECT_EQ(list.capacity(), 2 * chunk);
}

}  // namespace
}  // namespace q2g
