#pragma once
// Every line a user sees, with its stream and the run's exit status, made in
// one place for the program and the web page. Callers print what is made
// here and compose no text of their own.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "error.h"
#include "platform/console_stream.h"

namespace q2g {

// A message line without its line feed, the stream it belongs on, and the
// exit status of a run that ends with it.
struct Message {
    Stream stream;
    std::string line;
    int status;
};

// ---- The command line ----

// What the one flag, -v, does, as the usage text lists it.
inline constexpr std::string_view kVerboseUsage = "use verbose logging";

// A flag as the usage text lists it.
struct FlagHelp {
    std::string_view name;
    std::string_view usage;
};

// The usage text: "Usage of" the invocation on standard error, the command
// form on standard output and one line per flag on standard error. Asked
// for, it ends the run with status 0; after anything but one file name, 1.
std::vector<Message> helpMessages(std::string_view invocation, std::span<const FlagHelp> flags);
std::vector<Message> notOneFileMessages(std::string_view invocation, std::span<const FlagHelp> flags);
// An option the run cannot take: the problem, then the usage text, status 2.
std::vector<Message> optionErrorMessages(const OptionError& error, std::string_view invocation,
                                         std::span<const FlagHelp> flags);

// ---- The conversion ----

Message openFailureMessage(const SystemFailure& failure);
Message conversionFailureMessage(const ConversionFailure& failure);
// The run could not get the memory it needed.
Message outOfMemoryMessage(std::string_view inputPath);
// The progress line after each waypoint under -v; the run goes on.
Message progressMessage(std::size_t waypoint);
Message createFailureMessage(const SystemFailure& failure);
Message writeFailureMessage(const SystemFailure& failure);
Message wroteFileMessage(std::string_view name);

// ---- The failures' own texts, which the lines above quote ----

// "open PATH: REASON", "read PATH: REASON" or "write PATH: REASON".
std::string describe(const SystemFailure& failure);
// The scanner's and reader's description of a fault ("XML syntax error on
// line 3: unexpected EOF").
std::string describe(const XmlFailure& failure);
// A fault's description, or a failed source's own.
std::string describe(const DocumentFailure& failure);
// `parseNumber: parsing "TEXT": invalid syntax` or `...: value out of range`.
std::string describe(NumberFault fault, std::string_view text);
std::string describe(const CoordinateFailure& failure);
std::string describe(const OptionError& error);

// ---- The names the page reads, which stay as they are ----

// The kind of a conversion's failure: "read", "xml", "coordinate", "create".
std::string_view failureName(const ConversionFailure& failure);
// The kind of a run that ran out of memory: "memory".
std::string_view outOfMemoryName();
// A name for each fault, for the page to choose its hint by ("unexpected-end",
// "out-of-range").
std::string_view faultName(XmlFault fault);
std::string_view faultName(NumberFault fault);
// "lat" or "lon".
std::string_view axisName(CoordinateFailure::Axis axis);
// "stdout" or "stderr".
std::string_view streamName(Stream stream);

// Every name above, with what it names ("failure", "xml-fault",
// "number-fault", "axis", "stream"), in the order of their enums: what the
// page may be handed.
struct PageName {
    std::string_view kind;
    std::string_view name;
};
std::vector<PageName> pageNames();

}  // namespace q2g
