#include "messages.h"

#include <gtest/gtest.h>

namespace q2g {
namespace {

TEST(Messages, LinesStreamsAndStatuses) {
    struct Case {
        Message message;
        Stream stream;
        std::string line;
        int status;
    };
    const Case cases[] = {
        {parseFailureMessage({ParseFailure::Kind::Read, "read a.gpx: Is a directory"}), Stream::Out,
         "Failed to parse input file: read a.gpx: Is a directory", 1},
        {parseFailureMessage({ParseFailure::Kind::Decode, "XML syntax error on line 3: unexpected EOF"}),
         Stream::Out, "could not unmarshal xml: XML syntax error on line 3: unexpected EOF", 1},
        {parseFailureMessage({ParseFailure::Kind::Coordinate, "parseNumber: parsing \"x\": invalid syntax"}),
         Stream::Err, "could not convert string to float: parseNumber: parsing \"x\": invalid syntax", 2},
        {outOfMemoryMessage("big.gpx"), Stream::Out, "Failed to parse input file: big.gpx: out of memory", 1},
        {wroteFileMessage("n.gpx"), Stream::Out, "Wrote file n.gpx", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.message.stream, c.stream) << c.line;
        EXPECT_EQ(c.message.line, c.line);
        EXPECT_EQ(c.message.status, c.status) << c.line;
    }
}

}  // namespace
}  // namespace q2g
