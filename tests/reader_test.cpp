/*
 * Checks what readGpx makes of GPX text: the record it fills, or the failure it reports and the
 * line it names. The common way in is readChecked, which reads an input through one window as
 * large as the input, then again through smaller windows, and demands the same outcome each time.
 * An outcome is a single string, so successes and failures compare alike. readError passes on the
 * failure's text for the tables of faults, and read passes on the filled record for the tests of
 * its contents. Tests of the track point hook, a failing source, the window's size and the texts'
 * lifetime call readGpx themselves, with sources set up for the purpose.
 */
#include "xml/reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "garmin.h"
#include "messages.h"
#include "windowings.h"
#include "xml/writer.h"

namespace q2g {
namespace {

// The outcome of reading input: "ok" and the record as written out, or the
// error's description.
std::string outcome(const Expected<Ok, DocumentFailure>& read, const Gpx& gpx) {
    // On failure the record stays out of the comparison, so what was stored before the fault may
    // differ between windowings without failing a test.
    if (!read) return describe(read.error());
    // The record is compared through its written form, so a difference the writer does not put out
    // goes unseen here.
    std::string written = "ok\n";
    writeDocument(gpx, kNamespaces, stringSink(written));
    return written;
}

// A large input crosses a 4 KiB window's end thousands of times already;
// windows of a few bytes would only make its reading slow.
constexpr Windowing kLargeInputWindowings[] = {{4096, 1000}};

// The comparison is strict, so an input of exactly 65536 bytes still goes through the small
// windows. The 700000 bytes of nested tags in the last test go through the one 4096-byte window,
// in reads of 1000.
std::span<const Windowing> windowingsFor(std::string_view input) {
    if (input.size() > 64 * 1024) return kLargeInputWindowings;
    return kSmallInputWindowings;
}

// Reads the input into gpx through one window of the input's size, after
// checking that reading it through small windows gives the same outcome.
Expected<Ok, DocumentFailure> readChecked(const std::string& input, Gpx& gpx) {
    MemorySource whole{input};
    // This reading sets the standard for the others: with a first window of the input's own size,
    // no item has to cross a window's end. For the empty input the size passed is 0, which readGpx
    // has to accept.
    Expected<Ok, DocumentFailure> read = readGpx(sourceOf(whole), gpx, input.size());
    const std::string expected = outcome(read, gpx);
    const auto differs = firstDifferentWindowing(
        input, expected, windowingsFor(input), [](Source source, std::size_t firstWindow) {
            // Each windowing starts with a fresh record, since fields or list entries left from an
            // earlier reading would count as this one's.
            Gpx windowed;
            // The record is passed by reference, so outcome sees it filled whichever of its two
            // arguments is evaluated first.
            return outcome(readGpx(source, windowed, firstWindow), windowed);
        });
    // The message is built only when the expectation fails, which is just when differs holds a
    // value to dereference.
    EXPECT_FALSE(differs) << "window " << differs->windowing.firstWindow << ", reads of "
                          << differs->windowing.step << ", gave " << differs->outcome << "\ninstead of "
                          << expected << "\ninput: " << input;
    // The result belongs to the reading that filled gpx, the one through the large window, so the
    // caller can use the two together.
    return read;
}

// A success gives a bare "ok" without the record that outcome would add, so a table can say that
// an input is accepted without spelling out what it holds. A changed record still shows up between
// windowings, in readChecked.
std::string readError(const std::string& input) {
    Gpx gpx;
    Expected<Ok, DocumentFailure> read = readChecked(input, gpx);
    return read ? "ok" : describe(read.error());
}

// Keeps the fixed part of a syntax error's description in one place; the tables give just the line
// and the message.
std::string syntax(int line, const std::string& message) {
    return "XML syntax error on line " + std::to_string(line) + ": " + message;
}

// The input and the whole of what readError must return for it: "ok" or the complete description,
// line number included.
struct Outcome {
    std::string input;
    std::string expected;
};

TEST(Reader, FindsTheRootOrFails) {
    const Outcome cases[] = {
        {"", "EOF"},
        {" \n\t", "EOF"},
        {"<!-- c --><?pi x?><!DOCTYPE gpx>", "EOF"},
        {"</gpx>", syntax(1, "unexpected end element </gpx>")},
        {"\xef\xbb\xbf<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- c -->\n<!DOCTYPE gpx>\n"
         "some ordinary words\n<gpx/>",
         "ok"},
        {"<GPX/>", "expected element type <gpx> but have <GPX>"},
        {"<foo:bar/>", "expected element type <gpx> but have <bar>"},
        {"<g:gpx/>", "ok"},
        // The rest of the input is not read once the root is refused or closed.
        {"<foo>\xff", "expected element type <gpx> but have <foo>"},
        {"<gpx/><second/>\xff<", "ok"},
        {"<gpx></gpx></gpx>", "ok"},
        {"<gpx>", syntax(1, "unexpected EOF")},
        {"<gpx>\n<wpt>\n", syntax(3, "unexpected EOF")},
        // Malformed text inside an element that is skipped, however deep, fails.
        {"<gpx><x><y><z>&bad;</z></y></x></gpx>", syntax(1, "invalid character entity &bad;")},
        {"<gpx><extensions>\n<a></b></extensions></gpx>", syntax(2, "element <a> closed by </b>")},
        {"<gpx><wpt><name>a<b>\xff</b></name></wpt></gpx>", syntax(1, "invalid UTF-8")},
    };
    for (const Outcome& c : cases) EXPECT_EQ(readError(c.input), c.expected) << c.input;
}

// Character data the record does not keep is passed over in pieces, a
// window at a time; through every windowing it fails as a whole text would:
// a reference or "]]>" where it stands, a character XML does not allow at
// the text's end, the first such in the decoded text.
TEST(Reader, IgnoredCharacterDataFailsAsAWholeText) {
    const Outcome cases[] = {
        {"<gpx>\n  ab\xc3\xa9 ]] > &amp; &#x10FFFF; \r\n x<wpt lat='1' lon='2'/></gpx>", "ok"},
        {"<gpx>  \x01 text\n\n<wpt/></gpx>", syntax(3, "illegal character code U+0001")},
        {"<gpx>\n\x01 \n&bad;</gpx>", syntax(3, "invalid character entity &bad;")},
        {"<gpx>\nab]]>cd</gpx>", syntax(2, "unescaped ]]> not in CDATA section")},
        {"<gpx>a\xe2\x82</gpx>", syntax(1, "invalid UTF-8")},
        {"<gpx>\n\xe2\x82\xac\xf0\x9f\x8c\xb2\n\xc3</gpx>", syntax(3, "invalid UTF-8")},
        {"<gpx><trk><trkseg><trkpt lat=\"1\" lon=\"2\">\n "
         "\x01\n<ele>1</ele></trkpt></trkseg></trk></gpx>",
         syntax(3, "illegal character code U+0001")},
        {"<gpx>\n&#1;\n</gpx>", syntax(3, "illegal character code U+0001")},
        {"<gpx>\n&#xD800;\x01</gpx>", syntax(2, "illegal character code U+0001")},
        {"<gpx>\r\n\x7f\xed\xa0\x80</gpx>", syntax(2, "invalid UTF-8")},
        {"<gpx> abc\n", syntax(2, "unexpected EOF")},
        {"<gpx> \x01\n", syntax(2, "illegal character code U+0001")},
        {"<gpx>\n]]", syntax(2, "unexpected EOF")},
        {"<gpx>\n&am", syntax(2, "unexpected EOF")},
    };
    for (const Outcome& c : cases) EXPECT_EQ(readError(c.input), c.expected) << c.input;
}

// A track point's children are skipped by leaves, plain text and items,
// whichever each part allows: every fault is found where it stands, through
// every windowing, however deep and long the children.
TEST(Reader, SkipsATrackPointsChildrenFindingEveryFault) {
    const auto track = [](const std::string& content) {
        return "<gpx><trk><trkseg>\n<trkpt lat=\"1\" lon=\"2\">" + content +
               "</trkpt>\n<trkpt lat=\"3\" lon=\"4\"><ele>5</ele></trkpt></trkseg></trk></gpx>\n";
    };
    const std::string deep = "<a1><a2><a3><a4><a5><a6><a7><a8><a9>";
    const std::string deepEnd = "</a9></a8></a7></a6></a5></a4></a3></a2></a1>";
    const std::string longText(150, 'x');
    const Outcome cases[] = {
        {track("\n  <ele>1</ele>\n  <time>t</time>\n"), "ok"},
        {track("<a><b><c>x</c></b>y</a>"), "ok"},
        {track(deep + "<a10>d</a10>" + deepEnd), "ok"},
        {track("<a>" + longText + "<b>" + longText + "</b>" + longText + "</a>" + longText), "ok"},
        {track("\n<ele>1</ele>\n<time>a &amp; b</time>\n"), "ok"},
        {track("\n<ele>1</ele>\r\n<time>\xc3\xa9</time>\n"), "ok"},
        {track("\n<ele>1</ele>\n<x:y>2</x:y>\n"), "ok"},
        {track("\n<ele>1</ele>\n<e a='1'>2</e>\n<f/>\n<!-- c --><?p i?>"), "ok"},
        {track("\n<ele>1</ele >\n"), "ok"},
        {track("<![CDATA[x]]><ele>1</ele>"), "ok"},
        {track(deep + "\n</a8>" + deepEnd), syntax(3, "element <a9> closed by </a8>")},
        {track("\n<ele>1</ele>\n<time>\x01</time>\n"), syntax(4, "illegal character code U+0001")},
        {track("\n<ele>1</ele>\n<time>2</timex>\n"), syntax(4, "element <time> closed by </timex>")},
        {track("\n<ele>1</ele>\n<1x>2</1x>"), syntax(4, "invalid XML name: 1x")},
        {track("\n<ele>1]]></ele>"), syntax(3, "unescaped ]]> not in CDATA section")},
        {track("\n<ele>1</ele>\n</trkpt >"), syntax(4, "element <trkseg> closed by </trkpt>")},
        {track("\n<ele>1\n</ele>\n<time>\xff</time>"), syntax(5, "invalid UTF-8")},
        {track("\n<ele>1</ele>\n<time>2</time>\n</trkseg>"),
         syntax(5, "element <trkpt> closed by </trkseg>")},
        {"<gpx><trk><trkseg>\n<trkpt lat=\"1\" lon=\"2\">\n<ele>1</ele>\n<time>2</time>\n",
         syntax(5, "unexpected EOF")},
        {"<gpx><trk><trkseg>\n<trkpt lat=\"1\" lon=\"2\">\n<ele>1</ele>\n<time>2</ti",
         syntax(4, "unexpected EOF")},
    };
    for (const Outcome& c : cases) EXPECT_EQ(readError(c.input), c.expected) << c.input;
}

// A reading that only tests the waypoint texts its conversion replaces
// (time, comment, description, symbol) keeps everything else as a full
// reading does, and fails as it fails, at the same line, through every
// windowing.
TEST(Reader, TestsReplacedTextsWithoutKeepingThem) {
    const auto waypoint = [](const std::string& content) {
        return "<gpx>\n<wpt lat=\"1\" lon=\"2\">\n<time>t</time><name>n</name>" + content +
               "\n<sym>s</sym><type>t</type></wpt>\n</gpx>\n";
    };
    // Accepted and failing inputs stand side by side, with no expected results written down: what
    // a full reading gives is the expectation for each. The faults lie inside the replaced texts,
    // where a reader that merely dropped them would miss the fault.
    const std::string inputs[] = {
        waypoint("<desc>plain</desc><cmt>c</cmt>"),
        waypoint("<desc>a &amp; b\r\n c <b>x</b> <![CDATA[y]]> <!--z--></desc>"),
        waypoint("<desc/><cmt/><x:desc>kept elsewhere</x:desc>"),
        waypoint("<desc a='1'>" + std::string(5000, 'd') + "</desc >"),
        waypoint("<desc>\n\x01</desc>"),
        waypoint("<desc>\n&bad;</desc>"),
        waypoint("<cmt>\n<a></b></cmt>"),
        waypoint("<desc>\xff</desc>"),
        waypoint("<desc>x</cmt>"),
        waypoint("<desc>\n]]></desc>"),
        waypoint("<time>a &amp; b</time><sym>\n<b>x</b></sym>"),
        waypoint("<time>\n\x01</time>"),
        waypoint("<sym>\n&bad;</sym>"),
        waypoint("<sym>\xff</sym>"),
        "<gpx>\n<wpt lat=\"1\" lon=\"2\">\n<desc>abc\n",
    };
    // What a full reading holds, once the replaced texts are set aside.
    const auto setAside = [](Gpx& gpx) {
        // The change is made on a copy and stored with set, since changing the copy alone would
        // leave the list as it was. Both kinds of reading get the same "-" in the four texts, so
        // any difference left comes from something else.
        Wpt wpt = gpx.Wpt[0];
        wpt.Time = wpt.Cmt = wpt.Desc = wpt.Sym = "-";
        gpx.Wpt.set(0, wpt);
    };
    // Has the parameters firstDifferentWindowing calls with, so the same function serves the
    // single large window and the small ones.
    const auto withoutReplaced = [&](Source source, std::size_t firstWindow) {
        Gpx gpx;
        Expected<Ok, DocumentFailure> read =
            readGpx(source, gpx, firstWindow, ReplacedTexts::TestedOnly);
        if (read && !gpx.Wpt.empty()) {
            // Taken before setAside runs, which writes "-" over the four texts that must be found
            // empty here.
            const Wpt wpt = gpx.Wpt[0];
            EXPECT_EQ(wpt.Time, "");
            EXPECT_EQ(wpt.Cmt, "");
            EXPECT_EQ(wpt.Desc, "");
            EXPECT_EQ(wpt.Sym, "");
            setAside(gpx);
        }
        return outcome(read, gpx);
    };
    for (const std::string& input : inputs) {
        Gpx full;
        Expected<Ok, DocumentFailure> read = readChecked(input, full);
        // Has to come before the record is written out as the expected outcome, or the full
        // reading's texts would differ from the "-" that the testing reading ends up with. A
        // failed reading needs no such step, as its outcome is the description alone.
        if (read && !full.Wpt.empty()) setAside(full);
        const std::string expected = outcome(read, full);
        MemorySource whole{input};
        EXPECT_EQ(withoutReplaced(sourceOf(whole), input.size()), expected) << input;
        const auto differs =
            firstDifferentWindowing(input, expected, kSmallInputWindowings, withoutReplaced);
        EXPECT_FALSE(differs) << "window " << differs->windowing.firstWindow << ": " << differs->outcome
                              << "\ninput: " << input;
    }
}

// However long the text between elements, or a waypoint's description that
// is only tested, the window stays as it was: its size is the most that one
// read asks for.
TEST(Reader, LongTextsNotKeptKeepTheWindow) {
    // The text that one case repeats between its two halves stands between head and tail: loose
    // text inside a track point, or a description that is tested and not kept.
    struct Case {
        std::string head;
        std::string tail;
    };
    const Case cases[] = {
        {"<gpx><trk><trkseg><trkpt lat=\"1\" lon=\"2\">", "<ele>1</ele></trkpt></trkseg></trk></gpx>"},
        {"<gpx><wpt lat=\"1\" lon=\"2\"><desc>", "</desc><cmt>c</cmt></wpt></gpx>"},
    };
    // These 18 bytes hold a three-byte character, a reference, a "]]" that does not go on to
    // "]]>", and a two-byte line end, each of which a window may cut. Repeated 100000 times they
    // make 1.8 million bytes, against a window of 256.
    const std::string piece = "  \xe2\x82\xac &amp; ]] \r\n\t";
    const std::size_t pieces = 100000;
    for (const Case& c : cases) {
        std::size_t at = 0;
        std::size_t largestRead = 0;
        // Makes the input as it is asked for, so no copy of the whole text is needed. Once at has
        // reached size it gives 0 bytes, which marks the end of the input.
        auto generated = [&](char* into, std::size_t room) -> Expected<std::size_t> {
            largestRead = std::max(largestRead, room);
            const std::size_t size = c.head.size() + pieces * piece.size() + c.tail.size();
            std::size_t given = 0;
            for (; given < room && at < size; ++given, ++at) {
                // Inside the head this unsigned difference wraps round to a huge number, but the
                // first branch below does not use it. Past the head it is the place in the
                // repeated text: 20 bytes in gives piece[2], the first byte of the three-byte
                // character.
                const std::size_t inText = at - c.head.size();
                into[given] = at < c.head.size()               ? c.head[at]
                              : inText < pieces * piece.size() ? piece[inText % piece.size()]
                                                               : c.tail[inText - pieces * piece.size()];
            }
            return given;
        };
        Gpx gpx;
        Expected<Ok, DocumentFailure> read = readGpx(generated, gpx, 256, ReplacedTexts::TestedOnly);
        ASSERT_TRUE(read) << describe(read.error());
        // One case holds a single track point and the other a single waypoint, so the sum is 1 for
        // both. It shows that the element around the long text was completed and stored.
        EXPECT_EQ(gpx.Trk.Trkseg.Trkpt.size() + gpx.Wpt.size(), 1u) << c.head;
        EXPECT_LE(largestRead, 256u) << c.head;
    }
}

// For inputs that must be accepted. It uses EXPECT because ASSERT needs a function that returns
// void, so after a failure the caller goes on with whatever was read.
Gpx read(const std::string& input) {
    Gpx gpx;
    Expected<Ok, DocumentFailure> status = readChecked(input, gpx);
    EXPECT_TRUE(status) << (status ? "" : describe(status.error())) << "\n" << input;
    return gpx;
}

// A missing attribute leaves its place empty, so <trkpt/> gives ",;" and still counts as a point.
std::string joined(const TrkptList& points) {
    std::string out;
    points.forEach([&](const Trkpt& p) { out += std::string(p.Lat) + "," + std::string(p.Lon) + ";"; });
    return out;
}

// Reads one field of the record as a string.
using Field = std::string (*)(const Gpx&);

// field picks the one string to compare out of the record, so a row can test any place in it.
struct FieldCase {
    std::string input;
    Field field;
    std::string expected;
};

std::string xmlns(const Gpx& g) { return std::string(g.Xmlns); }
std::string xsi(const Gpx& g) { return std::string(g.Xsi); }
std::string schemaLocation(const Gpx& g) { return std::string(g.SchemaLocation); }
std::string creator(const Gpx& g) { return std::string(g.Creator); }
std::string version(const Gpx& g) { return std::string(g.Version); }
// The blank is there even without a namespace, so a plain <gpx/> gives " gpx".
std::string rootName(const Gpx& g) {
    return std::string(g.XMLName.Space) + " " + std::string(g.XMLName.Local);
}
std::string wptLat(const Gpx& g) { return std::string(g.Wpt.at(0).Lat); }
std::string wptLon(const Gpx& g) { return std::string(g.Wpt.at(0).Lon); }
std::string wptName(const Gpx& g) { return std::string(g.Wpt.at(0).Name); }
// The texts run together without a separator in a fixed order, so inputs with one distinct letter
// each show a swapped or missing field: "tcdsy".
std::string wptTexts(const Gpx& g) {
    const Wpt& w = g.Wpt.at(0);
    return std::string(w.Time) + std::string(w.Cmt) + std::string(w.Desc) + std::string(w.Sym) +
           std::string(w.Type);
}
// Joins three fields, so an empty result means that all three are empty.
std::string displayModes(const Gpx& g) {
    const WptExtensions& e = g.Wpt.at(0).Extensions;
    return std::string(e.WaypointExtension.DisplayMode) + std::string(e.WaypointExtensionZ.DisplayMode) +
           std::string(e.CreationTimeExtension.CreationTime);
}
std::string displayColor(const Gpx& g) {
    return std::string(g.Trk.Extensions.TrackExtension.DisplayColor);
}
std::string time(const Gpx& g) { return std::string(g.Metadata.Time); }
// "none" tells a record without bounds from one whose bounds have empty attributes, which would
// give an empty string.
std::string bounds(const Gpx& g) {
    if (!g.Metadata.Bounds) return "none";
    const Bounds& b = *g.Metadata.Bounds;
    return std::string(b.Maxlat) + std::string(b.Maxlon) + std::string(b.Minlat) + std::string(b.Minlon);
}
// The bars show which of the three parts a text landed in: "||ab<c" is character data alone, "h||"
// an href alone.
std::string link(const Gpx& g) {
    const Link& l = g.Metadata.Link;
    return std::string(l.Href) + "|" + std::string(l.Text) + "|" + std::string(l.Chardata);
}
std::string trkName(const Gpx& g) { return std::string(g.Trk.Name); }

TEST(Reader, FillsFieldsByLocalPart) {
    // A prefix with no declaration stands for its own namespace: <g:gpx/> gives "g gpx", and with
    // xmlns:g='v' it gives "v gpx". White space in a link counts as its character data, so the
    // link laid out over several lines keeps the break and four blanks before <text> and the break
    // and two blanks after it. A later link without text empties the character data, while an href
    // from an earlier one stays.
    const FieldCase cases[] = {
        // Root attributes; declarations fill nothing unless their local part names a field.
        {"<gpx xmlns='http://g'/>", xmlns, "http://g"},
        {"<gpx xmlns:xsi='http://x'/>", xsi, ""},
        {"<gpx xsi:schemaLocation='a b'/>", schemaLocation, "a b"},
        {"<gpx xmlns:creator='me'/>", creator, "me"},
        {"<gpx creator='a' version='1.1'/>", version, "1.1"},
        {"<gpx/>", rootName, " gpx"},
        {"<gpx xmlns='u'/>", rootName, "u gpx"},
        {"<g:gpx xmlns:g='v'/>", rootName, "v gpx"},
        {"<g:gpx/>", rootName, "g gpx"},
        {"<gpx xmlns='a&amp;b'/>", rootName, "a&b gpx"},
        // Later attributes win, whatever their prefix.
        {"<gpx><wpt lat='1' lat='2'/></gpx>", wptLat, "2"},
        {"<gpx><wpt lat='1' p:lat='3'/></gpx>", wptLat, "3"},
        {"<gpx><wpt lon='&#45;5'/></gpx>", wptLon, "-5"},
        // Text elements: all direct character data, white space kept.
        {"<gpx><wpt><name>  Camp  </name></wpt></gpx>", wptName, "  Camp  "},
        {"<gpx><wpt><name>ab<x>xy<y>z</y></x>cd</name></wpt></gpx>", wptName, "abcd"},
        {"<gpx><wpt><name>ab<!-- c -->cd<?p?>ef</name></wpt></gpx>", wptName, "abcdef"},
        {"<gpx><wpt><name>a<![CDATA[<b>]]>&amp;c</name></wpt></gpx>", wptName, "a<b>&c"},
        {"<gpx><wpt><name a='1'>A &amp; B</name></wpt></gpx>", wptName, "A & B"},
        {"<gpx><wpt><name>first</name><name>second</name></wpt></gpx>", wptName, "second"},
        {"<gpx><wpt><name>first</name><name/></wpt></gpx>", wptName, ""},
        {"<gpx><wpt><name>first</name><name></name></wpt></gpx>", wptName, ""},
        {"<gpx><wpt><p:name>prefixed</p:name></wpt></gpx>", wptName, "prefixed"},
        {"<gpx><wpt><time>t</time><cmt>c</cmt><desc>d</desc><sym>s</sym><type>y</type></wpt></gpx>",
         wptTexts, "tcdsy"},
        // Fields whose names carry a prefix are never filled.
        {"<gpx><wpt><extensions><gpxx:WaypointExtension><gpxx:DisplayMode>m</gpxx:DisplayMode>"
         "</gpxx:WaypointExtension><ctx:CreationTimeExtension><ctx:CreationTime>t"
         "</ctx:CreationTime></ctx:CreationTimeExtension></extensions></wpt></gpx>",
         displayModes, ""},
        {"<gpx><trk><extensions><gpxx:TrackExtension><gpxx:DisplayColor>Red</gpxx:DisplayColor>"
         "</gpxx:TrackExtension></extensions></trk></gpx>",
         displayColor, ""},
        // Metadata.
        {"<gpx><metadata><time>t1</time><time>t2</time></metadata></gpx>", time, "t2"},
        {"<gpx><metadata><bounds maxlat='1' maxlon='2' minlat='3' minlon='4'/></metadata></gpx>", bounds,
         "1234"},
        {"<gpx><metadata><link href='h'><text>T</text></link></metadata></gpx>", link, "h|T|"},
        {"<gpx><metadata>\n  <link href='h'>\n    <text>T</text>\n  </link>\n</metadata></gpx>", link,
         "h|T|\n    \n  "},
        {"<gpx><metadata><link>a<x>skipped</x>b&lt;<![CDATA[c]]></link></metadata></gpx>", link,
         "||ab<c"},
        // Two metadata: href and text stay from the first, chardata is the last link's.
        {"<gpx><metadata><link href='h'><text>T</text>one</link></metadata>"
         "<metadata><link>two</link></metadata></gpx>",
         link, "h|T|two"},
        {"<gpx><metadata><link>one</link><link href='h'/></metadata></gpx>", link, "h||"},
        // Places the record does not list are skipped.
        {"<gpx><time>t</time><bounds minlat='1'/></gpx>", time, ""},
        {"<gpx><time>t</time><bounds minlat='1'/></gpx>", bounds, "none"},
        {"<gpx><metadata><name>n</name></metadata><name>m</name></gpx>", trkName, ""},
        {"<gpx><metadata><link><link>inner</link></link></metadata></gpx>", link, "||"},
        // The track's name is that of the last trk that has one.
        {"<gpx><trk><name>one</name></trk><trk><name>two</name></trk><trk/></gpx>", trkName, "two"},
    };
    for (const FieldCase& c : cases) {
        Gpx gpx = read(c.input);
        EXPECT_EQ(c.field(gpx), c.expected) << c.input;
    }
}

TEST(Reader, CollectsListsFromEveryPlace) {
    // The points marked x and y stand directly in a trk and in the root, and one wpt stands inside
    // a trk. None of these places belongs to the record, so they must not turn up in the lists.
    const std::string input =
        "<gpx>"
        "<trk><name>A</name><trkseg><trkpt lat='1' lon='2'/><trkpt lat='3' lon='4'/></trkseg></trk>"
        "<trk><name>B</name><trkseg><trkpt lat='5' lon='6'/><trkpt lat='7' lon='8'/></trkseg>"
        "<trkpt lat='x' lon='x'/><wpt lat='x'/></trk>"
        "<trk><trkseg><trkpt lat='9' lon='10'/></trkseg><trkseg><trkpt/></trkseg></trk>"
        "<trkpt lat='y'/>"
        "<wpt lat='a'><name>one</name></wpt><metadata/><wpt/><wpt lon='c'/>"
        "</gpx>";
    Gpx gpx = read(input);
    // Points of all three tracks and their segments form one list in input order, ending with the
    // point that has no attributes.
    EXPECT_EQ(joined(gpx.Trk.Trkseg.Trkpt), "1,2;3,4;5,6;7,8;9,10;,;");
    // The third track has no name and so leaves the second one's in place.
    EXPECT_EQ(gpx.Trk.Name, "B");
    ASSERT_EQ(gpx.Wpt.size(), 3u);
    EXPECT_EQ(gpx.Wpt[0].Lat, "a");
    EXPECT_EQ(gpx.Wpt[0].Name, "one");
    // The empty second waypoint takes nothing over from the first.
    EXPECT_EQ(gpx.Wpt[1].Lat, "");
    EXPECT_EQ(gpx.Wpt[1].Name, "");
    EXPECT_EQ(gpx.Wpt[2].Lon, "c");
}

// Each track point is handed out as it is added, wherever it stands, until
// the hook answers false; the track holds every point either way.
TEST(Reader, HandsEachTrackPointOutUntilTold) {
    // The points are spread over three segments and two tracks, with a waypoint between the
    // tracks, so the hook has to stay in force, or stay switched off, across all of them.
    const std::string input =
        "<gpx><trk><trkseg><trkpt lat='1' lon='2'/><trkpt lat='3' lon='4'><ele>5</ele></trkpt>"
        "</trkseg><trkseg><trkpt lat='&#53;' lon='6'/></trkseg></trk><wpt lat='0' lon='0'/>"
        "<trk><trkseg><trkpt lat='7' lon='8'/><trkpt lon='9'/><trkpt lat='10' lon='11'/>"
        "<trkpt lat='12' lon='13'/></trkseg></trk></gpx>";
    // The hook answers false on the call with this number. With 3, the first two calls answer true
    // and the third false, so three points are handed out. 100 is more than the seven points there
    // are, so the hook never answers false.
    for (std::size_t answered : {1, 3, 5, 100}) {
        SCOPED_TRACE(answered);
        std::vector<std::string> handed;
        const auto hook = [&](const Trkpt& point) {
            // The texts are copied out, so the comparison after the reading does not depend on how
            // long the point's own texts last.
            handed.push_back(std::string(point.Lat) + "," + std::string(point.Lon));
            return handed.size() < answered;
        };
        Gpx gpx;
        MemorySource memory{input, 5};
        // The window of 16 bytes is shorter than the 24 of <trkpt lat='1' lon='2'/>, so the reader
        // must deal with points that do not fit it.
        ASSERT_TRUE(readGpx(sourceOf(memory), gpx, 16, ReplacedTexts::Kept, hook));
        const std::vector<std::string> all = {"1,2", "3,4", "5,6", "7,8", ",9", "10,11", "12,13"};
        EXPECT_EQ(handed,
                  std::vector<std::string>(all.begin(), all.begin() + std::min(answered, all.size())));
        EXPECT_EQ(joined(gpx.Trk.Trkseg.Trkpt), "1,2;3,4;5,6;7,8;,9;10,11;12,13;");
    }
}

// Entries whose density in the input changes: no list may keep room for
// more than a chunk beyond its entries, whatever the first entries suggest.
TEST(Reader, ListsOfChangingDensityHoldAtMostAChunkOfRoom) {
    // One order of the two halves makes a guess from the first entries too low for the rest, the
    // other makes it too high.
    struct Layout {
        const char* name;
        bool sparseFirst;  // padded entries first, or tiny ones first
    };
    for (Layout layout : {Layout{"sparse, then dense", true}, Layout{"dense, then sparse", false}}) {
        SCOPED_TRACE(layout.name);
        std::string input = "<gpx>";
        for (int i = 0; i < 30000; ++i) {
            input += "<wpt lat='" + std::to_string(i) + "'>";
            // Comparing the two truth values swaps the halves: with sparseFirst the first 15000
            // waypoints get the padding, without it the last 15000 do.
            if ((i < 15000) == layout.sparseFirst) input += "<desc>" + std::string(200, 'd') + "</desc>";
            input += "</wpt>";
        }
        input += "<trk><trkseg>";
        for (int i = 0; i < 200000; ++i) {
            input += "<trkpt lat='" + std::to_string(i) + "' lon='" + std::to_string(-i) + "'>";
            // The change comes early here, after 2000 of 200000 points. Without sparseFirst the
            // other 198000 are padded, which adds some 60 MB to the input.
            if ((i < 2000) == layout.sparseFirst) input += "<ele>" + std::string(300, '1') + "</ele>";
            input += "</trkpt>";
        }
        input += "</trkseg></trk></gpx>";
        Gpx gpx = read(input);
        ASSERT_EQ(gpx.Wpt.size(), 30000u);
        ASSERT_EQ(gpx.Trk.Trkseg.Trkpt.size(), 200000u);
        for (int i = 0; i < 30000; ++i) ASSERT_EQ(gpx.Wpt[i].Lat, std::to_string(i)) << i;
        // forEach passes no index, so i keeps count; it moves on only past a point that matched.
        int i = 0;
        gpx.Trk.Trkseg.Trkpt.forEach([&](const Trkpt& point) {
            ASSERT_EQ(point.Lat, std::to_string(i)) << i;
            ASSERT_EQ(point.Lon, std::to_string(-i)) << i;
            ++i;
        });
        // The limit is strict, so one whole unused chunk already fails.
        EXPECT_LT(gpx.Wpt.capacity() - gpx.Wpt.size(), WptList::kChunkEntries);
    }
}

TEST(Reader, LeavesEverythingEmptyWithoutContent) {
    const std::string input = "<gpx></gpx>";
    Gpx gpx = read(input);
    EXPECT_TRUE(gpx.Wpt.empty());
    EXPECT_TRUE(gpx.Trk.Trkseg.Trkpt.empty());
    EXPECT_EQ(gpx.Metadata.Link.Chardata, "");
    EXPECT_EQ(gpx.Creator, "");
}

// The record keeps copies of its texts: the input and the window may go once
// it is read.
TEST(Reader, TheRecordOutlivesItsInput) {
    // Covers texts that stand in the input as they are, texts decoded from a reference (&#50;
    // gives "2") and one joined across a comment (x and y give "xy").
    std::string input =
        "<gpx><wpt lat='1.5' lon='&#50;'><name>Camp</name><desc>a&amp;b</desc>"
        "<cmt>x<!-- -->y</cmt></wpt><trk><trkseg><trkpt lat='3' lon='4'/></trkseg></trk></gpx>";
    Gpx gpx;
    MemorySource memory{input};
    ASSERT_TRUE(readGpx(sourceOf(memory), gpx));
    // A text that still pointed into the input would now read as '#' and fail the comparisons
    // below. The string is overwritten and not freed, so such a text shows up as a plain mismatch.
    std::fill(input.begin(), input.end(), '#');
    ASSERT_EQ(gpx.Wpt.size(), 1u);
    const Wpt& wpt = gpx.Wpt[0];
    EXPECT_EQ(wpt.Lat, "1.5");
    EXPECT_EQ(wpt.Lon, "2");
    EXPECT_EQ(wpt.Name, "Camp");
    EXPECT_EQ(wpt.Desc, "a&b");
    EXPECT_EQ(wpt.Cmt, "xy");
    EXPECT_EQ(gpx.XMLName.Local, "gpx");
    EXPECT_EQ(joined(gpx.Trk.Trkseg.Trkpt), "3,4;");
}

// A failing source ends the reading with it, however much was read before.
TEST(Reader, ASourceFailureEndsTheReading) {
    std::size_t reads = 0;
    auto readThenFail = [&reads](char* into, std::size_t) -> Expected<std::size_t> {
        if (reads++ > 0) return SystemFailure{SystemFailure::Operation::Read, "export.gpx", "gone"};
        // Copies nine bytes without looking at the room offered, so the window passed below must
        // hold at least nine; it has 16.
        std::memcpy(into, "<gpx><wpt", 9);
        return std::size_t{9};
    };
    Gpx gpx;
    Expected<Ok, DocumentFailure> read = readGpx(readThenFail, gpx, 16);
    ASSERT_FALSE(read);
    // The bytes stop in the middle of a tag, yet the result must be the source's own failure and
    // not an unexpected end of input.
    const auto* failed = std::get_if<ReadFailure>(&read.error());
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(describe(failed->system), "read export.gpx: gone");
    EXPECT_EQ(reads, 2u);  // never asked again once failed
}

TEST(Reader, SkipsDeepUnknownContentWithoutRecursion) {
    // A reader that called itself once for each level could run out of stack at this depth. The
    // name that follows shows that the skipping ends at the matching </x> and leaves the waypoint
    // open.
    const int depth = 100000;
    std::string input = "<gpx><wpt>";
    for (int i = 0; i < depth; ++i) input += "<x>";
    for (int i = 0; i < depth; ++i) input += "</x>";
    input += "<name>after</name></wpt></gpx>";
    Gpx gpx = read(input);
    ASSERT_EQ(gpx.Wpt.size(), 1u);
    EXPECT_EQ(gpx.Wpt[0].Name, "after");
}

}  // namespace
}  // namespace q2g
