/*
 * Builds GPX texts in memory from one fixed head plus entries formatted with snprintf. Each entry
 * depends only on its loop index, so equal arguments give equal bytes on every run. One builder
 * stops by size, the other by count, and both then close the elements still open.
 */
#include "documents.h"

#include <cstdio>

namespace q2g::bench {

namespace {

constexpr const char* kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<gpx xmlns=\"http://www.topografix.com/GPX/1/1\" version=\"1.1\" creator=\"Quillfen 4.2.1\">\n"
    "  <metadata>\n    <time>2024-10-12T16:41:07Z</time>\n  </metadata>\n";

}  // namespace

std::string trackExport(std::size_t bytes) {
    std::string text = kHead;
    text += "  <trk>\n    <name>Pirschgang</name>\n    <trkseg>\n";
    char line[160];
    // The size is tested before each point, so the text passes bytes by at most one point and the
    // closing tags.
    for (unsigned i = 0; text.size() < bytes; ++i) {
        // For i = 3661 this gives lat 47.8991459, ele 611.1 and time 01:01:01.
        std::snprintf(line, sizeof line,
                      "      <trkpt lat=\"47.%07u\" lon=\"11.%07u\"><ele>%u.%u</ele>"
                      "<time>2024-09-01T%02u:%02u:%02uZ</time></trkpt>\n",
                      i * 7919 % 10000000, i * 104729 % 10000000, 600 + i % 50, i % 10, i / 3600 % 24,
                      i / 60 % 60, i % 60);
        text += line;
    }
    text += "    </trkseg>\n  </trk>\n</gpx>\n";
    return text;
}

std::string waypointExport(std::size_t count) {
    std::string text = kHead;
    char entry[400];
    for (std::size_t i = 0; i < count; ++i) {
        // Zero padding keeps six decimals: i = 2 gives lat 47.015838 and lon 11.209458.
        std::snprintf(entry, sizeof entry,
                      "  <wpt lat=\"47.%06zu\" lon=\"11.%06zu\">\n"
                      "    <time>2024-09-01T07:03:09Z</time>\n"
                      "    <name>Gasthof &quot;Zur Linde&quot; &amp; J\xC3\xA4gerstube %zu</name>\n"
                      "    <desc>Wind von West, Blick auf die Wiese</desc>\n"
                      "    <type>tower</type>\n"
                      "  </wpt>\n",
                      i * 7919 % 1000000, i * 104729 % 1000000, i);
        text += entry;
    }
    text += "</gpx>\n";
    return text;
}

}  // namespace q2g::bench
