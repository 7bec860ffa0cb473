/*
 * Copies texts into shared chunks, or into separate arrays when longer than a chunk.
 */
#include "text_store.h"

#include <cstring>

namespace q2g {

std::string_view TextStore::keep(std::string_view text) {
    // Empty texts take no storage; their view's data is null.
    if (text.empty()) return {};
    char* at = text.size() <= decltype(packed_)::kChunkEntries
                   ? packed_.extend(text.size())
                   : large_.emplace_back(new char[text.size()]).get();  // left uninitialised
    std::memcpy(at, text.data(), text.size());
    return {at, text.size()};
}

}  // namespace q2g
