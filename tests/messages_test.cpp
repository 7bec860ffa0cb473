/*
 * Pins the exact wording, output stream, exit status and short names that the message functions
 * give, so that a change to any of them shows up as a failed test. The first test builds single
 * messages from sample failures, the second compares the list of names with the functions that
 * name a value, and the third joins the several messages of a usage text into one string. Expected
 * texts are written out in full and not put together from the code under test.
 */
#include "messages.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

namespace q2g {
namespace {

// conversionFailureMessage is called with four kinds of failure, and each must get its own
// wording. A create failure passed through it must read the same as one given to
// createFailureMessage. In these rows the coordinate failure alone goes to Stream::Err and has
// status 2; the other failures have status 1, and progress has 0.
TEST(Messages, LinesStreamsAndStatuses) {
    using Op = SystemFailure::Operation;
    struct Case {
        Message message;
        Stream stream;
        std::string line;
        int status;
    };
    const XmlFailure cutShort{.fault = XmlFault::UnexpectedEnd, .line = 3};
    // The waypoint number does not show up in the expected line; the text "x" does, in quotes.
    const CoordinateFailure notANumber{.waypoint = 1, .text = "x", .fault = NumberFault::InvalidSyntax};
    const Case cases[] = {
        {openFailureMessage({Op::Open, "a.gpx", "No such file or directory"}), Stream::Out,
         "could not open file: open a.gpx: No such file or directory", 1},
        {conversionFailureMessage(ReadFailure{{Op::Read, "a.gpx", "Is a directory"}}), Stream::Out,
         "Failed to parse input file: read a.gpx: Is a directory", 1},
        {conversionFailureMessage(cutShort), Stream::Out,
         "could not unmarshal xml: XML syntax error on line 3: unexpected EOF", 1},
        {conversionFailureMessage(notANumber), Stream::Err,
         "could not convert string to float: parseNumber: parsing \"x\": invalid syntax", 2},
        {outOfMemoryMessage("big.gpx"), Stream::Out,
         "Failed to parse input file: big.gpx: out of memory", 1},
        {progressMessage(12), Stream::Out, "Garminified waypoint 12", 0},
        {createFailureMessage({Op::Open, "n.gpx", "Permission denied"}), Stream::Out,
         "Could not create output file open n.gpx: Permission denied", 1},
        {conversionFailureMessage(CreateFailure{{Op::Open, "n.gpx", "Permission denied"}}), Stream::Out,
         "Could not create output file open n.gpx: Permission denied", 1},
        {writeFailureMessage({Op::Write, "n.gpx", "No space left on device"}), Stream::Out,
         "Could not write output file write n.gpx: No space left on device", 1},
        {wroteFileMessage("n.gpx"), Stream::Out, "Wrote file n.gpx", 0},
    };
    for (const Case& c : cases) {
        // The line is added to the output to tell which row failed. The comparison of the lines
        // themselves needs no such help, as it prints both.
        EXPECT_EQ(c.message.stream, c.stream) << c.line;
        EXPECT_EQ(c.message.line, c.line);
        EXPECT_EQ(c.message.status, c.status) << c.line;
    }
}

// The page reads these names (web/test/names.test.mjs checks the page
// against the same list), so they stay as they are.
TEST(Messages, TheNamesThePageReads) {
    // Compared as a whole, so order counts as well as content: a new, dropped or moved name fails
    // the test. Within a kind, the order must also follow the enumeration's values, because the
    // checks further down walk them from zero.
    const std::vector<std::pair<std::string_view, std::string_view>> expected = {
        {"failure", "read"},
        {"failure", "xml"},
        {"failure", "coordinate"},
        {"failure", "create"},
        {"failure", "memory"},
        {"xml-fault", "end-of-input"},
        {"xml-fault", "unexpected-end"},
        {"xml-fault", "unexpected-end-in-cdata"},
        {"xml-fault", "expected-element-name"},
        {"xml-fault", "expected-end-element-name"},
        {"xml-fault", "expected-attribute-name"},
        {"xml-fault", "expected-empty-tag-end"},
        {"xml-fault", "attribute-without-equals"},
        {"xml-fault", "unquoted-attribute-value"},
        {"xml-fault", "invalid-end-tag-end"},
        {"xml-fault", "unexpected-end-element"},
        {"xml-fault", "element-closed-by-another"},
        {"xml-fault", "element-closed-in-another-space"},
        {"xml-fault", "expected-target-name"},
        {"xml-fault", "unsupported-version"},
        {"xml-fault", "unsupported-encoding"},
        {"xml-fault", "invalid-comment-start"},
        {"xml-fault", "invalid-cdata-start"},
        {"xml-fault", "double-hyphen-in-comment"},
        {"xml-fault", "less-than-in-quoted-string"},
        {"xml-fault", "cdata-end-in-text"},
        {"xml-fault", "invalid-character-entity"},
        {"xml-fault", "invalid-utf8"},
        {"xml-fault", "illegal-character"},
        {"xml-fault", "invalid-name"},
        {"xml-fault", "not-gpx"},
        {"number-fault", "invalid-syntax"},
        {"number-fault", "out-of-range"},
        {"axis", "lat"},
        {"axis", "lon"},
        {"stream", "stdout"},
        {"stream", "stderr"},
    };
    std::vector<std::pair<std::string_view, std::string_view>> listed;
    for (const PageName& name : pageNames()) listed.emplace_back(name.kind, name.name);
    EXPECT_EQ(listed, expected);

    // The functions the page's entry calls give the listed names.
    using Op = SystemFailure::Operation;
    // The failure kinds are separate types and not values of one enumeration, so they are checked
    // one by one here. Running out of memory has no failure record, hence a function without
    // arguments.
    EXPECT_EQ(failureName(ReadFailure{{Op::Read, "a.gpx", "gone"}}), "read");
    EXPECT_EQ(failureName(XmlFailure{.fault = XmlFault::NotGpx}), "xml");
    EXPECT_EQ(failureName(CoordinateFailure{}), "coordinate");
    EXPECT_EQ(failureName(CreateFailure{{Op::Open, "n.gpx", "denied"}}), "create");
    EXPECT_EQ(outOfMemoryName(), "memory");
    // Each value of an enumeration, from the first to its Count, named as
    // the list names that kind, in order.
    const auto listedAs = [&](std::string_view kind) {
        // Keeps the order of the expected list, which the comparisons with namesOf depend on.
        std::vector<std::string_view> names;
        for (const auto& [listedKind, name] : expected) {
            if (listedKind == kind) names.push_back(name);
        }
        return names;
    };
    // Enum is deduced from the type of the function passed in. The loop needs values that run from
    // 0 without gaps and a Count that comes right after the last: for the axis, lat is 0, lon is 1
    // and Count is 2. A value added before Count is therefore checked without a change here, and
    // fails until the expected list names it.
    const auto namesOf = []<class Enum>(std::string_view (*nameOf)(Enum)) {
        std::vector<std::string_view> names;
        for (int value = 0; value < static_cast<int>(Enum::Count); ++value) {
            names.push_back(nameOf(static_cast<Enum>(value)));
        }
        return names;
    };
    // faultName is overloaded for both fault enumerations, so the cast has to pick one before Enum
    // can be deduced. axisName and streamName are passed without a cast.
    EXPECT_EQ(namesOf(static_cast<std::string_view (*)(XmlFault)>(faultName)), listedAs("xml-fault"));
    EXPECT_EQ(namesOf(static_cast<std::string_view (*)(NumberFault)>(faultName)),
              listedAs("number-fault"));
    EXPECT_EQ(namesOf(axisName), listedAs("axis"));
    EXPECT_EQ(namesOf(streamName), listedAs("stream"));
}

// The usage text's pieces go to different streams; each ending has its own status.
TEST(Messages, UsageTextForEachEnding) {
    const FlagHelp flags[] = {{"v", "use verbose logging"}, {"q", "quiet"}};
    // Puts the stream in front of each line, so that one string comparison checks wording, order
    // and stream together. It also checks that every message has the status of the last one, which
    // is why the tests below look at back() alone.
    auto shown = [](const std::vector<Message>& messages) {
        std::string text;
        for (const Message& m : messages) {
            text.append(m.stream == Stream::Out ? "out: " : "err: ").append(m.line).append("\n");
            EXPECT_EQ(m.status, messages.back().status) << m.line;
        }
        return text;
    };
    // The lines alternate between the streams: the heading and the flags go to err, the line on
    // how to call the program goes to out. A flag's line is two spaces, a dash, its name, a tab
    // and its help text, in the order of the flags given.
    const std::string usage =
        "err: Usage of prog:\n"
        "out: prog INPUT-FILE [where INPUT-FILE is a GPX file as exported from Quillfen]\n"
        "err:   -v\tuse verbose logging\n"
        "err:   -q\tquiet\n";
    // The text is the same whether help was asked for or the number of files was wrong; only the
    // status differs, 0 against 1.
    const std::vector<Message> help = helpMessages("prog", flags);
    EXPECT_EQ(shown(help), usage);
    EXPECT_EQ(help.back().status, 0);
    const std::vector<Message> notOneFile = notOneFileMessages("prog", flags);
    EXPECT_EQ(shown(notOneFile), usage);
    EXPECT_EQ(notOneFile.back().status, 1);
    // The flag x is not among those defined above. Its error line comes before the full usage
    // text, and the whole sequence has status 2.
    const std::vector<Message> badOption =
        optionErrorMessages({.kind = OptionError::Kind::NotDefined, .flag = "x"}, "prog", flags);
    EXPECT_EQ(shown(badOption), "err: flag provided but not defined: -x\n" + usage);
    EXPECT_EQ(badOption.back().status, 2);
}

}  // namespace
}  // namespace q2g
