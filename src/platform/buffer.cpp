/*
 * Takes large chunks straight from mmap on Linux, and all others from malloc. Nothing beside a
 * chunk records where it came from: releaseChunk works it out again from the size, which is why
 * that must match the one allocated.
 */
#include "platform/buffer.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace q2g {

namespace {

#ifdef __linux__
// Large chunks are mapped in 2 MiB-aligned regions advised for transparent
// huge pages: first touches of fresh memory dominate the cost of filling
// long lists, and huge pages make them ~500x fewer.
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kMapFrom = std::size_t{1} << 20;

bool isMapped(std::size_t capacity) { return capacity >= kMapFrom; }

char* mapRegion(std::size_t capacity, bool hugePages) {
    // The extra 2 MiB leaves room for an aligned start wherever the mapping lands. If raw lies 0.5
    // MiB past a boundary, the first 1.5 MiB are unmapped as the head and the last 0.5 MiB as the
    // tail.
    std::size_t span = capacity + kHugePage;
    void* raw = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    auto start = reinterpret_cast<std::uintptr_t>(raw);
    std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
    if (aligned > start) ::munmap(raw, aligned - start);
    std::size_t tail = start + span - (aligned + capacity);
    if (tail > 0) ::munmap(reinterpret_cast<void*>(aligned + capacity), tail);
    ::madvise(reinterpret_cast<void*>(aligned), capacity, hugePages ? MADV_HUGEPAGE : MADV_NOHUGEPAGE);
    return reinterpret_cast<char*>(aligned);
}

std::size_t roundToHugePages(std::size_t capacity) {
    // Rounds up, since the mask clears the low bits: 3 MiB becomes 4 MiB, and 2 MiB stays as it
    // is.
    return (capacity + kHugePage - 1) & ~(kHugePage - 1);
}

void release(char* data, std::size_t capacity) {
    if (data == nullptr) return;
    if (isMapped(capacity)) {
        ::munmap(data, capacity);
    } else {
        std::free(data);
    }
}
#else
bool isMapped(std::size_t) { return false; }
// Not reached, as isMapped is false here; allocateChunk needs it to compile.
char* mapRegion(std::size_t, bool) { return nullptr; }
std::size_t roundToHugePages(std::size_t capacity) { return capacity; }
void release(char* data, std::size_t) { std::free(data); }
#endif

}  // namespace

void* allocateChunk(std::size_t size, bool hugePages) {
    if (isMapped(size)) return mapRegion(roundToHugePages(size), hugePages);
    void* chunk = std::malloc(size);
    if (chunk == nullptr) throw std::bad_alloc();
    return chunk;
}

void releaseChunk(void* chunk, std::size_t size) {
    // Rounded as in allocateChunk, or the end of the region would stay mapped.
    release(static_cast<char*>(chunk), isMapped(size) ? roundToHugePages(size) : size);
}

}  // namespace q2g
