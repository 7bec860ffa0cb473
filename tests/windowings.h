#pragma once
// The windows and reads an input is read through besides one window of its
// own size, in which no item crosses a window's end: whatever the windowing,
// a scan or a reading must give what the whole input gives. Shared by the
// scanner's and the reader's tests and the pipeline's fuzz target.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "stream.h"

namespace q2g {

// A first window and the most bytes one read of the source gives.
struct Windowing {
    std::size_t firstWindow;
    std::size_t step;
};

// Windows from one byte, so that every item crosses a window's end at every
// offset, and reads shorter than the window.
inline constexpr Windowing kSmallInputWindowings[] = {{1, 1}, {2, 1},  {3, 2},      {5, 5},
                                                      {8, 3}, {64, 7}, {4096, 4096}};

// A windowing chosen by the input's first bytes, so that a fuzzer varies
// where items cross the window's end.
inline Windowing windowingChosenBy(std::string_view input) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(input[at]); };
    return {input.empty() ? 1 : 1 + byte(0) % 64u, input.size() < 2 ? 1 : 1 + byte(1) % 16u};
}

// What reading through one windowing gave, where it differs from the whole.
struct WindowingDiffers {
    Windowing windowing;
    std::string outcome;
};

// The first of windowings through which outcome(source, firstWindow) of
// input differs from expected, or none.
template <class Outcome>
std::optional<WindowingDiffers> firstDifferentWindowing(std::string_view input,
                                                        std::string_view expected,
                                                        std::span<const Windowing> windowings,
                                                        Outcome outcome) {
    for (const Windowing windowing : windowings) {
        MemorySource pieces{input, windowing.step};
        std::string got = outcome(sourceOf(pieces), windowing.firstWindow);
        if (got != expected) return WindowingDiffers{windowing, std::move(got)};
    }
    return std::nullopt;
}

}  // namespace q2g
