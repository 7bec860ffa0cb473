#pragma once
// The in-memory GPX document.
//
// Every field is text. A field is a view: into the input buffer when the
// reader could take the text as written, into the record's TextStore when
// decoding changed it, or into static storage for the fixed texts of the
// conversions. Track points are two views each, so millions stay cheap.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace q2g {

// Owns the texts that are not views into the input: bump allocation from
// a few large blocks, so decoded texts cost no allocation each.
class TextStore {
public:
    // Copies text into the store; the view stays valid while the store lives.
    std::string_view keep(std::string_view text);

private:
    // Uninitialised room for size bytes, valid while the store lives.
    char* allocate(std::size_t size);

    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;
    std::size_t left_ = 0;
};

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
    ::q2g::Bounds Bounds;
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

struct Trkseg {
    std::vector<::q2g::Trkpt> Trkpt;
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
    std::vector<::q2g::Wpt> Wpt;
    ::q2g::Trk Trk;

    // Not a field of the document: storage for texts the reader decoded.
    TextStore store;
};

}  // namespace q2g
