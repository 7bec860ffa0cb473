#include "pipeline.h"

#include "messages.h"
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
    Expected<Ok, XmlFailure> read = readGpx(Source{&watched, readWatched}, gpx, firstWindow);
    if (!watched.status) {
        return ParseFailure{.kind = ParseFailure::Kind::Read, .read = std::move(watched.status.error())};
    }
    if (!read) return ParseFailure{.kind = ParseFailure::Kind::Decode, .xml = std::move(read.error())};
    return gpx;
}

Expected<Ok, ParseFailure> garminifyAll(Gpx& gpx, bool verbose, Timestamps& clock) {
    if (Expected<Ok, CoordinateFailure> converted = Garminify(gpx, clock); !converted) {
        return ParseFailure{.kind = ParseFailure::Kind::Coordinate,
                            .coordinate = std::move(converted.error())};
    }
    std::size_t number = 0;
    for (Wpt& wpt : gpx.Wpt) {
        Garminify(wpt, clock);
        ++number;
        if (verbose) print(progressMessage(number));
    }
    return Ok{};
}

}  // namespace q2g
