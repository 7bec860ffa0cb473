#pragma once
// Waypoints packed for lists of hundreds of thousands: 66 bytes a waypoint
// besides its texts, which are kept end to end.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "chunked_list.h"
#include "packed_points.h"

namespace q2g {

// The texts of a waypoint list, with two ways of not copying a text again:
// the reader's texts are copied once, as they are read, and the texts a
// conversion gives every waypoint are kept as views, once each.
class WaypointTexts {
public:
    std::string_view text(TextRef ref) const { return texts_.text(ref); }

    // Copies text for the waypoint about to be added; adopt takes the copy
    // as it stands.
    std::string_view keepForNext(std::string_view text) {
        if (text.empty()) return {};
        Copy& pending = pending_[pendingNext_];
        pending.ref = texts_.keep(text, pending.text);
        pendingNext_ = (pendingNext_ + 1) % pending_.size();
        if (pendingCount_ < pending_.size()) ++pendingCount_;
        return pending.text;
    }
    // The ref of a copy keepForNext made since the last waypoint was added,
    // or of a fresh copy.
    TextRef adopt(std::string_view text) {
        if (text.empty()) return {};
        if (pendingCursor_ < pendingCount_) {
            const Copy& next = pending_[pendingCursor_];
            if (next.text.data() == text.data() && next.text.size() == text.size()) {
                ++pendingCursor_;
                return next.ref;
            }
        }
        return adoptCopy(text);
    }
    // Called once a waypoint is added: its texts are no longer looked for.
    void forgetPending() {
        pendingCount_ = 0;
        pendingNext_ = 0;
        pendingCursor_ = 0;
    }

    // The ref of a view of text, kept as it stands: the text must outlive
    // the list, as static texts and the clock's do. A view given again is
    // mostly found among the recent ones and kept once.
    TextRef refer(std::string_view text);
    // Whether text is a view refer kept lately, and its ref if so: a quick
    // look that may miss.
    bool referred(std::string_view text, TextRef& ref) const {
        const Copy& recent = recent_[slotOf(text.data())];
        if (recent.text.data() != text.data() || recent.text.size() != text.size()) return false;
        ref = recent.ref;
        return true;
    }

    void clear();

private:
    // A text kept, and its ref.
    struct Copy {
        std::string_view text;
        TextRef ref{};
    };

    TextRef adoptCopy(std::string_view text);
    // The slot of recent_ where a view from address is looked for first
    // (Fibonacci hashing: the top bits of the address times 2^64 / phi).
    static std::size_t slotOf(const char* address) {
        static_assert(std::tuple_size_v<decltype(recent_)> == 64);
        const std::uint64_t hash =
            reinterpret_cast<std::uintptr_t>(address) * std::uint64_t{0x9E3779B97F4A7C15};
        return static_cast<std::size_t>(hash >> 58);
    }

    PackedTexts texts_;
    // The copies keepForNext made for the waypoint being read, the latest
    // ones when it makes more. adopt looks first where its last search
    // ended, since fields are mostly read in the order they are stored.
    std::array<Copy, 16> pending_{};
    std::size_t pendingCount_ = 0;
    std::size_t pendingNext_ = 0;
    std::size_t pendingCursor_ = 0;
    // Views kept by refer, found by their address.
    std::array<Copy, 64> recent_{};
};

// A list of Waypoint values (latitude, longitude, time, name, comment,
// description, symbol, type and three extension texts), kept packed. The
// list keeps its own copies of the texts of a waypoint added, and views of
// the new texts set gives it; a text once kept stays until the list is
// cleared, so a view handed out stays valid.
template <class Waypoint>
class PackedWaypointList {
    struct Packed {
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
    static_assert(sizeof(Packed) == 66);

public:
    static constexpr std::size_t kChunkEntries = ChunkedList<Packed>::kChunkEntries;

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

    // Keeps a copy of text for the waypoint push_back adds next, so that a
    // reader copies each text once: push_back takes this copy as it stands.
    std::string_view keep(std::string_view text) { return texts_.keepForNext(text); }

    void push_back(const Waypoint& waypoint) {
        Packed& packed = packed_.emplace_back();
        eachText(packed, waypoint,
                 [this](TextRef& ref, std::string_view text) { ref = texts_.adopt(text); });
        texts_.forgetPending();
    }

    // Stores waypoint i anew. A text left as handed out keeps its place; a
    // new one is kept as the view it is, as the record's other fields are:
    // a conversion gives every waypoint texts in static storage or the
    // clock's, which outlive the record.
    void set(std::size_t i, const Waypoint& waypoint) {
        eachText(packed_[i], waypoint, [this](TextRef& ref, std::string_view text) {
            if (text.empty()) {
                ref = {};
                return;
            }
            if (texts_.referred(text, ref)) return;
            const std::string_view was = texts_.text(ref);
            if (text.data() != was.data() || text.size() != was.size()) ref = texts_.refer(text);
        });
    }

    void clear() {
        packed_.clear();
        texts_.clear();
    }
    void resize(std::size_t size) {
        while (packed_.size() < size) push_back({});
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

    ChunkedList<Packed> packed_;
    WaypointTexts texts_;
};

}  // namespace q2g
