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
#include "garmin_prefixes.h"
#include "packed_points.h"
#include "packed_waypoints.h"
#include "text_fields.h"
#include "text_store.h"

namespace q2g {

// Each record's element and the table of its texts and child records, as
// GPX names and orders them: the reader and the writer walk these tables and
// name no element of their own. A name with a prefix is never read, as the
// reader compares local parts only.

// The root's namespace and local name as read. Nothing is taken from it: the
// root is always written as kGpxElement.
struct XMLName {
    std::string_view Space;
    std::string_view Local;
};

struct Link {
    std::string_view Chardata;
    std::string_view Href;
    std::string_view Text;
};

inline constexpr std::string_view kLinkElement = "link";
inline constexpr TextField<Link> kLinkTexts[] = {
    textField<Link, &Link::Chardata>({}, TextPlace::CharData),
    textField<Link, &Link::Href>("href", TextPlace::Attribute),
    textField<Link, &Link::Text>("text", TextPlace::Element),
};
static_assert(coversInOrder(kLinkTexts),
              "every text of Link needs its row in kLinkTexts, in the order Link declares them");

struct Bounds {
    std::string_view Maxlat;
    std::string_view Maxlon;
    std::string_view Minlat;
    std::string_view Minlon;
};

inline constexpr std::string_view kBoundsElement = "bounds";
inline constexpr TextField<Bounds> kBoundsTexts[] = {
    textField<Bounds, &Bounds::Maxlat>("maxlat", TextPlace::Attribute),
    textField<Bounds, &Bounds::Maxlon>("maxlon", TextPlace::Attribute),
    textField<Bounds, &Bounds::Minlat>("minlat", TextPlace::Attribute),
    textField<Bounds, &Bounds::Minlon>("minlon", TextPlace::Attribute),
};
static_assert(coversInOrder(kBoundsTexts),
              "every text of Bounds needs its row in kBoundsTexts, in the order Bounds declares them");

struct Metadata {
    ::q2g::Link Link;
    std::string_view Time;
    // Absent when nothing in the file gives a box: GPX allows no empty bound.
    std::optional<::q2g::Bounds> Bounds;
};

inline constexpr std::string_view kMetadataElement = "metadata";
inline constexpr TextField<Metadata> kMetadataTexts[] = {
    recordField<Metadata>(kLinkElement),
    textField<Metadata, &Metadata::Time>("time", TextPlace::Element),
    recordField<Metadata>(kBoundsElement),
};
static_assert(textsInOrder(kMetadataTexts),
              "kMetadataTexts names the texts of Metadata in the order Metadata declares them");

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
inline constexpr std::string_view kWptElement = "wpt";
inline constexpr TextField<Wpt> kWptTexts[] = {
    textField<Wpt, &Wpt::Lat>("lat", TextPlace::Attribute),
    textField<Wpt, &Wpt::Lon>("lon", TextPlace::Attribute),
    textField<Wpt, &Wpt::Time>("time", TextPlace::Element),
    textField<Wpt, &Wpt::Name>("name", TextPlace::Element),
    textField<Wpt, &Wpt::Cmt>("cmt", TextPlace::Element),
    textField<Wpt, &Wpt::Desc>("desc", TextPlace::Element),
    textField<Wpt, &Wpt::Sym>("sym", TextPlace::Element),
    textField<Wpt, &Wpt::Type>("type", TextPlace::Element),
    extensionField<Wpt, &Wpt::Extensions, &WptExtensions::WaypointExtension,
                   &WaypointExtension::DisplayMode>(prefix::kGpxx, "WaypointExtension", "DisplayMode"),
    extensionField<Wpt, &Wpt::Extensions, &WptExtensions::WaypointExtensionZ,
                   &WaypointExtension::DisplayMode>(prefix::kWptx1, "WaypointExtension", "DisplayMode"),
    extensionField<Wpt, &Wpt::Extensions, &WptExtensions::CreationTimeExtension,
                   &CreationTimeExtension::CreationTime>(prefix::kCtx, "CreationTimeExtension",
                                                         "CreationTime"),
};
static_assert(coversInOrder(kWptTexts),
              "every text of Wpt needs its row in kWptTexts, in the order Wpt declares them: "
              "add a new field's row where the field stands");
static_assert(extensionsTogether(kWptTexts),
              "the extension rows of kWptTexts stand together, each wrapper's rows side by side");

// The waypoints, handed out as Wpt values, kept in 6 bytes a text besides
// the texts themselves (66 for the 11 texts): an export may hold hundreds of
// thousands.
using WptList = PackedWaypointList<Wpt, kWptTexts>;
static_assert(sizeof(WptList::Refs) == 6 * std::size(kWptTexts), "a waypoint packs 6 bytes a text");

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

inline constexpr std::string_view kTrkptElement = "trkpt";
inline constexpr TextField<Trkpt> kTrkptTexts[] = {
    textField<Trkpt, &Trkpt::Lat>("lat", TextPlace::Attribute),
    textField<Trkpt, &Trkpt::Lon>("lon", TextPlace::Attribute),
};
static_assert(coversInOrder(kTrkptTexts),
              "every text of Trkpt needs its row in kTrkptTexts, in the order Trkpt declares them");

// The track points, handed out in order as Trkpt values, kept in about 7
// bytes each: a large export holds millions of them.
using TrkptList = PackedPointList<Trkpt, kTrkptTexts>;

struct Trkseg {
    TrkptList Trkpt;
};

inline constexpr std::string_view kTrksegElement = "trkseg";
inline constexpr TextField<Trkseg> kTrksegTexts[] = {
    recordField<Trkseg>(kTrkptElement),
};

struct Trk {
    std::string_view Name;
    TrkExtensions Extensions;
    ::q2g::Trkseg Trkseg;
};

// The track and the root hold lists, which no constant expression makes, so
// their rows' order is held by the golden files alone.
inline constexpr std::string_view kTrkElement = "trk";
inline constexpr TextField<Trk> kTrkTexts[] = {
    textField<Trk, &Trk::Name>("name", TextPlace::Element),
    extensionField<Trk, &Trk::Extensions, &TrkExtensions::TrackExtension, &TrackExtension::DisplayColor>(
        prefix::kGpxx, "TrackExtension", "DisplayColor"),
    recordField<Trk>(kTrksegElement),
};
static_assert(extensionsTogether(kTrkTexts),
              "the extension rows of kTrkTexts stand together, each wrapper's rows side by side");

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

// The root's own texts and children. The namespaces it declares, Xsi to
// Vidx1, are never read (their names hold a prefix) and are written from the
// table the writer is handed, after the default namespace, the first row.
inline constexpr std::string_view kGpxElement = "gpx";
inline constexpr TextField<Gpx> kGpxTexts[] = {
    textField<Gpx, &Gpx::Xmlns>("xmlns", TextPlace::Attribute),
    textField<Gpx, &Gpx::Creator>("creator", TextPlace::Attribute),
    textField<Gpx, &Gpx::Version>("version", TextPlace::Attribute),
    textField<Gpx, &Gpx::SchemaLocation>("schemaLocation", TextPlace::Attribute),
    recordField<Gpx>(kMetadataElement),
    recordField<Gpx>(kWptElement),
    recordField<Gpx>(kTrkElement),
};

// One namespace the root declares: the prefix of its xmlns: attribute, the
// record field that holds it, and the URI a conversion sets.
struct NamespaceDeclaration {
    std::string_view prefix;
    std::string_view Gpx::*field;
    std::string_view uri;
};

}  // namespace q2g
