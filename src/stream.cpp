/*
 * Each adapter passes its object's address as an untyped pointer, so that object must outlive the
 * Source or Sink made from it.
 */
#include "stream.h"

#include <algorithm>
#include <cstring>

namespace q2g {

namespace {

Expected<std::size_t> readFromMemory(void* source, char* into, std::size_t room) {
    auto& memory = *static_cast<MemorySource*>(source);
    const std::size_t got = std::min({room, memory.step, memory.rest.size()});
    // An empty view may hold a null pointer, which memcpy must not get even for zero bytes.
    if (got != 0) std::memcpy(into, memory.rest.data(), got);
    memory.rest.remove_prefix(got);
    return got;
}

bool appendToString(void* target, std::string_view bytes) {
    static_cast<std::string*>(target)->append(bytes);
    return true;
}

}  // namespace

Source sourceOf(MemorySource& memory) { return {&memory, readFromMemory}; }

Sink stringSink(std::string& target) { return {&target, appendToString}; }

}  // namespace q2g
