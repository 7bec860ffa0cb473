#pragma once
// Waypoints packed for lists of hundreds of thousands: 66 bytes a waypoint
// besides its texts, which are kept end to end.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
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

// A list of Waypoint values (latitude, longitude, time, name, comment,
// description, symbol, type and three extension texts), kept packed. The
// list owns every text it holds: it copies what it is given, so a text
// handed to it need last no longer than the call. A text once kept stays
// until the list is cleared, so a view handed out stays valid.
template <class Waypoint>
class PackedWaypointList {
public:
    // A waypoint's texts as the list keeps them, each where keep put it.
    struct Refs {
        TextRef Lat;
        TextRef Lon;
        TextRef Time;
        TextRef Name;
        TextRef Cmt;
        TextRef Desc;
        TextRef Sym;
        TextRef Type;
        TextRef DisplayMode;
        TextRef DisplayModeZ;
        TextRef CreationTime;
    };
    static_assert(sizeof(Refs) == 66);

    static constexpr std::size_t kChunkEntries = ChunkedList<Refs>::kChunkEntries;

    // Hands out each waypoint by value, its texts resolved; a change is
    // stored back with set.
    using const_iterator = IndexIterator<const PackedWaypointList, Waypoint>;

    PackedWaypointList() = default;
    PackedWaypointList(std::initializer_list<Waypoint> waypoints) { *this = waypoints; }
    PackedWaypointList& operator=(std::initializer_list<Waypoint> waypoints) {
        clear();
        for (const Waypoint& waypoint : waypoints) push_back(waypoint);
        return *this;
    }

    std::size_t size() const { return packed_.size(); }
    bool empty() const { return packed_.empty(); }
    // The waypoints the list holds room for, used or not.
    std::size_t capacity() const { return packed_.capacity(); }

    // Kept out of line: a loop that reads waypoints, such as the writer's,
    // stays small enough for its own calls to be inlined. Const, so that
    // assigning to a field of the copy, which would change nothing, does
    // not compile: a change goes through set.
    [[gnu::noinline]] const Waypoint operator[](std::size_t i) const {
        Waypoint waypoint;
        eachText(packed_[i], waypoint,
                 [this](TextRef ref, std::string_view& text) { text = texts_.text(ref); });
        return waypoint;
    }
    const Waypoint at(std::size_t i) const {
        if (i >= size()) throw std::out_of_range("PackedWaypointList::at");
        return (*this)[i];
    }
    // A coordinate of waypoint i without its other texts, for the bounds.
    std::string_view lat(std::size_t i) const { return texts_.text(packed_[i].Lat); }
    std::string_view lon(std::size_t i) const { return texts_.text(packed_[i].Lon); }

    // A copy of text for the waypoint push_back(Refs) adds next: a reader
    // keeps each text as it reads it, and adds the waypoint once read.
    TextRef keep(std::string_view text) { return texts_.keep(text); }
    void push_back(const Refs& refs) { packed_.push_back(refs); }

    // Adds a copy of waypoint.
    void push_back(const Waypoint& waypoint) {
        Refs& refs = packed_.emplace_back();
        eachText(refs, waypoint,
                 [this](TextRef& ref, std::string_view text) { ref = texts_.keep(text); });
    }

    // Stores waypoint i anew. A text as it was stays where it is; a new one
    // is shared with every waypoint set to the same text, as a conversion
    // sets its fields alike: the same field of the waypoint set before is
    // looked at first.
    void set(std::size_t i, const Waypoint& waypoint) {
        std::size_t field = 0;
        eachText(packed_[i], waypoint, [this, &field](TextRef& ref, std::string_view text) {
            TextRef& before = lastSet_[field++];
            if (texts_.text(ref) == text) return;
            if (texts_.text(before) != text) before = texts_.intern(text);
            ref = before;
        });
    }

    void clear() {
        packed_.clear();
        texts_.clear();
        lastSet_ = {};
    }
    void resize(std::size_t size) {
        while (packed_.size() < size) push_back(Refs{});
        packed_.resize(size);
    }

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    // Calls take(packed text, waypoint text) for each of the eleven texts.
    template <class PackedRecord, class WaypointRecord, class Take>
    static void eachText(PackedRecord& packed, WaypointRecord& waypoint, Take take) {
        take(packed.Lat, waypoint.Lat);
        take(packed.Lon, waypoint.Lon);
        take(packed.Time, waypoint.Time);
        take(packed.Name, waypoint.Name);
        take(packed.Cmt, waypoint.Cmt);
        take(packed.Desc, waypoint.Desc);
        take(packed.Sym, waypoint.Sym);
        take(packed.Type, waypoint.Type);
        take(packed.DisplayMode, waypoint.Extensions.WaypointExtension.DisplayMode);
        take(packed.DisplayModeZ, waypoint.Extensions.WaypointExtensionZ.DisplayMode);
        take(packed.CreationTime, waypoint.Extensions.CreationTimeExtension.CreationTime);
    }

    ChunkedList<Refs> packed_;
    WaypointTexts texts_;
    std::array<TextRef, 11> lastSet_{};  // each field's text in the last set
};

}  // namespace q2g
