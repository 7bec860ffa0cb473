#pragma once
// The in-memory GPX document.
//
// Every field is text. A field is a view: into the record's TextStore, where
// the reader keeps a copy of each text it takes, so that the input need not
// outlive the reading, or into static storage for the fixed texts of the
// conversions. Waypoints and track points are kept packed by lists that own
// their texts (packed_waypoints.h, packed_points.h) as the tables of their
// texts below name them, and lists grow in fixed chunks (chunked_list.h), so
// millions stay cheap.

#include <optional>
#include <string_view>

#include "chunked_list.h"
#include "packed_points.h"
#include "packed_waypoints.h"
#include "text_fields.h"
#include "text_store.h"

namespace q2g {

struct XMLName {
    std::string_view Space;
    std::string_view Local;
};

struct Link {
    std::string_view Chardata;
    std::string_view Href;
    std::string_view Text;
};

struct Bounds {
    std::string_view Maxlat;
    std::string_view Maxlon;
    std::string_view Minlat;
    std::string_view Minlon;
};

struct Metadata {
    ::q2g::Link Link;
    std::string_view Time;
    // Absent when nothing in the file gives a box: GPX allows no empty bound.
    std::optional<::q2g::Bounds> Bounds;
};

struct WaypointExtension {
    std::string_view DisplayMode;
};

struct CreationTimeExtension {
    std::string_view CreationTime;
};

struct WptExtensions {
    ::q2g::WaypointExtension WaypointExtension;   // gpxx:WaypointExtension
    ::q2g::WaypointExtension WaypointExtensionZ;  // wptx1:WaypointExtension
    ::q2g::CreationTimeExtension CreationTimeExtension;
};

struct Wpt {
    std::string_view Lat;
    std::string_view Lon;
    std::string_view Time;
    std::string_view Name;
    std::string_view Cmt;
    std::string_view Desc;
    std::string_view Sym;
    std::string_view Type;
    WptExtensions Extensions;
};

// The waypoint's texts in field order, as GPX names them; the order they are
// read and written in, too. The packed list, the reader and the writer walk
// this one table.
inline constexpr TextField<Wpt> kWptTexts[] = {
    textField<Wpt, &Wpt::Lat>("lat", TextPlace::Attribute),
    textField<Wpt, &Wpt::Lon>("lon", TextPlace::Attribute),
    textField<Wpt, &Wpt::Time>("time", TextPlace::Element),
    textField<Wpt, &Wpt::Name>("name", TextPlace::Element),
    textField<Wpt, &Wpt::Cmt>("cmt", TextPlace::Element),
    textField<Wpt, &Wpt::Desc>("desc", TextPlace::Element),
    textField<Wpt, &Wpt::Sym>("sym", TextPlace::Element),
    textField<Wpt, &Wpt::Type>("type", TextPlace::Element),
    textField<Wpt, &Wpt::Extensions, &WptExtensions::WaypointExtension, &WaypointExtension::DisplayMode>(
        "gpxx:DisplayMode", TextPlace::Extension, "gpxx:WaypointExtension"),
    textField<Wpt, &Wpt::Extensions, &WptExtensions::WaypointExtensionZ,
              &WaypointExtension::DisplayMode>("wptx1:DisplayMode", TextPlace::Extension,
                                               "wptx1:WaypointExtension"),
    textField<Wpt, &Wpt::Extensions, &WptExtensions::CreationTimeExtension,
              &CreationTimeExtension::CreationTime>("ctx:CreationTime", TextPlace::Extension,
                                                    "ctx:CreationTimeExtension"),
};
static_assert(coversInOrder(kWptTexts), "kWptTexts names every text of Wpt once, in its order");

// The waypoints, handed out as Wpt values, kept in 66 bytes each besides
// their texts: an export may hold hundreds of thousands.
using WptList = PackedWaypointList<Wpt, kWptTexts>;
static_assert(sizeof(WptList::Refs) == 66);

struct TrackExtension {
    std::string_view DisplayColor;
};

struct TrkExtensions {
    ::q2g::TrackExtension TrackExtension;
};

struct Trkpt {
    std::string_view Lat;
    std::string_view Lon;
};

inline constexpr TextField<Trkpt> kTrkptTexts[] = {
    textField<Trkpt, &Trkpt::Lat>("lat", TextPlace::Attribute),
    textField<Trkpt, &Trkpt::Lon>("lon", TextPlace::Attribute),
};
static_assert(coversInOrder(kTrkptTexts), "kTrkptTexts names every text of Trkpt once, in its order");

// The track points, handed out as Trkpt values, kept in 12 bytes each: a
// large export holds millions of them.
using TrkptList = PackedPointList<Trkpt, kTrkptTexts>;
static_assert(sizeof(TrkptList::Refs) == 12);

struct Trkseg {
    TrkptList Trkpt;
};

struct Trk {
    std::string_view Name;
    TrkExtensions Extensions;
    ::q2g::Trkseg Trkseg;
};

struct Gpx {
    ::q2g::XMLName XMLName;
    std::string_view Xmlns;
    std::string_view Xsi;
    std::string_view Wptx1;
    std::string_view Gpxtrx;
    std::string_view Gpxtpx;
    std::string_view Gpxx;
    std::string_view Trp;
    std::string_view Adv;
    std::string_view Prs;
    std::string_view Tmd;
    std::string_view Vptm;
    std::string_view Ctx;
    std::string_view Gpxacc;
    std::string_view Gpxpx;
    std::string_view Vidx1;
    std::string_view Creator;
    std::string_view Version;
    std::string_view SchemaLocation;
    ::q2g::Metadata Metadata;
    WptList Wpt;
    ::q2g::Trk Trk;

    // Not a field of the document: storage for the texts the reader keeps
    // and the bounds the conversion writes.
    TextStore store;
};

// One namespace the root declares: the prefix of its xmlns: attribute, the
// record field that holds it, and the URI a conversion sets.
struct NamespaceDeclaration {
    std::string_view prefix;
    std::string_view Gpx::*field;
    std::string_view uri;
};

}  // namespace q2g
