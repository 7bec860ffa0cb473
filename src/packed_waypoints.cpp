#include "packed_waypoints.h"

#include <cstdint>

namespace q2g {

TextRef WaypointTexts::adoptCopy(std::string_view text) {
    for (std::size_t looked = 0, at = pendingCursor_; looked < pendingCount_; ++looked) {
        if (at >= pendingCount_) at = 0;
        const Copy& pending = pending_[at++];
        if (pending.text.data() == text.data() && pending.text.size() == text.size()) {
            pendingCursor_ = at;
            return pending.ref;
        }
    }
    return texts_.keep(text);
}

TextRef WaypointTexts::refer(std::string_view text) {
    // A few slots from the first; views are never taken out, so a view is
    // never past a slot still free.
    const std::size_t first = slotOf(text.data());
    Copy* into = &recent_[first];  // when every slot looked at is taken
    for (std::size_t probe = 0; probe < 4; ++probe) {
        Copy& recent = recent_[(first + probe) % recent_.size()];
        if (recent.text.data() == text.data() && recent.text.size() == text.size()) return recent.ref;
        if (recent.text.data() == nullptr) {
            into = &recent;
            break;
        }
    }
    into->text = text;
    into->ref = texts_.refer(text);
    return into->ref;
}

void WaypointTexts::clear() {
    texts_.clear();
    forgetPending();
    recent_ = {};
}

}  // namespace q2g
