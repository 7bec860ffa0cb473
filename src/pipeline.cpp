#include "pipeline.h"

#include "messages.h"
#include "platform/console.h"
#include "xml/reader.h"

namespace q2g {

namespace {

Expected<std::size_t> readFromFile(void* file, char* into, std::size_t room) {
    return readSome(*static_cast<File*>(file), into, room);
}

}  // namespace

Source fileSource(File& input) { return {&input, readFromFile}; }

Expected<Gpx, ParseFailure> Parse(Source source, std::size_t firstWindow) {
    Gpx gpx;
    Expected<Ok, XmlFailure> read = readGpx(source, gpx, firstWindow);
    if (read) return gpx;
    // A failure to read ends the reading at once, so it is the only fault there is.
    if (read.error().fault == XmlFault::SourceFailed) {
        return ParseFailure{.kind = ParseFailure::Kind::Read, .read = {std::move(read.error().text)}};
    }
    return ParseFailure{.kind = ParseFailure::Kind::Decode, .xml = std::move(read.error())};
}

Expected<Ok, ParseFailure> garminifyAll(Gpx& gpx, bool verbose, Timestamps& clock) {
    if (Expected<Ok, CoordinateFailure> converted = Garminify(gpx, clock); !converted) {
        return ParseFailure{.kind = ParseFailure::Kind::Coordinate,
                            .coordinate = std::move(converted.error())};
    }
    for (std::size_t i = 0; i < gpx.Wpt.size(); ++i) {
        Wpt wpt = gpx.Wpt[i];
        Garminify(wpt, clock);
        gpx.Wpt.set(i, wpt);
        if (verbose) print(progressMessage(i + 1));
    }
    return Ok{};
}

}  // namespace q2g
