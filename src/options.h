#pragma once
// The command line's option set: boolean flags, written -name, --name,
// -name=value or --name=value, before the arguments.

#include <string>
#include <string_view>
#include <vector>

#include "error.h"
#include "messages.h"

namespace q2g {

struct BoolFlag {
    std::string_view name;
    std::string_view usage;
    bool* target;
};

struct ParsedCommandLine {
    enum class Outcome { Run, Help, Error };
    Outcome outcome = Outcome::Run;
    OptionError error;                   // what an Error outcome could not take
    std::vector<std::string> arguments;  // what follows the options
};

// Parses the arguments after the program name, setting the flags' targets.
ParsedCommandLine parseCommandLine(const std::vector<BoolFlag>& flags,
                                   const std::vector<std::string>& args);

// The flags as the usage text lists them.
std::vector<FlagHelp> helpOf(const std::vector<BoolFlag>& flags);

}  // namespace q2g
