/*
 * Checks how Garminify rewrites GPX records in place, with one overload for a single waypoint and
 * one for a whole document. The document conversion computes the bounds from the waypoints, or
 * from the track when there are none, and leaves the waypoints themselves as they are, so a caller
 * converts each of them separately. Times come from a Timestamps object built on a clock function,
 * and the tests pass in clocks with known readings to compare exact texts. Input records start
 * with values the conversion must replace, so a field it fails to set shows up as a mismatch. A
 * bad waypoint coordinate ends the document conversion with a CoordinateFailure before the later
 * fields are set.
 */
#include "garmin.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "garmin_schema_location.h"
#include "messages.h"

namespace q2g {
namespace {

// Day, hour, minute and second are all single digits, so the expected text 2023-11-05T07:03:09Z
// also shows that each is padded to two.
std::chrono::sys_seconds fixedClock() {
    using namespace std::chrono;
    return sys_days{2023y / 11 / 5} + 7h + 3min + 9s;
}

// A clock whose second advances at every reading, starting at 07:03:09.
int advancingReadings = 0;
// The post-increment gives the first reading an offset of 0. The count lives outside the function
// so that a test can reset it beforehand and afterwards see how many readings were made.
std::chrono::sys_seconds advancingClock() {
    return fixedClock() + std::chrono::seconds{advancingReadings++};
}

// A type text as it comes in, and the symbol the conversion must derive from it.
struct SymbolCase {
    std::string_view type;
    std::string_view sym;
};

// Near misses in case, spacing and length must all fall back to "Flag, Blue", and so must the
// empty text.
TEST(WaypointConversion, SymbolComesFromTheWholeTypeText) {
    const SymbolCase cases[] = {
        {"bar", "Toll Booth"},
        {"pass", "Blind"},
        {"tower", "Tree Stand"},
        {"parking", "Parking Area"},
        {"salt_lick", "Square, Blue"},
        {"food_place", "Pizza"},
        {"gathering_place", "Campground"},
        // Exact, case-sensitive, whole-text matches only.
        {"Tower", "Flag, Blue"},
        {"TOWER", "Flag, Blue"},
        {" tower", "Flag, Blue"},
        {"tower ", "Flag, Blue"},
        {"towe", "Flag, Blue"},
        {"towers", "Flag, Blue"},
        {"salt lick", "Flag, Blue"},
        {"", "Flag, Blue"},
        {"camp", "Flag, Blue"},
        {"user", "Flag, Blue"},
    };
    Timestamps clock(fixedClock);
    for (const SymbolCase& c : cases) {
        SCOPED_TRACE(c.type);
        Wpt wpt;
        wpt.Type = c.type;
        // No case expects this symbol, so a conversion that left Sym alone would fail for the
        // fallback rows too.
        wpt.Sym = "Waypoint";
        Garminify(wpt, clock);
        EXPECT_EQ(wpt.Sym, c.sym);
        EXPECT_EQ(wpt.Type, "user");
    }
}

// The coordinates are written in forms that parsing and printing again would alter: "47.10" would
// lose its layout and "-0x1p-2" would become a decimal. The symbol must be derived from Type
// before Type is overwritten: "tower" gives "Tree Stand", while "user" would give "Flag, Blue".
TEST(WaypointConversion, RewritesEverythingButNameAndCoordinates) {
    Wpt wpt;
    wpt.Lat = "47.10";
    wpt.Lon = "-0x1p-2";
    wpt.Time = "2001-01-01T00:00:00Z";
    wpt.Name = " Hochsitz <3> ";
    wpt.Cmt = "a comment";
    wpt.Desc = "a description";
    wpt.Sym = "Waypoint";
    wpt.Type = "tower";
    wpt.Extensions.WaypointExtension.DisplayMode = "SymbolOnly";
    // One display mode starts with another value and this one starts empty; both must end up the
    // same.
    wpt.Extensions.WaypointExtensionZ.DisplayMode = "";
    wpt.Extensions.CreationTimeExtension.CreationTime = "2001-01-01T00:00:00Z";

    Timestamps clock(fixedClock);
    Garminify(wpt, clock);

    EXPECT_EQ(wpt.Lat, "47.10");
    EXPECT_EQ(wpt.Lon, "-0x1p-2");
    EXPECT_EQ(wpt.Time, "2023-11-05T07:03:09Z");
    EXPECT_EQ(wpt.Name, " Hochsitz <3> ");
    EXPECT_EQ(wpt.Cmt, "");
    EXPECT_EQ(wpt.Desc, "");
    EXPECT_EQ(wpt.Sym, "Tree Stand");
    EXPECT_EQ(wpt.Type, "user");
    EXPECT_EQ(wpt.Extensions.WaypointExtension.DisplayMode, "SymbolAndName");
    EXPECT_EQ(wpt.Extensions.WaypointExtensionZ.DisplayMode, "SymbolAndName");
    EXPECT_EQ(wpt.Extensions.CreationTimeExtension.CreationTime, "2023-11-05T07:03:09Z");
}

// Each waypoint takes two readings, Time first and CreationTime last, so two waypoints use offsets
// 0 to 3 and the seconds run from 09 to 12.
TEST(WaypointConversion, TimeIsReadFirstAndCreationTimeLast) {
    // The count outlives a test run, so without this reset a repeated run in the same process
    // would start at a later second.
    advancingReadings = 0;
    Timestamps clock(advancingClock);
    Wpt first;
    Wpt second;
    Garminify(first, clock);
    Garminify(second, clock);
    EXPECT_EQ(first.Time, "2023-11-05T07:03:09Z");
    EXPECT_EQ(first.Extensions.CreationTimeExtension.CreationTime, "2023-11-05T07:03:10Z");
    EXPECT_EQ(second.Time, "2023-11-05T07:03:11Z");
    EXPECT_EQ(second.Extensions.CreationTimeExtension.CreationTime, "2023-11-05T07:03:12Z");
    // Catches a reading that is made and then thrown away, which the four texts alone might not
    // show.
    EXPECT_EQ(advancingReadings, 4);
}

// Symbol, type and time are values the waypoint conversion would change, so document tests can
// tell that it has not run.
Wpt waypointAt(std::string_view lat, std::string_view lon) {
    Wpt wpt;
    wpt.Lat = lat;
    wpt.Lon = lon;
    wpt.Sym = "Waypoint";
    wpt.Type = "bar";
    wpt.Time = "2001-01-01T00:00:00Z";
    return wpt;
}

// A document as Quillfen might export it, with values of its own in every
// field the conversion sets.
Gpx quillfenDocument() {
    Gpx gpx;
    gpx.XMLName = {"http://www.topografix.com/GPX/1/1", "gpx"};
    gpx.Xmlns = "http://www.topografix.com/GPX/1/1";
    // Pointers to members let one loop put the same wrong URI in every prefix field. Xmlns is not
    // among them, as it already holds the value expected after the conversion.
    for (std::string_view Gpx::*field :
         {&Gpx::Xsi, &Gpx::Wptx1, &Gpx::Gpxtrx, &Gpx::Gpxtpx, &Gpx::Gpxx, &Gpx::Trp, &Gpx::Adv,
          &Gpx::Prs, &Gpx::Tmd, &Gpx::Vptm, &Gpx::Ctx, &Gpx::Gpxacc, &Gpx::Gpxpx, &Gpx::Vidx1}) {
        gpx.*field = "urn:quillfen";
    }
    gpx.Creator = "Quillfen";
    gpx.Version = "1.0";
    gpx.SchemaLocation = "urn:quillfen quillfen.xsd";
    gpx.Metadata.Link = {"link character data", "https://quillfen.example", "Quillfen"};
    gpx.Metadata.Time = "2001-01-01T00:00:00Z";
    // The order is Maxlat, Maxlon, Minlat, Minlon. These maxima lie below the minima, so bounds
    // left over from the input cannot pass for computed ones.
    gpx.Metadata.Bounds = Bounds{"1", "2", "3", "4"};
    // The first waypoint has the larger latitude and the second the larger longitude, so the right
    // box has to combine both.
    gpx.Wpt = {waypointAt("10.5", "7"), waypointAt("-3.25", "8.125")};
    gpx.Trk.Name = "Morning hunt";
    gpx.Trk.Extensions.TrackExtension.DisplayColor = "Red";
    gpx.Trk.Trkseg.Trkpt = {{"89.9", "179.9"}, {"-89.9", "-179.9"}};
    return gpx;
}

// The member pointer picks the field to compare; the prefix only labels a failure.
struct NamespaceCase {
    const char* prefix;
    std::string_view Gpx::*field;
    std::string_view uri;
};

TEST(DocumentConversion, DeclaresTheGarminNamespaces) {
    const NamespaceCase cases[] = {
        {"xsi", &Gpx::Xsi, "http://www.w3.org/2001/XMLSchema-instance"},
        {"wptx1", &Gpx::Wptx1, "http://www.garmin.com/xmlschemas/WaypointExtension/v1"},
        {"gpxtrx", &Gpx::Gpxtrx, "http://www.garmin.com/xmlschemas/GpxExtensions/v3"},
        {"gpxtpx", &Gpx::Gpxtpx, "http://www.garmin.com/xmlschemas/TrackPointExtension/v1"},
        {"gpxx", &Gpx::Gpxx, "http://www.garmin.com/xmlschemas/GpxExtensions/v3"},
        {"trp", &Gpx::Trp, "http://www.garmin.com/xmlschemas/TripExtensions/v1"},
        {"adv", &Gpx::Adv, "http://www.garmin.com/xmlschemas/AdventuresExtensions/v1"},
        {"prs", &Gpx::Prs, "http://www.garmin.com/xmlschemas/PressureExtension/v1"},
        {"tmd", &Gpx::Tmd, "http://www.garmin.com/xmlschemas/TripMetaDataExtensions/v1"},
        {"vptm", &Gpx::Vptm, "http://www.garmin.com/xmlschemas/ViaPointTransportationModeExtensions/v1"},
        {"ctx", &Gpx::Ctx, "http://www.garmin.com/xmlschemas/CreationTimeExtension/v1"},
        {"gpxacc", &Gpx::Gpxacc, "http://www.garmin.com/xmlschemas/AccelerationExtension/v1"},
        {"gpxpx", &Gpx::Gpxpx, "http://www.garmin.com/xmlschemas/PowerExtension/v1"},
        {"vidx1", &Gpx::Vidx1, "http://www.garmin.com/xmlschemas/VideoExtension/v1"},
    };
    Gpx gpx = quillfenDocument();
    Timestamps clock(fixedClock);
    ASSERT_TRUE(Garminify(gpx, clock));
    for (const NamespaceCase& c : cases) EXPECT_EQ(gpx.*c.field, c.uri) << c.prefix;
    EXPECT_EQ(gpx.Xmlns, "http://www.topografix.com/GPX/1/1");
}

// The record keeps its own copy of every text the conversion gives it: the
// clock that made the times may go before the record is written.
TEST(DocumentConversion, TimesOutliveTheClock) {
    Gpx gpx = quillfenDocument();
    {
        Timestamps clock(fixedClock);
        ASSERT_TRUE(Garminify(gpx, clock));
        for (std::size_t i = 0; i < gpx.Wpt.size(); ++i) {
            // Garminify works on this copy, and the list changes only when set puts the result
            // back.
            Wpt wpt = gpx.Wpt[i];
            Garminify(wpt, clock);
            gpx.Wpt.set(i, wpt);
        }
    }
    // A second clock's reading reuses the memory the first one freed, so a
    // time still pointing there reads differently.
    Timestamps later(
        [] { return std::chrono::sys_seconds{std::chrono::sys_days{std::chrono::year{1999} / 1 / 1}}; });
    // This reading has to come before the checks below, since it is what may overwrite the freed
    // memory.
    EXPECT_EQ(later.now(), "1999-01-01T00:00:00Z");
    EXPECT_EQ(gpx.Metadata.Time, "2023-11-05T07:03:09Z");
    EXPECT_EQ(gpx.Wpt[0].Time, "2023-11-05T07:03:09Z");
    EXPECT_EQ(gpx.Wpt[1].Extensions.CreationTimeExtension.CreationTime, "2023-11-05T07:03:09Z");
}

TEST(DocumentConversion, ListsFourteenSchemaLocations) {
    Gpx gpx = quillfenDocument();
    Timestamps clock(fixedClock);
    ASSERT_TRUE(Garminify(gpx, clock));
    // Compared as one text, so the order and spacing of the entries count as well.
    EXPECT_EQ(gpx.SchemaLocation, kGarminSchemaLocation);
}

TEST(DocumentConversion, SetsMetadataBoundsAndTrackColour) {
    Gpx gpx = quillfenDocument();
    Timestamps clock(fixedClock);
    ASSERT_TRUE(Garminify(gpx, clock));

    EXPECT_EQ(gpx.Creator, "Garmin Desktop App");
    EXPECT_EQ(gpx.Version, "1.1");
    EXPECT_EQ(gpx.Metadata.Link.Href, "https://www.garmin.com");
    EXPECT_EQ(gpx.Metadata.Link.Text, "Garmin International");
    EXPECT_EQ(gpx.Metadata.Link.Chardata, "link character data");
    EXPECT_EQ(gpx.Metadata.Time, "2023-11-05T07:03:09Z");
    // Track points lie outside the waypoints' box and do not widen it.
    EXPECT_EQ(gpx.Metadata.Bounds->Maxlat, "10.500000");
    EXPECT_EQ(gpx.Metadata.Bounds->Minlat, "-3.250000");
    EXPECT_EQ(gpx.Metadata.Bounds->Maxlon, "8.125000");
    EXPECT_EQ(gpx.Metadata.Bounds->Minlon, "7.000000");
    EXPECT_EQ(gpx.Trk.Extensions.TrackExtension.DisplayColor, "DarkGray");

    EXPECT_EQ(gpx.XMLName.Local, "gpx");
    EXPECT_EQ(gpx.Trk.Name, "Morning hunt");
    std::vector<std::string> latitudes;
    // The latitudes are copied into strings, so the comparison does not depend on the points
    // handed to the callback.
    gpx.Trk.Trkseg.Trkpt.forEach([&](const Trkpt& point) { latitudes.emplace_back(point.Lat); });
    EXPECT_EQ(latitudes, (std::vector<std::string>{"89.9", "-89.9"}));
    // The waypoints are left to their own conversion.
    ASSERT_EQ(gpx.Wpt.size(), 2u);
    EXPECT_EQ(gpx.Wpt[0].Sym, "Waypoint");
    EXPECT_EQ(gpx.Wpt[0].Type, "bar");
    EXPECT_EQ(gpx.Wpt[0].Time, "2001-01-01T00:00:00Z");
    EXPECT_EQ(gpx.Wpt[1].Lat, "-3.25");
}

// Without bounds, the converted document must have none, even though it starts with some.
struct TrackBoundsCase {
    std::vector<Trkpt> points;
    std::optional<Bounds> bounds;
};

// In the second case the usable latitudes are 47 and 46 and the usable longitudes 11 and 12, each
// taken from whichever points have them.
TEST(DocumentConversion, WithoutWaypointsTheTrackGivesTheBounds) {
    const TrackBoundsCase cases[] = {
        {{{"47.5", "11.25"}, {"47.25", "11.5"}},
         Bounds{"47.500000", "11.500000", "47.250000", "11.250000"}},
        // A bad latitude leaves the point's longitude in the box, and the
        // other way round; NaN and infinities count as bad.
        {{{"north", "11"}, {"47", "east"}, {"nan", "12"}, {"46", "-inf"}},
         Bounds{"47.000000", "12.000000", "46.000000", "11.000000"}},
        // An axis with no usable text leaves no box at all, whatever the
        // other axis holds; bounds read from the input do not survive.
        {{{"", "11"}, {"1e400", "12"}}, std::nullopt},
        {{{"47", ""}, {"48", "inf"}}, std::nullopt},
        {{}, std::nullopt},
    };
    // The box taken as the points are read, or none: then the conversion
    // walks the track, as it does for a box that missed some of its points.
    enum class Box { Taken, None, MissingTheLast };
    // Every case runs with all three kinds of box and must give the same result. In the first case
    // a box missing its last point knows only 47.5 and 11.25; relying on it would give a Minlat of
    // 47.500000 instead of 47.250000.
    for (const TrackBoundsCase& c : cases) {
        for (Box taken : {Box::Taken, Box::None, Box::MissingTheLast}) {
            Gpx gpx;
            gpx.Metadata.Bounds = Bounds{"1", "2", "3", "4"};
            TrackBox box;
            for (const Trkpt& point : c.points) {
                gpx.Trk.Trkseg.Trkpt.push_back(point);
                // Addresses are compared, not values, so just the last element is left out. With
                // no points the loop body never runs, and back() is not called on an empty vector.
                if (taken == Box::Taken ||
                    (taken == Box::MissingTheLast && &point != &c.points.back())) {
                    ASSERT_TRUE(takeTrackPoint(box, gpx, point));
                }
            }
            Timestamps clock(fixedClock);
            ASSERT_TRUE(Garminify(gpx, clock, box));
            // Must stop the test on a mismatch, because the bounds are dereferenced next.
            ASSERT_EQ(gpx.Metadata.Bounds.has_value(), c.bounds.has_value());
            if (c.bounds) {
                const Bounds& bounds = *gpx.Metadata.Bounds;
                EXPECT_EQ(bounds.Maxlat, c.bounds->Maxlat);
                EXPECT_EQ(bounds.Maxlon, c.bounds->Maxlon);
                EXPECT_EQ(bounds.Minlat, c.bounds->Minlat);
                EXPECT_EQ(bounds.Minlon, c.bounds->Minlon);
            }
            EXPECT_EQ(gpx.Metadata.Time, "2023-11-05T07:03:09Z");
            EXPECT_EQ(gpx.Trk.Extensions.TrackExtension.DisplayColor, "DarkGray");
        }
    }
}

// Once a waypoint is read, the waypoints give the bounds: no track point is
// taken after it.
TEST(DocumentConversion, ATrackBoxTakesNoPointOnceThereIsAWaypoint) {
    Gpx gpx;
    TrackBox box;
    EXPECT_TRUE(takeTrackPoint(box, gpx, Trkpt{"1", "2"}));
    gpx.Wpt.push_back(waypointAt("5", "6"));
    EXPECT_FALSE(takeTrackPoint(box, gpx, Trkpt{"3", "4"}));
    // The refused point leaves no trace: the count stays at 1 and the largest latitude at 1, not
    // 3.
    EXPECT_EQ(box.points, 1u);
    EXPECT_EQ(largestBound(box.latitudes), "1.000000");
}

struct CoordinateCase {
    std::vector<Wpt> waypoints;
    std::size_t waypoint;  // the one reported, from 1
    CoordinateFailure::Axis axis;
    std::string description;
};

// All latitudes are checked before any longitude. In the first case waypoint 1 has a bad
// longitude, yet the report names waypoint 2 for its latitude. Within one axis the earliest
// waypoint wins, as "1e400" does over "y".
TEST(DocumentConversion, ABadLatitudeIsReportedBeforeABadLongitude) {
    using Axis = CoordinateFailure::Axis;
    const CoordinateCase cases[] = {
        {{waypointAt("1", "east"), waypointAt("north", "2")},
         2,
         Axis::Latitude,
         R"(parseNumber: parsing "north": invalid syntax)"},
        {{waypointAt("1", "2"), waypointAt("3", "4 ")},
         2,
         Axis::Longitude,
         R"(parseNumber: parsing "4 ": invalid syntax)"},
        {{waypointAt("1e400", "x"), waypointAt("y", "2")},
         1,
         Axis::Latitude,
         R"(parseNumber: parsing "1e400": value out of range)"},
        {{waypointAt("", "")}, 1, Axis::Latitude, R"(parseNumber: parsing "": invalid syntax)"},
    };
    for (const CoordinateCase& c : cases) {
        SCOPED_TRACE(c.description);
        // The document keeps its track with usable points, so this also shows that a bad waypoint
        // is an error and does not make the conversion fall back to the track.
        Gpx gpx = quillfenDocument();
        // Removes the two good waypoints, so that the reported number counts from the case's own
        // first one.
        gpx.Wpt.clear();
        for (const Wpt& wpt : c.waypoints) gpx.Wpt.push_back(wpt);
        Timestamps clock(fixedClock);
        Expected<Ok, CoordinateFailure> converted = Garminify(gpx, clock);
        ASSERT_FALSE(converted);
        EXPECT_EQ(describe(converted.error()), c.description);
        EXPECT_EQ(converted.error().waypoint, c.waypoint);
        EXPECT_EQ(converted.error().axis, c.axis);
        // The conversion stops there: nothing after the bounds happens.
        EXPECT_EQ(gpx.Metadata.Time, "2001-01-01T00:00:00Z");
        EXPECT_EQ(gpx.Trk.Extensions.TrackExtension.DisplayColor, "Red");
    }
}

}  // namespace
}  // namespace q2g
