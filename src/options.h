#pragma once
// The command line's option set: boolean flags, written -name, --name,
// -name=value or --name=value, before the arguments.

#include <string>
#include <string_view>
#include <vector>

namespace q2g {

struct BoolFlag {
    std::string_view name;
    std::string_view usage;
    bool* target;
};

struct ParsedCommandLine {
    enum class Outcome { Run, Help, Error };
    Outcome outcome = Outcome::Run;
    std::string message;             // the parse-error line, without line feed
    std::vector<std::string> arguments;  // what follows the options
};

// Parses the arguments after the program name, setting the flags' targets.
ParsedCommandLine parseCommandLine(const std::vector<BoolFlag>& flags,
                                   const std::vector<std::string>& args);

// One line per flag: two spaces, -name, a tab, its usage and a line feed.
std::string flagListing(const std::vector<BoolFlag>& flags);

}  // namespace q2g
