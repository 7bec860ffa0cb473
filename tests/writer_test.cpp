#include "xml/writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "garmin.h"
#include "garmin_schema_location.h"
#include "golden_documents.h"
#include "utf8.h"

namespace q2g {
namespace {

using namespace std::string_view_literals;

// Whole output files, as the pipeline produces them: declaration line, then
// the document, no final line feed. typical.gpx is the hand-written sample
// of the Garmin output; the others are edits of it.
std::string golden(const char* name) {
    std::filesystem::path path = std::filesystem::path(__FILE__).parent_path() / "golden" / name;
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << "cannot open " << path;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string outputFile(const Gpx& gpx) {
    std::string out;
    writeDocument(gpx, kNamespaces, stringSink(out));
    return out;
}

TEST(WriterDocument, MatchesGoldenFiles) {
    for (const DocumentCase& test : goldenDocuments()) {
        SCOPED_TRACE(test.golden);
        Gpx gpx;
        fillSample(gpx);
        test.change(gpx);
        EXPECT_EQ(outputFile(gpx), golden(test.golden));
    }
}

// Megabytes of output reach the sink in many pieces, and escapes make it
// longer than its texts as they stand.
TEST(WriterDocument, WritesLongListsWhole) {
    Gpx gpx;
    fillSample(gpx);
    std::vector<std::string> lats;
    for (int i = 0; i < 200000; ++i) lats.push_back(std::to_string(i) + (i % 1000 == 0 ? "&" : ""));
    gpx.Trk.Trkseg.Trkpt.clear();
    for (const std::string& lat : lats) gpx.Trk.Trkseg.Trkpt.push_back({lat, "8.6"});

    const std::string point = R"(<trkpt lat="47.2" lon="8.6"></trkpt>)";
    std::string expected = golden("typical.gpx");
    const std::size_t at = expected.find(point);
    ASSERT_NE(at, std::string::npos);
    const std::size_t lineStart = expected.rfind('\n', at);
    const std::string indent = expected.substr(lineStart, at - lineStart);
    std::string points;
    for (std::size_t i = 0; i < lats.size(); ++i) {
        std::string lat = std::to_string(i) + (i % 1000 == 0 ? "&amp;" : "");
        points += (i == 0 ? "" : indent) + R"(<trkpt lat=")" + lat + R"(" lon="8.6"></trkpt>)";
    }
    expected.replace(at, point.size(), points);
    EXPECT_TRUE(outputFile(gpx) == expected);
}

// A text longer than the writer's buffer goes to the sink whole, after what
// the buffer held before it.
TEST(WriterDocument, WritesATextLongerThanItsBufferInPlace) {
    Gpx gpx;
    fillSample(gpx);
    const std::string name(3 << 20, 'n');
    Wpt wpt = gpx.Wpt[0];
    wpt.Name = name;
    gpx.Wpt.set(0, wpt);
    std::string expected = golden("typical.gpx");
    const std::size_t at = expected.find("Hochsitz am Bach");
    ASSERT_NE(at, std::string::npos);
    expected.replace(at, std::string_view("Hochsitz am Bach").size(), name);
    EXPECT_TRUE(outputFile(gpx) == expected);
}

// A waypoint or a track point whose start or end meets the end of the
// writer's buffer, or is one byte off it, with a text that goes out as it
// stands, one in UTF-8 and one escaped.
TEST(WriterDocument, WritesRecordsAtTheBufferEndWhole) {
    struct Record {
        const char* name;
        std::string_view start;  // the record's first bytes in typical.gpx
        std::string_view after;  // the bytes that follow it
        std::string_view sampleText;
        void (*setText)(Gpx&, std::string_view);
    };
    const Record records[] = {
        {"waypoint", "\n    <wpt ", "\n    <trk>", "Hochsitz am Bach",
         [](Gpx& gpx, std::string_view text) {
             Wpt wpt = gpx.Wpt[0];
             wpt.Name = text;
             gpx.Wpt.set(0, wpt);
         }},
        {"track point", "\n            <trkpt ", "\n        </trkseg>", "47.2",
         [](Gpx& gpx, std::string_view text) {
             gpx.Trk.Trkseg.Trkpt = {{text, "8.6"}};
         }},
    };
    struct Text {
        std::string_view text;
        std::string_view written;
    };
    const Text texts[] = {
        {"47.7961911", "47.7961911"},
        {"J\xC3\xA4gerstand", "J\xC3\xA4gerstand"},
        {"Tom & Jerry", "Tom &amp; Jerry"},
    };
    constexpr std::string_view kPadded = "Garmin International";  // the link's text, before both
    for (const Record& record : records) {
        for (const Text& text : texts) {
            std::string unpadded = golden("typical.gpx");
            unpadded.replace(unpadded.find(record.sampleText), record.sampleText.size(), text.written);
            const std::size_t start = unpadded.find(record.start);
            const std::size_t size = unpadded.find(record.after, start) - start;
            const std::size_t paddedAt = unpadded.find(kPadded);
            ASSERT_LT(paddedAt, start);
            // How far ahead of the buffer's end the record starts.
            for (std::size_t ahead : {std::size_t{1}, size - 1, size, size + 1}) {
                SCOPED_TRACE(std::string(record.name) + " " + std::string(text.text) + ", " +
                             std::to_string(ahead) + " bytes before the end");
                const std::string padding(kWriterBufferSize - ahead - (start - kPadded.size()), 'x');
                std::string expected = unpadded;
                expected.replace(paddedAt, kPadded.size(), padding);

                Gpx gpx;
                fillSample(gpx);
                gpx.Metadata.Link.Text = padding;
                record.setText(gpx, text.text);
                std::vector<std::string> pieces;
                auto keepPiece = [&pieces](std::string_view bytes) {
                    pieces.emplace_back(bytes);
                    return true;
                };
                writeDocument(gpx, kNamespaces, keepPiece);
                std::string written;
                for (const std::string& piece : pieces) {
                    EXPECT_LE(piece.size(), kWriterBufferSize);
                    written += piece;
                }
                EXPECT_TRUE(written == expected);
            }
        }
    }
}

TEST(WriterDocument, AFailedSinkIsHandedNothingMore) {
    Gpx gpx;
    fillSample(gpx);
    const std::string name(3 << 20, 'n');
    for (int i = 0; i < 10; ++i) gpx.Wpt.push_back(sampleWpt("1", "2", "", name, ""));
    int puts = 0;
    auto failingSink = [&puts](std::string_view) {
        ++puts;
        return false;
    };
    writeDocument(gpx, kNamespaces, failingSink);
    EXPECT_EQ(puts, 1);
}

std::string escaped(std::string_view text) {
    std::string out;
    writeEscaped(text, stringSink(out));
    return out;
}

constexpr std::string_view kFFFD = "\xEF\xBF\xBD";

TEST(WriterEscaping, FollowsTheTable) {
    struct Case {
        std::string_view input;
        std::string expected;
    };
    const std::string r(kFFFD);
    const Case cases[] = {
        {"", ""},
        {"47.123456 Hochsitz am Bach", "47.123456 Hochsitz am Bach"},
        // Markup characters, everywhere.
        {"\"", "&#34;"},
        {"'", "&#39;"},
        {"&", "&amp;"},
        {"<", "&lt;"},
        {">", "&gt;"},
        {"a<b>&c\"d'e", "a&lt;b&gt;&amp;c&#34;d&#39;e"},
        // The three white-space control characters.
        {"\t", "&#x9;"},
        {"\n", "&#xA;"},
        {"\r", "&#xD;"},
        {"\r\n", "&#xD;&#xA;"},
        // Control characters outside XML: one replacement each.
        {"\0"sv, r},
        // clang-format off
        {"a\x01\x08" "b", "a" + r + r + "b"},
        // clang-format on
        {"\x0B\x0C", r + r},
        {"\x0E\x1F", r + r},
        // Characters that stand unchanged.
        {" ~\x7F", " ~\x7F"},
        {"\u0080\u0085\u009F\u00A0", "\u0080\u0085\u009F\u00A0"},
        {"Grüße & Küche", "Grüße &amp; Küche"},
        {"\xED\x9F\xBF", "\xED\x9F\xBF"},          // U+D7FF
        {"\xEE\x80\x80", "\xEE\x80\x80"},          // U+E000
        {"\xEF\xBF\xBD", "\xEF\xBF\xBD"},          // U+FFFD
        {"\xEF\xB7\x90", "\xEF\xB7\x90"},          // U+FDD0, a noncharacter XML allows
        {"\xF0\x90\x80\x80", "\xF0\x90\x80\x80"},  // U+10000
        {"\xF0\x9F\xBF\xBE", "\xF0\x9F\xBF\xBE"},  // U+1FFFE
        {"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},  // U+10FFFF
        // U+FFFE and U+FFFF: one replacement for the whole character.
        {"\xEF\xBF\xBE", r},
        // clang-format off
        {"a\xEF\xBF\xBF" "b", "a" + r + "b"},
        // clang-format on
        // Stray continuation bytes.
        {"\x80", r},
        // clang-format off
        {"a\x80\xBF" "b", "a" + r + r + "b"},
        // clang-format on
        // Truncated sequences: the lead and each following byte on its own.
        {"\xC3", r},
        {"\xE2\x82", r + r},
        // clang-format off
        {"\xE2\x82" "A", r + r + "A"},
        // clang-format on
        {"\xF0\x9F\xA6", r + r + r},
        {"\xE2\x28\xA1", r + "(" + r},
        {"\xF0\x9F\xA6\xF0\x9F\xA6\x8C", r + r + r + "\xF0\x9F\xA6\x8C"},
        // Overlong forms.
        {"\xC0\xAF", r + r},
        {"\xC1\xBF", r + r},
        {"\xE0\x80\xAF", r + r + r},
        {"\xE0\x9F\xBF", r + r + r},
        {"\xF0\x80\x80\xAF", r + r + r + r},
        {"\xF0\x8F\xBF\xBF", r + r + r + r},
        // Encoded surrogates.
        {"\xED\xA0\x80", r + r + r},
        {"\xED\xBF\xBF", r + r + r},
        // Above U+10FFFF, and bytes that never begin a sequence.
        {"\xF4\x90\x80\x80", r + r + r + r},
        {"\xF5\x80\x80\x80", r + r + r + r},
        {"\xF8\x88\x80\x80\x80", r + r + r + r + r},
        {"\xFE\xFF", r + r},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(escaped(test.input), test.expected)
            << "input bytes: " << testing::PrintToString(test.input);
    }
}

// --- Random texts in every field -------------------------------------------

// Random text that favours what the escaper treats specially: markup,
// control characters, malformed UTF-8 and U+FFFE/U+FFFF, mixed with letters,
// random bytes and encoded code points of any value, surrogates included.
std::string randomText(std::mt19937& random) {
    static constexpr std::string_view kSpecial[] = {
        "\"",
        "'",
        "&",
        "<",
        ">",
        "\t",
        "\n",
        "\r",
        "\x01",
        "\x7F",
        "\x80",
        "\xBF",
        "\xC0\xAF",
        "\xE2\x82",
        "\xED\xA0\x80",
        "\xEF\xBF\xBE",
        "\xEF\xBF\xBF",
        "\xF4\x90\x80\x80",
        "\xFF",
    };
    std::string text;
    std::size_t pieces = random() % 12;
    for (std::size_t i = 0; i < pieces; ++i) {
        switch (random() % 4) {
            case 0: text += static_cast<char>(random() % 256); break;
            case 1: text += kSpecial[random() % std::size(kSpecial)]; break;
            case 2: text += static_cast<char>('a' + random() % 26); break;
            default: appendUtf8(text, static_cast<char32_t>(random() % 0x110000)); break;
        }
    }
    return text;
}

// Every text field of a waypoint, in field order.
std::vector<std::string_view*> textFields(Wpt& wpt) {
    std::vector<std::string_view*> fields;
    for (const TextField<Wpt>& field : kWptTexts) fields.push_back(&field.toChange(wpt));
    return fields;
}

// The texts a table names, its child records left out.
template <class Record, std::size_t kCount>
void addTexts(std::vector<std::string_view*>& fields, const TextField<Record> (&table)[kCount],
              Record& record) {
    for (const TextField<Record>& field : table) {
        if (field.place != TextPlace::Record) fields.push_back(&field.toChange(record));
    }
}

// Every text field of the record outside its lists, as the tables name them.
std::vector<std::string_view*> textFields(Gpx& gpx) {
    std::vector<std::string_view*> fields;
    addTexts(fields, kGpxTexts, gpx);
    for (const NamespaceDeclaration& declaration : kNamespaces)
        fields.push_back(&(gpx.*declaration.field));
    addTexts(fields, kMetadataTexts, gpx.Metadata);
    addTexts(fields, kLinkTexts, gpx.Metadata.Link);
    addTexts(fields, kBoundsTexts, gpx.Metadata.Bounds.emplace());
    addTexts(fields, kTrkTexts, gpx.Trk);
    return fields;
}

// Whether bytes are well-formed UTF-8 made only of characters XML 1.0 allows.
// Written as a plain decoder, independently of the writer's tables.
bool isXmlCharacters(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
        auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
        std::uint32_t code;
        std::size_t length;
        std::uint32_t first = byte(i);
        if (first < 0x80) {
            code = first, length = 1;
        } else if ((first & 0xE0) == 0xC0) {
            code = first & 0x1F, length = 2;
        } else if ((first & 0xF0) == 0xE0) {
            code = first & 0x0F, length = 3;
        } else if ((first & 0xF8) == 0xF0) {
            code = first & 0x07, length = 4;
        } else {
            return false;
        }
        if (i + length > bytes.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((byte(i + k) & 0xC0) != 0x80) return false;
            code = (code << 6) | (byte(i + k) & 0x3F);
        }
        static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length]) return false;  // overlong
        bool allowed = code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
                       (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
        if (!allowed) return false;
        i += length;
    }
    return true;
}

bool haveXmllint() { return std::system("xmllint --version >/dev/null 2>&1") == 0; }

// Whether xmllint finds the file well-formed. Its complaints about
// namespaces (random texts make odd namespace URIs) leave the status 0.
bool xmllintAccepts(const std::filesystem::path& file) {
    std::string command = "xmllint --noout \"" + file.string() + "\" >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

std::size_t lineCount(std::string_view file) { return 1 + std::count(file.begin(), file.end(), '\n'); }

// The elements a waypoint leaves out: those of its empty texts whose rows
// leave them out.
std::size_t leftOut(const Wpt& wpt) {
    std::size_t count = 0;
    for (const TextField<Wpt>& field : kWptTexts)
        count += field.leftOutWhenEmpty && field.toRead(wpt).empty();
    return count;
}

// Lines of a document, declaration line included, as the golden files lay
// them out: typical.gpx holds the sample's waypoint and point,
// no-waypoints.gpx the point alone, no-trackpoints.gpx the waypoint alone,
// its segment one line instead of two. A waypoint takes one line less for
// each element it leaves out.
std::size_t expectedLines(const Gpx& gpx) {
    static const std::size_t kWholeWaypoint = [] {
        Gpx sample;
        fillSample(sample);
        return lineCount(golden("typical.gpx")) - lineCount(golden("no-waypoints.gpx")) +
               leftOut(sample.Wpt[0]);
    }();
    static const std::size_t kNoPoints = [] {
        Gpx sample;
        fillSample(sample);
        return lineCount(golden("no-trackpoints.gpx")) - (kWholeWaypoint - leftOut(sample.Wpt[0]));
    }();
    static const std::size_t kOnePoint = lineCount(golden("no-waypoints.gpx"));
    std::size_t lines = 0;
    for (const Wpt& wpt : gpx.Wpt) lines += kWholeWaypoint - leftOut(wpt);
    const std::size_t points = gpx.Trk.Trkseg.Trkpt.size();
    return lines + (points == 0 ? kNoPoints : kOnePoint + points - 1);
}

TEST(WriterProperty, RandomTextsGiveWellFormedXml) {
    std::mt19937 random(20231105);
    // The documents' roots side by side under one element, so that one run
    // of xmllint checks them all.
    std::string roots = "<roots>";
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Gpx gpx;
        for (std::string_view* field : textFields(gpx)) {
            *field = gpx.store.keep(randomText(random));
        }
        // Waypoints and track points are kept as values: their texts are set as they are added.
        for (std::size_t waypoints = random() % 4; waypoints > 0; --waypoints) {
            Wpt wpt;
            for (std::string_view* field : textFields(wpt)) *field = gpx.store.keep(randomText(random));
            gpx.Wpt.push_back(wpt);
        }
        for (std::size_t points = random() % 5; points > 0; --points) {
            std::string_view lat = gpx.store.keep(randomText(random));
            gpx.Trk.Trkseg.Trkpt.push_back({lat, gpx.store.keep(randomText(random))});
        }
        std::string file = outputFile(gpx);

        EXPECT_TRUE(isXmlCharacters(file)) << testing::PrintToString(file);
        EXPECT_EQ(lineCount(file), expectedLines(gpx));
        EXPECT_TRUE(file.ends_with("</gpx>"));
        roots += std::string_view(file).substr(kDeclarationLine.size());
    }
    roots += "</roots>";
    if (!haveXmllint()) GTEST_SKIP() << "xmllint not found: the documents were not parsed";
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("q2g_writer_" + std::to_string(std::random_device{}()) + ".xml");
    std::ofstream(file, std::ios::binary) << roots;
    if (xmllintAccepts(file)) {
        std::filesystem::remove(file);
    } else {
        ADD_FAILURE() << "xmllint refused the documents, kept in " << file;
    }
}

}  // namespace
}  // namespace q2g
