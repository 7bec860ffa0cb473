#pragma once
// The names the program and the web page give to their outputs, in the
// order they are tried.

#include <string>
#include <string_view>

#include "platform/clock.h"

namespace q2g {

// How a system's paths separate their components.
struct PathSyntax {
    std::string_view separators;
    bool drivePrefix;  // a path may start with a drive such as C:
};

inline constexpr PathSyntax kPosixPaths{"/", false};
inline constexpr PathSyntax kWindowsPaths{"\\/", true};
#ifdef _WIN32
inline constexpr PathSyntax kThisSystemsPaths = kWindowsPaths;
#else
// The browser's file names have no folders; one with slashes is cut like a POSIX path.
inline constexpr PathSyntax kThisSystemsPaths = kPosixPaths;
#endif

// The last component of a path; a drive prefix names a drive's current
// folder, so it is no part of the file's name.
std::string_view finalComponent(std::string_view path, const PathSyntax& syntax = kThisSystemsPaths);

// The output file's name: the local time stamp, "-garminified-" and the
// input path's final component, so the file lands in the current folder.
// The component loses its trailing dots and spaces, which Windows drops
// from a name (and Linux's FAT driver the dots), so that the name printed is
// the name the file gets everywhere; it may become empty. A number from 2
// on tells apart outputs that would share a name: " (2)" goes before the
// component's extension, or at the end when it has none (a leading dot
// starts no extension).
std::string outputName(const CivilTime& local, std::string_view finalComponent, unsigned number = 1);

// The names one output may take, in the order they are tried. Whoever knows
// whether a name is free (the program by claiming it, the page by the names
// it has given out) takes them one at a time, as its answers come.
struct OutputNames {
    CivilTime local;
    std::string finalComponent;
    unsigned number = 1;  // the next name's
};

OutputNames outputNamesFor(const CivilTime& local, std::string_view inputPath);

// The next name to try: the plain one first, then " (2)", " (3)", ...
std::string nextOutputName(OutputNames& names);

}  // namespace q2g
