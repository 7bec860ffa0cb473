#include "pipeline.h"

#include "platform/console.h"
#include "xml/reader.h"

namespace q2g {

Expected<Ok, ParseFailure> decode(std::string_view input, Gpx& gpx) {
    if (Status read = readGpx(input, gpx); !read) {
        return ParseFailure{ParseFailure::Kind::Decode, std::move(read.error().description)};
    }
    return Ok{};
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

Expected<Ok, ParseFailure> convert(std::string_view input, Gpx& gpx, bool verbose, Timestamps& clock) {
    Expected<Ok, ParseFailure> decoded = decode(input, gpx);
    if (!decoded) return decoded;
    return garminifyAll(gpx, verbose, clock);
}

Expected<Converted, ParseFailure> Parse(File& input, bool verbose, Timestamps& clock) {
    Expected<Buffer> bytes = readToEnd(input);
    if (!bytes) return ParseFailure{ParseFailure::Kind::Read, std::move(bytes.error().description)};
    Converted converted{std::move(bytes.value()), Gpx{}};
    Expected<Ok, ParseFailure> done = convert(converted.input.view(), converted.gpx, verbose, clock);
    if (!done) return std::move(done.error());
    return converted;
}

}  // namespace q2g
