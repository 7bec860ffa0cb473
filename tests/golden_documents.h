/*
 * Builds one filled GPX record and a table of named edits to it. Each row of the table pairs a
 * file name with a function that changes a record in place, so a record is first filled by
 * fillSample and then passed to one row's function. Some edits rely on what fillSample left there,
 * such as a first waypoint to copy. Each row needs a freshly filled record, because no edit is
 * undone.
 */
#pragma once
// The records behind the golden files that the writer's tests compare with
// and tools/regenerate-golden.py writes again (through write_golden.cpp):
// one table for both.

#include <functional>
#include <string_view>
#include <vector>

#include "garmin_schema_location.h"
#include "types.h"

namespace q2g {

// The waypoint holds views of the texts passed in, so these must live until a list has copied it.
// The one time serves as both Time and CreationTime.
inline Wpt sampleWpt(std::string_view lat, std::string_view lon, std::string_view time,
                     std::string_view name, std::string_view sym) {
    Wpt wpt;
    wpt.Lat = lat;
    wpt.Lon = lon;
    wpt.Time = time;
    wpt.Name = name;
    wpt.Sym = sym;
    wpt.Type = "user";
    wpt.Extensions.WaypointExtension.DisplayMode = "SymbolAndName";
    wpt.Extensions.WaypointExtensionZ.DisplayMode = "SymbolAndName";
    wpt.Extensions.CreationTimeExtension.CreationTime = time;
    return wpt;
}

// The record behind typical.gpx: one waypoint, a track with one point.
inline void fillSample(Gpx& gpx) {
    gpx.XMLName = {"http://example.com/not/written", "gpx"};
    gpx.Xmlns = "http://www.topografix.com/GPX/1/1";
    gpx.Xsi = "http://www.w3.org/2001/XMLSchema-instance";
    gpx.Wptx1 = "http://www.garmin.com/xmlschemas/WaypointExtension/v1";
    gpx.Gpxtrx = "http://www.garmin.com/xmlschemas/GpxExtensions/v3";
    gpx.Gpxtpx = "http://www.garmin.com/xmlschemas/TrackPointExtension/v1";
    gpx.Gpxx = "http://www.garmin.com/xmlschemas/GpxExtensions/v3";
    gpx.Trp = "http://www.garmin.com/xmlschemas/TripExtensions/v1";
    gpx.Adv = "http://www.garmin.com/xmlschemas/AdventuresExtensions/v1";
    gpx.Prs = "http://www.garmin.com/xmlschemas/PressureExtension/v1";
    gpx.Tmd = "http://www.garmin.com/xmlschemas/TripMetaDataExtensions/v1";
    gpx.Vptm = "http://www.garmin.com/xmlschemas/ViaPointTransportationModeExtensions/v1";
    gpx.Ctx = "http://www.garmin.com/xmlschemas/CreationTimeExtension/v1";
    gpx.Gpxacc = "http://www.garmin.com/xmlschemas/AccelerationExtension/v1";
    gpx.Gpxpx = "http://www.garmin.com/xmlschemas/PowerExtension/v1";
    gpx.Vidx1 = "http://www.garmin.com/xmlschemas/VideoExtension/v1";
    gpx.Creator = "Garmin Desktop App";
    gpx.Version = "1.1";
    gpx.SchemaLocation = kGarminSchemaLocation;
    gpx.Metadata.Link = {"", "https://www.garmin.com", "Garmin International"};
    gpx.Metadata.Time = "2023-11-05T07:03:09Z";
    // The sample waypoint's 47.1 and 8.5 with six decimals, given twice because a single point is
    // its own box. The track point at 47.2, 8.6 lies outside it. These are fixed texts:
    // several.gpx adds a waypoint at 46.9, 8.4 and the bounds stay as they are.
    gpx.Metadata.Bounds = Bounds{"47.100000", "8.500000", "47.100000", "8.500000"};
    gpx.Wpt = {sampleWpt("47.1", "8.5", "2023-11-05T07:03:09Z", "Hochsitz am Bach", "Tree Stand")};
    gpx.Trk.Name = "Pirsch";
    gpx.Trk.Extensions.TrackExtension.DisplayColor = "DarkGray";
    // The inner braces make one point of two texts, not two points.
    gpx.Trk.Trkseg.Trkpt = {{"47.2", "8.6"}};
}

struct DocumentCase {
    const char* golden;
    std::function<void(Gpx&)> change;  // applied to the sample record
};

// The records of the golden files but quillfen-export.out.gpx, each the
// sample record changed.
inline std::vector<DocumentCase> goldenDocuments() {
    return {
        {"typical.gpx", [](Gpx&) {}},
        {"no-waypoints.gpx", [](Gpx& gpx) { gpx.Wpt.clear(); }},
        {"no-trackpoints.gpx", [](Gpx& gpx) { gpx.Trk.Trkseg.Trkpt.clear(); }},
        {"several.gpx",
         [](Gpx& gpx) {
             gpx.Wpt.push_back(
                 sampleWpt("46.9", "8.4", "2023-11-05T07:03:10Z", "Salzlecke", "Square, Blue"));
             gpx.Trk.Trkseg.Trkpt.push_back({"47.25", "8.65"});
             gpx.Trk.Trkseg.Trkpt.push_back({"47.3", "8.7"});
         }},
        {"all-empty.gpx",
         [](Gpx& gpx) {
             // Drops all that fillSample set. The lists then get one default entry each, so they
             // are not empty as in the cases above, but their texts are.
             gpx = Gpx{};
             gpx.Wpt.resize(1);
             gpx.Trk.Trkseg.Trkpt.push_back({});
         }},
        {"escaped.gpx",
         [](Gpx& gpx) {
             gpx.Xmlns = "";
             gpx.Metadata.Link.Href = "https://www.garmin.com/?a=1&b=\"2\"";
             gpx.Metadata.Link.Chardata = "\n      ";
             // This is a copy: the changes below reach the record only through set.
             Wpt wpt = gpx.Wpt[0];
             wpt.Lat = "47.1<";
             wpt.Name = "Tom & Jerry's \"Hut\" <1>\t\r\n";
             // Characters of one, two and four bytes in UTF-8. The Desc literal below is cut into
             // pieces because a hex escape takes in every hex digit after it: \xFF followed
             // directly by b would be read as one longer escape.
             wpt.Cmt = "\x7F\u0085\U0001F98C";
             // clang-format off
             wpt.Desc = "a\xFF" "b\x80" "c\x01" "d";
             // clang-format on
             gpx.Wpt.set(0, wpt);
         }},
    };
}

}  // namespace q2g
