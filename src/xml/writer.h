#pragma once
// Writes the record as the indented GPX document of the output file.

#include <cstddef>
#include <string>
#include <string_view>

#include "types.h"

namespace q2g {

// The first line of every output file, line feed included.
inline constexpr std::string_view kDeclarationLine = "<?xml version=\"1.0\"?>\n";

// Where the document's bytes go: the output file, or memory. put takes the
// next bytes in order and returns false once the target has failed; the
// writer then hands it nothing more, and the target keeps its own error.
struct Sink {
    void* target;
    bool (*put)(void* target, std::string_view bytes);
};

// The writer's buffer: the sink gets pieces of at most this size, but for a
// text longer than that, which goes whole.
inline constexpr std::size_t kWriterBufferSize = std::size_t{1} << 20;

// Writes the declaration line and the document into sink, through a small
// buffer: every field is written, empty or not, and the output is
// well-formed UTF-8 whatever bytes the record holds. Cannot fail; a failure
// of the sink is the sink's to report.
void writeDocument(const Gpx& gpx, Sink sink);

// Puts text into sink as every attribute value and element text of the
// document is written: markup characters, tab, line feed and carriage return
// as character references; U+FFFD for each character XML cannot hold and for
// each byte that starts no well-formed UTF-8 sequence.
void writeEscaped(std::string_view text, Sink sink);

// A sink that appends to target, for output held in memory.
Sink stringSink(std::string& target);

}  // namespace q2g
