#pragma once
// The one way through a conversion, for the program and the page alike: the
// input's bytes read into a record, the record converted for Garmin
// software, and written as bytes into an output that is made only once the
// conversion has succeeded.

#include <cstddef>
#include <string>

#include "error.h"
#include "function_ref.h"
#include "platform/clock.h"
#include "stream.h"
#include "types.h"

namespace q2g {

// What a conversion tells its caller as it goes; any of them may be left
// empty. The record handed out lives only during the call. Each refers to a
// named callable, which outlives the observer: a temporary does not bind.
struct ConversionObserver {
    // The record as read, before anything is converted.
    FunctionRef<void(const Gpx& gpx)> read{};
    // Waypoint number (from 1, in list order) is converted: the -v lines.
    FunctionRef<void(std::size_t number)> waypointConverted{};
    // Records (waypoints and track points) written so far, of all of them.
    FunctionRef<void(std::size_t records, std::size_t total)> wrote{};
    // The record converted and written: the output has every byte.
    FunctionRef<void(const Gpx& gpx)> written{};
};

// Makes the output, or tells why it cannot be made; called once the record
// is converted, so that a failed conversion makes nothing. A failure of the
// sink while it is written is the output's own.
using OpenOutput = FunctionRef<Expected<Sink>()>;

// Reads the input from source as it goes, holding only a window of it;
// converts it, reading the time from clock; and writes it into the output
// openOutput makes. A failure to read comes first: it ends the reading,
// whatever the bytes before it held.
Expected<Ok, ConversionFailure> Parse(Source source, OpenOutput openOutput, ReadClock clock,
                                      const ConversionObserver& observer = {});
// The same with a first window of firstWindow bytes, as the fuzzers ask for
// (see Window).
Expected<Ok, ConversionFailure> Parse(Source source, OpenOutput openOutput, ReadClock clock,
                                      const ConversionObserver& observer, std::size_t firstWindow);

// An output appended to target, for output held in memory.
OpenOutput stringOutput(std::string& target);

}  // namespace q2g
