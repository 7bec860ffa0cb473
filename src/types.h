#pragma once
// The in-memory GPX document.
//
// Every field is text. A field is a view: into the record's TextStore, where
// the reader keeps a copy of each text it takes, so that the input need not
// outlive the reading, or into static storage for the fixed texts of the
// conversions. Lists grow in fixed chunks, and track points are kept in 12
// bytes each besides their texts, so millions stay cheap.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/buffer.h"

namespace q2g {

// The size of one chunk of a list. Fuzz builds make it small, so that small
// inputs reach chunk boundaries; the page's build makes it 256 KiB.
#ifndef Q2G_LIST_CHUNK_BYTES
#define Q2G_LIST_CHUNK_BYTES (std::size_t{2} << 20)
#endif

// Walks a list by index, handing out what list[index] gives: an entry by
// reference, or a value built from a packed entry.
template <class List, class Reference>
class IndexIterator {
public:
    // A value built anew on each step can only be read once, as from an input.
    using iterator_category = std::conditional_t<std::is_reference_v<Reference>, std::forward_iterator_tag,
                                                 std::input_iterator_tag>;
    using value_type = std::remove_cvref_t<Reference>;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Reference;

    IndexIterator() = default;
    IndexIterator(List* list, std::size_t index) : list_(list), index_(index) {}
    Reference operator*() const { return (*list_)[index_]; }
    IndexIterator& operator++() {
        ++index_;
        return *this;
    }
    IndexIterator operator++(int) {
        IndexIterator before = *this;
        ++index_;
        return before;
    }
    bool operator==(const IndexIterator& other) const { return index_ == other.index_; }

private:
    List* list_ = nullptr;
    std::size_t index_ = 0;
};

// A list that grows one fixed-size chunk at a time: an entry never moves
// once added, nothing is copied as the list grows, and no list holds more
// than one chunk beyond what it uses, however the input is laid out.
template <class T>
class ChunkedList {
public:
    // As many as fill a chunk, so that a chunk of whole huge pages wastes none.
    static constexpr std::size_t kChunkEntries =
        std::max<std::size_t>(1, Q2G_LIST_CHUNK_BYTES / sizeof(T));

    using iterator = IndexIterator<ChunkedList, T&>;
    using const_iterator = IndexIterator<const ChunkedList, const T&>;

    ChunkedList() = default;
    ChunkedList(std::initializer_list<T> entries) { assign(entries.begin(), entries.end()); }
    ChunkedList(ChunkedList&&) noexcept = default;
    ChunkedList& operator=(ChunkedList&&) noexcept = default;
    ChunkedList(const ChunkedList& other) { assign(other.begin(), other.end()); }
    ChunkedList& operator=(const ChunkedList& other) {
        if (this != &other) assign(other.begin(), other.end());
        return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // The entries the chunks hold room for, used or not.
    std::size_t capacity() const { return chunks_.size() * kChunkEntries; }

    T& operator[](std::size_t i) { return chunks_[i / kChunkEntries][i % kChunkEntries]; }
    const T& at(std::size_t i) const {
        if (i >= size_) throw std::out_of_range("ChunkedList::at");
        return (*this)[i];
    }
    const T& operator[](std::size_t i) const {
        return chunks_[i / kChunkEntries][i % kChunkEntries];
    }

    // A new entry at the end, value-initialised; it stays where it is. A new
    // chunk is raw memory, so its pages are touched only as entries fill it.
    T& emplace_back() {
        if (size_ == capacity()) {
            chunks_.emplace_back(static_cast<T*>(allocateChunk(kChunkEntries * sizeof(T))));
        }
        T* entry = &chunks_[size_ / kChunkEntries][size_ % kChunkEntries];
        ++size_;
        return *std::construct_at(entry);
    }
    void push_back(const T& entry) { emplace_back() = entry; }

    // Room for count entries side by side at the end, left as raw memory;
    // when the last chunk has less room, its rest stays unused. For entries
    // that need no construction, such as bytes. count is at most a chunk.
    T* extend(std::size_t count) {
        static_assert(std::is_trivially_default_constructible_v<T>);
        if (capacity() - size_ < count) {
            chunks_.emplace_back(static_cast<T*>(allocateChunk(kChunkEntries * sizeof(T))));
            size_ = capacity() - kChunkEntries;
        }
        T* first = &chunks_[size_ / kChunkEntries][size_ % kChunkEntries];
        size_ += count;
        return first;
    }

    void clear() { resize(0); }
    void resize(std::size_t size) {
        while (size_ < size) emplace_back();
        size_ = size;
        chunks_.resize((size + kChunkEntries - 1) / kChunkEntries);
    }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size_}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

private:
    template <class Input>
    void assign(Input first, Input last) {
        clear();
        for (; first != last; ++first) push_back(*first);
    }

    // Entries are never destroyed one by one: a chunk is given back whole.
    static_assert(std::is_trivially_destructible_v<T>);
    struct GiveBack {
        void operator()(T* chunk) const { releaseChunk(chunk, kChunkEntries * sizeof(T)); }
    };

    std::vector<std::unique_ptr<T[], GiveBack>> chunks_;
    std::size_t size_ = 0;
};

// Owns the record's texts, packed side by side in the chunks of a list, so
// that a text costs no allocation of its own.
class TextStore {
public:
    // Copies text into the store; the view stays valid while the store lives.
    std::string_view keep(std::string_view text);

private:
    ChunkedList<char> packed_;  // a text never straddles two chunks
    std::vector<std::unique_ptr<char[]>> large_;  // texts longer than a chunk
};

struct XMLName {
    std::string_view Space;
    std::string_view Local;
};

struct Link {
    std::string_view Chardata;
    std::string_view Href;
    std::string_view Text;
};

struct Bounds {
    std::string_view Maxlat;
    std::string_view Maxlon;
    std::string_view Minlat;
    std::string_view Minlon;
};

struct Metadata {
    ::q2g::Link Link;
    std::string_view Time;
    ::q2g::Bounds Bounds;
};

struct WaypointExtension {
    std::string_view DisplayMode;
};

struct CreationTimeExtension {
    std::string_view CreationTime;
};

struct WptExtensions {
    ::q2g::WaypointExtension WaypointExtension;   // gpxx:WaypointExtension
    ::q2g::WaypointExtension WaypointExtensionZ;  // wptx1:WaypointExtension
    ::q2g::CreationTimeExtension CreationTimeExtension;
};

struct Wpt {
    std::string_view Lat;
    std::string_view Lon;
    std::string_view Time;
    std::string_view Name;
    std::string_view Cmt;
    std::string_view Desc;
    std::string_view Sym;
    std::string_view Type;
    WptExtensions Extensions;
};

struct TrackExtension {
    std::string_view DisplayColor;
};

struct TrkExtensions {
    ::q2g::TrackExtension TrackExtension;
};

struct Trkpt {
    std::string_view Lat;
    std::string_view Lon;
};

// Where a track point's text stands, in 6 bytes: its offset among the
// list's packed texts and its length, or, for a text too long to pack, the
// index of its view among the list's others.
struct TextRef {
    std::uint16_t low;
    std::uint16_t high;
    std::uint16_t length;
};

// The track points, as Trkpt values, kept in 12 bytes each and their texts
// packed end to end: a large export holds millions of them. The list keeps
// its own copies of the texts it is given.
class TrkptList {
    struct Packed {
        TextRef Lat;
        TextRef Lon;
    };
    static_assert(sizeof(Packed) == 12);

public:
    static constexpr std::size_t kChunkEntries = ChunkedList<Packed>::kChunkEntries;

    // Hands out each point by value, its texts resolved.
    using const_iterator = IndexIterator<const TrkptList, Trkpt>;

    TrkptList() = default;
    TrkptList(std::initializer_list<Trkpt> points) { *this = points; }
    TrkptList& operator=(std::initializer_list<Trkpt> points);

    std::size_t size() const { return points_.size(); }
    bool empty() const { return points_.empty(); }
    Trkpt operator[](std::size_t i) const {
        const Packed& point = points_[i];
        return {text(point.Lat), text(point.Lon)};
    }
    void push_back(const Trkpt& point) { points_.push_back({keep(point.Lat), keep(point.Lon)}); }
    void clear();
    void resize(std::size_t size);

    // The points the list holds room for, used or not.
    std::size_t capacity() const { return points_.capacity(); }

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    TextRef keep(std::string_view text);
    std::string_view text(TextRef ref) const {
        const std::uint32_t at = ref.low | std::uint32_t{ref.high} << 16;
        if (ref.length == kElsewhere) return others_[at];
        if (ref.length == 0) return {};
        return {&texts_[at], ref.length};
    }

    static constexpr std::uint16_t kElsewhere = 0xFFFF;

    ChunkedList<Packed> points_;
    ChunkedList<char> texts_;  // a text never straddles two chunks
    // Texts too long to pack, or beyond what 32-bit offsets reach.
    ChunkedList<std::string_view> others_;
    TextStore othersStore_;
};

struct Trkseg {
    TrkptList Trkpt;
};

struct Trk {
    std::string_view Name;
    TrkExtensions Extensions;
    ::q2g::Trkseg Trkseg;
};

struct Gpx {
    ::q2g::XMLName XMLName;
    std::string_view Xmlns;
    std::string_view Xsi;
    std::string_view Wptx1;
    std::string_view Gpxtrx;
    std::string_view Gpxtpx;
    std::string_view Gpxx;
    std::string_view Trp;
    std::string_view Adv;
    std::string_view Prs;
    std::string_view Tmd;
    std::string_view Vptm;
    std::string_view Ctx;
    std::string_view Gpxacc;
    std::string_view Gpxpx;
    std::string_view Vidx1;
    std::string_view Creator;
    std::string_view Version;
    std::string_view SchemaLocation;
    ::q2g::Metadata Metadata;
    ChunkedList<::q2g::Wpt> Wpt;
    ::q2g::Trk Trk;

    // Not a field of the document: storage for the texts the reader keeps
    // and the bounds the conversion writes.
    TextStore store;
};

}  // namespace q2g
