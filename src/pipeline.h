#pragma once
// The conversion from the input file's bytes to the output file's bytes.

#include <string>
#include <string_view>

#include "error.h"
#include "platform/buffer.h"
#include "platform/file.h"
#include "types.h"

namespace q2g {

struct ParseFailure {
    enum class Kind {
        Read,        // the input could not be read
        Decode,      // the input is not a GPX document we accept
        Coordinate,  // a waypoint coordinate is not a number
    };
    Kind kind;
    std::string description;
};

using ParseResult = Expected<Buffer, ParseFailure>;

// Decodes, converts and encodes a whole input held in memory. Under
// verbose, prints a progress line after each waypoint's conversion.
ParseResult convert(std::string_view input, bool verbose, Timestamps& clock);

// Reads the open input to its end, then converts it.
ParseResult Parse(File& input, bool verbose, Timestamps& clock);

}  // namespace q2g
