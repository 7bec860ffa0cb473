#include "packed_points.h"

#include <cstring>
#include <new>

namespace q2g {

TextRef PackedTexts::keep(std::string_view text) {
    if (text.empty()) return {0, 0, 0};
    const std::uint64_t packedEnd = texts_.size();
    // Texts that would not fit a chunk or a length field, or lie past 4 GiB
    // of packed texts, are kept whole on their own: rare, and never wrong.
    if (text.size() >= kElsewhere || text.size() > decltype(texts_)::kChunkEntries ||
        packedEnd + decltype(texts_)::kChunkEntries > UINT32_MAX) {
        return keepElsewhere(text);
    }
    char* at = texts_.extend(text.size());
    std::memcpy(at, text.data(), text.size());
    const std::uint64_t offset = texts_.size() - text.size();
    return {static_cast<std::uint16_t>(offset), static_cast<std::uint16_t>(offset >> 16),
            static_cast<std::uint16_t>(text.size())};
}

TextRef PackedTexts::keepElsewhere(std::string_view text) {
    const std::uint64_t index = others_.size();
    // A list of 2^32 such texts would need more memory than any machine has.
    if (index > UINT32_MAX) throw std::bad_alloc();
    others_.push_back(othersStore_.keep(text));
    return {static_cast<std::uint16_t>(index), static_cast<std::uint16_t>(index >> 16), kElsewhere};
}

void PackedTexts::clear() {
    texts_.clear();
    others_.clear();
    othersStore_ = {};
}

}  // namespace q2g
