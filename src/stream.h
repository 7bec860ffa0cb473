#pragma once
// Bytes in and bytes out, whatever holds them: the program's files, the
// page's chosen file and download, or memory for the tests, fuzzers and
// benchmarks. Nothing here knows of XML.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "error.h"
#include "function_ref.h"

namespace q2g {

// Where the input's bytes come from: source(into, room) puts up to room
// bytes into into and gives their count, 0 only at the end of the input, or
// the source's failure (a read and its reason).
using Source = FunctionRef<Expected<std::size_t>(char* into, std::size_t room)>;

// Where the output's bytes go: sink(bytes) takes the next bytes in order and
// returns false once the target has failed; the writer then hands it
// nothing more, and the target keeps its own failure.
using Sink = FunctionRef<bool(std::string_view bytes)>;

// An input held in memory, handed out at most step bytes a read. Tests make
// the step small, so that reads return less than they are asked for.
struct MemorySource {
    std::string_view rest;
    std::size_t step = std::numeric_limits<std::size_t>::max();
};

// Reads memory's rest; memory and its bytes must outlive the reading.
Source sourceOf(MemorySource& memory);

// A sink that appends to target, for output held in memory.
Sink stringSink(std::string& target);

}  // namespace q2g
