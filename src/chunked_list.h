#pragma once
// A list that grows in fixed chunks, and an iterator that walks a list by index.

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/buffer.h"

namespace q2g {

// The size of one chunk of a list. Fuzz builds make it small, so that small
// inputs reach chunk boundaries; the page's build makes it 256 KiB.
#ifndef Q2G_LIST_CHUNK_BYTES
#define Q2G_LIST_CHUNK_BYTES (std::size_t{2} << 20)
#endif

// Walks a list by index, handing out what list[index] gives: an entry by
// reference, or a value built from a packed entry.
template <class List, class Reference>
class IndexIterator {
public:
    // A value built anew on each step can only be read once, as from an input.
    using iterator_category = std::conditional_t<std::is_reference_v<Reference>,
                                                 std::forward_iterator_tag, std::input_iterator_tag>;
    using value_type = std::remove_cvref_t<Reference>;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Reference;

    IndexIterator() = default;
    IndexIterator(List* list, std::size_t index) : list_(list), index_(index) {}
    Reference operator*() const { return (*list_)[index_]; }
    IndexIterator& operator++() {
        ++index_;
        return *this;
    }
    IndexIterator operator++(int) {
        IndexIterator before = *this;
        ++index_;
        return before;
    }
    bool operator==(const IndexIterator& other) const { return index_ == other.index_; }

private:
    List* list_ = nullptr;
    std::size_t index_ = 0;
};

// The chunk of a list that stays small, such as the record's own texts:
// small enough to be taken without a huge page.
inline constexpr std::size_t kSmallListChunkBytes =
    std::min<std::size_t>(std::size_t{64} << 10, Q2G_LIST_CHUNK_BYTES);

// A list that grows one fixed-size chunk at a time: an entry never moves
// once added, nothing is copied as the list grows, and no list holds more
// than one chunk beyond what it uses, however the input is laid out.
template <class T, std::size_t ChunkBytes = Q2G_LIST_CHUNK_BYTES>
class ChunkedList {
public:
    // As many as fill a chunk, so that a chunk of whole huge pages wastes none.
    static constexpr std::size_t kChunkEntries = std::max<std::size_t>(1, ChunkBytes / sizeof(T));

    using iterator = IndexIterator<ChunkedList, T&>;
    using const_iterator = IndexIterator<const ChunkedList, const T&>;

    ChunkedList() = default;
    ChunkedList(std::initializer_list<T> entries) { assign(entries.begin(), entries.end()); }
    ChunkedList(ChunkedList&&) noexcept = default;
    ChunkedList& operator=(ChunkedList&&) noexcept = default;
    ChunkedList(const ChunkedList& other) { assign(other.begin(), other.end()); }
    ChunkedList& operator=(const ChunkedList& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // The entries the chunks hold room for, used or not.
    std::size_t capacity() const { return chunks_.size() * kChunkEntries; }

    T& operator[](std::size_t i) { return chunks_[i / kChunkEntries][i % kChunkEntries]; }
    const T& operator[](std::size_t i) const { return chunks_[i / kChunkEntries][i % kChunkEntries]; }

    // Calls visit with each entry in order, as indexing hands them out, a
    // chunk at a time: a walk over millions saves the division of each index.
    template <class Visit>
    void forEach(Visit visit) const {
        std::size_t left = size_;
        for (std::size_t chunk = 0; left > 0; ++chunk) {
            const std::size_t count = std::min(left, kChunkEntries);
            const T* entries = chunks_[chunk].get();
            for (std::size_t i = 0; i < count; ++i) visit(entries[i]);
            left -= count;
        }
    }

    // A new entry at the end, value-initialised; it stays where it is. A new
    // chunk is raw memory, so its pages are touched only as entries fill it.
    T& emplace_back() {
        if (size_ == capacity()) addChunk();
        T* entry = &chunks_[size_ / kChunkEntries][size_ % kChunkEntries];
        ++size_;
        return *std::construct_at(entry);
    }
    void push_back(const T& entry) { emplace_back() = entry; }

    // Room for count entries side by side at the end, left as raw memory;
    // when the last chunk has less room, its rest stays unused. For entries
    // that need no construction, such as bytes. count is at most a chunk.
    T* extend(std::size_t count) {
        static_assert(std::is_trivially_default_constructible_v<T>);
        if (capacity() - size_ < count) {
            addChunk();
            size_ = capacity() - kChunkEntries;
        }
        T* first = &chunks_[size_ / kChunkEntries][size_ % kChunkEntries];
        size_ += count;
        return first;
    }

    void clear() { resize(0); }
    void resize(std::size_t size) {
        while (size_ < size) emplace_back();
        size_ = size;
        chunks_.resize((size + kChunkEntries - 1) / kChunkEntries);
    }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size_}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

private:
    template <class Input>
    void assign(Input first, Input last) {
        clear();
        for (; first != last; ++first) push_back(*first);
    }

    // Huge pages from the second chunk on: a list that stays within its
    // first chunk costs only the pages it touches.
    void addChunk() {
        const bool hugePages = !chunks_.empty();
        chunks_.emplace_back(static_cast<T*>(allocateChunk(kChunkEntries * sizeof(T), hugePages)));
    }

    // Entries are never destroyed one by one: a chunk is given back whole.
    static_assert(std::is_trivially_destructible_v<T>);
    struct GiveBack {
        void operator()(T* chunk) const { releaseChunk(chunk, kChunkEntries * sizeof(T)); }
    };

    std::vector<std::unique_ptr<T[], GiveBack>> chunks_;
    std::size_t size_ = 0;
};

}  // namespace q2g
