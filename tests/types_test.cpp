#include "types.h"

#include <gtest/gtest.h>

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

// Track points hold offsets into the input where they can, and the view
// itself otherwise; either way the same text comes back.
TEST(TrkptList, GivesBackEveryTextWhereverItStands) {
    const std::string input = "<trkpt lat=\"47.5\" lon=\"11.25\"/>" + std::string(70000, '9');
    const std::string_view in(input);
    const std::string elsewhere = "8.125";
    const std::vector<Trkpt> points = {
        {in.substr(12, 4), in.substr(23, 5)},  // both in the input
        {elsewhere, in.substr(12, 4)},         // decoded or set by code
        {{}, ""},                              // empty
        {in.substr(32), in.substr(0, 0)},      // too long for a length field
    };
    TrkptList list;
    list.keepViewsInto(input);
    for (const Trkpt& point : points) list.push_back(point);
    ASSERT_EQ(list.size(), points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(list[i].Lat, points[i].Lat);
        EXPECT_EQ(list[i].Lon, points[i].Lon);
        if (!points[i].Lat.empty()) {
            EXPECT_EQ(list[i].Lat.data(), points[i].Lat.data());
        }
    }
}

// Offsets hold 32 bits; a text farther into a larger input is kept as a
// view. The texts here are never read, only handed back.
TEST(TrkptList, TextsPastFourGibibytesOfInputComeBackWhole) {
    if constexpr (sizeof(std::size_t) < 8) {
        GTEST_SKIP() << "needs a 64-bit address space";
    } else {
        static const char base[1] = {};
        const auto start = reinterpret_cast<std::uintptr_t>(base);
        const std::string_view input(base, std::size_t{6} << 30);
        const std::string_view text(reinterpret_cast<const char*>(start + (std::size_t{5} << 30)), 4);
        TrkptList list;
        list.keepViewsInto(input);
        list.push_back({text, input.substr(0, 0)});
        EXPECT_EQ(list[0].Lat.data(), text.data());
        EXPECT_EQ(list[0].Lat.size(), 4u);
    }
}

}  // namespace
}  // namespace q2g
