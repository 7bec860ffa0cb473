#pragma once
// The run: command line, files, pipeline, messages and exit status.

#include <string>
#include <vector>

#include "platform/clock.h"

namespace q2g {

// Runs the program on its argument vector (program name first, UTF-8) and
// returns the exit status.
int run(const std::vector<std::string>& argv);

// The output file's name: the local time stamp, "-garminified-" and the
// input path's final component, so the file lands in the current folder.
// A number from 2 on tells apart outputs that would share a name: " (2)"
// goes before the final component's extension, or at the end when it has
// none (a leading dot starts no extension).
std::string outputName(const CivilTime& local, std::string_view inputPath, unsigned number = 1);

}  // namespace q2g
