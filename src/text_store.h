#pragma once
// Storage for the texts a record keeps.

#include <memory>
#include <string_view>
#include <vector>

#include "chunked_list.h"

namespace q2g {

// Owns the record's texts, packed side by side in the chunks of a list, so
// that a text costs no allocation of its own. The lists keep their own
// texts, so a store holds few: its chunks are small.
class TextStore {
public:
    // Copies text into the store; the view stays valid while the store lives.
    std::string_view keep(std::string_view text);

private:
    ChunkedList<char, kSmallListChunkBytes> packed_;  // a text never straddles two chunks
    std::vector<std::unique_ptr<char[]>> large_;      // texts longer than a chunk
};

}  // namespace q2g
