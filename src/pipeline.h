#pragma once
// The conversion from the input file's bytes to the converted record.

#include <string>
#include <string_view>

#include "error.h"
#include "platform/buffer.h"
#include "platform/file.h"
#include "garmin.h"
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

// The converted record and the input bytes its texts point into.
struct Converted {
    Buffer input;
    Gpx gpx;
};

// Decodes a whole input held in memory into the empty record gpx, whose
// texts then point into input.
Expected<Ok, ParseFailure> decode(std::string_view input, Gpx& gpx);

// Converts a decoded record: the document first, then each waypoint in
// order. Under verbose, prints a progress line after each waypoint.
Expected<Ok, ParseFailure> garminifyAll(Gpx& gpx, bool verbose, Timestamps& clock);

// Both steps.
Expected<Ok, ParseFailure> convert(std::string_view input, Gpx& gpx, bool verbose, Timestamps& clock);

// Reads the open input to its end, then converts it.
Expected<Converted, ParseFailure> Parse(File& input, bool verbose, Timestamps& clock);

}  // namespace q2g
