#include "packed_waypoints.h"

#include <cstdint>
#include <cstring>
#include <new>

namespace q2g {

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

namespace {

// The texts shared are short, and few: one of 8 to 16 bytes, as most
// symbols are, is hashed from two overlapping words, any other by FNV-1a.
std::uint64_t hashOf(std::string_view text) {
    if (text.size() >= 8 && text.size() <= 16) {
        std::uint64_t head;
        std::uint64_t tail;
        std::memcpy(&head, text.data(), 8);
        std::memcpy(&tail, text.data() + text.size() - 8, 8);
        const std::uint64_t hash =
            (head * 0x9E3779B97F4A7C15) ^ (tail * 0xC2B2AE3D27D4EB4F) ^ text.size();
        return hash ^ (hash >> 32);
    }
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const char c : text) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
    }
    return hash;
}

bool isFree(TextRef slot) { return slot.length == 0; }

}  // namespace

std::size_t WaypointTexts::slotFor(std::string_view text) const {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hashOf(text) & mask;; at = (at + 1) & mask) {
        if (isFree(slots_[at]) || sameText(texts_.text(slots_[at]), text)) return at;
    }
}

void WaypointTexts::growSlots() {
    std::vector<TextRef> old(slots_.empty() ? 16 : 2 * slots_.size());
    old.swap(slots_);
    for (const TextRef ref : old) {
        if (!isFree(ref)) slots_[slotFor(texts_.text(ref))] = ref;
    }
}

TextRef WaypointTexts::intern(std::string_view text) {
    if (text.empty()) return {};
    // With eight texts shared in 16 slots, 2 * 9 = 18 exceeds 16 and the slots double to 32. An
    // empty table grows here too, before slotFor could index it.
    if (2 * (shared_ + 1) > slots_.size()) growSlots();
    TextRef& slot = slots_[slotFor(text)];
    if (isFree(slot)) {
        slot = texts_.keep(text);
        ++shared_;
    }
    return slot;
}

void WaypointTexts::clear() {
    texts_.clear();
    slots_.clear();
    shared_ = 0;
}

}  // namespace q2g
