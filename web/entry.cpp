// The core as the web page calls it: one conversion per file through the
// program's own entry, and its outcome as one record of plain values. Every
// name, line and number in the record comes from the same code as the
// program's; the page only shows it, each text of the file cut to what a
// page can show (shown_text.h). The file is read and the output handed
// over in pieces through the worker's JavaScript, so neither is ever held
// whole in this module's memory.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "bounds.h"
#include "messages.h"
#include "naming.h"
#include "number.h"
#include "pipeline.h"
#include "platform/clock.h"
#include "shown_text.h"
#include "stream.h"
#include "types.h"

namespace q2g {

namespace {

using emscripten::val;

// Track points drawn: enough for the track's shape, few enough for the page.
constexpr std::size_t kPlotPoints = 4000;

// A view of bytes in this module's memory, valid until the module next
// allocates: JavaScript copies from it, or into it, at once.
val bytesView(const char* bytes, std::size_t size) {
    return val(emscripten::typed_memory_view(size, reinterpret_cast<const unsigned char*>(bytes)));
}

// The worker's reader's answer for the chosen file fileName: the count of
// bytes read, or -1 and the browser's reason in failure.
Expected<std::size_t> bytesRead(const std::string& fileName, const val& reader, double got) {
    if (got < 0) {
        return SystemFailure{SystemFailure::Operation::Read, fileName,
                             reader["failure"].as<std::string>()};
    }
    return static_cast<std::size_t>(got);
}

// Reads the chosen file fileName through the worker's reader: read(into)
// fills the view from the file's next bytes and gives their count, or -1
// and the browser's reason in failure.
Expected<std::size_t> readChosenFile(const std::string& fileName, const val& reader, char* into,
                                     std::size_t room) {
    return bytesRead(fileName, reader, reader.call<double>("read", bytesView(into, room)));
}

}  // namespace

// The same read through an import of its own (core-library.js), which the
// browser may let suspend the module until read's answer, a promise of the
// count, settles (core-waiting.js).
extern "C" double q2g_wait_for_bytes(emscripten::EM_VAL reader, char* into, std::size_t room);

namespace {

Expected<std::size_t> waitForChosenFile(const std::string& fileName, const val& reader, char* into,
                                        std::size_t room) {
    return bytesRead(fileName, reader, q2g_wait_for_bytes(reader.as_handle(), into, room));
}

using ReadChosen = Expected<std::size_t> (*)(const std::string& fileName, const val& reader, char* into,
                                             std::size_t room);

// The writer's sink: each piece goes to the worker's output, which keeps a
// copy of its own, so that the output never stays in this module's memory.
bool putIntoOutput(val& output, std::string_view bytes) {
    output.call<void>("put", bytesView(bytes.data(), bytes.size()));
    return true;
}

val text(std::string_view bytes) { return val(std::string(bytes)); }

// A name the output may take, and the names to try after it; the worker
// asks for them one at a time, as long as its answers say a name is taken.
struct NameStep {
    std::string name;
    OutputNames rest;
};

NameStep nextName(OutputNames names) {
    std::string name = nextOutputName(names);
    return {std::move(name), std::move(names)};
}

// The names of the output of fileName converted now.
OutputNames outputNames(const std::string& fileName) { return outputNamesFor(localNow(), fileName); }

val messageLines(const Message& message) {
    val line = val::object();
    line.set("stream", text(streamName(message.stream)));
    line.set("line", message.line);
    val lines = val::array();
    lines.call<void>("push", line);
    return lines;
}

// The record of an outcome: the output's name and lines come with the name,
// which the worker chooses.
val outcome(val messages, int status, val failure) {
    val record = val::object();
    record.set("name", val::null());
    record.set("output", val::null());
    record.set("messages", messages);
    record.set("status", status);
    record.set("failure", failure);
    // What the failure is about, for the page's hints: set below for a
    // document the core cannot read and for a bad coordinate.
    record.set("fault", val::null());
    record.set("line", val::null());
    record.set("encoding", val::null());
    record.set("waypoint", val::null());
    return record;
}

// A document fault's kind; its line when the scanner found it, and the
// encoding an XML declaration names.
void setFault(val& record, const XmlFailure& failure) {
    record.set("fault", text(faultName(failure.fault)));
    if (failure.line != 0) record.set("line", failure.line);
    if (failure.fault == XmlFault::UnsupportedEncoding) record.set("encoding", failure.text);
}

// A bad coordinate: which waypoint (from 1, in list order), its name, the
// axis and the text.
void setWaypoint(val& record, const CoordinateFailure& failure) {
    val waypoint = val::object();
    waypoint.set("number", failure.waypoint);
    waypoint.set("name", failure.name);
    waypoint.set("axis", text(axisName(failure.axis)));
    waypoint.set("text", failure.text);
    record.set("fault", text(faultName(failure.fault)));
    record.set("waypoint", waypoint);
}

// Cuts every text of the file a failure quotes to what the page shows
// (shownText): the line, its hint and the waypoint named.
void boundTexts(ConversionFailure& failure) {
    const auto bound = [](std::string& text) { text = shownText(text); };
    std::visit(
        Overloaded{[&](XmlFailure& xml) {
                       for (std::string* text : {&xml.text, &xml.element.prefix, &xml.element.local,
                                                 &xml.endTag.prefix, &xml.endTag.local})
                           bound(*text);
                   },
                   [&](CoordinateFailure& coordinate) {
                       bound(coordinate.name);
                       bound(coordinate.text);
                   },
                   [](auto&) {}},
        failure);
}

val failed(ConversionFailure& failure) {
    boundTexts(failure);
    const Message message = conversionFailureMessage(failure);
    val record = outcome(messageLines(message), message.status, text(failureName(failure)));
    if (const auto* xml = std::get_if<XmlFailure>(&failure)) setFault(record, *xml);
    if (const auto* coordinate = std::get_if<CoordinateFailure>(&failure))
        setWaypoint(record, *coordinate);
    return record;
}

// The value of a coordinate text by the number layer; NaN when it is none.
double coordinate(std::string_view text) {
    Expected<double, NumberFault> value = parseNumber(text);
    return value ? value.value() : std::nan("");
}

// How far the track's points reach, every point of two finite numbers
// counted.
struct Reach {
    double minLat = INFINITY, maxLat = -INFINITY, minLon = INFINITY, maxLon = -INFINITY;

    void include(double lat, double lon) {
        minLat = std::min(minLat, lat);
        maxLat = std::max(maxLat, lat);
        minLon = std::min(minLon, lon);
        maxLon = std::max(maxLon, lon);
    }
};

// The track as the summary shows it, from one walk over its points: the
// latitude and longitude pairs, one after the other, of every step-th point
// and the last, and how far every point reaches. A point that is not two
// finite numbers is left out of both.
struct TrackShape {
    std::vector<double> plot;
    Reach reach;
};

TrackShape trackShape(const TrkptList& points) {
    TrackShape shape;
    const std::size_t step = std::max<std::size_t>(1, (points.size() + kPlotPoints - 1) / kPlotPoints);
    // The usable coordinates of the points taken so far: a point whose two
    // lie within them, told by their bytes, cannot widen the reach and is
    // left unparsed, as most of a track's are.
    UsableRange latitudes;
    UsableRange longitudes;
    std::size_t i = 0;
    std::size_t nextPlotted = 0;
    points.forEach([&](const Trkpt& point) {
        const bool plotted = i == nextPlotted || i + 1 == points.size();
        if (i == nextPlotted) nextPlotted += step;
        ++i;
        if (!plotted && range_bytes::within(latitudes, point.Lat) &&
            range_bytes::within(longitudes, point.Lon)) {
            return;
        }
        const double lat = coordinate(point.Lat);
        const double lon = coordinate(point.Lon);
        if (!std::isfinite(lat) || !std::isfinite(lon)) return;
        shape.reach.include(lat, lon);
        includeParsed(latitudes, point.Lat);
        includeParsed(longitudes, point.Lon);
        if (!plotted) return;
        shape.plot.push_back(lat);
        shape.plot.push_back(lon);
    });
    return shape;
}

// The plot's pairs, in a copy the page owns, apart from this module's memory.
val trackPlot(const TrackShape& shape) {
    return val(emscripten::typed_memory_view(shape.plot.size(), shape.plot.data())).call<val>("slice");
}

// How far the track's points reach, or null for a track without a point of
// two finite numbers: the summary says where it reaches beyond the bounds,
// which come from the waypoints.
val trackReach(const TrackShape& shape) {
    const Reach& reach = shape.reach;
    if (reach.minLat > reach.maxLat) return val::null();
    val record = val::object();
    record.set("minlat", reach.minLat);
    record.set("maxlat", reach.maxLat);
    record.set("minlon", reach.minLon);
    record.set("maxlon", reach.maxLon);
    return record;
}

// Each of the first waypoints as the table and the picture show it: its
// name and its Quillfen type as read, both as shown, its Garmin symbol and
// its position.
val waypointRows(const Gpx& gpx, const std::vector<std::string>& typesAsRead) {
    val rows = val::array();
    // Only the texts shown, each found by its row of the waypoint's table.
    const WptList& waypoints = gpx.Wpt;
    for (std::size_t i = 0; i < typesAsRead.size(); ++i) {
        val row = val::object();
        row.set("name", shownText(waypoints.text<&Wpt::Name>(i)));
        row.set("type", typesAsRead[i]);
        row.set("symbol", text(waypoints.text<&Wpt::Sym>(i)));
        const double lat = coordinate(waypoints.text<&Wpt::Lat>(i));
        const double lon = coordinate(waypoints.text<&Wpt::Lon>(i));
        const bool plotted = std::isfinite(lat) && std::isfinite(lon);
        row.set("lat", plotted ? val(lat) : val::null());
        row.set("lon", plotted ? val(lon) : val::null());
        rows.call<void>("push", row);
    }
    return rows;
}

val summary(const Gpx& gpx, const std::vector<std::string>& typesAsRead) {
    // The bounds the output carries, or null when it has none.
    val bounds = val::null();
    if (gpx.Metadata.Bounds) {
        bounds = val::object();
        bounds.set("minlat", text(gpx.Metadata.Bounds->Minlat));
        bounds.set("minlon", text(gpx.Metadata.Bounds->Minlon));
        bounds.set("maxlat", text(gpx.Metadata.Bounds->Maxlat));
        bounds.set("maxlon", text(gpx.Metadata.Bounds->Maxlon));
    }

    val result = val::object();
    result.set("waypoints", waypointRows(gpx, typesAsRead));
    result.set("waypointCount", gpx.Wpt.size());
    result.set("trackName", shownText(gpx.Trk.Name));
    result.set("trackPoints", gpx.Trk.Trkseg.Trkpt.size());
    result.set("bounds", bounds);
    const TrackShape shape = trackShape(gpx.Trk.Trkseg.Trkpt);
    result.set("track", trackPlot(shape));
    result.set("trackReach", trackReach(shape));
    return result;
}

// What the page shows of a conversion, gathered as the core tells it.
struct Watch {
    std::size_t rows;  // the waypoints the summary lists, at most
    val output;        // the worker's output: its pieces, and how far the writing is
    std::vector<std::string> typesAsRead{};  // as shown: the conversion replaces each type
    val summary = val::null();
};

val convertChosenFile(const std::string& fileName, const val& reader, val& output, std::size_t rows,
                      ReadChosen read) {
    Watch watch{rows, output};
    const auto keepTypesAsRead = [&watch](const Gpx& gpx) {
        for (std::size_t i = 0; i < std::min(watch.rows, gpx.Wpt.size()); ++i) {
            watch.typesAsRead.push_back(shownText(gpx.Wpt.text<&Wpt::Type>(i)));
        }
    };
    // The output is complete first: the worker's Blob maker finishes it
    // while the summary is made.
    const auto summarise = [&watch](const Gpx& gpx) {
        watch.output.call<void>("finish");
        watch.summary = summary(gpx, watch.typesAsRead);
    };
    const auto tellWritten = [&watch](std::size_t records, std::size_t total) {
        watch.output.call<void>("wrote", records, total);
    };
    const ConversionObserver observer{
        .read = keepTypesAsRead, .wrote = tellWritten, .written = summarise};
    const auto readFile = [&](char* into, std::size_t room) {
        return read(fileName, reader, into, room);
    };
    // The worker's output cannot fail to be made: it is pieces in memory.
    const auto openPieces = [&output]() -> Expected<Sink> { return Sink::bound<putIntoOutput>(output); };
    Expected<Ok, ConversionFailure> converted = Parse(readFile, openPieces, utcNow, observer);
    if (!converted) return failed(converted.error());
    val record = outcome(val::array(), 0, val::null());
    record.set("summary", watch.summary);
    return record;
}

val convertReadBy(const std::string& fileName, const val& reader, val output, std::size_t rows,
                  ReadChosen read) {
    try {
        return convertChosenFile(fileName, reader, output, rows, read);
    } catch (const std::bad_alloc&) {
        const Message message = outOfMemoryMessage(fileName);
        return outcome(messageLines(message), message.status, text(outOfMemoryName()));
    }
}

// A conversion that may wait for the file's bytes, kept here from the
// worker's call that prepares it to the end of its run: the browser lets
// only a function of no values wait (WebAssembly.promising).
struct WaitingConversion {
    std::string fileName;
    val reader = val::null();
    val output = val::null();
    std::size_t rows = 0;
    val record = val::null();
};

WaitingConversion& waiting() {
    static WaitingConversion conversion;
    return conversion;
}

}  // namespace

extern "C" void q2g_run_waiting_conversion() {
    WaitingConversion& conversion = waiting();
    conversion.record = convertReadBy(conversion.fileName, conversion.reader, conversion.output,
                                      conversion.rows, waitForChosenFile);
}

namespace {

// Keeps convertFile's values for q2g_run_waiting_conversion and answers
// where that function stands in the module's table, for the worker to wrap.
std::uintptr_t prepareWaitingConversion(const std::string& fileName, val reader, val output,
                                        std::size_t rows) {
    waiting() = {fileName, std::move(reader), std::move(output), rows};
    return reinterpret_cast<std::uintptr_t>(&q2g_run_waiting_conversion);
}

// The waiting conversion's record, once it has run; the values kept are let go.
val takeWaitingRecord() { return std::exchange(waiting(), {}).record; }

}  // namespace

// Converts the file fileName, read through the worker's reader (see
// readChosenFile), handing the converted bytes to output.put piece by piece,
// in order, telling output.wrote(records, total) how far the writing has
// come, and calling output.finish() once the last bytes are handed over. A
// record with a failure has handed over nothing whole. The summary lists the
// first rows waypoints.
val convertFile(const std::string& fileName, const val& reader, val output, std::size_t rows) {
    return convertReadBy(fileName, reader, std::move(output), rows, readChosenFile);
}

// The lines the page shows for an output named name.
val wroteFileLines(const std::string& name) { return messageLines(wroteFileMessage(name)); }

EMSCRIPTEN_BINDINGS(quill2garmin) {
    emscripten::value_object<CivilTime>("CivilTime")
        .field("year", &CivilTime::year)
        .field("month", &CivilTime::month)
        .field("day", &CivilTime::day)
        .field("hour", &CivilTime::hour)
        .field("minute", &CivilTime::minute)
        .field("second", &CivilTime::second);
    emscripten::value_object<OutputNames>("OutputNames")
        .field("local", &OutputNames::local)
        .field("finalComponent", &OutputNames::finalComponent)
        .field("number", &OutputNames::number);
    emscripten::value_object<NameStep>("NameStep")
        .field("name", &NameStep::name)
        .field("rest", &NameStep::rest);
    emscripten::function("convertFile", &convertFile);
    emscripten::function("prepareWaitingConversion", &prepareWaitingConversion);
    emscripten::function("takeWaitingRecord", &takeWaitingRecord);
    emscripten::function("outputNames", &outputNames);
    emscripten::function("nextName", &nextName);
    emscripten::function("wroteFileLines", &wroteFileLines);
}

}  // namespace q2g
