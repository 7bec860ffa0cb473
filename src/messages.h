#pragma once
// The run's outcome lines, made in one place for the program and the web page.

#include <string>
#include <string_view>

#include "pipeline.h"
#include "platform/clock.h"
#include "platform/console.h"

namespace q2g {

// A message line without its line feed, the stream it belongs on, and the
// exit status of a run that ends with it.
struct Message {
    Stream stream;
    std::string line;
    int status;
};

Message parseFailureMessage(const ParseFailure& failure);
Message wroteFileMessage(std::string_view name);
// The run could not get the memory it needed.
Message outOfMemoryMessage(std::string_view inputPath);

// The output file's name: the local time stamp, "-garminified-" and the
// input path's final component, so the file lands in the current folder.
// A number from 2 on tells apart outputs that would share a name: " (2)"
// goes before the final component's extension, or at the end when it has
// none (a leading dot starts no extension).
std::string outputName(const CivilTime& local, std::string_view finalComponent, unsigned number = 1);

}  // namespace q2g
