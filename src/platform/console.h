#pragma once
// The standard streams, written unbuffered so that lines on both keep
// their order on one console.

#include <string_view>

#include "messages.h"

namespace q2g {

// Writes bytes to the stream at once.
void writeTo(Stream stream, std::string_view bytes);

// Writes a message's line and a line feed to its stream.
void print(const Message& message);

}  // namespace q2g
