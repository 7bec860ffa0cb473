#pragma once
// Points of two texts each, a latitude and a longitude, packed for lists of
// millions: 12 bytes a point besides the texts, which are kept end to end.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "chunked_list.h"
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

// Copies of short texts end to end, each found again by its TextRef.
class PackedTexts {
public:
    // Copies text; the empty text needs no copy.
    TextRef keep(std::string_view text);
    std::string_view text(TextRef ref) const {
        if (ref.length == 0) return {};
        const std::uint32_t at = ref.low | std::uint32_t{ref.high} << 16;
        if (ref.length == kElsewhere) return others_[at];
        return {&texts_[at], ref.length};
    }
    void clear();

private:
    static constexpr std::uint16_t kElsewhere = 0xFFFF;

    // Keeps a text too long to pack, or beyond what 32-bit offsets reach.
    TextRef keepElsewhere(std::string_view text);

    ChunkedList<char> texts_;  // a text never straddles two chunks
    // Views of the texts kept elsewhere, and their copies: few, so in small chunks.
    ChunkedList<std::string_view, kSmallListChunkBytes> others_;
    TextStore othersStore_;
};

// A list of Point values (a record of two views, Lat and Lon), kept packed.
// The list keeps its own copies of the texts it is given.
template <class Point>
class PackedPointList {
    struct Packed {
        TextRef Lat;
        TextRef Lon;
    };
    static_assert(sizeof(Packed) == 12);

public:
    static constexpr std::size_t kChunkEntries = ChunkedList<Packed>::kChunkEntries;

    // Hands out each point by value, its texts resolved.
    using const_iterator = IndexIterator<const PackedPointList, Point>;

    PackedPointList() = default;
    PackedPointList(std::initializer_list<Point> points) { *this = points; }
    PackedPointList& operator=(std::initializer_list<Point> points) {
        clear();
        for (const Point& point : points) push_back(point);
        return *this;
    }

    std::size_t size() const { return points_.size(); }
    bool empty() const { return points_.empty(); }
    Point operator[](std::size_t i) const { return resolved(points_[i]); }
    // Calls visit with each point in order, a chunk at a time.
    template <class Visit>
    void forEach(Visit visit) const {
        points_.forEach([&](const Packed& point) { visit(resolved(point)); });
    }
    void push_back(const Point& point) {
        points_.push_back({texts_.keep(point.Lat), texts_.keep(point.Lon)});
    }
    void clear() {
        points_.clear();
        texts_.clear();
    }
    void resize(std::size_t size) {
        while (points_.size() < size) push_back({});
        points_.resize(size);
    }

    // The points the list holds room for, used or not.
    std::size_t capacity() const { return points_.capacity(); }

    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

private:
    Point resolved(const Packed& point) const {
        return {texts_.text(point.Lat), texts_.text(point.Lon)};
    }

    ChunkedList<Packed> points_;
    PackedTexts texts_;
};

}  // namespace q2g
