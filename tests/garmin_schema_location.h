/*
 * Holds one constant, the whole attribute value as a single string: fourteen pairs, each a
 * namespace followed by the place of its schema, with one space between all the parts. The
 * conversion test compares it byte for byte, so order and spacing count as much as the words.
 */
#pragma once
// The schemaLocation value of a Garmin GPX file, written out by hand: the
// conversion tests expect it, the writer tests write it.

#include <string_view>

namespace q2g {

// Adjacent literals join with nothing between them, so each line but the last ends in a space of
// its own. The spellings follow no rule: hosts vary between www and www8, the file for
// AdventuresExtensions drops the plural s, and the one for CreationTimeExtension gains one. Copy a
// line as it is; don't derive it from its neighbour.
inline constexpr std::string_view kGarminSchemaLocation =
    "http://www.topografix.com/GPX/1/1 http://www.topografix.com/GPX/1/1/gpx.xsd "
    "http://www.garmin.com/xmlschemas/WaypointExtension/v1 "
    "http://www8.garmin.com/xmlschemas/WaypointExtensionv1.xsd "
    "http://www.garmin.com/xmlschemas/TrackPointExtension/v1 "
    "http://www.garmin.com/xmlschemas/TrackPointExtensionv1.xsd "
    "http://www.garmin.com/xmlschemas/GpxExtensions/v3 "
    "http://www8.garmin.com/xmlschemas/GpxExtensionsv3.xsd "
    "http://www.garmin.com/xmlschemas/ActivityExtension/v1 "
    "http://www8.garmin.com/xmlschemas/ActivityExtensionv1.xsd "
    "http://www.garmin.com/xmlschemas/AdventuresExtensions/v1 "
    "http://www8.garmin.com/xmlschemas/AdventuresExtensionv1.xsd "
    "http://www.garmin.com/xmlschemas/PressureExtension/v1 "
    "http://www.garmin.com/xmlschemas/PressureExtensionv1.xsd "
    "http://www.garmin.com/xmlschemas/TripExtensions/v1 "
    "http://www.garmin.com/xmlschemas/TripExtensionsv1.xsd "
    "http://www.garmin.com/xmlschemas/TripMetaDataExtensions/v1 "
    "http://www.garmin.com/xmlschemas/TripMetaDataExtensionsv1.xsd "
    "http://www.garmin.com/xmlschemas/ViaPointTransportationModeExtensions/v1 "
    "http://www.garmin.com/xmlschemas/ViaPointTransportationModeExtensionsv1.xsd "
    "http://www.garmin.com/xmlschemas/CreationTimeExtension/v1 "
    "http://www.garmin.com/xmlschemas/CreationTimeExtensionsv1.xsd "
    "http://www.garmin.com/xmlschemas/AccelerationExtension/v1 "
    "http://www.garmin.com/xmlschemas/AccelerationExtensionv1.xsd "
    "http://www.garmin.com/xmlschemas/PowerExtension/v1 "
    "http://www.garmin.com/xmlschemas/PowerExtensionv1.xsd "
    "http://www.garmin.com/xmlschemas/VideoExtension/v1 "
    "http://www.garmin.com/xmlschemas/VideoExtensionv1.xsd";

}  // namespace q2g
