/*
 * Checks the name outputName builds from a local time and an input path: the time stamp, the
 * marker "garminified" and the path's last component, joined by hyphens. What separates components
 * depends on the platform, so some rows are compiled for Windows and others elsewhere.
 */
#include "run.h"

#include <gtest/gtest.h>

namespace q2g {
namespace {

TEST(OutputName, IsStampMarkerAndFinalComponent) {
    struct Case {
        // Given as year, month, day, hour, minute and second.
        CivilTime local;
        std::string input;
        std::string expected;
    };
    // Numbers are padded with zeros to a fixed width: the year 987 becomes 0987 and 7:03:09
    // becomes 07-03-09.
    const Case cases[] = {
        {{2023, 11, 5, 7, 3, 9}, "export.gpx", "2023-11-05_07-03-09-garminified-export.gpx"},
        {{1999, 12, 31, 23, 59, 59}, "a", "1999-12-31_23-59-59-garminified-a"},
        {{987, 1, 1, 0, 0, 0}, "x.gpx", "0987-01-01_00-00-00-garminified-x.gpx"},
        // Folders are dropped: the output lands in the current folder.
        {{2023, 11, 5, 7, 3, 9}, "maps/export.gpx", "2023-11-05_07-03-09-garminified-export.gpx"},
        {{2023, 11, 5, 7, 3, 9}, "/tmp/a/b.gpx", "2023-11-05_07-03-09-garminified-b.gpx"},
        {{2023, 11, 5, 7, 3, 9}, "-", "2023-11-05_07-03-09-garminified--"},
        {{2023, 11, 5, 7, 3, 9}, "j\xC3\xA4gerstand.gpx",
         "2023-11-05_07-03-09-garminified-j\xC3\xA4gerstand.gpx"},
#ifdef _WIN32
        {{2023, 11, 5, 7, 3, 9}, "C:\\Users\\me\\export.gpx", "2023-11-05_07-03-09-garminified-export.gpx"},
        {{2023, 11, 5, 7, 3, 9}, "C:export.gpx", "2023-11-05_07-03-09-garminified-export.gpx"},
        {{2023, 11, 5, 7, 3, 9}, "maps\\sub/export.gpx", "2023-11-05_07-03-09-garminified-export.gpx"},
#else
        // A backslash is an ordinary file-name byte here.
        {{2023, 11, 5, 7, 3, 9}, "a\\b.gpx", "2023-11-05_07-03-09-garminified-a\\b.gpx"},
#endif
    };
    for (const Case& c : cases) {
        // The input identifies the failing row.
        EXPECT_EQ(outputName(c.local, c.input), c.expected) << c.input;
    }
}

}  // namespace
}  // namespace q2g
