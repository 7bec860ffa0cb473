#pragma once
// A source that hands out an input held in memory a few bytes at a time, so
// that every item of it can be made to cross the end of a reading window.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

#include "xml/scanner.h"

namespace q2g::testing {

struct Pieces {
    std::string_view rest;
    std::size_t step;  // at most this many bytes a read
};

inline bool readPiece(void* source, char* into, std::size_t room, std::size_t& got) {
    auto& pieces = *static_cast<Pieces*>(source);
    got = std::min({room, pieces.step, pieces.rest.size()});
    if (got != 0) std::memcpy(into, pieces.rest.data(), got);
    pieces.rest.remove_prefix(got);
    return true;
}

inline Source sourceOf(Pieces& pieces) { return {&pieces, readPiece}; }

}  // namespace q2g::testing
