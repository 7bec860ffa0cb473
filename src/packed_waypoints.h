#pragma once
// Waypoints packed for lists of hundreds of thousands, 6 bytes a text
// besides the texts, which are kept end to end; the texts a conversion gives
// many waypoints alike are copied once.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "chunked_list.h"
#include "text_fields.h"
#include "text_store.h"

namespace q2g {

// Where a text stands, in 6 bytes: its offset among the packed texts and
// its length, or, for a text too long to pack, the index of its view among
// the others.
struct TextRef {
    std::uint16_t low;
    std::uint16_t high;
    std::uint16_t length;
};

// Whether two texts hold the same bytes. Those of 4 to 32, as a waypoint's
// fixed texts and timestamps are, in overlapping word comparisons rather
// than a call.
inline bool sameText(std::string_view a, std::string_view b) {
    const std::size_t size = a.size();
    if (size != b.size()) return false;
    const auto differs = [&](std::size_t at, auto word) {
        decltype(word) other;
        std::memcpy(&word, a.data() + at, sizeof word);
        std::memcpy(&other, b.data() + at, sizeof word);
        return word ^ other;
    };
    if (size >= 4 && size < 8)
        return (differs(0, std::uint32_t{}) | differs(size - 4, std::uint32_t{})) == 0;
    if (size < 8 || size > 32) return a == b;
    std::uint64_t difference = differs(0, std::uint64_t{}) | differs(size - 8, std::uint64_t{});
    if (size > 16) difference |= differs(8, std::uint64_t{}) | differs(size - 16, std::uint64_t{});
    return difference == 0;
}

// Copies of short texts end to end, each found again by its TextRef.
class PackedTexts {
public:
    // Copies text; the empty text needs no copy. Inline where the text
    // packs, as a waypoint's nearly all do.
    TextRef keep(std::string_view text) {
        const std::size_t size = text.size();
        if (size == 0) return {};
        const std::uint64_t packedEnd = texts_.size();
        if (size > kLongestPacked || packedEnd + kChunkEntries > UINT32_MAX) return keepElsewhere(text);
        char* at = texts_.extend(size);
        std::memcpy(at, text.data(), size);
        const std::uint64_t offset = texts_.size() - size;
        return {static_cast<std::uint16_t>(offset), static_cast<std::uint16_t>(offset >> 16),
                static_cast<std::uint16_t>(size)};
    }
    std::string_view text(TextRef ref) const {
        if (ref.length == 0) return {};
        const std::uint32_t at = ref.low | std::uint32_t{ref.high} << 16;
        if (ref.length == kElsewhere) return others_[at];
        return {&texts_[at], ref.length};
    }
    void clear();

private:
    static constexpr std::uint16_t kElsewhere = 0xFFFF;
    static constexpr std::size_t kChunkEntries = ChunkedList<char>::kChunkEntries;
    // Texts that would not fit a chunk or a length field, or lie past 4 GiB
    // of packed texts, are kept whole on their own: rare, and never wrong.
    static constexpr std::size_t kLongestPacked = std::min<std::size_t>(kElsewhere - 1, kChunkEntries);

    // Keeps a text too long to pack, or beyond what 32-bit offsets reach.
    TextRef keepElsewhere(std::string_view text);

    ChunkedList<char> texts_;  // a text never straddles two chunks
    // Views of the texts kept elsewhere, and their copies: few, so in small chunks.
    ChunkedList<std::string_view, kSmallListChunkBytes> others_;
    TextStore othersStore_;
};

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

// A list of Record values, each kept packed as the references of the texts
// kFields names, 6 bytes a text, the texts themselves in WaypointTexts. The list owns
// every text it holds: it copies what it is given, so a text handed to it
// need last no longer than the call. A text once kept stays until the list
// is cleared, so a view handed out stays valid.
template <class Record, const auto& kFieldTable>
class PackedList {
public:
    static constexpr auto& kFields = kFieldTable;
    static constexpr std::size_t kTextCount = std::size(kFields);
    // A record's texts as the list keeps them, each where keep put it, in
    // the order of kFields.
    using Refs = std::array<TextRef, kTextCount>;
    // Where the text that Path reaches stands in Refs: Refs[kRow<&Wpt::Name>].
    template <auto... Path>
    static constexpr std::size_t kRow = rowOf<kFields, Path...>();

    static constexpr std::size_t kChunkEntries = ChunkedList<Refs>::kChunkEntries;

    // Hands out each record by value, its texts resolved; a change is stored
    // back with set.
    using const_iterator = IndexIterator<const PackedList, Record>;

    PackedList() = default;
    PackedList(std::initializer_list<Record> records) { *this = records; }
    PackedList& operator=(std::initializer_list<Record> records) {
        clear();
        for (const Record& record : records) push_back(record);
        return *this;
    }

    std::size_t size() const { return packed_.size(); }
    bool empty() const { return packed_.empty(); }
    // The records the list holds room for, used or not.
    std::size_t capacity() const { return packed_.capacity(); }

    // Kept out of line: a loop that reads records, such as the conversion's,
    // stays small enough for its own calls to be inlined. Const, so that
    // assigning to a field of the copy, which would change nothing, does
    // not compile: a change goes through set.
    [[gnu::noinline]] const Record operator[](std::size_t i) const { return resolved(packed_[i]); }
    const Record at(std::size_t i) const {
        if (i >= size()) throw std::out_of_range("PackedList::at");
        return (*this)[i];
    }
    // One text of record i without the others: list.text<&Wpt::Lat>(i).
    template <auto... Path>
    std::string_view text(std::size_t i) const {
        return texts_.text(packed_[i][kRow<Path...>]);
    }
    // Calls visit with each record in order, a chunk at a time.
    template <class Visit>
    void forEach(Visit visit) const {
        packed_.forEach([&](const Refs& refs) { visit(resolved(refs)); });
    }

    // Adds a copy of record.
    void push_back(const Record& record) {
        Refs& refs = packed_.emplace_back();
        forEachField<kFields>([&](auto row) { refs[row] = texts_.keep(kFields[row].toRead(record)); });
    }
    // A copy of text for the record push_back(Refs) adds next: a reader
    // keeps each text as it reads it, and adds the record once read.
    TextRef keep(std::string_view text) { return texts_.keep(text); }
    void push_back(const Refs& refs) { packed_.push_back(refs); }

    // Stores record i anew. A text as it was stays where it is; a new one
    // is shared with every record set to the same text, as a conversion
    // sets its fields alike: the same field of the record set before is
    // looked at first. A text still the view this list handed out for the
    // record is the list's own, and needs no comparison.
    void set(std::size_t i, const Record& record) {
        Refs& refs = packed_[i];
        forEachField<kFields>([&](auto row) {
            const std::string_view text = kFields[row].toRead(record);
            const std::string_view kept = texts_.text(refs[row]);
            if (text.data() == kept.data() && text.size() == kept.size()) return;
            if (sameText(kept, text)) return;
            TextRef& before = lastSet_[row];
            if (!sameText(texts_.text(before), text)) before = texts_.intern(text);
            refs[row] = before;
        });
    }

    void clear() {
        packed_.clear();
        texts_.clear();
        lastSet_ = {};
    }
    // New records have every text empty.
    void resize(std::size_t size) { packed_.resize(size); }

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    Record resolved(const Refs& refs) const {
        Record record{};
        forEachField<kFields>([&](auto row) { kFields[row].toChange(record) = texts_.text(refs[row]); });
        return record;
    }

    ChunkedList<Refs> packed_;
    WaypointTexts texts_;
    Refs lastSet_{};  // each field's text in the last set
};

// Waypoints: the texts kFields names, the shared ones copied once.
template <class Waypoint, const auto& kFields>
using PackedWaypointList = PackedList<Waypoint, kFields>;

}  // namespace q2g
