#include "garmin.h"

#include <array>
#include <string>
#include <vector>

#include "bounds.h"

namespace q2g {

std::string_view Timestamps::textOf(std::chrono::sys_seconds reading) {
    last_ = reading;
    lastText_ = texts_.keep(formatCivilTime(civilTime(reading), 'T', ':') + 'Z');
    return lastText_;
}

namespace {

// Each namespace and the schema file that describes it, in output order.
// The file names are Garmin's own, irregular plurals included.
struct SchemaLocation {
    std::string_view uri;
    std::string_view schema;
};

constexpr SchemaLocation kSchemaLocations[] = {
    {kGpx11, "http://www.topografix.com/GPX/1/1/gpx.xsd"},
    {kWaypointExtensionV1, "http://www8.garmin.com/xmlschemas/WaypointExtensionv1.xsd"},
    {kTrackPointExtensionV1, "http://www.garmin.com/xmlschemas/TrackPointExtensionv1.xsd"},
    {kGpxExtensionsV3, "http://www8.garmin.com/xmlschemas/GpxExtensionsv3.xsd"},
    {kActivityExtensionV1, "http://www8.garmin.com/xmlschemas/ActivityExtensionv1.xsd"},
    {kAdventuresExtensionsV1, "http://www8.garmin.com/xmlschemas/AdventuresExtensionv1.xsd"},
    {kPressureExtensionV1, "http://www.garmin.com/xmlschemas/PressureExtensionv1.xsd"},
    {kTripExtensionsV1, "http://www.garmin.com/xmlschemas/TripExtensionsv1.xsd"},
    {kTripMetaDataExtensionsV1, "http://www.garmin.com/xmlschemas/TripMetaDataExtensionsv1.xsd"},
    {kViaPointTransportationModeExtensionsV1,
     "http://www.garmin.com/xmlschemas/ViaPointTransportationModeExtensionsv1.xsd"},
    {kCreationTimeExtensionV1, "http://www.garmin.com/xmlschemas/CreationTimeExtensionsv1.xsd"},
    {kAccelerationExtensionV1, "http://www.garmin.com/xmlschemas/AccelerationExtensionv1.xsd"},
    {kPowerExtensionV1, "http://www.garmin.com/xmlschemas/PowerExtensionv1.xsd"},
    {kVideoExtensionV1, "http://www.garmin.com/xmlschemas/VideoExtensionv1.xsd"},
};

// The pairs above as one attribute value, every item separated by one
// space, joined at compile time.
constexpr std::size_t schemaLocationLength() {
    std::size_t length = 0;
    for (const SchemaLocation& pair : kSchemaLocations) {
        length += pair.uri.size() + 1 + pair.schema.size() + 1;
    }
    return length - 1;
}

constexpr auto kSchemaLocationText = [] {
    std::array<char, schemaLocationLength()> text{};
    std::size_t at = 0;
    auto put = [&](std::string_view item) {
        if (at != 0) text[at++] = ' ';
        for (char c : item) text[at++] = c;
    };
    for (const SchemaLocation& pair : kSchemaLocations) {
        put(pair.uri);
        put(pair.schema);
    }
    return text;
}();

constexpr std::string_view kSchemaLocation(kSchemaLocationText.data(), kSchemaLocationText.size());

// Quillfen's waypoint types and the Garmin map symbols that show them.
struct SymbolForType {
    std::string_view type;
    std::string_view symbol;
};

constexpr SymbolForType kSymbols[] = {
    {"bar", "Toll Booth"},
    {"pass", "Blind"},
    {"tower", "Tree Stand"},
    {"parking", "Parking Area"},
    {"salt_lick", "Square, Blue"},
    {"food_place", "Pizza"},
    {"gathering_place", "Campground"},
};

constexpr std::string_view kDefaultSymbol = "Flag, Blue";

std::string_view symbolFor(std::string_view type) {
    for (const SymbolForType& row : kSymbols) {
        if (row.type == type) return row.symbol;
    }
    return kDefaultSymbol;
}

// One coordinate of every waypoint, read from the list as extractAndParse
// asks for it.
struct WaypointCoordinates {
    const WptList& list;
    CoordinateFailure::Axis axis;

    std::size_t size() const { return list.size(); }
    std::string_view operator[](std::size_t i) const {
        return axis == CoordinateFailure::Axis::Latitude ? list.text<&Wpt::Lat>(i)
                                                         : list.text<&Wpt::Lon>(i);
    }
};

// The box of the waypoints. Every latitude is read before any longitude, so
// a bad latitude is the one reported even when a bad longitude comes earlier
// in the list.
Expected<Ok, CoordinateFailure> setWaypointBounds(Gpx& gpx) {
    Bounds bounds;
    using Name = CoordinateFailure::Axis;
    struct Axis {
        Name name;
        std::string_view Bounds::*largest;
        std::string_view Bounds::*smallest;
    };
    for (Axis axis : {Axis{Name::Latitude, &Bounds::Maxlat, &Bounds::Minlat},
                      Axis{Name::Longitude, &Bounds::Maxlon, &Bounds::Minlon}}) {
        const WaypointCoordinates texts{gpx.Wpt, axis.name};
        Expected<std::vector<double>, BadNumber> values = extractAndParse(texts);
        if (!values) {
            const BadNumber bad = values.error();
            return CoordinateFailure{.waypoint = bad.index + 1,
                                     .name = std::string(gpx.Wpt[bad.index].Name),
                                     .axis = axis.name,
                                     .text = std::string(texts[bad.index]),
                                     .fault = bad.fault};
        }
        bounds.*axis.largest = gpx.store.keep(findMax(values.value()));
        bounds.*axis.smallest = gpx.store.keep(findMin(values.value()));
    }
    gpx.Metadata.Bounds = bounds;
    return Ok{};
}

// The box of the track points, for a file without waypoints: taken as they
// were read when that took every one, else found by a walk. Nothing checks
// track points, so a coordinate that is no usable number is left out of the
// box instead of stopping the run; the point's other coordinate still counts.
// Without a usable latitude and a usable longitude there is no box, and the
// file gets no bounds: GPX has no empty bound.
void setTrackBounds(Gpx& gpx, const TrackBox& taken) {
    const TrkptList& points = gpx.Trk.Trkseg.Trkpt;
    const bool tookEvery = taken.points == points.size();
    TrackBox walked;
    if (!tookEvery) points.forEach([&](const Trkpt& point) { takeTrackPoint(walked, gpx, point); });
    const TrackBox& box = tookEvery ? taken : walked;
    if (!box.latitudes.found || !box.longitudes.found) {
        gpx.Metadata.Bounds.reset();
        return;
    }
    Bounds& bounds = gpx.Metadata.Bounds.emplace();
    bounds.Maxlat = gpx.store.keep(largestBound(box.latitudes));
    bounds.Minlat = gpx.store.keep(smallestBound(box.latitudes));
    bounds.Maxlon = gpx.store.keep(largestBound(box.longitudes));
    bounds.Minlon = gpx.store.keep(smallestBound(box.longitudes));
}

Expected<Ok, CoordinateFailure> setBounds(Gpx& gpx, const TrackBox& track) {
    if (gpx.Wpt.empty()) {
        setTrackBounds(gpx, track);
        return Ok{};
    }
    return setWaypointBounds(gpx);
}

}  // namespace

Expected<Ok, CoordinateFailure> Garminify(Gpx& gpx, Timestamps& clock, const TrackBox& track) {
    for (const NamespaceDeclaration& declaration : kNamespaces) {
        gpx.*declaration.field = declaration.uri;
    }
    gpx.Creator = "Garmin Desktop App";
    gpx.Version = "1.1";
    gpx.SchemaLocation = kSchemaLocation;
    if (Expected<Ok, CoordinateFailure> bounded = setBounds(gpx, track); !bounded) return bounded;

    gpx.Metadata.Link.Href = "https://www.garmin.com";
    gpx.Metadata.Link.Text = "Garmin International";
    // Kept in the record's store: the clock's texts last only as long as the clock.
    gpx.Metadata.Time = gpx.store.keep(clock.now());
    gpx.Trk.Extensions.TrackExtension.DisplayColor = "DarkGray";
    return Ok{};
}

void Garminify(Wpt& wpt, Timestamps& clock) {
    wpt.Time = clock.now();
    wpt.Sym = symbolFor(wpt.Type);
    wpt.Type = "user";
    wpt.Cmt = {};
    wpt.Desc = {};
    wpt.Extensions.WaypointExtension.DisplayMode = "SymbolAndName";
    wpt.Extensions.WaypointExtensionZ.DisplayMode = "SymbolAndName";
    wpt.Extensions.CreationTimeExtension.CreationTime = clock.now();
}

}  // namespace q2g
