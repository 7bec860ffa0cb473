/*
 * Adapts memory to Source and Sink by binding a function to the caller's object.
 */
#include "stream.h"

#include <algorithm>
#include <cstring>

namespace q2g {

namespace {

Expected<std::size_t> readFromMemory(MemorySource& memory, char* into, std::size_t room) {
    // Step 4 with 10 bytes left and room 8 gives 4, 4, 2, then 0 for the end.
    const std::size_t got = std::min({room, memory.step, memory.rest.size()});
    // An empty view may hold a null pointer, which memcpy forbids even for zero bytes.
    if (got != 0) std::memcpy(into, memory.rest.data(), got);
    memory.rest.remove_prefix(got);
    return got;
}

bool appendToString(std::string& target, std::string_view bytes) {
    target.append(bytes);
    // Never false: a failed allocation throws instead.
    return true;
}

}  // namespace

Source sourceOf(MemorySource& memory) { return Source::bound<readFromMemory>(memory); }

Sink stringSink(std::string& target) { return Sink::bound<appendToString>(target); }

}  // namespace q2g
