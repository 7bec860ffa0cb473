#pragma once
// The Garmin rules: the namespaces and schema files the output declares, the
// map symbol of each Quillfen waypoint type, and the two conversions that
// rewrite the record for Garmin software.

#include <cstddef>
#include <string_view>

#include "bounds.h"
#include "error.h"
#include "platform/clock.h"
#include "types.h"

namespace q2g {

// The namespaces the output names.
inline constexpr std::string_view kGpx11 = "http://www.topografix.com/GPX/1/1";
inline constexpr std::string_view kXmlSchemaInstance = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr std::string_view kWaypointExtensionV1 =
    "http://www.garmin.com/xmlschemas/WaypointExtension/v1";
inline constexpr std::string_view kGpxExtensionsV3 = "http://www.garmin.com/xmlschemas/GpxExtensions/v3";
inline constexpr std::string_view kTrackPointExtensionV1 =
    "http://www.garmin.com/xmlschemas/TrackPointExtension/v1";
inline constexpr std::string_view kActivityExtensionV1 =
    "http://www.garmin.com/xmlschemas/ActivityExtension/v1";
inline constexpr std::string_view kTripExtensionsV1 =
    "http://www.garmin.com/xmlschemas/TripExtensions/v1";
inline constexpr std::string_view kAdventuresExtensionsV1 =
    "http://www.garmin.com/xmlschemas/AdventuresExtensions/v1";
inline constexpr std::string_view kPressureExtensionV1 =
    "http://www.garmin.com/xmlschemas/PressureExtension/v1";
inline constexpr std::string_view kTripMetaDataExtensionsV1 =
    "http://www.garmin.com/xmlschemas/TripMetaDataExtensions/v1";
inline constexpr std::string_view kViaPointTransportationModeExtensionsV1 =
    "http://www.garmin.com/xmlschemas/ViaPointTransportationModeExtensions/v1";
inline constexpr std::string_view kCreationTimeExtensionV1 =
    "http://www.garmin.com/xmlschemas/CreationTimeExtension/v1";
inline constexpr std::string_view kAccelerationExtensionV1 =
    "http://www.garmin.com/xmlschemas/AccelerationExtension/v1";
inline constexpr std::string_view kPowerExtensionV1 =
    "http://www.garmin.com/xmlschemas/PowerExtension/v1";
inline constexpr std::string_view kVideoExtensionV1 =
    "http://www.garmin.com/xmlschemas/VideoExtension/v1";

// The root's namespace declarations, in the order they are written, after
// the default namespace (Xmlns), which keeps whatever the input declared.
// Adding a namespace is one row here, its prefix in garmin_prefixes.h and
// one field in Gpx; the conversion sets each, and the pipeline hands the
// table to the writer.
inline constexpr NamespaceDeclaration kNamespaces[] = {
    {prefix::kXsi, &Gpx::Xsi, kXmlSchemaInstance},
    {prefix::kWptx1, &Gpx::Wptx1, kWaypointExtensionV1},
    {prefix::kGpxtrx, &Gpx::Gpxtrx, kGpxExtensionsV3},
    {prefix::kGpxtpx, &Gpx::Gpxtpx, kTrackPointExtensionV1},
    {prefix::kGpxx, &Gpx::Gpxx, kGpxExtensionsV3},
    {prefix::kTrp, &Gpx::Trp, kTripExtensionsV1},
    {prefix::kAdv, &Gpx::Adv, kAdventuresExtensionsV1},
    {prefix::kPrs, &Gpx::Prs, kPressureExtensionV1},
    {prefix::kTmd, &Gpx::Tmd, kTripMetaDataExtensionsV1},
    {prefix::kVptm, &Gpx::Vptm, kViaPointTransportationModeExtensionsV1},
    {prefix::kCtx, &Gpx::Ctx, kCreationTimeExtensionV1},
    {prefix::kGpxacc, &Gpx::Gpxacc, kAccelerationExtensionV1},
    {prefix::kGpxpx, &Gpx::Gpxpx, kPowerExtensionV1},
    {prefix::kVidx1, &Gpx::Vidx1, kVideoExtensionV1},
};

// Hands out GPX timestamps ("2023-11-05T07:03:09Z") read from a clock.
// Readings within one second share one text, so a million waypoints cost
// a handful of texts; every text stays valid while this object lives, and
// a record that keeps one keeps a copy.
class Timestamps {
public:
    explicit Timestamps(ReadClock clock) : clock_(clock) {}
    // Inline, as each waypoint asks twice: a reading within the second of
    // the one before costs one comparison.
    std::string_view now() {
        const std::chrono::sys_seconds reading = clock_();
        if (lastText_.empty() || reading != last_) return textOf(reading);
        return lastText_;
    }

private:
    // The text of a reading in a second not seen last.
    std::string_view textOf(std::chrono::sys_seconds reading);

    ReadClock clock_;
    std::chrono::sys_seconds last_{};
    std::string_view lastText_;
    TextStore texts_;
};

// The usable coordinates of a track's points, taken as each is read for as
// long as the file has no waypoint: the bounds of a file without waypoints,
// found while each text is at hand rather than by a second walk over the
// track. Once a waypoint is read, the waypoints give the bounds.
struct TrackBox {
    UsableRange latitudes;
    UsableRange longitudes;
    std::size_t points = 0;  // taken, from the track's first on
};

// Takes point, just added to gpx's track, unless gpx holds a waypoint;
// false when the box is no longer needed, as gpx holds one. Inline: it is
// called for every point read.
inline bool takeTrackPoint(TrackBox& box, const Gpx& gpx, const Trkpt& point) {
    if (!gpx.Wpt.empty()) return false;
    include(box.latitudes, point.Lat);
    include(box.longitudes, point.Lon);
    ++box.points;
    return true;
}

// Rewrites the document-level fields for Garmin software. Fails only when a
// waypoint coordinate is not a number: the first latitude in list order, or
// else the first longitude, as the bounds read every latitude first. Track
// bounds come from track when it took every point of gpx's track, else from
// a walk over the track.
Expected<Ok, CoordinateFailure> Garminify(Gpx& gpx, Timestamps& clock, const TrackBox& track = {});

// Rewrites one waypoint: symbol from its type, type "user", display modes,
// empty comment and description, fresh times.
void Garminify(Wpt& wpt, Timestamps& clock);

}  // namespace q2g
