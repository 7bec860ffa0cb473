#include "pipeline.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <variant>
#include <vector>

#include "messages.h"

namespace q2g {
namespace {

std::chrono::sys_seconds fixedClock() {
    using namespace std::chrono;
    return sys_days{2023y / 11 / 5} + 7h + 3min + 9s;
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << "cannot open " << path;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

const std::filesystem::path kSourceRoot = std::filesystem::path(__FILE__).parent_path().parent_path();

// What a conversion told its observer and its output, in the order it did.
struct Recording {
    std::vector<std::string> events;
    std::string written;
    bool outputFails = false;  // the output cannot be made
};

// Converts input, recording every call of the observer and the output.
Expected<Ok, ConversionFailure> convertRecorded(std::string_view input, Recording& recording) {
    const auto read = [&](const Gpx& gpx) {
        recording.events.push_back("read " + std::to_string(gpx.Wpt.size()) + " waypoints");
    };
    const auto waypointConverted = [&](std::size_t number) {
        recording.events.push_back("waypoint " + std::to_string(number));
    };
    const auto wrote = [&](std::size_t records, std::size_t total) {
        recording.events.push_back("wrote " + std::to_string(records) + " of " + std::to_string(total));
    };
    const auto written = [&](const Gpx& gpx) {
        // The record handed out is converted (its waypoints carry their
        // symbols), and the output has its last bytes.
        recording.events.push_back("written, first symbol " +
                                   std::string(gpx.Wpt.empty() ? "none" : gpx.Wpt[0].Sym) + ", " +
                                   (recording.written.ends_with("</gpx>") ? "whole" : "in part"));
    };
    const auto put = [&](std::string_view bytes) {
        recording.written.append(bytes);
        return true;
    };
    const auto open = [&]() -> Expected<Sink> {
        recording.events.push_back("open");
        if (recording.outputFails) {
            return SystemFailure{SystemFailure::Operation::Open, "out.gpx", "Permission denied"};
        }
        return Sink(put);
    };
    MemorySource memory{input, 7};  // reads shorter than asked for
    const ConversionObserver observer{
        .read = read, .waypointConverted = waypointConverted, .wrote = wrote, .written = written};
    return Parse(sourceOf(memory), open, fixedClock, observer);
}

TEST(Pipeline, TellsEachStepInOrderAndOpensTheOutputOnlyOnceConverted) {
    const std::string input =
        "<gpx><wpt lat=\"1\" lon=\"2\"><name>a</name><type>tower</type></wpt>"
        "<wpt lat=\"3\" lon=\"4\"><name>b</name></wpt>"
        "<trk><trkseg><trkpt lat=\"5\" lon=\"6\"/></trkseg></trk></gpx>";
    Recording recording;
    ASSERT_TRUE(convertRecorded(input, recording));
    const std::vector<std::string> expected = {
        "read 2 waypoints", "waypoint 1",
        "waypoint 2",       "open",
        "wrote 3 of 3",     "written, first symbol Tree Stand, whole"};
    EXPECT_EQ(recording.events, expected);
    EXPECT_TRUE(recording.written.starts_with("<?xml version=\"1.0\"?>\n<gpx xmlns="));
    EXPECT_TRUE(recording.written.ends_with("</gpx>"));
}

// The program's example export gives the output the program writes (its
// times, which the end-to-end test leaves open, those of the fixed clock).
TEST(Pipeline, ConvertsTheExampleExport) {
    Recording recording;
    ASSERT_TRUE(convertRecorded(fileText(kSourceRoot / "examples" / "quillfen-export.gpx"), recording));
    std::string expected = fileText(kSourceRoot / "tests" / "golden" / "quillfen-export.out.gpx");
    for (std::size_t at; (at = expected.find("TIMESTAMP")) != std::string::npos;) {
        expected.replace(at, 9, "2023-11-05T07:03:09Z");
    }
    EXPECT_EQ(recording.written, expected);
}

// The bounds a conversion writes, whatever the order of the input's
// elements: the waypoints' when there are any, wherever they stand, else the
// usable track points' of every track and segment, else none.
TEST(Pipeline, BoundsHoldForEveryOrderOfElements) {
    const std::string_view track =
        "<trk><trkseg><trkpt lat='47.10000' lon='8.500000'/>"
        "<trkpt lat='47.3000001' lon='x'/><trkpt lat='nan' lon='8.25'/>"
        "</trkseg><trkseg><trkpt lat='-0.5' lon='9.5e0'/></trkseg></trk>";
    const std::string_view waypoint = "<wpt lat='1.5' lon='2.5'/>";
    const std::string trackBounds =
        "<bounds maxlat=\"47.300000\" maxlon=\"9.500000\" minlat=\"-0.500000\" minlon=\"8.250000\">";
    const std::string waypointBounds =
        "<bounds maxlat=\"1.500000\" maxlon=\"2.500000\" minlat=\"1.500000\" minlon=\"2.500000\">";
    struct Case {
        std::string input;
        std::string bounds;  // empty: none
    };
    const Case cases[] = {
        {"<gpx>" + std::string(track) + "</gpx>", trackBounds},
        {"<gpx>" + std::string(waypoint) + std::string(track) + "</gpx>", waypointBounds},
        {"<gpx>" + std::string(track) + std::string(waypoint) + "</gpx>", waypointBounds},
        {"<gpx>" + std::string(track) + std::string(waypoint) + std::string(track) + "</gpx>",
         waypointBounds},
        {"<gpx><trk><trkseg><trkpt lat='47.2' lon='8.4'/></trkseg></trk>" + std::string(track) +
             "<trk/></gpx>",
         trackBounds},
        {"<gpx><trk><trkseg><trkpt lat='north' lon='8'/><trkpt lat='nan' lon='9'/></trkseg></trk></gpx>",
         ""},
        {"<gpx><trk><trkseg/></trk></gpx>", ""},
        {"<gpx><metadata><bounds maxlat='1' maxlon='2' minlat='3' minlon='4'/></metadata></gpx>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        Recording recording;
        ASSERT_TRUE(convertRecorded(c.input, recording));
        const std::size_t at = recording.written.find("<bounds");
        if (c.bounds.empty()) {
            EXPECT_EQ(at, std::string::npos);
        } else {
            EXPECT_EQ(recording.written.substr(at, c.bounds.size()), c.bounds);
        }
    }
}

// A conversion that fails makes no output: the output is not even opened,
// and the observer hears of no step after the failure.
TEST(Pipeline, AFailedConversionOpensNoOutput) {
    struct Case {
        std::string input;
        std::vector<std::string> events;
        std::string kind;  // the failure's, as the page is told it
        std::string line;
    };
    const Case cases[] = {
        {"<gpx><wpt lat=\"1\"",
         {},
         "xml",
         "could not unmarshal xml: XML syntax error on line 1: unexpected EOF"},
        {"<kml/>", {}, "xml", "could not unmarshal xml: expected element type <gpx> but have <kml>"},
        {"<gpx><wpt lat=\"x\" lon=\"2\"/></gpx>",
         {"read 1 waypoints"},
         "coordinate",
         "could not convert string to float: parseNumber: parsing \"x\": invalid syntax"},
    };
    for (const Case& c : cases) {
        Recording recording;
        Expected<Ok, ConversionFailure> converted = convertRecorded(c.input, recording);
        ASSERT_FALSE(converted) << c.input;
        EXPECT_EQ(recording.events, c.events) << c.input;
        EXPECT_EQ(failureName(converted.error()), c.kind) << c.input;
        EXPECT_EQ(conversionFailureMessage(converted.error()).line, c.line);
        EXPECT_EQ(recording.written, "");
    }
}

// A failure to read is the only failure there is: it ends the reading at
// once, whatever the bytes before it held, and comes in one shape.
TEST(Pipeline, AFailedReadIsAReadFailure) {
    int reads = 0;
    const auto readThenFail = [&reads](char* into, std::size_t room) -> Expected<std::size_t> {
        if (reads++ > 0)
            return SystemFailure{SystemFailure::Operation::Read, "in.gpx", "Input/output error"};
        const std::string_view start = "<gpx><wpt lat=\"1\" lon=";  // cut inside a tag
        const std::size_t got = std::min(room, start.size());
        std::copy_n(start.data(), got, into);
        return got;
    };
    bool opened = false;
    const auto open = [&opened]() -> Expected<Sink> {
        opened = true;
        return SystemFailure{};
    };
    Expected<Ok, ConversionFailure> converted = Parse(readThenFail, open, fixedClock);
    ASSERT_FALSE(converted);
    ASSERT_TRUE(std::holds_alternative<ReadFailure>(converted.error()));
    EXPECT_EQ(failureName(converted.error()), "read");
    EXPECT_EQ(conversionFailureMessage(converted.error()).line,
              "Failed to parse input file: read in.gpx: Input/output error");
    EXPECT_FALSE(opened);
}

TEST(Pipeline, AnOutputThatCannotBeMadeIsACreateFailure) {
    Recording recording;
    recording.outputFails = true;
    Expected<Ok, ConversionFailure> converted =
        convertRecorded("<gpx><wpt lat=\"1\" lon=\"2\"/></gpx>", recording);
    ASSERT_FALSE(converted);
    const auto* create = std::get_if<CreateFailure>(&converted.error());
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(describe(create->system), "open out.gpx: Permission denied");
    // Nothing is written, so the observer hears of no writing.
    const std::vector<std::string> expected = {"read 1 waypoints", "waypoint 1", "open"};
    EXPECT_EQ(recording.events, expected);
    EXPECT_EQ(recording.written, "");
}

}  // namespace
}  // namespace q2g
