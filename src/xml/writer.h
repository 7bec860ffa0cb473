#pragma once
// Writes the record as the indented GPX document of the output file.

#include <string_view>

#include "platform/buffer.h"
#include "types.h"

namespace q2g {

// The first line of every output file, line feed included.
inline constexpr std::string_view kDeclarationLine = "<?xml version=\"1.0\"?>\n";

// Appends the document, from the root's start tag to its end tag, to out.
void writeGpx(const Gpx& gpx, Buffer& out);

}  // namespace q2g
