#pragma once
// The texts of a file the page shows (a waypoint's name, its type, the
// track's name, the texts a failure quotes) are cut to a bound before the
// page is handed them: a name of a hundred megabytes would take the page
// down in the drawing. The output keeps every text whole.

#include <cstddef>
#include <string>
#include <string_view>

namespace q2g {

// Generous for any real name: 125 characters of any script, 500 of Latin.
inline constexpr std::size_t kShownTextBytes = 500;
inline constexpr std::string_view kCutMark = "\u2026";  // an ellipsis

// The text whole when it has at most limit bytes; else as many of its first
// bytes as end at a character's end, and the cut mark.
inline std::string shownText(std::string_view text, std::size_t limit = kShownTextBytes) {
    if (text.size() <= limit) return std::string(text);
    std::size_t cut = limit;
    // A UTF-8 continuation byte (10xxxxxx) starts no character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)).append(kCutMark);
}

}  // namespace q2g
