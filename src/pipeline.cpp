#include "pipeline.h"

#include "platform/console.h"
#include "xml/reader.h"
#include "xml/writer.h"

namespace q2g {

ParseResult convert(std::string_view input, bool verbose, Timestamps& clock) {
    Gpx gpx;
    if (Status read = readGpx(input, gpx); !read) {
        return ParseFailure{ParseFailure::Kind::Decode, std::move(read.error().description)};
    }
    if (Status converted = Garminify(gpx, clock); !converted) {
        return ParseFailure{ParseFailure::Kind::Coordinate, std::move(converted.error().description)};
    }
    std::size_t number = 0;
    for (Wpt& wpt : gpx.Wpt) {
        Garminify(wpt, clock);
        ++number;
        if (verbose) printLine(Stream::Out, {"Garminified waypoint", std::to_string(number)});
    }
    Buffer output;
    output.append(kDeclarationLine);
    writeGpx(gpx, output);
    return output;
}

ParseResult Parse(File& input, bool verbose, Timestamps& clock) {
    Expected<Buffer> bytes = readToEnd(input);
    if (!bytes) return ParseFailure{ParseFailure::Kind::Read, std::move(bytes.error().description)};
    return convert(bytes.value().view(), verbose, clock);
}

}  // namespace q2g
