#pragma once
// Waypoints packed for lists of hundreds of thousands, their texts kept end
// to end, the texts a conversion gives many waypoints alike copied once.

#include <cstddef>
#include <string_view>
#include <vector>

#include "chunked_list.h"
#include "packed_points.h"

namespace q2g {

// The texts of a waypoint list, all of them the list's own: each waypoint's
// as it was read, copied for it alone, and the texts a conversion gives
// many waypoints alike (a symbol, a display mode, the time of the run),
// copied once each and found again by their content.
class WaypointTexts {
public:
    std::string_view text(TextRef ref) const { return texts_.text(ref); }

    // A copy of text for one waypoint.
    TextRef keep(std::string_view text) { return texts_.keep(text); }
    // The one copy of text that every waypoint given this text shares.
    TextRef intern(std::string_view text);

    void clear();

private:
    // Where text's copy is, or would go, among slots_.
    std::size_t slotFor(std::string_view text) const;
    void growSlots();

    PackedTexts texts_;
    // The shared copies, by the hash of their content; an empty ref is a
    // free slot, since the empty text is never copied. Never more than
    // half full.
    std::vector<TextRef> slots_;
    std::size_t shared_ = 0;
};

// Waypoints: the texts kFields names, the shared ones copied once.
template <class Waypoint, const auto& kFields>
using PackedWaypointList = PackedList<Waypoint, kFields, WaypointTexts>;

}  // namespace q2g
