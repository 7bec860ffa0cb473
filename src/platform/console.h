#pragma once
// The standard streams, written unbuffered so that lines on both keep
// their order on one console.

#include <initializer_list>
#include <string_view>

namespace q2g {

enum class Stream { Out, Err };

// Writes bytes to the stream at once.
void writeTo(Stream stream, std::string_view bytes);

// A message line: the operands separated by one space, then a line feed.
void printLine(Stream stream, std::initializer_list<std::string_view> operands);

}  // namespace q2g
