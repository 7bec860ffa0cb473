#pragma once
// The conversion from the input file's bytes to the converted record.

#include <string>
#include <string_view>

#include "error.h"
#include "platform/file.h"
#include "garmin.h"
#include "types.h"

namespace q2g {

// Decodes a whole input held in memory into the empty record gpx, which
// keeps copies of its texts.
Expected<Ok, ParseFailure> decode(std::string_view input, Gpx& gpx);

// Converts a decoded record: the document first, then each waypoint in
// order. Under verbose, prints a progress line after each waypoint.
Expected<Ok, ParseFailure> garminifyAll(Gpx& gpx, bool verbose, Timestamps& clock);

// Both steps.
Expected<Ok, ParseFailure> convert(std::string_view input, Gpx& gpx, bool verbose, Timestamps& clock);

// Reads and decodes the open input as it goes, holding only a window of it
// at a time, then converts the record. A failure to read comes first: it
// ends the reading, whatever the bytes before it held.
Expected<Gpx, ParseFailure> Parse(File& input, bool verbose, Timestamps& clock);

}  // namespace q2g
