// The core as the web page calls it: one conversion per file, and its
// outcome as one record of plain values. Every name, line and number in the
// record comes from the same code as the program's; the page only shows it.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "messages.h"
#include "number.h"
#include "pipeline.h"
#include "platform/buffer.h"
#include "platform/clock.h"
#include "platform/file.h"
#include "types.h"
#include "xml/writer.h"

namespace q2g {

namespace {

using emscripten::val;

// Track points drawn: enough for the track's shape, few enough for the page.
constexpr std::size_t kPlotPoints = 4000;

// The chosen file's bytes, which the page writes straight into place, and
// the converted file's bytes, kept until the page has taken them.
Buffer input;
Buffer output;

bool putIntoMemory(void* target, std::string_view bytes) {
    static_cast<Buffer*>(target)->append(bytes);
    return true;
}

val text(std::string_view bytes) { return val(std::string(bytes)); }

// The first name of the form the program uses that the page has not given
// to an earlier file yet: the plain name, then " (2)", " (3)" and so on.
std::string freshName(std::string_view fileName, const std::vector<std::string>& taken) {
    const CivilTime local = localNow();
    for (unsigned number = 1;; ++number) {
        std::string name = outputName(local, finalComponent(fileName), number);
        if (std::find(taken.begin(), taken.end(), name) == taken.end()) return name;
    }
}

const char* failureKind(ParseFailure::Kind kind) {
    switch (kind) {
        case ParseFailure::Kind::Read: return "read";
        case ParseFailure::Kind::Decode: return "xml";
        case ParseFailure::Kind::Coordinate: return "coordinate";
    }
    return "";
}

val outcome(const Message& message, const char* failure) {
    val line = val::object();
    line.set("stream", message.stream == Stream::Out ? "stdout" : "stderr");
    line.set("line", message.line);
    val lines = val::array();
    lines.call<void>("push", line);

    val record = val::object();
    record.set("name", val::null());
    record.set("output", val::null());
    record.set("messages", lines);
    record.set("status", message.status);
    record.set("failure", failure == nullptr ? val::null() : val(failure));
    return record;
}

val failed(const ParseFailure& failure) {
    return outcome(parseFailureMessage(failure), failureKind(failure.kind));
}

// The value of a coordinate text by the number layer; NaN when it is none.
double coordinate(std::string_view text) {
    Expected<double> value = parseNumber(text);
    return value ? value.value() : std::nan("");
}

// Latitude and longitude pairs, one after the other, of every step-th track
// point and the last; a pair that is not two finite numbers is left out.
val trackPlot(const TrkptList& points) {
    std::vector<double> pairs;
    const std::size_t step = std::max<std::size_t>(1, (points.size() + kPlotPoints - 1) / kPlotPoints);
    auto add = [&pairs](const Trkpt& point) {
        const double lat = coordinate(point.Lat);
        const double lon = coordinate(point.Lon);
        if (std::isfinite(lat) && std::isfinite(lon)) {
            pairs.push_back(lat);
            pairs.push_back(lon);
        }
    };
    for (std::size_t i = 0; i < points.size(); i += step) add(points[i]);
    if (!points.empty() && (points.size() - 1) % step != 0) add(points[points.size() - 1]);
    // A copy the page owns, apart from this module's memory.
    return val(emscripten::typed_memory_view(pairs.size(), pairs.data())).call<val>("slice");
}

// Each of the first waypoints as the table and the picture show it: its
// name, its Quillfen type as read, its Garmin symbol and its position.
val waypointRows(const Gpx& gpx, const std::vector<std::string_view>& typesAsRead) {
    val rows = val::array();
    for (std::size_t i = 0; i < typesAsRead.size(); ++i) {
        const Wpt& wpt = gpx.Wpt[i];
        val row = val::object();
        row.set("name", text(wpt.Name));
        row.set("type", text(typesAsRead[i]));
        row.set("symbol", text(wpt.Sym));
        const double lat = coordinate(wpt.Lat);
        const double lon = coordinate(wpt.Lon);
        const bool plotted = std::isfinite(lat) && std::isfinite(lon);
        row.set("lat", plotted ? val(lat) : val::null());
        row.set("lon", plotted ? val(lon) : val::null());
        rows.call<void>("push", row);
    }
    return rows;
}

val summary(const Gpx& gpx, const std::vector<std::string_view>& typesAsRead) {
    val bounds = val::object();
    bounds.set("minlat", text(gpx.Metadata.Bounds.Minlat));
    bounds.set("minlon", text(gpx.Metadata.Bounds.Minlon));
    bounds.set("maxlat", text(gpx.Metadata.Bounds.Maxlat));
    bounds.set("maxlon", text(gpx.Metadata.Bounds.Maxlon));

    val result = val::object();
    result.set("waypoints", waypointRows(gpx, typesAsRead));
    result.set("waypointCount", gpx.Wpt.size());
    result.set("trackName", text(gpx.Trk.Name));
    result.set("trackPoints", gpx.Trk.Trkseg.Trkpt.size());
    result.set("bounds", bounds);
    result.set("track", trackPlot(gpx.Trk.Trkseg.Trkpt));
    return result;
}

val convertHeldInput(const std::string& fileName, const std::vector<std::string>& taken,
                     std::size_t rows) {
    MemorySource held{input.view()};
    Expected<Gpx, ParseFailure> read = Parse(sourceOf(held));
    if (!read) return failed(read.error());
    Gpx& gpx = read.value();
    // The record holds copies of its texts: the input's memory can serve the output.
    input = Buffer{};
    // The conversion replaces each type; the table shows it as the file had it.
    std::vector<std::string_view> typesAsRead;
    for (std::size_t i = 0; i < std::min(rows, gpx.Wpt.size()); ++i) {
        typesAsRead.push_back(gpx.Wpt[i].Type);
    }
    Timestamps clock(utcNow);  // the record's timestamps live in it until the bytes are written
    if (auto done = garminifyAll(gpx, false, clock); !done) return failed(done.error());
    writeDocument(gpx, Sink{&output, putIntoMemory});

    const std::string name = freshName(fileName, taken);
    val record = outcome(wroteFileMessage(name), nullptr);
    record.set("name", name);
    // A view of this module's memory: valid until the next call, so the page
    // copies it before anything else, then calls releaseOutput.
    record.set("output", val(emscripten::typed_memory_view(output.size(), output.data())));
    record.set("summary", summary(gpx, typesAsRead));
    return record;
}

}  // namespace

// Room for the next file's size bytes, which the page then writes in place;
// 0 when there is not enough memory. Drops the previous file's bytes.
std::uintptr_t inputArea(std::size_t size) {
    output = Buffer{};
    input = Buffer{};
    try {
        input.reserve(std::max<std::size_t>(size, 1));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    input.resize(size);
    return reinterpret_cast<std::uintptr_t>(input.data());
}

// Converts the bytes in the input area, read from the file fileName. The
// output is named apart from every name in taken; the summary lists the
// first rows waypoints.
val convertInput(const std::string& fileName, const val& taken, std::size_t rows) {
    const auto takenNames = emscripten::vecFromJSArray<std::string>(taken);
    try {
        val record = convertHeldInput(fileName, takenNames, rows);
        input = Buffer{};
        return record;
    } catch (const std::bad_alloc&) {
        input = Buffer{};
        output = Buffer{};
        return outcome(outOfMemoryMessage(fileName), "memory");
    }
}

// The outcome for a file the browser could not read, with its reason.
val readFailure(const std::string& fileName, const std::string& reason) {
    return failed({ParseFailure::Kind::Read, "read " + fileName + ": " + reason});
}

// The outcome for a file too large for the memory the page can have.
val outOfMemory(const std::string& fileName) { return outcome(outOfMemoryMessage(fileName), "memory"); }

// Frees the converted file's bytes once the page has copied them.
void releaseOutput() { output = Buffer{}; }

EMSCRIPTEN_BINDINGS(quill2garmin) {
    emscripten::function("inputArea", &inputArea);
    emscripten::function("convertInput", &convertInput);
    emscripten::function("readFailure", &readFailure);
    emscripten::function("outOfMemory", &outOfMemory);
    emscripten::function("releaseOutput", &releaseOutput);
}

}  // namespace q2g
