#pragma once
// A growable byte buffer for whole files: one large allocation, never
// zero-filled, so the only pages touched are the ones written.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <thread>

namespace q2g {

class Buffer {
public:
    Buffer() = default;
    explicit Buffer(std::size_t capacity) { reserve(capacity); }
    Buffer(Buffer&& other) noexcept;
    Buffer& operator=(Buffer&& other) noexcept;
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;
    ~Buffer();

    char* data() { return data_; }
    const char* data() const { return data_; }
    std::size_t size() const { return size_; }
    std::size_t capacity() const { return capacity_; }
    std::string_view view() const { return {data_, size_}; }

    // Makes room for at least capacity bytes in all; keeps the content.
    void reserve(std::size_t capacity);
    // Sets the size; bytes beyond the old size are left uninitialised.
    void resize(std::size_t size);
    void append(std::string_view bytes);

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// Asks for transparent huge pages under the whole 2 MiB pages of a large
// region not yet touched, such as the reserved room of a record list with
// millions of entries: fresh memory is paid per page fault. Does nothing
// where the system has no such advice.
void adviseHugePages(void* data, std::size_t size);

// Faults in the pages of a fresh region on a second thread while the caller
// fills the part before it, so that the caller finds them ready. Where the
// first touch of fresh memory costs more than filling it, as on many virtual
// machines, two threads take those faults in about half the time. The bytes
// of the region are left as they are, so the caller may write into it at
// any time. Does nothing for small regions, on a single processor, or where
// the system cannot fault pages in without writing them.
class BackgroundPrefault {
public:
    BackgroundPrefault() = default;
    BackgroundPrefault(void* data, std::size_t size);
    BackgroundPrefault(BackgroundPrefault&& other) noexcept = default;
    // Waits for this one's thread first.
    BackgroundPrefault& operator=(BackgroundPrefault&& other) noexcept;
    ~BackgroundPrefault() { wait(); }

    // Returns once the thread is done. Call it before the region is moved or
    // released.
    void wait();

private:
    std::thread thread_;
};

// Keeps the pages just past the filled part of a large region faulted in, a
// step at a time on a second thread, for a region filled by small pieces
// whose final size is not known, such as a list of millions of record
// entries. Pages are made ready at most two steps past the filled part, so
// little is touched that is never filled.
class PrefaultAhead {
public:
    // Tells how far [.., end) is filled.
    void filledUpTo(void* filled, void* end);
    // Waits for the step in progress and starts afresh: call it before the
    // region moves or is released.
    void forget();

private:
    std::uintptr_t ready_ = 0;  // the end of the pages made ready or being made ready
    BackgroundPrefault step_;
};

}  // namespace q2g
