/*
 * Runs a conversion as a fixed sequence of steps over one Gpx record. Reading fills the record
 * and, point by point, the track box; the document is converted with that box, then the waypoints,
 * and only then is the sink opened and written. A failure in reading, converting or opening
 * returns at once, so the steps after it never run.
 */
#include "pipeline.h"

#include <utility>
#include <variant>

#include "garmin.h"
#include "xml/reader.h"
#include "xml/writer.h"

namespace q2g {

namespace {

// Tells the observer through hook, if it listens there.
template <class Hook, class... Arguments>
void tell(const Hook& hook, const Arguments&... arguments) {
    if (hook) hook(arguments...);
}

// The track's box is taken as its points are read.
Expected<Ok, ConversionFailure> readRecord(Source source, Gpx& gpx, TrackBox& track,
                                           std::size_t firstWindow) {
    const auto takePoint = [&](const Trkpt& point) { return takeTrackPoint(track, gpx, point); };
    // The waypoint conversion replaces every time, comment, description and
    // symbol without reading them.
    Expected<Ok, DocumentFailure> read =
        readGpx(source, gpx, firstWindow, ReplacedTexts::TestedOnly, takePoint);
    if (read) return Ok{};
    // The error is a variant: whichever alternative it holds is moved into ConversionFailure, so
    // each one must convert to it.
    return std::visit([](auto& failure) { return ConversionFailure(std::move(failure)); }, read.error());
}

// The document first, then each waypoint in order.
Expected<Ok, ConversionFailure> convertRecord(Gpx& gpx, const TrackBox& track, Timestamps& clock,
                                              const ConversionObserver& observer) {
    // Needs the box complete, so it can run only after the whole input has been read.
    if (Expected<Ok, CoordinateFailure> converted = Garminify(gpx, clock, track); !converted) {
        return std::move(converted.error());
    }
    for (std::size_t i = 0; i < gpx.Wpt.size(); ++i) {
        // The list hands out a copy, so what Garminify changes is lost unless set stores it back.
        Wpt wpt = gpx.Wpt[i];
        Garminify(wpt, clock);
        gpx.Wpt.set(i, wpt);
        tell(observer.waypointConverted, i + 1);
    }
    return Ok{};
}

Expected<Sink> openString(std::string& target) { return stringSink(target); }

}  // namespace

// Refers to target itself, which must outlive the returned OpenOutput.
OpenOutput stringOutput(std::string& target) { return OpenOutput::bound<openString>(target); }

Expected<Ok, ConversionFailure> Parse(Source source, OpenOutput openOutput, ReadClock clock,
                                      const ConversionObserver& observer, std::size_t firstWindow) {
    Gpx gpx;
    TrackBox track;
    if (auto read = readRecord(source, gpx, track, firstWindow); !read) return read;
    tell(observer.read, gpx);
    // One instance serves the document and all waypoints.
    Timestamps timestamps(clock);
    if (auto converted = convertRecord(gpx, track, timestamps, observer); !converted) return converted;
    Expected<Sink> sink = openOutput();
    if (!sink) return CreateFailure{std::move(sink.error())};
    writeDocument(gpx, kNamespaces, sink.value(), observer.wrote);
    tell(observer.written, gpx);
    return Ok{};
}

Expected<Ok, ConversionFailure> Parse(Source source, OpenOutput openOutput, ReadClock clock,
                                      const ConversionObserver& observer) {
    return Parse(source, openOutput, clock, observer, Window::kFirstSize);
}

}  // namespace q2g
