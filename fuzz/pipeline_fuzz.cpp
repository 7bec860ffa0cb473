// Fuzzes the whole conversion in memory: bytes, reader, conversions with a
// fixed clock, writer. A success must give a well-formed document that reads
// back to the same waypoints and track points; a failure must be one of the
// documented descriptions, and a bad coordinate must name its waypoint.
// Reading the input through small windows and reads must give what reading
// it through one window of its size gives, and the bounds taken as the track
// is read must be those of a walk over it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "checks.h"
#include "garmin.h"
#include "messages.h"
#include "number.h"
#include "pipeline.h"
#include "stream.h"
#include "windowings.h"
#include "xml/reader.h"
#include "xml/writer.h"

namespace {

using q2g::fuzz::require;

std::chrono::sys_seconds fixedClock() {
    using namespace std::chrono;
    return sys_days{2023y / 11 / 5} + 7h + 3min + 9s;
}

bool isDecodeFailure(std::string_view description) {
    return description == "EOF" || description.starts_with("XML syntax error on line ") ||
           description.starts_with("xml: unsupported version ") ||
           description.starts_with("xml: encoding ") ||
           description.starts_with("expected element type <gpx> but have <");
}

bool isCoordinateFailure(std::string_view description) {
    return description.starts_with("parseNumber: parsing \"") &&
           (description.ends_with("\": invalid syntax") ||
            description.ends_with("\": value out of range"));
}

void requireDocumented(const q2g::ConversionFailure& failure) {
    require(!std::holds_alternative<q2g::ReadFailure>(failure), "an input in memory is read");
    require(!std::holds_alternative<q2g::CreateFailure>(failure), "an output in memory is made");
    const auto* xml = std::get_if<q2g::XmlFailure>(&failure);
    const auto* coordinate = std::get_if<q2g::CoordinateFailure>(&failure);
    require(xml != nullptr ? isDecodeFailure(q2g::describe(*xml))
                           : isCoordinateFailure(q2g::describe(*coordinate)),
            "failure is a documented one");
}

void requireSameContent(const q2g::Gpx& original, const q2g::Gpx& again) {
    require(original.Wpt.size() == again.Wpt.size(), "waypoint count survives");
    for (std::size_t i = 0; i < original.Wpt.size(); ++i) {
        require(original.Wpt[i].Name == again.Wpt[i].Name, "waypoint name survives");
        require(original.Wpt[i].Lat == again.Wpt[i].Lat, "waypoint latitude survives");
        require(original.Wpt[i].Lon == again.Wpt[i].Lon, "waypoint longitude survives");
    }
    std::vector<std::string> points;
    original.Trk.Trkseg.Trkpt.forEach([&](const q2g::Trkpt& point) {
        points.emplace_back(point.Lat);
        points.emplace_back(point.Lon);
    });
    require(points.size() == 2 * again.Trk.Trkseg.Trkpt.size(), "track point count survives");
    std::size_t i = 0;
    again.Trk.Trkseg.Trkpt.forEach([&](const q2g::Trkpt& point) {
        require(points[i] == point.Lat && points[i + 1] == point.Lon, "track point survives");
        i += 2;
    });
    require(original.Trk.Name == again.Trk.Name, "track name survives");
    // Read back, the link's character data also holds the layout around its text child.
    require(std::string(original.Metadata.Link.Chardata) + "\n            \n        " ==
                again.Metadata.Link.Chardata,
            "link character data survives");
    require(original.Xmlns == again.Xmlns, "default namespace survives");
}

// The outcome of a reading: the error's description, or the record as written.
std::string outcome(const q2g::Expected<q2g::Ok, q2g::DocumentFailure>& read, const q2g::Gpx& gpx) {
    if (!read) return "failed: " + q2g::describe(read.error());
    std::string written;
    q2g::writeDocument(gpx, q2g::kNamespaces, q2g::stringSink(written));
    return written;
}

// Reads input through one window of its own size.
q2g::Expected<q2g::Ok, q2g::DocumentFailure> readWhole(std::string_view input, q2g::Gpx& gpx) {
    q2g::MemorySource memory{input};
    return q2g::readGpx(q2g::sourceOf(memory), gpx, input.size());
}

void requireSameThroughAWindow(std::string_view input) {
    q2g::Gpx whole;
    const std::string expected = outcome(readWhole(input, whole), whole);
    const q2g::Windowing windowing = q2g::windowingChosenBy(input);
    const auto differs = q2g::firstDifferentWindowing(
        input, expected, {&windowing, 1}, [](q2g::Source source, std::size_t firstWindow) {
            q2g::Gpx windowed;
            return outcome(q2g::readGpx(source, windowed, firstWindow), windowed);
        });
    require(!differs, "a window gives what the whole input gives");
}

// The waypoint a coordinate failure names holds its text on its axis, and no
// waypoint before it in the bounds' order (every latitude, then every
// longitude) holds a text that is no number.
void requireNamesItsWaypoint(const q2g::CoordinateFailure& failure, const q2g::Gpx& gpx) {
    require(failure.waypoint >= 1 && failure.waypoint <= gpx.Wpt.size(), "the waypoint is listed");
    const bool latitude = failure.axis == q2g::CoordinateFailure::Axis::Latitude;
    const q2g::Wpt named = gpx.Wpt[failure.waypoint - 1];
    require((latitude ? named.Lat : named.Lon) == failure.text, "the text is the waypoint's");
    require(named.Name == failure.name, "the name is the waypoint's");
    for (std::size_t i = 0; i < gpx.Wpt.size(); ++i) {
        const bool earlierInList = i + 1 < failure.waypoint;
        if (!latitude || earlierInList) {
            require(bool(q2g::parseNumber(gpx.Wpt[i].Lat)), "every latitude before it is a number");
        }
        if (!latitude && earlierInList) {
            require(bool(q2g::parseNumber(gpx.Wpt[i].Lon)), "every longitude before it is a number");
        }
    }
}

// The bounds written, taken as the track was read, are those the conversion
// finds by walking the track of the record read again.
void requireBoundsOfAWalk(std::string_view input, const q2g::Gpx& written) {
    q2g::Gpx walked;
    require(bool(readWhole(input, walked)), "input reads again");
    q2g::Timestamps clock(fixedClock);
    require(bool(q2g::Garminify(walked, clock)), "the record read again converts");
    const auto& bounds = walked.Metadata.Bounds;
    const auto& read = written.Metadata.Bounds;
    require(bounds.has_value() == read.has_value() &&
                (!bounds || (bounds->Maxlat == read->Maxlat && bounds->Maxlon == read->Maxlon &&
                             bounds->Minlat == read->Minlat && bounds->Minlon == read->Minlon)),
            "the bounds are those of a walk over the track");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    requireSameThroughAWindow(input);
    q2g::MemorySource memory{input};
    std::string written;
    // One window of the input's size: under the sanitizers, taking a window
    // of the usual 1 MiB for each run made the fuzzer three times slower.
    const q2g::Expected<q2g::Ok, q2g::ConversionFailure> converted =
        q2g::Parse(q2g::sourceOf(memory), q2g::stringOutput(written), fixedClock, {}, input.size());
    if (!converted) {
        requireDocumented(converted.error());
        require(written.empty(), "a failed conversion writes nothing");
        if (const auto* coordinate = std::get_if<q2g::CoordinateFailure>(&converted.error())) {
            q2g::Gpx read;
            require(bool(readWhole(input, read)), "an input with a bad coordinate reads");
            requireNamesItsWaypoint(*coordinate, read);
        }
        return 0;
    }
    std::string_view output = written;
    require(output.starts_with(q2g::kDeclarationLine), "output starts with the declaration line");
    require(output.ends_with("</gpx>"), "output ends with the root's end tag");
    require(q2g::fuzz::isWellFormedUtf8(output), "output is well-formed UTF-8");

    q2g::Gpx original;
    require(bool(readWhole(input, original)), "input reads again");
    q2g::Gpx again;
    require(bool(readWhole(output, again)), "output reads back");
    requireSameContent(original, again);
    requireBoundsOfAWalk(input, again);
    return 0;
}
