#include "chunked_list.h"
#include "types.h"

#include <gtest/gtest.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace q2g {
namespace {

// The check that ties a record to its table of texts fails for a table that
// names the texts out of order, leaves one out or names one twice, and for a
// record that holds more than texts.

// A copy of fields with rows first and second swapped.
template <class Record, std::size_t kCount>
struct Rows {
    TextField<Record> rows[kCount];
};
template <class Record, std::size_t kCount>
constexpr Rows<Record, kCount> withRowsSwapped(const TextField<Record> (&fields)[kCount],
                                               std::size_t first, std::size_t second) {
    Rows<Record, kCount> copy{};
    std::copy(std::begin(fields), std::end(fields), copy.rows);
    std::swap(copy.rows[first], copy.rows[second]);
    return copy;
}
constexpr auto kSwappedRows = withRowsSwapped(kTrkptTexts, 0, 1);
static_assert(!coversInOrder(kSwappedRows.rows));
constexpr TextField<Trkpt> kMissingRow[] = {
    textField<Trkpt, &Trkpt::Lat>("lat", TextPlace::Attribute),
};
static_assert(!coversInOrder(kMissingRow));
constexpr TextField<Trkpt> kRowTwice[] = {
    textField<Trkpt, &Trkpt::Lat>("lat", TextPlace::Attribute),
    textField<Trkpt, &Trkpt::Lat>("lat", TextPlace::Attribute),
};
static_assert(!coversInOrder(kRowTwice));
// The two display modes, gpxx's and wptx1's, swapped.
constexpr std::size_t kGpxxMode =
    WptList::kRow<&Wpt::Extensions, &WptExtensions::WaypointExtension, &WaypointExtension::DisplayMode>;
constexpr std::size_t kWptx1Mode =
    WptList::kRow<&Wpt::Extensions, &WptExtensions::WaypointExtensionZ, &WaypointExtension::DisplayMode>;
constexpr auto kSwappedExtensions = withRowsSwapped(kWptTexts, kGpxxMode, kWptx1Mode);
static_assert(kSwappedExtensions.rows[kGpxxMode].prefix == prefix::kWptx1);
static_assert(!coversInOrder(kSwappedExtensions.rows));
// A table with a child record's row covers no record of texts alone, but its
// texts may still stand in order.
static_assert(!coversInOrder(kMetadataTexts));
constexpr auto kSwappedLink = withRowsSwapped(kLinkTexts, 0, 2);
static_assert(!textsInOrder(kSwappedLink.rows));

// The extension rows stand together, and each wrapper's rows side by side,
// so that <extensions> and each wrapper are written once.
struct Extended {
    std::string_view a;
    std::string_view b;
    std::string_view c;
    std::string_view d;
};
template <class... Fields>
constexpr bool together(Fields... fields) {
    const TextField<Extended> table[] = {fields...};
    return extensionsTogether(table);
}
constexpr auto kA = extensionField<Extended, &Extended::a>("p", "W", "a");
constexpr auto kB = extensionField<Extended, &Extended::b>("p", "W", "b");
constexpr auto kOtherWrapper = extensionField<Extended, &Extended::c>("p", "V", "c");
constexpr auto kOtherPrefix = extensionField<Extended, &Extended::c>("q", "W", "c");
constexpr auto kElement = textField<Extended, &Extended::d>("d", TextPlace::Element);
static_assert(together(kA, kB, kOtherWrapper));
static_assert(together(kElement, kA, kOtherPrefix));
static_assert(!together(kA, kOtherWrapper, kB));
static_assert(!together(kA, kOtherPrefix, kB));
static_assert(!together(kA, kElement, kB));
struct TextAndNumber {
    std::string_view text;
    int number;
};
constexpr TextField<TextAndNumber> kTextOnly[] = {
    textField<TextAndNumber, &TextAndNumber::text>("text", TextPlace::Element),
};
static_assert(!coversInOrder(kTextOnly));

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
    // The walk a chunk at a time hands out the same entries in the same order.
    std::size_t walked = 0;
    list.forEach([&](const std::uint64_t& entry) {
        ASSERT_EQ(&entry, addresses[walked]) << walked;
        ++walked;
    });
    EXPECT_EQ(walked, count);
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

// A track point keeps copies of its texts, each given back as it was after
// the bytes it came from are gone, walked in order as often as asked: texts
// of digits, points and signs packed after the text before (sharing none,
// some, more than a header counts, or all of it; longer or shorter than it),
// and every other text, long or empty or of other characters, kept aside:
// a NUL too, which the text before does not end in though its bytes after
// it are zeros. Enough points to fill blocks and chunks at every offset.
// plain says that both texts of a point are of the packed kind: surely so
// for texts of at most 15 such characters, never for others or those longer
// than 24.
TEST(TrkptList, KeepsCopiesOfEveryTextInOrder) {
    const auto coded = [](const std::string& text) {
        return text.find_first_not_of("*+,-./0123456789") == std::string::npos;
    };
    const auto surelyPacked = [&](const std::string& text) { return text.size() <= 15 && coded(text); };
    const auto neverPacked = [&](const std::string& text) { return text.size() > 24 || !coded(text); };
    using namespace std::string_literals;
    std::vector<std::string> texts = {"5",
                                      "6",
                                      "5\0"s,
                                      "6\0\0"s,
                                      "47.5",
                                      "",
                                      "11.25",
                                      "0x1p-2",
                                      "1_000.5",
                                      "-0",
                                      "+47.1",
                                      "1e5",
                                      " 47.5",
                                      "47.5 ",
                                      "&amp;",
                                      "\xC3\xA4",
                                      "*,/",
                                      "4:5",
                                      std::string(24, '7'),
                                      std::string(25, '7'),
                                      std::string(70000, '9'),
                                      std::string(ChunkedList<char>::kChunkEntries + 1, '8'),
                                      "47.1234567890123456789",
                                      "47.1234567890123456780",
                                      "47.1234567890123456780",
                                      "47.1",
                                      "47.10",
                                      "47",
                                      "-",
                                      ".",
                                      "+",
                                      "9",
                                      "12345678901234567890",
                                      "12345678",
                                      "123456789012345",
                                      "1234567"};
    for (std::size_t i = 0; texts.size() < 3 * ChunkedList<char>::kChunkEntries / 7; ++i) {
        std::string text = i % 3 == 0 ? "-" : "";
        text += std::to_string(i % 90) + "." + std::to_string(i * 7919);
        texts.push_back(text);
    }
    if (texts.size() % 2 != 0) texts.push_back("1");
    TrkptList list{{"1", "2"}};
    list.clear();
    {
        std::vector<std::string> given = texts;
        for (std::size_t i = 0; i + 1 < given.size(); i += 2) list.push_back({given[i], given[i + 1]});
        for (std::string& text : given) std::fill(text.begin(), text.end(), '#');
    }
    ASSERT_EQ(list.size(), texts.size() / 2);
    for (int walk = 0; walk < 2; ++walk) {
        std::size_t walked = 0;
        list.forEach([&](const Trkpt& point, bool plain) {
            const std::size_t i = walked++;
            const std::string& lat = texts[2 * i];
            const std::string& lon = texts[2 * i + 1];
            ASSERT_EQ(point.Lat, lat) << i;
            ASSERT_EQ(point.Lon, lon) << i;
            if (surelyPacked(lat) && surelyPacked(lon)) {
                EXPECT_TRUE(plain) << i;
            }
            if (neverPacked(lat) || neverPacked(lon)) {
                EXPECT_FALSE(plain) << i;
            }
        });
        EXPECT_EQ(walked, list.size());
    }
}

// The reader keeps each text with the list as it reads it and adds the
// waypoint's references once it is read; a waypoint added whole is copied.
// Either way the texts given may go at once.
TEST(WptList, AddedTextsAreTheListsOwn) {
    WptList list;
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::string longDesc(70000, static_cast<char>('a' + round));  // too long to pack
        std::string name = "Bock " + std::to_string(round);
        if (round % 2 == 0) {
            WptList::Refs refs{};
            refs[WptList::kRow<&Wpt::Lat>] = list.keep("47.5");
            refs[WptList::kRow<&Wpt::Desc>] = list.keep(longDesc);
            refs[WptList::kRow<&Wpt::Type>] = list.keep("type 1");
            // a field read again: the later text counts
            refs[WptList::kRow<&Wpt::Type>] = list.keep("type 2");
            refs[WptList::kRow<&Wpt::Name>] = list.keep(name);
            list.push_back(refs);
        } else {
            Wpt wpt;
            wpt.Lat = "47.5";
            wpt.Name = name;
            wpt.Desc = longDesc;
            wpt.Type = "type 2";
            list.push_back(wpt);
        }
        std::fill(name.begin(), name.end(), '#');
        std::fill(longDesc.begin(), longDesc.end(), '#');

        const Wpt stored = list[list.size() - 1];
        EXPECT_EQ(stored.Lat, "47.5");
        EXPECT_EQ(stored.Lon, "");
        EXPECT_EQ(stored.Desc, std::string(70000, static_cast<char>('a' + round)));
        EXPECT_EQ(stored.Type, "type 2");
        EXPECT_EQ(stored.Name, "Bock " + std::to_string(round));
        EXPECT_EQ(stored.Time, "");
    }
    EXPECT_EQ(list[0].Desc, std::string(70000, 'a'));
    EXPECT_EQ(list[1].Lat, "47.5");
}

// set stores a changed waypoint back: a text left as it was keeps its
// place; a new one is copied, once for all the waypoints set to the same
// text, so that a text made for the call may go right after it; and every
// view handed out earlier still reads what it read.
TEST(WptList, SetKeepsUnchangedTextsAndSharesCopiesOfNewOnes) {
    WptList list;
    for (int i = 0; i < 500; ++i) {
        const std::string lat = std::to_string(i);
        Wpt wpt;
        wpt.Lat = lat;
        wpt.Lon = "8";
        wpt.Name = "Stand";
        wpt.Cmt = "a comment";
        wpt.Type = "tower";
        list.push_back(wpt);
    }
    const std::string_view typeAsRead = list[7].Type;
    // More distinct symbols than any one lookup remembers, made anew for each call.
    auto symbol = [](std::size_t i, std::size_t round) {
        return "Symbol " + std::to_string((i * 7 + round) % 200);
    };
    for (std::size_t round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            Wpt wpt = list[i];
            const std::string_view lat = wpt.Lat;
            std::string sym = symbol(i, round);
            std::string type = "user";
            wpt.Sym = sym;
            wpt.Type = type;
            wpt.Cmt = {};
            wpt.Extensions.WaypointExtension.DisplayMode = "SymbolAndName";
            list.set(i, wpt);
            std::fill(sym.begin(), sym.end(), '#');
            std::fill(type.begin(), type.end(), '#');
            ASSERT_EQ(list[i].Lat.data(), lat.data()) << i;
        }
    }
    for (std::size_t i = 0; i < list.size(); ++i) {
        SCOPED_TRACE(i);
        const Wpt stored = list[i];
        ASSERT_EQ(stored.Sym, symbol(i, 1));
        ASSERT_EQ(stored.Type, "user");
        ASSERT_EQ(stored.Cmt, "");
        ASSERT_EQ(stored.Extensions.WaypointExtension.DisplayMode, "SymbolAndName");
        ASSERT_EQ(stored.Lat, std::to_string(i));
        ASSERT_EQ(stored.Name, "Stand");
        // One copy of each text set, whichever waypoint it was set for.
        ASSERT_EQ(stored.Type.data(), list[0].Type.data());
        ASSERT_EQ(stored.Sym.data(), list[i % 200].Sym.data());
    }
    EXPECT_EQ(typeAsRead, "tower");
}

// A text set from part of another waypoint's text, a view into the list
// itself, is a copy of its own: two texts the list hands out never start at
// one place with different lengths.
TEST(WptList, ATextSetFromPartOfAnotherIsItsOwnCopy) {
    Wpt first;
    first.Name = "Hochsitz";
    Wpt second;
    second.Name = "Hut & Hof";
    WptList list{first, second};
    first.Name = list[1].Name.substr(0, 3);
    list.set(0, first);
    EXPECT_EQ(list[0].Name, "Hut");
    EXPECT_NE(list[0].Name.data(), list[1].Name.data());
}

// Clearing a list gives back the texts kept apart for their length, as well
// as its chunks: a list reused for file after file does not grow.
TEST(PackedTexts, ClearGivesBackLongTexts) {
#ifdef __GLIBC__
    const auto inUse = [] {
        const struct mallinfo2 info = mallinfo2();
        return info.uordblks + info.hblkhd;
    };
    const std::string longText(70000, 'x');  // beyond what 16 bits of length pack
    PackedTexts texts;
    // Signed: the allocator may report less in use than before.
    const auto usedSince = [&, before = inUse()] {
        return static_cast<std::ptrdiff_t>(inUse()) - static_cast<std::ptrdiff_t>(before);
    };
    for (int i = 0; i < 200; ++i) ASSERT_EQ(texts.text(texts.keep(longText)), longText);
    const std::ptrdiff_t kept = usedSince();
    if (kept < static_cast<std::ptrdiff_t>(200 * longText.size())) {
        GTEST_SKIP() << "the allocator does not report what it holds";
    }
    texts.clear();
    EXPECT_LT(usedSince(), static_cast<std::ptrdiff_t>(longText.size())) << "kept " << kept << " bytes";
    EXPECT_EQ(texts.text(texts.keep("short")), "short");
#else
    GTEST_SKIP() << "the C library reports no memory in use";
#endif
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
