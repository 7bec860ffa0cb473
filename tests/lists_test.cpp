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

// The reader keeps each text with the list as it reads it, then adds the
// waypoint: the texts it kept are taken as they stand, not copied again.
// Any other text is copied, so it outlives the bytes it came from.
TEST(WptList, AddedTextsAreCopiedOnce) {
    WptList list;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const std::string longDesc(70000, static_cast<char>('a' + round));
        Wpt wpt;
        wpt.Lat = list.keep("47.5");
        wpt.Lon = list.keep("11.25");
        wpt.Desc = list.keep(longDesc);
        // In the last round a field is read over and over: only its last text
        // counts, and the earlier ones push the first texts out of what the
        // list looks through, so those are copied again.
        const bool readOver = round == 2;
        for (int again = readOver ? 0 : 19; again < 20; ++again) {
            wpt.Type = list.keep("type " + std::to_string(again));
        }
        const std::string_view kept = list.keep("Kanzel");
        wpt.Cmt = kept.substr(0, 3);  // a view of part of a kept text
        std::string name = "Bock " + std::to_string(round);
        wpt.Name = name;
        const Wpt given = wpt;
        list.push_back(wpt);
        std::fill(name.begin(), name.end(), '#');

        const Wpt stored = list[list.size() - 1];
        EXPECT_EQ(stored.Lat.data() == given.Lat.data(), !readOver);
        EXPECT_EQ(stored.Lon.data() == given.Lon.data(), !readOver);
        EXPECT_EQ(stored.Desc.data() == given.Desc.data(), !readOver);
        EXPECT_EQ(stored.Type.data(), given.Type.data());
        EXPECT_NE(stored.Name.data(), given.Name.data());
        EXPECT_NE(stored.Cmt.data(), given.Cmt.data());
        EXPECT_EQ(stored.Lat, "47.5");
        EXPECT_EQ(stored.Lon, "11.25");
        EXPECT_EQ(stored.Desc, longDesc);
        EXPECT_EQ(stored.Type, "type 19");
        EXPECT_EQ(stored.Cmt, "Kan");
        EXPECT_EQ(stored.Name, "Bock " + std::to_string(round));
        EXPECT_EQ(stored.Time, "");
        EXPECT_EQ(stored.Sym, "");
    }
    EXPECT_EQ(list[0].Desc, std::string(70000, 'a'));
    EXPECT_EQ(list[1].Lat, "47.5");
}

// set stores a changed waypoint back: a text left as handed out keeps its
// place, a new one is kept as the view it is (the conversion's texts outlive
// the record), and every view handed out earlier still reads what it read.
// More distinct views than the list remembers at once still come back right.
TEST(WptList, SetKeepsUnchangedTextsAndViewsOfNewOnes) {
    std::vector<std::string> symbols;
    for (int i = 0; i < 200; ++i) symbols.push_back("Symbol " + std::to_string(i));
    WptList list;
    for (int i = 0; i < 500; ++i) {
        list.push_back({std::to_string(i), "8", "", "Stand", "a comment", "", "", "tower", {}});
    }
    const std::string_view typeAsRead = list[7].Type;
    for (std::size_t round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            Wpt wpt = list[i];
            const std::string_view lat = wpt.Lat;
            wpt.Sym = symbols[(i * 7 + round) % symbols.size()];
            wpt.Type = "user";
            wpt.Cmt = {};
            wpt.Extensions.WaypointExtension.DisplayMode = "SymbolAndName";
            list.set(i, wpt);
            ASSERT_EQ(list[i].Lat.data(), lat.data()) << i;
        }
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        const Wpt stored = list[i];
        ASSERT_EQ(stored.Sym.data(), symbols[(i * 7 + 1) % symbols.size()].data());
        ASSERT_EQ(stored.Sym, symbols[(i * 7 + 1) % symbols.size()]);
        ASSERT_EQ(stored.Type, "user");
        ASSERT_EQ(stored.Cmt, "");
        ASSERT_EQ(stored.Extensions.WaypointExtension.DisplayMode, "SymbolAndName");
        ASSERT_EQ(stored.Lat, std::to_string(i));
        ASSERT_EQ(stored.Name, "Stand");
    }
    EXPECT_EQ(typeAsRead, "tower");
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
