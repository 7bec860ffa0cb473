#include "types.h"

#include <algorithm>
#include <cstring>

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

namespace {

void putDigits(char* at, int value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        at[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

}  // namespace

std::string formatGpxTimestamp(const CivilTime& utc) {
    std::string text = "0000-00-00T00:00:00Z";
    putDigits(&text[0], utc.year, 4);
    putDigits(&text[5], utc.month, 2);
    putDigits(&text[8], utc.day, 2);
    putDigits(&text[11], utc.hour, 2);
    putDigits(&text[14], utc.minute, 2);
    putDigits(&text[17], utc.second, 2);
    return text;
}

std::string_view Timestamps::now() {
    CivilTime reading = clock_();
    if (lastText_.empty() || !(reading == last_)) {
        last_ = reading;
        lastText_ = texts_.keep(formatGpxTimestamp(reading));
    }
    return lastText_;
}

}  // namespace q2g

namespace q2g {

Status Garminify(Gpx&, Timestamps&) { return Ok{}; }
void Garminify(Wpt&, Timestamps&) {}

}  // namespace q2g
