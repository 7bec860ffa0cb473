#include "naming.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace q2g {
namespace {

const CivilTime kLocal{2023, 11, 5, 7, 3, 9};
const std::string kStamp = "2023-11-05_07-03-09-garminified-";

TEST(FinalComponent, CutsAtEachSystemsSeparators) {
    struct Case {
        PathSyntax syntax;
        std::string path;
        std::string expected;
    };
    const Case cases[] = {
        {kPosixPaths, "export.gpx", "export.gpx"},
        {kPosixPaths, "maps/export.gpx", "export.gpx"},
        {kPosixPaths, "/tmp/a/b.gpx", "b.gpx"},
        {kPosixPaths, "a\\b.gpx", "a\\b.gpx"},  // a backslash is an ordinary file-name byte
        {kPosixPaths, "C:export.gpx", "C:export.gpx"},
        {kPosixPaths, "maps/", ""},
        {kWindowsPaths, "C:\\Users\\me\\export.gpx", "export.gpx"},
        {kWindowsPaths, "maps\\sub/export.gpx", "export.gpx"},
        {kWindowsPaths, "maps/sub\\export.gpx", "export.gpx"},
        // A drive prefix names the drive's current folder, not the file.
        {kWindowsPaths, "C:export.gpx", "export.gpx"},
        {kWindowsPaths, "z:e", "e"},
        {kWindowsPaths, "1:export.gpx", "1:export.gpx"},
        {kWindowsPaths, "C", "C"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(finalComponent(c.path, c.syntax), c.expected) << c.path;
    }
}

TEST(OutputName, IsStampMarkerAndFinalComponent) {
    struct Case {
        CivilTime local;
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        {kLocal, "export.gpx", "2023-11-05_07-03-09-garminified-export.gpx"},
        {{1999, 12, 31, 23, 59, 59}, "a", "1999-12-31_23-59-59-garminified-a"},
        {{987, 1, 1, 0, 0, 0}, "x.gpx", "0987-01-01_00-00-00-garminified-x.gpx"},
        // Folders are dropped: the output lands in the current folder.
        {kLocal, "maps/export.gpx", kStamp + "export.gpx"},
        {kLocal, "-", kStamp + "-"},
        {kLocal, ".hidden", kStamp + ".hidden"},
        {kLocal, "j\xC3\xA4gerstand.gpx", kStamp + "j\xC3\xA4gerstand.gpx"},
        // Trailing dots and spaces go, as Windows drops them; others stay.
        {kLocal, "ex.gpx.", kStamp + "ex.gpx"},
        {kLocal, "ex.gpx ", kStamp + "ex.gpx"},
        {kLocal, "ex.gpx. .", kStamp + "ex.gpx"},
        {kLocal, "maps/ex.gpx..", kStamp + "ex.gpx"},
        {kLocal, " a. b\t", kStamp + " a. b\t"},
        {kLocal, "...", kStamp},
        {kLocal, ". .", kStamp},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(outputName(c.local, finalComponent(c.input)), c.expected) << c.input;
    }
}

TEST(OutputName, NumberGoesBeforeTheExtension) {
    struct Case {
        std::string input;
        unsigned number;
        std::string expected;
    };
    const Case cases[] = {
        {"export.gpx", 1, "export.gpx"},
        {"export.gpx", 2, "export (2).gpx"},
        {"maps/export.gpx", 12, "export (12).gpx"},
        {"a.b.gpx", 3, "a.b (3).gpx"},
        {"noextension", 2, "noextension (2)"},
        {".gpx", 2, ".gpx (2)"},    // a leading dot starts no extension
        {"..gpx", 2, ". (2).gpx"},  // the last dot does, when it is not the first byte
        {"", 2, " (2)"},
        // The number goes into the name as stored, without trailing dots and spaces.
        {"export.", 2, "export (2)"},
        {"ex.gpx ", 2, "ex (2).gpx"},
        {"ex.gpx. .", 3, "ex (3).gpx"},
        {".gpx.", 2, ".gpx (2)"},
        {"...", 2, " (2)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(outputName(kLocal, finalComponent(c.input), c.number), kStamp + c.expected)
            << c.input << " " << c.number;
    }
}

// The program claims each name in turn and the page checks the names it has
// given out, so the names come one at a time, in order, from one record that
// outlives the path it was made from.
TEST(OutputNames, ComeOneAtATimeFromThePlainName) {
    OutputNames names = outputNamesFor(kLocal, std::string("maps/ex.gpx. "));
    EXPECT_EQ(nextOutputName(names), kStamp + "ex.gpx");
    EXPECT_EQ(nextOutputName(names), kStamp + "ex (2).gpx");
    EXPECT_EQ(nextOutputName(names), kStamp + "ex (3).gpx");
}

// Runs in one second, the clock held still: each takes the first of its
// names that no earlier run took, as the program's claims on a folder do.
TEST(OutputNames, RunsInOneSecondTakeTheFirstFreeName) {
    struct Case {
        std::vector<std::string> inputs;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{"a/export.gpx", "b/export.gpx", "a/export.gpx"},
         {"export.gpx", "export (2).gpx", "export (3).gpx"}},
        // Names alike but for trailing dots and spaces are one name.
        {{"ex.gpx ", "ex.gpx."}, {"ex.gpx", "ex (2).gpx"}},
        {{"ex.gpx", "maps/ex.gpx", "ex.gpx. ."}, {"ex.gpx", "ex (2).gpx", "ex (3).gpx"}},
        // Another final component shares no numbers.
        {{"a.gpx", "b.gpx", "a.gpx"}, {"a.gpx", "b.gpx", "a (2).gpx"}},
    };
    for (const Case& c : cases) {
        std::set<std::string> folder;
        std::vector<std::string> written;
        for (const std::string& input : c.inputs) {
            OutputNames names = outputNamesFor(kLocal, input);
            std::string name = nextOutputName(names);
            while (folder.count(name) != 0) name = nextOutputName(names);
            folder.insert(name);
            written.push_back(name.substr(kStamp.size()));
        }
        EXPECT_EQ(written, c.expected) << c.inputs.front();
    }
}

}  // namespace
}  // namespace q2g
