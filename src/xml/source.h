#pragma once
// Where the input comes from, a piece at a time: the program's open file, the
// page's chosen file, or memory for the tests, fuzzers and benchmarks.

#include <cstddef>
#include <limits>
#include <string_view>

#include "error.h"

namespace q2g {

// read puts up to room bytes into into and gives their count, 0 only at the
// end of the input, or the source's failure ("read NAME: REASON").
struct Source {
    void* source;
    Expected<std::size_t> (*read)(void* source, char* into, std::size_t room);
};

// An input held in memory, handed out at most step bytes a read. Tests make
// the step small, so that reads return less than they are asked for.
struct MemorySource {
    std::string_view rest;
    std::size_t step = std::numeric_limits<std::size_t>::max();
};

// Reads memory's rest, which must outlive the reading.
Source sourceOf(MemorySource& memory);

}  // namespace q2g
