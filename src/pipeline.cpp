#include "pipeline.h"

#include "platform/console.h"
#include "xml/reader.h"

namespace q2g {

Expected<Ok, ParseFailure> decode(std::string_view input, Gpx& gpx) {
    if (Expected<Ok, XmlFailure> read = readGpx(input, gpx); !read) {
        return ParseFailure{.kind = ParseFailure::Kind::Decode, .xml = std::move(read.error())};
    }
    return Ok{};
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
    Expected<Ok, XmlFailure> read = readGpx(Source{&source, readFromFile}, gpx);
    if (!source.status) {
        return ParseFailure{.kind = ParseFailure::Kind::Read, .read = std::move(source.status.error())};
    }
    if (!read) return ParseFailure{.kind = ParseFailure::Kind::Decode, .xml = std::move(read.error())};
    Expected<Ok, ParseFailure> done = garminifyAll(gpx, verbose, clock);
    if (!done) return std::move(done.error());
    return gpx;
}

}  // namespace q2g
