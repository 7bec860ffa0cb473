#include "platform/buffer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <system_error>
#include <utility>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace q2g {

namespace {

#ifdef __linux__
// Whole-file buffers are mapped in 2 MiB-aligned regions advised for
// transparent huge pages: first touches of fresh memory dominate the cost
// of reading and writing large files, and huge pages make them ~500x fewer.
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kMapFrom = std::size_t{1} << 20;

bool isMapped(std::size_t capacity) { return capacity >= kMapFrom; }

char* mapRegion(std::size_t capacity) {
    std::size_t span = capacity + kHugePage;
    void* raw = ::mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED) throw std::bad_alloc();
    auto start = reinterpret_cast<std::uintptr_t>(raw);
    std::uintptr_t aligned = (start + kHugePage - 1) & ~(kHugePage - 1);
    if (aligned > start) ::munmap(raw, aligned - start);
    std::size_t tail = start + span - (aligned + capacity);
    if (tail > 0) ::munmap(reinterpret_cast<void*>(aligned + capacity), tail);
    ::madvise(reinterpret_cast<void*>(aligned), capacity, MADV_HUGEPAGE);
    return reinterpret_cast<char*>(aligned);
}

std::size_t roundToHugePages(std::size_t capacity) {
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
char* mapRegion(std::size_t) { return nullptr; }
std::size_t roundToHugePages(std::size_t capacity) { return capacity; }
void release(char* data, std::size_t) { std::free(data); }
#endif

}  // namespace

void adviseHugePages([[maybe_unused]] void* data, [[maybe_unused]] std::size_t size) {
#ifdef __linux__
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t last = (start + size) & ~(kHugePage - 1);
    if (first < last) ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

namespace {
// Below this a thread costs more than the faults it takes over.
constexpr std::size_t kWorthAThread = std::size_t{2} << 20;
}  // namespace

BackgroundPrefault::BackgroundPrefault([[maybe_unused]] void* data,
                                       [[maybe_unused]] std::size_t size) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
    static const bool twoProcessors = std::thread::hardware_concurrency() >= 2;
    if (size < kWorthAThread || !twoProcessors) return;
    // madvise wants page-aligned starts; the page holding data's first byte
    // may be shared with the caller's part, and the caller faults it anyway.
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + page - 1) & ~(page - 1);
    const std::size_t length = start + size - first;
    try {
        thread_ = std::thread([first, length] {
            // A failure only leaves the pages for the caller to fault in.
            ::madvise(reinterpret_cast<void*>(first), length, MADV_POPULATE_WRITE);
        });
    } catch (const std::system_error&) {
        // No thread to spare: the caller takes every fault itself, as without this.
    }
#endif
}

BackgroundPrefault& BackgroundPrefault::operator=(BackgroundPrefault&& other) noexcept {
    wait();
    thread_ = std::move(other.thread_);
    return *this;
}

void BackgroundPrefault::wait() {
    if (thread_.joinable()) thread_.join();
}

void PrefaultAhead::filledUpTo(void* filled, void* end) {
    constexpr std::size_t kStep = kWorthAThread;
    const auto at = reinterpret_cast<std::uintptr_t>(filled);
    const auto last = reinterpret_cast<std::uintptr_t>(end);
    ready_ = std::max(ready_, at);  // the start, or filling overtook the pages made ready
    if (ready_ - at >= kStep || last - ready_ < kStep) return;
    step_ = BackgroundPrefault(reinterpret_cast<void*>(ready_), kStep);
    ready_ += kStep;
}

void PrefaultAhead::forget() {
    step_.wait();
    ready_ = 0;
}

Buffer::Buffer(Buffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

Buffer& Buffer::operator=(Buffer&& other) noexcept {
    if (this != &other) {
        release(data_, capacity_);
        data_ = std::exchange(other.data_, nullptr);
        size_ = std::exchange(other.size_, 0);
        capacity_ = std::exchange(other.capacity_, 0);
    }
    return *this;
}

Buffer::~Buffer() { release(data_, capacity_); }

void Buffer::reserve(std::size_t capacity) {
    if (capacity <= capacity_) return;
    if (isMapped(capacity)) {
        capacity = roundToHugePages(capacity);
        char* grown = mapRegion(capacity);
        if (size_ > 0) std::memcpy(grown, data_, size_);
        release(data_, capacity_);
        data_ = grown;
    } else {
        void* grown = std::realloc(data_, capacity);
        if (grown == nullptr) throw std::bad_alloc();
        data_ = static_cast<char*>(grown);
    }
    capacity_ = capacity;
}

void Buffer::resize(std::size_t size) {
    if (size > capacity_) reserve(size > 2 * capacity_ ? size : 2 * capacity_);
    size_ = size;
}

void Buffer::append(std::string_view bytes) {
    std::size_t at = size_;
    resize(size_ + bytes.size());
    if (!bytes.empty()) std::memcpy(data_ + at, bytes.data(), bytes.size());
}

}  // namespace q2g
