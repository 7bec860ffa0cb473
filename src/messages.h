#pragma once
// The run's outcome lines, made in one place for the program and the web page.

#include <string>
#include <string_view>

#include "pipeline.h"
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

}  // namespace q2g
