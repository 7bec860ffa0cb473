#include "xml/window.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <new>

#include "xml/byte_scan.h"

namespace q2g {

Window::Window(Source source, std::size_t firstSize)
    : source_(source), firstSize_(std::max<std::size_t>(firstSize, 1)) {}

bool Window::holds(std::string_view text) const {
    // std::less gives a total order even over pointers into different objects.
    std::less<const char*> before;
    return !before(text.data(), begin_) && !before(end_, text.data() + text.size());
}

Status Window::refill(const char* keep) {
    linesBefore_ += scan::countLineFeeds(begin_, keep);
    const auto kept = static_cast<std::size_t>(end_ - keep);
    // An item longer than half the window doubles it, so that scanning a
    // long item again and again costs no more than twice its length.
    if (bytes_ == nullptr || kept > capacity_ / 2) {
        // Where a size has 32 bits (the page), twice 2 GiB would wrap round.
        if (capacity_ > std::numeric_limits<std::size_t>::max() / 2) throw std::bad_alloc();
        const std::size_t capacity = std::max(firstSize_, 2 * capacity_);
        std::unique_ptr<char[]> larger(new char[capacity]);
        if (kept != 0) std::memcpy(larger.get(), keep, kept);
        bytes_ = std::move(larger);
        capacity_ = capacity;
    } else if (kept != 0) {
        std::memmove(bytes_.get(), keep, kept);
    }
    // Filled whole, so that an item is scanned again only when it outgrows
    // a window, not whenever a read returns little.
    std::size_t size = kept;
    Status filled = Ok{};
    while (size != capacity_) {
        Expected<std::size_t> read = source_(bytes_.get() + size, capacity_ - size);
        if (!read) {
            filled = std::move(read.error());
            break;
        }
        if (read.value() == 0) {
            sourceEnded_ = true;
            break;
        }
        size += read.value();
    }
    // Also after a failure, so that the window never points at bytes let go.
    begin_ = bytes_.get();
    end_ = begin_ + size;
    return filled;
}

std::size_t Window::lineAt(const char* at) const {
    return 1 + linesBefore_ + scan::countLineFeeds(begin_, at);
}

}  // namespace q2g
