#include "types.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <new>

#include "bounds.h"

namespace q2g {

namespace {
constexpr std::size_t kBlockSize = 64 * 1024;
}

char* TextStore::allocate(std::size_t size) {
    if (size > left_) {
        // Large texts get a block of their own so the current block's
        // remaining room is not wasted.
        std::size_t blockSize = std::max(size, kBlockSize);
        blocks_.emplace_back(new char[blockSize]);  // left uninitialised, as the texts overwrite it
        if (blockSize > kBlockSize) return blocks_.back().get();
        free_ = blocks_.back().get();
        left_ = blockSize;
    }
    char* at = free_;
    free_ += size;
    left_ -= size;
    return at;
}

std::string_view TextStore::keep(std::string_view text) {
    if (text.empty()) return {};
    char* at = allocate(text.size());
    std::memcpy(at, text.data(), text.size());
    return {at, text.size()};
}

TrkptList& TrkptList::operator=(std::initializer_list<Trkpt> points) {
    clear();
    for (const Trkpt& point : points) push_back(point);
    return *this;
}

TextRef TrkptList::ref(std::string_view text) {
    if (text.empty()) return {0, 0, 0};
    const auto start = reinterpret_cast<std::uintptr_t>(input_.data());
    const auto at = reinterpret_cast<std::uintptr_t>(text.data());
    // Texts past 4 GiB of input, or longer than a length field holds, are
    // kept whole like any text from elsewhere: rare, and never wrong.
    const bool inInput = at >= start && at - start <= input_.size() &&
                         text.size() <= input_.size() - (at - start);
    std::uint64_t offset = at - start;
    if (!inInput || offset > UINT32_MAX || text.size() >= kElsewhere) {
        offset = others_.size();
        // A list of 2^32 such texts would need more memory than any machine has.
        if (offset > UINT32_MAX) throw std::bad_alloc();
        others_.push_back(text);
        return {static_cast<std::uint16_t>(offset), static_cast<std::uint16_t>(offset >> 16),
                kElsewhere};
    }
    return {static_cast<std::uint16_t>(offset), static_cast<std::uint16_t>(offset >> 16),
            static_cast<std::uint16_t>(text.size())};
}

void TrkptList::clear() {
    points_.clear();
    others_.clear();
}

void TrkptList::resize(std::size_t size) {
    while (points_.size() < size) push_back({});
    points_.resize(size);
}

}  // namespace q2g
