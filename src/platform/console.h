#pragma once
// The standard streams, written unbuffered so that lines on both keep
// their order on one console.

#include <string_view>

#include "platform/console_stream.h"

namespace q2g {

// Writes bytes to the stream at once.
void writeTo(Stream stream, std::string_view bytes);

// Writes line and a line feed to the stream.
void printLine(Stream stream, std::string_view line);

}  // namespace q2g
