#pragma once
// The one way through a conversion, for the program and the page alike: the
// input's bytes read into a record, the record converted for Garmin
// software, and written as bytes into an output that is made only once the
// conversion has succeeded.

#include <cstddef>
#include <string>

#include "error.h"
#include "platform/clock.h"
#include "stream.h"
#include "types.h"

namespace q2g {

// What a conversion tells its caller as it goes; any of them may be left
// empty. The record handed out lives only during the call.
struct ConversionObserver {
    void* context = nullptr;
    // The record as read, before anything is converted.
    void (*read)(void* context, const Gpx& gpx) = nullptr;
    // Waypoint number (from 1, in list order) is converted: the -v lines.
    void (*waypointConverted)(void* context, std::size_t number) = nullptr;
    // The record converted, before it is written.
    void (*converted)(void* context, const Gpx& gpx) = nullptr;
    // Records (waypoints and track points) written so far, of all of them.
    void (*wrote)(void* context, std::size_t records, std::size_t total) = nullptr;
};

// Where the output goes. open makes it, or tells why it cannot be made; it
// is called once the record is converted, so that a failed conversion makes
// nothing. A failure of the sink while it is written is the output's own.
struct Output {
    void* context;
    Expected<Sink> (*open)(void* context);
};

// Reads the input from source as it goes, holding only a window of it;
// converts it, reading the time from clock; and writes it into output. A
// failure to read comes first: it ends the reading, whatever the bytes
// before it held.
Expected<Ok, ConversionFailure> Parse(Source source, Output output, ReadClock clock,
                                      const ConversionObserver& observer = {});
// The same with a first window of firstWindow bytes, as the fuzzers ask for
// (see Window).
Expected<Ok, ConversionFailure> Parse(Source source, Output output, ReadClock clock,
                                      const ConversionObserver& observer, std::size_t firstWindow);

// An output appended to target, for output held in memory.
Output stringOutput(std::string& target);

}  // namespace q2g
