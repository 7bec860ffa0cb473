/*
 * Walks the arguments from the left, writing each flag's value through its target pointer, and
 * stops at the first one that is no option; the rest are returned in order. Help or an error ends
 * the walk at once, but flags set before it keep their new values. A repeated flag ends with its
 * last value.
 */
#include "options.h"

namespace q2g {

namespace {

// The boolean spellings a flag value may take.
bool parseBool(std::string_view value, bool& result) {
    for (std::string_view yes : {"1", "t", "T", "true", "TRUE", "True"}) {
        // The comma stores the value, then returns true: the return tells whether the spelling was
        // known, not what it means.
        if (value == yes) return result = true, true;
    }
    for (std::string_view no : {"0", "f", "F", "false", "FALSE", "False"}) {
        if (value == no) return result = false, true;
    }
    return false;
}

const BoolFlag* findFlag(const std::vector<BoolFlag>& flags, std::string_view name) {
    for (const BoolFlag& flag : flags) {
        if (flag.name == name) return &flag;
    }
    return nullptr;
}

ParsedCommandLine failure(OptionError error) {
    ParsedCommandLine parsed;
    parsed.outcome = ParsedCommandLine::Outcome::Error;
    parsed.error = std::move(error);
    return parsed;
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<BoolFlag>& flags,
                                   const std::vector<std::string>& args) {
    std::size_t next = 0;
    for (; next < args.size(); ++next) {
        std::string_view arg = args[next];
        // A lone "-" counts as an argument, and next still points at it.
        if (arg.size() < 2 || arg[0] != '-') break;
        if (arg == "--") {
            ++next;
            break;
        }
        std::string_view text = arg.substr(arg[1] == '-' ? 2 : 1);
        if (text.empty() || text[0] == '-' || text[0] == '=') {
            return failure({.kind = OptionError::Kind::BadSyntax, .argument = std::string(arg)});
        }
        std::string_view name = text;
        std::string_view value;
        bool hasValue = false;
        // Only the first equals sign splits, so "v=a=b" has the value "a=b"; "v=" has an empty
        // value, which parseBool refuses.
        if (std::size_t equals = text.find('=', 1); equals != std::string_view::npos) {
            name = text.substr(0, equals);
            value = text.substr(equals + 1);
            hasValue = true;
        }
        const BoolFlag* flag = findFlag(flags, name);
        // The table is searched first, so a defined flag named h or help takes precedence over the
        // built-in help.
        if (flag == nullptr) {
            if (name == "h" || name == "help") {
                ParsedCommandLine help;
                help.outcome = ParsedCommandLine::Outcome::Help;
                return help;
            }
            return failure({.kind = OptionError::Kind::NotDefined, .flag = std::string(name)});
        }
        // A bare flag means true. The next argument is never taken as its value: "-v false" sets v
        // and leaves "false" as the first argument.
        bool setting = true;
        if (hasValue && !parseBool(value, setting)) {
            return failure({.kind = OptionError::Kind::BadValue,
                            .flag = std::string(name),
                            .value = std::string(value)});
        }
        *flag->target = setting;
    }
    ParsedCommandLine parsed;
    parsed.arguments.assign(args.begin() + static_cast<std::ptrdiff_t>(next), args.end());
    return parsed;
}

std::vector<FlagHelp> helpOf(const std::vector<BoolFlag>& flags) {
    std::vector<FlagHelp> help;
    for (const BoolFlag& flag : flags) help.push_back({flag.name, flag.usage});
    return help;
}

}  // namespace q2g
