#include "pipeline.h"

#include "platform/console.h"
#include "xml/reader.h"

namespace q2g {

namespace {

Expected<std::size_t> readFromFile(void* file, char* into, std::size_t room) {
    return readSome(*static_cast<File*>(file), into, room);
}

// The source as the reader sees it, with its first failure kept, so that a
// failure to read is told apart from bytes that make no document.
struct WatchedSource {
    Source source;
    Status status = Ok{};
};

Expected<std::size_t> readWatched(void* watched, char* into, std::size_t room) {
    auto& from = *static_cast<WatchedSource*>(watched);
    Expected<std::size_t> read = from.source.read(from.source.source, into, room);
    if (!read) from.status = read.error();
    return read;
}

}  // namespace

Source fileSource(File& input) { return {&input, readFromFile}; }

Expected<Gpx, ParseFailure> Parse(Source source, std::size_t firstWindow) {
    WatchedSource watched{source};
    Gpx gpx;
    Status read = readGpx(Source{&watched, readWatched}, gpx, firstWindow);
    if (!watched.status) {
        return ParseFailure{ParseFailure::Kind::Read, std::move(watched.status.error().description)};
    }
    if (!read) return ParseFailure{ParseFailure::Kind::Decode, std::move(read.error().description)};
    return gpx;
}

Expected<Ok, ParseFailure> garminifyAll(Gpx& gpx, bool verbose, Timestamps& clock) {
    if (Status converted = Garminify(gpx, clock); !converted) {
        return ParseFailure{ParseFailure::Kind::Coordinate, std::move(converted.error().description)};
    }
    std::size_t number = 0;
    for (Wpt& wpt : gpx.Wpt) {
        Garminify(wpt, clock);
        ++number;
        if (verbose) printLine(Stream::Out, {"Garminified waypoint", std::to_string(number)});
    }
    return Ok{};
}

}  // namespace q2g
