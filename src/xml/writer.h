#pragma once
// Writes the record as the indented GPX document of the output file.

#include <string_view>

#include "platform/buffer.h"
#include "types.h"

namespace q2g {

// The first line of every output file, line feed included.
inline constexpr std::string_view kDeclarationLine = "<?xml version=\"1.0\"?>\n";

// Appends the document, from the root's start tag to its end tag, to out.
// Every field is written, empty or not; the output is well-formed UTF-8
// whatever bytes the record holds. Grows out exactly once.
void writeGpx(const Gpx& gpx, Buffer& out);

// Appends text as every attribute value and element text of the document
// is written: markup characters, tab, line feed and carriage return as
// character references; U+FFFD for each character XML cannot hold and for
// each byte that starts no well-formed UTF-8 sequence.
void appendEscaped(std::string_view text, Buffer& out);

}  // namespace q2g
