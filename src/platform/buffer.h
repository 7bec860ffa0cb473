#pragma once
// A growable byte buffer for whole files: one large allocation, never
// zero-filled, so the only pages touched are the ones written.

#include <cstddef>
#include <string_view>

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

// Room for one chunk of a long list, uninitialised: large chunks get whole
// huge pages where the system has them, as buffers do, since their page
// faults would cost more than filling them. Throws std::bad_alloc.
void* allocateChunk(std::size_t size);
// Gives back a chunk of allocateChunk, with the same size.
void releaseChunk(void* chunk, std::size_t size);

}  // namespace q2g
