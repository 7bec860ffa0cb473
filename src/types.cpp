#include "types.h"

#include <algorithm>
#include <array>
#include <cstring>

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
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize));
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

}  // namespace q2g
