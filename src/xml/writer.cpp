#include "xml/writer.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "utf8.h"

namespace q2g {

namespace {

// ---------------------------------------------------------------------------
// WriteBuffer: the document goes to the sink through one small buffer that is
// reused, so nothing holds the whole output and the sink gets a few large
// pieces instead of millions of small ones.

class WriteBuffer {
public:
    explicit WriteBuffer(Sink sink) : sink_(sink), buffer_(new char[kWriterBufferSize]) {}
    WriteBuffer(const WriteBuffer&) = delete;
    WriteBuffer& operator=(const WriteBuffer&) = delete;

    void put(std::string_view bytes) {
        if (bytes.size() <= kWriterBufferSize - used_) {
            if (!bytes.empty()) std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
            used_ += bytes.size();
            return;
        }
        flush();
        if (bytes.size() >= kWriterBufferSize) {
            deliver(bytes);
        } else {
            std::memcpy(buffer_.get(), bytes.data(), bytes.size());
            used_ = bytes.size();
        }
    }

    // Room for size more bytes, flushing the buffer first when it has less;
    // size is at most the buffer's. The bytes written there count once
    // commit is given their end.
    char* room(std::size_t size) {
        assert(size <= kWriterBufferSize);
        if (size > kWriterBufferSize - used_) flush();
        return buffer_.get() + used_;
    }
    void commit(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }

    // Puts text as element text and attribute values are written: escaped.
    void text(std::string_view text);

    void flush() {
        deliver({buffer_.get(), used_});
        used_ = 0;
    }

private:
    // Once the sink has failed it is handed nothing more.
    void deliver(std::string_view bytes) {
        if (!failed_ && !bytes.empty()) failed_ = !sink_(bytes);
    }

    Sink sink_;
    // Left uninitialised: only the pages the document reaches are touched.
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool failed_ = false;
};

// ---------------------------------------------------------------------------
// Escaping

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";  // U+FFFD

// What an ASCII byte is written as when it cannot stand for itself; empty
// when it can.
constexpr std::string_view asciiReplacement(unsigned char byte) {
    switch (byte) {
        case '"': return "&#34;";
        case '\'': return "&#39;";
        case '&': return "&amp;";
        case '<': return "&lt;";
        case '>': return "&gt;";
        case '\t': return "&#x9;";
        case '\n': return "&#xA;";
        case '\r': return "&#xD;";
        default: return byte < 0x20 ? kReplacementCharacter : std::string_view{};
    }
}

// Bytes that are written as themselves without a second look: ASCII that is
// neither markup nor a control character. Coordinates and most names are
// made of nothing else. Bytes rather than bools, so that four lookups
// combine with one '&'.
constexpr std::array<unsigned char, 256> kPlain = [] {
    std::array<unsigned char, 256> plain{};
    for (std::size_t byte = 0; byte < 0x80; ++byte) {
        plain[byte] = asciiReplacement(static_cast<unsigned char>(byte)).empty();
    }
    return plain;
}();

// How the character at p is written: `length` bytes consumed, and either the
// replacement or, when that is empty, the bytes themselves.
struct Character {
    std::size_t length;
    std::string_view replacement;
};

// For a byte that is not plain. Inline, so that the loops over every byte
// keep it in their bodies.
inline Character characterAt(const unsigned char* p, const unsigned char* end) {
    if (*p < 0x80) return {1, asciiReplacement(*p)};
    std::size_t length = decodeUtf8(p, end).length;
    if (length == 0) return {1, kReplacementCharacter};
    // U+FFFE and U+FFFF, the only well-formed characters XML cannot hold.
    bool notXml = length == 3 && p[0] == 0xEF && p[1] == 0xBF && p[2] >= 0xBE;
    return {length, notXml ? kReplacementCharacter : std::string_view{}};
}

bool plainQuad(const unsigned char* p) {
    return kPlain[p[0]] & kPlain[p[1]] & kPlain[p[2]] & kPlain[p[3]];
}

// The first character at or after p that is not written as it stands; at
// is end when there is none.
struct Change {
    const unsigned char* at;
    Character character;
};

inline Change firstChange(const unsigned char* p, const unsigned char* end) {
    while (p != end) {
        // Four plain bytes a step while they last: coordinates and names are all plain.
        while (end - p >= 4 && plainQuad(p)) p += 4;
        if (p == end) break;
        if (kPlain[*p]) {
            ++p;
            continue;
        }
        Character character = characterAt(p, end);
        if (!character.replacement.empty()) return {p, character};
        p += character.length;
    }
    return {end, {}};
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Whether text is written exactly as it stands. Plain ASCII, as coordinates
// and most names are, is settled four bytes a step, the last four bytes
// looked at whole even where they overlap the four before.
bool isUnchanged(std::string_view text) {
    const unsigned char* p = bytesOf(text);
    const std::size_t size = text.size();
    bool plain = true;
    if (size >= 4) {
        for (std::size_t i = 0; i + 4 < size && plain; i += 4) plain = plainQuad(p + i);
        plain = plain && plainQuad(p + size - 4);
    } else {
        for (std::size_t i = 0; i < size; ++i) plain = plain && kPlain[p[i]];
    }
    return plain || firstChange(p, p + size).at == p + size;
}

// Puts text escaped; every stretch that needs no change goes out in one piece.
void putEscaped(WriteBuffer& sink, std::string_view text) {
    const unsigned char* p = bytesOf(text);
    const unsigned char* end = p + text.size();
    while (true) {
        Change change = firstChange(p, end);
        sink.put({reinterpret_cast<const char*>(p), std::size_t(change.at - p)});
        if (change.at == end) return;
        sink.put(change.character.replacement);
        p = change.at + change.character.length;
    }
}

void WriteBuffer::text(std::string_view text) { putEscaped(*this, text); }

// ---------------------------------------------------------------------------
// Layout

constexpr std::size_t kIndentUnit = 4;
constexpr int kDeepest = 8;  // the record nests four levels deep

// A line feed followed by the indent of the deepest line; every line start
// is a piece of it.
constexpr std::string_view kLineStarts = "\n                                ";
static_assert(kLineStarts.size() == 1 + kIndentUnit * kDeepest);

constexpr std::string_view lineStart(bool lineFeed, int depth) {
    assert(depth >= 0 && depth <= kDeepest);
    std::size_t indent = kIndentUnit * static_cast<std::size_t>(depth);
    return lineFeed ? kLineStarts.substr(0, 1 + indent) : kLineStarts.substr(1, indent);
}

// Writes tags and texts one after the other, deciding line breaks without
// look-ahead: an end tag stays on the line of its start tag exactly when no
// start tag came between them. Out takes the markup (put) and the texts
// (text), which it escapes: the output, or, for a record of fixed layout,
// the makers of its pieces below.
template <class Out>
struct XmlWriter {
    // The makers of a record's pieces see every element of its layout; the
    // output leaves out an empty element that its row says is left out.
    static constexpr bool kWholeLayout = !std::is_same_v<Out, WriteBuffer>;

    Out& out;
    int depth = 0;
    bool tagWritten = false;  // every tag after the first starts a new line
    bool fresh = false;       // the element opened last has no child element yet

    constexpr void startTag(std::string_view name) {
        openStartTag(name);
        closeStartTag();
    }

    // A start tag in pieces, for attributes that come from a table.
    constexpr void openStartTag(std::string_view name, std::string_view prefix = {}) {
        out.put(lineStart(tagWritten, depth));
        tagWritten = true;
        out.put("<");
        putName(prefix, name);
    }

    // prefix:name, or name alone when there is no prefix.
    constexpr void putName(std::string_view prefix, std::string_view name) {
        if (!prefix.empty()) {
            out.put(prefix);
            out.put(":");
        }
        out.put(name);
    }

    // nameStart and name make the attribute's name together.
    constexpr void attribute(std::string_view name, std::string_view value,
                             std::string_view nameStart = {}) {
        out.put(" ");
        out.put(nameStart);
        out.put(name);
        out.put("=\"");
        out.text(value);
        out.put("\"");
    }

    constexpr void closeStartTag() {
        out.put(">");
        ++depth;
        fresh = true;
    }

    constexpr void text(std::string_view text) { out.text(text); }

    constexpr void endTag(std::string_view name, std::string_view prefix = {}) {
        --depth;
        if (fresh) {
            fresh = false;
        } else {
            out.put(lineStart(true, depth));
        }
        out.put("</");
        putName(prefix, name);
        out.put(">");
    }

    // A child element holding text: one line.
    constexpr void element(std::string_view name, std::string_view text, std::string_view prefix = {}) {
        openStartTag(name, prefix);
        closeStartTag();
        this->text(text);
        endTag(name, prefix);
    }
};

// ---------------------------------------------------------------------------
// Records of fixed layout: the markup of a waypoint or a track point is the
// same each time, so it is written by the rules above once, at compile time,
// cut where its texts go. Each record is then its pieces and texts in turn,
// in one reservation of the output when no text needs a change.
//
// A layout names its record and its table, the depth the record is written
// at, and a function writing the record through any XmlWriter.

// What a record's markup takes: its bytes and the texts between them.
struct PieceCount {
    std::size_t bytes = 0;
    std::size_t texts = 0;
    constexpr void put(std::string_view markup) { bytes += markup.size(); }
    constexpr void text(std::string_view) { ++texts; }
};

// A record's markup, cut where each text goes: piece i comes before text i,
// and the last piece after the last text.
template <std::size_t kBytes, std::size_t kTexts>
struct RecordPieces {
    static constexpr std::size_t kTextCount = kTexts;
    std::array<char, kBytes> bytes{};
    std::array<std::size_t, kTexts + 2> ends{};  // piece i is [ends[i], ends[i + 1])
    // The writer's state once the record is written.
    int depthAfter = 0;
    bool freshAfter = false;

    constexpr std::string_view piece(std::size_t i) const {
        return {bytes.data() + ends[i], ends[i + 1] - ends[i]};
    }
};

template <std::size_t kBytes, std::size_t kTexts>
struct PieceRecorder {
    RecordPieces<kBytes, kTexts>& pieces;
    std::size_t bytes = 0;
    std::size_t texts = 0;
    constexpr void put(std::string_view markup) {
        for (char c : markup) pieces.bytes[bytes++] = c;
    }
    constexpr void text(std::string_view) { pieces.ends[++texts] = bytes; }
};

// The writer as it stands where a record of the layout starts: below its
// parent, after the document's first line.
template <class Layout, class Out>
constexpr XmlWriter<Out> writerAtRecord(Out& out) {
    return {out, Layout::kDepth, true, false};
}

template <class Layout>
constexpr auto makePieces() {
    constexpr PieceCount count = [] {
        PieceCount counting;
        XmlWriter<PieceCount> xml = writerAtRecord<Layout>(counting);
        Layout::write(xml, typename Layout::Record{});
        return counting;
    }();
    RecordPieces<count.bytes, count.texts> pieces;
    PieceRecorder<count.bytes, count.texts> recorder{pieces};
    XmlWriter<PieceRecorder<count.bytes, count.texts>> xml = writerAtRecord<Layout>(recorder);
    Layout::write(xml, typename Layout::Record{});
    pieces.ends[count.texts + 1] = recorder.bytes;
    pieces.depthAfter = xml.depth;
    pieces.freshAfter = xml.fresh;
    return pieces;
}

template <class Layout>
inline constexpr auto kPieces = makePieces<Layout>();

// A record's texts in the order they are written; the markup is left out.
template <std::size_t kTexts>
struct TextList {
    std::array<std::string_view, kTexts> texts{};
    std::size_t count = 0;
    constexpr void put(std::string_view) {}
    constexpr void text(std::string_view text) { texts[count++] = text; }
};

// Copies bytes into reserved room: 8 to 16 of them, as a coordinate has, in
// two overlapping 8-byte moves rather than a call. Always inline: under
// _FORTIFY_SOURCE, as the Linux packages are built, the compiler otherwise
// makes it a call of its own.
[[gnu::always_inline]] inline char* copy(char* to, std::string_view bytes) {
    const std::size_t size = bytes.size();
    if (size >= 8 && size <= 16) {
        std::uint64_t head;
        std::uint64_t tail;
        std::memcpy(&head, bytes.data(), 8);
        std::memcpy(&tail, bytes.data() + size - 8, 8);
        std::memcpy(to, &head, 8);
        std::memcpy(to + size - 8, &tail, 8);
    } else if (size != 0) {
        std::memcpy(to, bytes.data(), size);
    }
    return to + size;
}

// Copies a record's pieces and texts, in turn, into reserved room.
template <class Pieces, std::size_t... kText>
char* copyRecord(char* to, const Pieces& pieces,
                 const std::array<std::string_view, sizeof...(kText)>& texts,
                 std::index_sequence<kText...>) {
    ((to = copy(copy(to, pieces.piece(kText)), texts[kText])), ...);
    return copy(to, pieces.piece(sizeof...(kText)));
}

// The texts found unchanged in the record before, place by place. A
// waypoint's type and display modes, and its times within one second, are
// one text shared by many records: the same view needs no second look.
// A view is compared by its address and size, not its bytes, which holds
// only because the bytes behind a view seen once stay as they were until
// the document is written: the record is const while it is written, its
// texts live in its store, the waypoint list or static storage, and the
// list's texts never move or change while the list lives.
template <class Layout>
struct KnownUnchanged {
    std::array<std::string_view, kPieces<Layout>.kTextCount> texts{};

    bool isUnchangedAt(std::size_t place, std::string_view text) {
        std::string_view& known = texts[place];
        if (text.data() == known.data() && text.size() == known.size()) return true;
        if (!isUnchanged(text)) return false;
        known = text;
        return true;
    }
};

// Whether record leaves out an element, as an empty text its row leaves
// out; never for a table without such rows.
template <const auto& kFields, class Record>
bool leavesOutAnElement(const Record& record) {
    bool leavesOut = false;
    forEachField<kFields>([&](auto row) {
        constexpr const auto& field = kFields[row];
        if constexpr (field.leftOutWhenEmpty) leavesOut = leavesOut || field.toRead(record).empty();
    });
    return leavesOut;
}

// Writes a record of the layout from its pieces: when its texts need no
// change and it fits the output's buffer, all of it in one reservation;
// otherwise piece by piece, its texts escaped. A record that leaves out an
// element, whose layout the pieces do not make, is written element by element.
// Whether its text at place i needs no change is unchanged(i, text)'s word.
template <class Layout, class Unchanged>
void writeRecord(XmlWriter<WriteBuffer>& xml, const typename Layout::Record& record,
                 Unchanged unchanged) {
    static constexpr auto& pieces = kPieces<Layout>;
    constexpr std::size_t kTexts = pieces.kTextCount;
    static_assert(pieces.depthAfter == Layout::kDepth, "a record closes every element it opens");
    assert(xml.depth == Layout::kDepth && xml.tagWritten);
    if (leavesOutAnElement<Layout::kFields>(record)) {
        Layout::write(xml, record);
        return;
    }

    TextList<kTexts> list;
    XmlWriter<TextList<kTexts>> listing = writerAtRecord<Layout>(list);
    Layout::write(listing, record);

    std::size_t size = pieces.bytes.size();
    bool asTheyStand = true;
    for (std::size_t i = 0; i < kTexts; ++i) {
        size += list.texts[i].size();
        asTheyStand = asTheyStand && unchanged(i, list.texts[i]);
    }
    if (asTheyStand && size <= kWriterBufferSize) {
        xml.out.commit(
            copyRecord(xml.out.room(size), pieces, list.texts, std::make_index_sequence<kTexts>{}));
    } else {
        for (std::size_t i = 0; i < kTexts; ++i) {
            xml.out.put(pieces.piece(i));
            xml.out.text(list.texts[i]);
        }
        xml.out.put(pieces.piece(kTexts));
    }
    xml.fresh = pieces.freshAfter;
}

// ---------------------------------------------------------------------------
// Records: each written from its table (types.h), which names its element's
// attributes, texts and child records in the order they are written.

// A record's attributes, those of rows kFirst up to kEnd, in row order.
template <const auto& kFields, std::size_t kFirst = 0, std::size_t kEnd = std::size(kFields), class Xml,
          class Record>
constexpr void writeAttributes(Xml& xml, const Record& record) {
    forEachField<kFields>([&](auto row) {
        constexpr const auto& field = kFields[row];
        if constexpr (field.place == TextPlace::Attribute && row >= kFirst && row < kEnd) {
            xml.attribute(field.name, field.toRead(record));
        }
    });
}

// A record's content in row order: its character data, its child elements,
// its extensions in one <extensions> and each wrapper once around the
// extensions' rows beside one another, and each child record written by the
// next of writeChild.
template <const auto& kFields, class Xml, class Record, class... WriteChild>
constexpr void writeContent(Xml& xml, const Record& record, WriteChild&&... writeChild) {
    static_assert(recordCount<kFields>() == sizeof...(WriteChild),
                  "a record's writer is handed one writer for each row of place Record, in row order");
    static_assert(extensionsTogether(kFields),
                  "the extension rows stand together, each wrapper's rows side by side");
    auto children = std::forward_as_tuple(writeChild...);
    forEachField<kFields>([&](auto row) {
        constexpr const auto& field = kFields[row];
        constexpr std::size_t kLast = std::size(kFields) - 1;
        if constexpr (field.place == TextPlace::CharData) {
            xml.text(field.toRead(record));
        } else if constexpr (field.place == TextPlace::Element) {
            const std::string_view text = field.toRead(record);
            if (Xml::kWholeLayout || !field.leftOutWhenEmpty || !text.empty())
                xml.element(field.name, text);
        } else if constexpr (field.place == TextPlace::Extension) {
            constexpr bool kFirstExtension = row == 0 || kFields[row - 1].place != TextPlace::Extension;
            constexpr bool kLastExtension =
                row == kLast || kFields[row + 1].place != TextPlace::Extension;
            constexpr bool kOpensWrapper = kFirstExtension || !sameWrapper(kFields[row - 1], field);
            constexpr bool kClosesWrapper = kLastExtension || !sameWrapper(kFields[row + 1], field);
            if constexpr (kFirstExtension) xml.startTag("extensions");
            if constexpr (kOpensWrapper) {
                xml.openStartTag(field.wrapper, field.prefix);
                xml.closeStartTag();
            }
            xml.element(field.name, field.toRead(record), field.prefix);
            if constexpr (kClosesWrapper) xml.endTag(field.wrapper, field.prefix);
            if constexpr (kLastExtension) xml.endTag("extensions");
        } else if constexpr (field.place == TextPlace::Record) {
            std::get<recordOrdinal<kFields>(row)>(children)();
        }
    });
}

// A record as its element named name: the start tag with its attributes,
// then its content, then the end tag.
template <const auto& kFields, class Xml, class Record, class... WriteChild>
constexpr void writeFromTable(Xml& xml, std::string_view name, const Record& record,
                              WriteChild&&... writeChild) {
    xml.openStartTag(name);
    writeAttributes<kFields>(xml, record);
    xml.closeStartTag();
    writeContent<kFields>(xml, record, writeChild...);
    xml.endTag(name);
}

void writeMetadata(XmlWriter<WriteBuffer>& xml, const Metadata& metadata) {
    writeFromTable<kMetadataTexts>(
        xml, kMetadataElement, metadata,
        [&] { writeFromTable<kLinkTexts>(xml, kLinkElement, metadata.Link); },
        [&] {
            if (metadata.Bounds) writeFromTable<kBoundsTexts>(xml, kBoundsElement, *metadata.Bounds);
        });
}

// A waypoint: a child of the root.
struct WptLayout {
    using Record = Wpt;
    static constexpr auto& kFields = kWptTexts;
    static constexpr int kDepth = 1;

    template <class Xml>
    static constexpr void write(Xml& xml, const Wpt& wpt) {
        writeFromTable<kFields>(xml, kWptElement, wpt);
    }
};

// A track point: a child of trkseg in trk.
struct TrkptLayout {
    using Record = Trkpt;
    static constexpr auto& kFields = kTrkptTexts;
    static constexpr int kDepth = 3;

    template <class Xml>
    static constexpr void write(Xml& xml, const Trkpt& trkpt) {
        writeFromTable<kFields>(xml, kTrkptElement, trkpt);
    }
};

// Counts the records written, and tells progress of every step of them.
class RecordCount {
public:
    RecordCount(WriteProgress progress, std::size_t total) : progress_(progress), total_(total) {}

    void add() {
        if ((++done_ & (kStep - 1)) == 0) tell();
    }
    void tell() const {
        if (progress_) progress_(done_, total_);
    }

private:
    static constexpr std::size_t kStep = std::size_t{1} << 15;
    WriteProgress progress_;
    std::size_t total_;
    std::size_t done_ = 0;
};

void writeTrkseg(XmlWriter<WriteBuffer>& xml, const Trkseg& trkseg, RecordCount& count) {
    writeFromTable<kTrksegTexts>(xml, kTrksegElement, trkseg, [&] {
        // A point's texts are its own: there is nothing to know from the
        // point before, and digits, points and signs need no look.
        trkseg.Trkpt.forEach([&](const Trkpt& trkpt, bool plain) {
            writeRecord<TrkptLayout>(xml, trkpt, [plain](std::size_t, std::string_view text) {
                return plain || isUnchanged(text);
            });
            count.add();
        });
    });
}

void writeTrk(XmlWriter<WriteBuffer>& xml, const Trk& trk, RecordCount& count) {
    writeFromTable<kTrkTexts>(xml, kTrkElement, trk, [&] { writeTrkseg(xml, trk.Trkseg, count); });
}

// The root is always kGpxElement; XMLName is never written. The namespaces
// handed in are declared after the default namespace, the table's first row.
void writeRoot(XmlWriter<WriteBuffer>& xml, const Gpx& gpx,
               std::span<const NamespaceDeclaration> namespaces, RecordCount& count) {
    xml.openStartTag(kGpxElement);
    writeAttributes<kGpxTexts, 0, 1>(xml, gpx);
    for (const NamespaceDeclaration& declaration : namespaces) {
        xml.attribute(declaration.prefix, gpx.*declaration.field, "xmlns:");
    }
    writeAttributes<kGpxTexts, 1>(xml, gpx);
    xml.closeStartTag();
    writeContent<kGpxTexts>(
        xml, gpx, [&] { writeMetadata(xml, gpx.Metadata); },
        [&] {
            KnownUnchanged<WptLayout> known;
            gpx.Wpt.forEach([&](const Wpt& wpt) {
                writeRecord<WptLayout>(xml, wpt, [&known](std::size_t place, std::string_view text) {
                    return known.isUnchangedAt(place, text);
                });
                count.add();
            });
        },
        [&] { writeTrk(xml, gpx.Trk, count); });
    xml.endTag(kGpxElement);
}

}  // namespace

void writeDocument(const Gpx& gpx, std::span<const NamespaceDeclaration> namespaces, Sink sink,
                   WriteProgress progress) {
    WriteBuffer out(sink);
    out.put(kDeclarationLine);
    XmlWriter<WriteBuffer> xml{out};
    RecordCount count(progress, gpx.Wpt.size() + gpx.Trk.Trkseg.Trkpt.size());
    writeRoot(xml, gpx, namespaces, count);
    out.flush();
    count.tell();
}

void writeEscaped(std::string_view text, Sink sink) {
    WriteBuffer out(sink);
    putEscaped(out, text);
    out.flush();
}

}  // namespace q2g
