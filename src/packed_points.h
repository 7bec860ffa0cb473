#pragma once
// Track points packed for lists of millions, walked in the order read, the
// one order anything needs them in. A text made of digits, points and signs,
// as nearly every coordinate is, is kept as the 4-bit characters that follow
// what it shares with the same text of the point before: a point of two such
// texts takes about 8 bytes. Any other text is kept whole, aside.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <type_traits>

#include "chunked_list.h"
#include "text_fields.h"
#include "text_store.h"
#include "words.h"

namespace q2g {

namespace point_codes {

// The longest text packed; a longer one is kept aside.
inline constexpr std::size_t kLongestPacked = 24;

// A packed text is a byte saying how many of its first characters are
// those of the same text of the point before, and how many follow (up to
// 15 each), then those that follow, two to a byte, each as its low four
// bits: of "*+,-./" and the digits, each has a low half of its own. A
// header that no packed text has marks a text kept aside, or, where a point
// would start, the end of the points in its block.
inline constexpr std::size_t kMostCounted = 15;
inline constexpr unsigned char kAside = 0xFF;
inline constexpr unsigned char kBlockEnd = 0xFE;
static_assert(2 * kMostCounted - 1 > kLongestPacked, "the two marks are no packed text's header");

// The most a point of kTexts texts packs into: a text's following
// characters are written 16 at a time, 8 bytes, whatever their count.
template <std::size_t kTexts>
inline constexpr std::size_t kPointBytes = kTexts*(1 + 8);

// Points never straddle two blocks, so a point is unpacked from one piece of
// memory; the few bytes at a block's end that the next point might not fit
// in are given up.
inline constexpr std::size_t kBlockBytes = std::min<std::size_t>(4096, Q2G_LIST_CHUNK_BYTES);
struct Block {
    std::array<unsigned char, kBlockBytes> bytes;
};
static_assert(kBlockBytes >= kPointBytes<4>);

// One text as it was packed last, and is unpacked again: the characters the
// next text may share, zeros after them. Room for 16 characters written
// after the most that may be shared.
struct LastText {
    std::array<char, 32> bytes;
    std::size_t size = 0;
};

// Writes text packed after last at out and makes it the last, returning
// where it ends; nullptr when text cannot be packed: it has other
// characters, is longer than kLongestPacked, or more than kMostCounted of
// its characters differ from last's. Up to 9 bytes at out are written.
unsigned char* pack(std::string_view text, LastText& last, unsigned char* out);

// The characters of eight 4-bit codes, a code a byte: '0' to '9' for 0 to
// 9, and '*' to '/' for 10 to 15.
inline std::uint64_t charactersOf(std::uint64_t codes) {
    const std::uint64_t tens = ((codes + kEachByte * 0x76) & kEachByte * 0x80) >> 3;
    return (codes | kEachByte * 0x30) - tens;
}

// The eight codes in the four low bytes of packed, the first in the high
// half of the first byte, a code a byte.
inline std::uint64_t codesOf(std::uint64_t packed) {
    std::uint64_t spread = packed & 0xFFFFFFFF;
    spread = (spread | spread << 16) & 0x0000FFFF0000FFFF;
    spread = (spread | spread << 8) & 0x00FF00FF00FF00FF;
    return (spread >> 4 & kEachByte * 0x0F & 0x00FF00FF00FF00FF) | (spread & 0x000F000F000F000F) << 8;
}

// The packed text at in, whose header is not kAside, unpacked into last;
// in is moved past it. Eight or sixteen characters are unpacked, however
// few follow.
inline std::string_view unpack(const unsigned char*& in, LastText& last) {
    const std::size_t shared = *in >> 4;
    const std::size_t fresh = *in & 0xF;
    const std::uint64_t packed = loadWord(in + 1);
    storeWord(last.bytes.data() + shared, charactersOf(codesOf(packed)));
    if (fresh > 8) storeWord(last.bytes.data() + shared + 8, charactersOf(codesOf(packed >> 32)));
    in += 1 + (fresh + 1) / 2;
    last.size = shared + fresh;
    return {last.bytes.data(), last.size};
}

}  // namespace point_codes

// A list of Point values, the texts kFields names kept as point_codes says.
// The list owns every text it holds: a text handed to it need last no longer
// than the call.
template <class Point, const auto& kFieldTable>
class PackedPointList {
public:
    static constexpr auto& kFields = kFieldTable;
    static constexpr std::size_t kTextCount = std::size(kFields);

    PackedPointList() = default;
    PackedPointList(std::initializer_list<Point> points) { *this = points; }
    PackedPointList& operator=(std::initializer_list<Point> points) {
        clear();
        for (const Point& point : points) push_back(point);
        return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // Adds a copy of point.
    void push_back(const Point& point) {
        using namespace point_codes;
        if (blocks_.empty() || kBlockBytes - used_ < kPointBytes<kTextCount>) {
            if (!blocks_.empty() && used_ < kBlockBytes) lastBlock_->bytes[used_] = kBlockEnd;
            lastBlock_ = &blocks_.emplace_back();
            used_ = 0;
        }
        unsigned char* const start = lastBlock_->bytes.data() + used_;
        unsigned char* out = start;
        forEachField<kFields>([&](auto row) {
            const std::string_view text = kFields[row].toRead(point);
            if (unsigned char* end = pack(text, last_[row], out)) {
                out = end;
                return;
            }
            *out++ = kAside;
            aside_.push_back(asideStore_.keep(text));
        });
        used_ += static_cast<std::size_t>(out - start);
        ++size_;
    }

    // Calls visit(point) with each point in order, or visit(point, plain)
    // where visit takes both: plain when every text of the point is packed,
    // so made of digits, points and signs alone. A point's texts stay valid
    // until visit returns.
    //
    // Each point is visited once the next is unpacked, into texts of its
    // own: the bytes just stored are not read back at once, which would
    // stall the processor.
    template <class Visit>
    void forEach(Visit visit) const {
        using namespace point_codes;
        std::array<Point, 2> points{};
        std::array<bool, 2> plain{};
        std::array<std::array<LastText, kTextCount>, 2> texts{};
        std::size_t done = 0;
        std::size_t aside = 0;
        const auto visitPoint = [&](std::size_t i) {
            if constexpr (std::is_invocable_v<Visit&, const Point&, bool>) {
                visit(static_cast<const Point&>(points[i % 2]), plain[i % 2]);
            } else {
                visit(static_cast<const Point&>(points[i % 2]));
            }
        };
        blocks_.forEach([&](const Block& block) {
            const unsigned char* in = block.bytes.data();
            const unsigned char* const end = in + kBlockBytes;
            for (; done < size_ && in != end && *in != kBlockEnd; ++done) {
                const std::size_t now = done % 2;
                plain[now] = true;
                forEachField<kFields>([&](auto row) {
                    std::string_view& text = kFields[row].toChange(points[now]);
                    LastText& into = texts[now][row];
                    into = texts[1 - now][row];
                    if (*in != kAside) {
                        text = unpack(in, into);
                        return;
                    }
                    ++in;
                    text = aside_[aside++];
                    plain[now] = false;
                });
                if (done > 0) visitPoint(done - 1);
            }
        });
        if (done > 0) visitPoint(done - 1);
    }

    void clear() {
        blocks_.clear();
        aside_.clear();
        asideStore_ = {};
        last_ = {};
        lastBlock_ = nullptr;
        used_ = 0;
        size_ = 0;
    }

private:
    ChunkedList<point_codes::Block> blocks_;
    point_codes::Block* lastBlock_ = nullptr;
    std::size_t used_ = 0;  // the bytes of the last block that hold points
    std::size_t size_ = 0;
    // The texts kept aside, in the order of the points that hold them: few,
    // so in small chunks.
    ChunkedList<std::string_view, kSmallListChunkBytes> aside_;
    TextStore asideStore_;
    std::array<point_codes::LastText, kTextCount> last_{};  // as packed last, text by text
};

}  // namespace q2g
