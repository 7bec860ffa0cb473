#include "messages.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

namespace q2g {
namespace {

TEST(Messages, LinesStreamsAndStatuses) {
    using Op = SystemFailure::Operation;
    struct Case {
        Message message;
        Stream stream;
        std::string line;
        int status;
    };
    const XmlFailure cutShort{.fault = XmlFault::UnexpectedEnd, .line = 3};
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
        EXPECT_EQ(c.message.stream, c.stream) << c.line;
        EXPECT_EQ(c.message.line, c.line);
        EXPECT_EQ(c.message.status, c.status) << c.line;
    }
}

// The page chooses its hints by these names, so they stay as they are.
TEST(Messages, EachFaultHasItsOwnStableName) {
    EXPECT_EQ(faultName(XmlFault::UnexpectedEnd), "unexpected-end");
    EXPECT_EQ(faultName(XmlFault::InvalidUtf8), "invalid-utf8");
    EXPECT_EQ(faultName(XmlFault::UnsupportedEncoding), "unsupported-encoding");
    EXPECT_EQ(faultName(XmlFault::NotGpx), "not-gpx");
    std::set<std::string_view> names;
    for (int fault = 0; fault < static_cast<int>(XmlFault::Count); ++fault) {
        const std::string_view name = faultName(static_cast<XmlFault>(fault));
        EXPECT_FALSE(name.empty()) << fault;
        EXPECT_TRUE(names.insert(name).second) << name;
    }
}

// The usage text's pieces go to different streams; each ending has its own status.
TEST(Messages, UsageTextForEachEnding) {
    const FlagHelp flags[] = {{"v", "use verbose logging"}, {"q", "quiet"}};
    auto shown = [](const std::vector<Message>& messages) {
        std::string text;
        for (const Message& m : messages) {
            text.append(m.stream == Stream::Out ? "out: " : "err: ").append(m.line).append("\n");
            EXPECT_EQ(m.status, messages.back().status) << m.line;
        }
        return text;
    };
    const std::string usage =
        "err: Usage of prog:\n"
        "out: prog INPUT-FILE [where INPUT-FILE is a GPX file as exported from Quillfen]\n"
        "err:   -v\tuse verbose logging\n"
        "err:   -q\tquiet\n";
    const std::vector<Message> help = helpMessages("prog", flags);
    EXPECT_EQ(shown(help), usage);
    EXPECT_EQ(help.back().status, 0);
    const std::vector<Message> notOneFile = notOneFileMessages("prog", flags);
    EXPECT_EQ(shown(notOneFile), usage);
    EXPECT_EQ(notOneFile.back().status, 1);
    const std::vector<Message> badOption =
        optionErrorMessages({.kind = OptionError::Kind::NotDefined, .flag = "x"}, "prog", flags);
    EXPECT_EQ(shown(badOption), "err: flag provided but not defined: -x\n" + usage);
    EXPECT_EQ(badOption.back().status, 2);
}

}  // namespace
}  // namespace q2g
