#pragma once
// Reads an open file to its end through readSome, as the program's reader does.

#include <string>

#include "platform/file.h"

namespace q2g::testing {

inline Expected<std::string> readAll(File& file) {
    std::string bytes;
    char piece[64 * 1024];
    for (;;) {
        Expected<std::size_t> got = readSome(file, piece, sizeof piece);
        if (!got) return std::move(got.error());
        if (got.value() == 0) return bytes;
        bytes.append(piece, got.value());
    }
}

}  // namespace q2g::testing
