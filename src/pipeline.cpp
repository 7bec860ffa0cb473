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

namespace {

// The reader's source: the open input, with the first failure kept.
struct FileSource {
    File& file;
    Status status = Ok{};
};

bool readFromFile(void* source, char* into, std::size_t room, std::size_t& got) {
    auto& from = *static_cast<FileSource*>(source);
    Expected<std::size_t> read = readSome(from.file, into, room);
    if (!read) {
        from.status = std::move(read.error());
        return false;
    }
    got = read.value();
    return true;
}

}  // namespace

Expected<Gpx, ParseFailure> Parse(File& input, bool verbose, Timestamps& clock) {
    FileSource source{input};
    Gpx gpx;
    Status read = readGpx(Source{&source, readFromFile}, gpx);
    if (!source.status) {
        return ParseFailure{ParseFailure::Kind::Read, std::move(source.status.error().description)};
    }
    if (!read) return ParseFailure{ParseFailure::Kind::Decode, std::move(read.error().description)};
    Expected<Ok, ParseFailure> done = garminifyAll(gpx, verbose, clock);
    if (!done) return std::move(done.error());
    return gpx;
}

}  // namespace q2g
