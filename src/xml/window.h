#pragma once
// The bytes of the input that the scanner may look at: a window that moves
// on through the input read from a source, large enough for the item being
// read. It counts the line feeds of the bytes it leaves behind.

#include <cstddef>
#include <memory>
#include <string_view>

#include "stream.h"

namespace q2g {

class Window {
public:
    // The first size in bytes: large enough that moving a window's last item
    // to its front costs little, small enough to stay in cache. Tests make it
    // tiny, so that items cross its end.
    static constexpr std::size_t kFirstSize = std::size_t{1} << 20;
    // Empty until the first refill.
    explicit Window(Source source, std::size_t firstSize = kFirstSize);

    const char* begin() const { return begin_; }
    const char* end() const { return end_; }
    // Whether bytes may follow the window's end.
    bool moreMayCome() const { return !sourceEnded_; }
    // Whether text is a view into the window.
    bool holds(std::string_view text) const;

    // Moves the bytes from keep on to the window's front and reads more behind
    // them until the window is full or the input ends. Every view into the
    // window ends here: what must last is copied out first. The source's
    // error when it fails; std::bad_alloc when the window cannot grow.
    Status refill(const char* keep);

    // The line of the byte at: one more than the line feeds before it, in
    // the windows gone by and in this one.
    std::size_t lineAt(const char* at) const;

private:
    const char* begin_ = nullptr;
    const char* end_ = nullptr;
    bool sourceEnded_ = false;
    Source source_;
    std::unique_ptr<char[]> bytes_;
    std::size_t capacity_ = 0;
    std::size_t firstSize_;
    std::size_t linesBefore_ = 0;
};

}  // namespace q2g
