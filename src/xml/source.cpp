/*
 * Serves a memory view as a Source: each read copies out the next bytes and shortens the caller's
 * view.
 */
#include "xml/source.h"

#include <algorithm>
#include <cstring>

namespace q2g {

namespace {

Expected<std::size_t> readFromMemory(void* source, char* into, std::size_t room) {
    auto& memory = *static_cast<MemorySource*>(source);
    const std::size_t got = std::min({room, memory.step, memory.rest.size()});
    // An empty rest may hold a null pointer, which memcpy forbids even for zero bytes.
    if (got != 0) std::memcpy(into, memory.rest.data(), got);
    memory.rest.remove_prefix(got);
    return got;
}

}  // namespace

Source sourceOf(MemorySource& memory) { return {&memory, readFromMemory}; }

}  // namespace q2g
