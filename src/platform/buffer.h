#pragma once
// Memory for the chunks of long lists, never zero-filled, so that the only
// pages touched are the ones written.

#include <cstddef>

namespace q2g {

// Room for one chunk of a long list, uninitialised: large chunks get whole
// huge pages where the system has them, since their page faults would cost
// more than filling them, unless hugePages is false: the first chunk of a
// list, which may stay short and should cost only the pages it touches.
// Throws std::bad_alloc.
void* allocateChunk(std::size_t size, bool hugePages = true);
// Gives back a chunk of allocateChunk, with the same size.
void releaseChunk(void* chunk, std::size_t size);

}  // namespace q2g
