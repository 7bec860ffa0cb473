#pragma once
// The conversion from the input's bytes to the converted record.

#include <cstddef>

#include "error.h"
#include "garmin.h"
#include "platform/file.h"
#include "types.h"
#include "xml/source.h"
#include "xml/window.h"

namespace q2g {

// The program's input: the open file, read from where it stands.
Source fileSource(File& input);

// Reads and decodes the input from source as it goes, holding only a window
// of it at a time (firstWindow: see Window), into a record that keeps copies
// of its texts. A failure to read comes first: it ends the reading, whatever
// the bytes before it held.
Expected<Gpx, ParseFailure> Parse(Source source, std::size_t firstWindow = Window::kFirstSize);

// Converts a record read: the document first, then each waypoint in order.
// Under verbose, prints a progress line after each waypoint.
Expected<Ok, ParseFailure> garminifyAll(Gpx& gpx, bool verbose, Timestamps& clock);

}  // namespace q2g
