#pragma once
// Writes the record as the indented GPX document of the output file.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "function_ref.h"
#include "stream.h"
#include "types.h"

namespace q2g {

// The first line of every output file, line feed included.
inline constexpr std::string_view kDeclarationLine = "<?xml version=\"1.0\"?>\n";

// The writer's buffer: the sink gets pieces of at most this size, but for a
// text longer than that, which goes whole.
inline constexpr std::size_t kWriterBufferSize = std::size_t{1} << 20;

// How far the writing has come: told the records (waypoints and track
// points) written so far and their total, now and then and once at the end.
using WriteProgress = FunctionRef<void(std::size_t records, std::size_t total)>;

// Writes the declaration line and the document into sink, through a small
// buffer: every field is written, empty or not, and the output is
// well-formed UTF-8 whatever bytes the record holds. The root declares the
// namespaces in the order given, after its default namespace. Cannot fail;
// a failure of the sink is the sink's to report.
void writeDocument(const Gpx& gpx, std::span<const NamespaceDeclaration> namespaces, Sink sink,
                   WriteProgress progress = {});

// Puts text into sink as every attribute value and element text of the
// document is written: markup characters, tab, line feed and carriage return
// as character references; U+FFFD for each character XML cannot hold and for
// each byte that starts no well-formed UTF-8 sequence.
void writeEscaped(std::string_view text, Sink sink);

}  // namespace q2g
