#include "types.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "bounds.h"

namespace q2g {

namespace {
constexpr std::size_t kBlockSize = 64 * 1024;
}

char* TextStore::allocate(std::size_t size) {
    if (size > left_) {
        // Large texts get a block of their own so the current block's
        // remaining room is not wasted.
        std::size_t blockSize = std::max(size, kBlockSize);
        blocks_.emplace_back(new char[blockSize]);  // left uninitialised, as the texts overwrite it
        if (blockSize > kBlockSize) return blocks_.back().get();
        free_ = blocks_.back().get();
        left_ = blockSize;
    }
    char* at = free_;
    free_ += size;
    left_ -= size;
    return at;
}

std::string_view TextStore::keep(std::string_view text) {
    if (text.empty()) return {};
    char* at = allocate(text.size());
    std::memcpy(at, text.data(), text.size());
    return {at, text.size()};
}

std::string_view Timestamps::now() {
    CivilTime reading = clock_();
    if (lastText_.empty() || reading != last_) {
        last_ = reading;
        lastText_ = texts_.keep(formatCivilTime(reading, 'T', ':') + 'Z');
    }
    return lastText_;
}

}  // namespace q2g

// The Garmin conversions.

namespace q2g {

namespace {

constexpr std::string_view kGpx11 = "http://www.topografix.com/GPX/1/1";
constexpr std::string_view kXmlSchemaInstance = "http://www.w3.org/2001/XMLSchema-instance";
constexpr std::string_view kWaypointExtensionV1 =
    "http://www.garmin.com/xmlschemas/WaypointExtension/v1";
constexpr std::string_view kGpxExtensionsV3 = "http://www.garmin.com/xmlschemas/GpxExtensions/v3";
constexpr std::string_view kTrackPointExtensionV1 =
    "http://www.garmin.com/xmlschemas/TrackPointExtension/v1";
constexpr std::string_view kActivityExtensionV1 =
    "http://www.garmin.com/xmlschemas/ActivityExtension/v1";
constexpr std::string_view kTripExtensionsV1 = "http://www.garmin.com/xmlschemas/TripExtensions/v1";
constexpr std::string_view kAdventuresExtensionsV1 =
    "http://www.garmin.com/xmlschemas/AdventuresExtensions/v1";
constexpr std::string_view kPressureExtensionV1 =
    "http://www.garmin.com/xmlschemas/PressureExtension/v1";
constexpr std::string_view kTripMetaDataExtensionsV1 =
    "http://www.garmin.com/xmlschemas/TripMetaDataExtensions/v1";
constexpr std::string_view kViaPointTransportationModeExtensionsV1 =
    "http://www.garmin.com/xmlschemas/ViaPointTransportationModeExtensions/v1";
constexpr std::string_view kCreationTimeExtensionV1 =
    "http://www.garmin.com/xmlschemas/CreationTimeExtension/v1";
constexpr std::string_view kAccelerationExtensionV1 =
    "http://www.garmin.com/xmlschemas/AccelerationExtension/v1";
constexpr std::string_view kPowerExtensionV1 = "http://www.garmin.com/xmlschemas/PowerExtension/v1";
constexpr std::string_view kVideoExtensionV1 = "http://www.garmin.com/xmlschemas/VideoExtension/v1";

// The root's namespace declarations, in the order they are written. The
// default namespace (Xmlns) keeps whatever the input declared.
struct NamespaceDeclaration {
    std::string_view Gpx::*field;
    std::string_view uri;
};

constexpr NamespaceDeclaration kNamespaces[] = {
    {&Gpx::Xsi, kXmlSchemaInstance},
    {&Gpx::Wptx1, kWaypointExtensionV1},
    {&Gpx::Gpxtrx, kGpxExtensionsV3},
    {&Gpx::Gpxtpx, kTrackPointExtensionV1},
    {&Gpx::Gpxx, kGpxExtensionsV3},
    {&Gpx::Trp, kTripExtensionsV1},
    {&Gpx::Adv, kAdventuresExtensionsV1},
    {&Gpx::Prs, kPressureExtensionV1},
    {&Gpx::Tmd, kTripMetaDataExtensionsV1},
    {&Gpx::Vptm, kViaPointTransportationModeExtensionsV1},
    {&Gpx::Ctx, kCreationTimeExtensionV1},
    {&Gpx::Gpxacc, kAccelerationExtensionV1},
    {&Gpx::Gpxpx, kPowerExtensionV1},
    {&Gpx::Vidx1, kVideoExtensionV1},
};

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
    {"salt_lick", "Square Blue"},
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

}  // namespace

Status Garminify(Gpx& gpx, Timestamps& clock) {
    for (const NamespaceDeclaration& declaration : kNamespaces) {
        gpx.*declaration.field = declaration.uri;
    }
    gpx.Creator = "Garmin Desktop App";
    gpx.Version = "1.1";
    gpx.SchemaLocation = kSchemaLocation;

    std::vector<std::string_view> latitudes;
    std::vector<std::string_view> longitudes;
    latitudes.reserve(gpx.Wpt.size());
    longitudes.reserve(gpx.Wpt.size());
    for (const Wpt& wpt : gpx.Wpt) {
        latitudes.push_back(wpt.Lat);
        longitudes.push_back(wpt.Lon);
    }
    // Every latitude is read before any longitude, so a bad latitude is the
    // one reported even when a bad longitude comes earlier in the list.
    Bounds& bounds = gpx.Metadata.Bounds;
    struct BoundStep {
        std::string_view Bounds::*field;
        Expected<std::string> (*find)(const std::vector<std::string_view>&);
        const std::vector<std::string_view>& texts;
    };
    const BoundStep steps[] = {
        {&Bounds::Maxlat, findMax, latitudes},
        {&Bounds::Minlat, findMin, latitudes},
        {&Bounds::Maxlon, findMax, longitudes},
        {&Bounds::Minlon, findMin, longitudes},
    };
    for (const BoundStep& step : steps) {
        Expected<std::string> bound = step.find(step.texts);
        if (!bound) return bound.error();
        bounds.*step.field = gpx.store.keep(bound.value());
    }

    gpx.Metadata.Link.Href = "https://www.garmin.com";
    gpx.Metadata.Link.Text = "Garmin International";
    gpx.Metadata.Time = clock.now();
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
