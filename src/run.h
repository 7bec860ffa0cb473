#pragma once
// The run: command line, files, pipeline, messages and exit status.

#include <string>
#include <vector>

namespace q2g {

// Runs the program on its argument vector (program name first, UTF-8) and
// returns the exit status.
int run(const std::vector<std::string>& argv);

}  // namespace q2g
