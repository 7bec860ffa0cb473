#include "xml/reader.h"

#include <iterator>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "xml/scanner.h"

namespace q2g {

namespace {

// The reference a store gives a text it keeps: a view into the record's
// TextStore, or a TextRef into the waypoint list.
template <class Store>
using RefOf = decltype(std::declval<Store&>().keep(std::string_view()));

// Joins the character data of one element. Each piece is copied as it
// comes, since the scanner's next item may overwrite it; the store keeps the
// whole. Most texts never come here: they are taken whole, as leaves.
class TextJoiner {
public:
    void clear() { buffer_.clear(); }
    void add(std::string_view piece) { buffer_.append(piece); }
    template <class Store>
    RefOf<Store> finish(Store& store) const {
        return store.keep(buffer_);
    }

private:
    std::string buffer_;  // reused from element to element
};

struct Reader {
    Scanner scanner;
    TextStore& store;
    // The latest item; each request overwrites it, so a start tag's
    // attributes are read before the element's content is requested.
    Item item;
    TextJoiner text;         // the text element being read
    TextJoiner chardata;     // the character data of the link being read
    ReplacedTexts replaced;  // whether a waypoint's texts that its conversion replaces are kept
    FunctionRef<bool(const Trkpt&)> trackPointRead;
};

// The row of kFields whose text element local names, the first such, or
// the table's size when none does: one test a row, each against a name
// known when compiled, as a waypoint's every child asks it.
template <const auto& kFields>
std::size_t elementRowNamed(std::string_view local) {
    std::size_t found = std::size(kFields);
    forEachField<kFields>([&](auto row) {
        if constexpr (kFields[row].place == TextPlace::Element) {
            if (found == std::size(kFields) && sameText(kFields[row].name, local)) found = row;
        }
    });
    return found;
}

// Whether a waypoint's child of that row is tested as read but not kept.
bool isUnkept(const Reader& r, std::size_t row) {
    constexpr std::size_t kTime = rowOf<kWptTexts, &Wpt::Time>();
    constexpr std::size_t kCmt = rowOf<kWptTexts, &Wpt::Cmt>();
    constexpr std::size_t kDesc = rowOf<kWptTexts, &Wpt::Desc>();
    constexpr std::size_t kSym = rowOf<kWptTexts, &Wpt::Sym>();
    return r.replaced == ReplacedTexts::TestedOnly &&
           (row == kTime || row == kCmt || row == kDesc || row == kSym);
}

// The steps below return false when the scanner fails; its failure stays in
// the scanner, so that the per-item path passes on no more than a bool.

// Takes the rest of an element, up to its end tag, using none of it. Only the
// count of open levels is kept, so any depth is skipped without recursion.
// The element is not first tried as a leaf: those skipped are mostly track
// points, whose first text, the indentation, the try would scan twice.
bool skipElement(Reader& r) {
    std::string_view unused;
    for (std::size_t depth = 1; depth > 0;) {
        // Most of what is inside one that is skipped is indentation and
        // leaves, each taken whole.
        r.scanner.passIgnoredText();
        if (r.scanner.takeLeaf(unused, unused)) continue;
        if (!r.scanner.next(r.item)) return false;
        if (r.item.kind == ItemKind::StartTag && !r.scanner.takeLeafContent(unused)) ++depth;
        if (r.item.kind == ItemKind::EndTag) --depth;
    }
    return true;
}

// Reads a text element: its direct character data joined, CDATA sections
// included, child elements skipped with their text.
template <class Store>
bool readTextElement(Reader& r, Store& store, RefOf<Store>& field) {
    if (std::string_view text; r.scanner.takeLeafContent(text)) {
        field = store.keep(text);
        return true;
    }
    r.text.clear();
    for (;;) {
        if (!r.scanner.next(r.item)) return false;
        switch (r.item.kind) {
            case ItemKind::CharData: r.text.add(r.item.text); break;
            case ItemKind::StartTag:
                if (!skipElement(r)) return false;
                break;
            case ItemKind::EndTag: field = r.text.finish(store); return true;
            default: break;  // comments and the like neither add nor separate
        }
    }
}

// A list's record as it is read: the references of its texts, each found by
// the name and place the list's table gives it.
template <class List>
struct TableFields {
    typename List::Refs& refs;
};

struct NoLeaves {};

// Takes the content of the element whose start tag was just read, up to its
// end tag, handing each child start tag to readChild; character data goes to
// chardata when the record has such a field and is ignored otherwise.
//
// Given readLeaf, a child that is a leaf of plain text is taken whole and
// handed to readLeaf(name, text) instead, which must do with it what
// readChild would have done.
template <class ReadChild, class ReadLeaf = NoLeaves>
bool readContent(Reader& r, TextJoiner* chardata, ReadChild readChild, ReadLeaf readLeaf = {}) {
    for (;;) {
        // Text the record does not keep, mostly the indentation between
        // children, is passed over without an item.
        if (chardata == nullptr) r.scanner.passIgnoredText();
        if constexpr (!std::is_same_v<ReadLeaf, NoLeaves>) {
            if (std::string_view name, text; r.scanner.takeLeaf(name, text)) {
                readLeaf(name, text);
                continue;
            }
        }
        if (!r.scanner.next(r.item)) return false;
        const Item& tag = r.item;
        if (tag.kind == ItemKind::EndTag) return true;
        if (tag.kind == ItemKind::CharData && chardata != nullptr) {
            chardata->add(tag.text);
        }
        if (tag.kind != ItemKind::StartTag) continue;
        if (!readChild(tag)) return false;
    }
}

// The first row of kFields of place, or the table's size when none has it.
template <const auto& kFields>
constexpr std::size_t firstRowOf(TextPlace place) {
    std::size_t row = 0;
    while (row < std::size(kFields) && kFields[row].place != place) ++row;
    return row;
}

// Reads the child of a record into the field of kFields its local part
// names, the first from row kRow on: a text element, or a child record by
// its reader among readChild (the readers of the table's Record rows, in row
// order); skips it when none does. A chain of tests, one a row, as the
// track's segment asks it for each of its points.
template <const auto& kFields, std::size_t kRow = 0, class Record, class Readers>
bool readChildFromTable(Reader& r, const Item& child, Record& record, Readers& readChild) {
    if constexpr (kRow == std::size(kFields)) {
        return skipElement(r);
    } else {
        constexpr const auto& field = kFields[kRow];
        constexpr std::string_view kName = field.name;
        if constexpr (field.place == TextPlace::Element) {
            if (kName == child.name.local) return readTextElement(r, r.store, field.toChange(record));
        } else if constexpr (field.place == TextPlace::Record) {
            if (kName == child.name.local)
                return std::get<recordOrdinal<kFields>(kRow)>(readChild)(child);
        }
        return readChildFromTable<kFields, kRow + 1>(r, child, record, readChild);
    }
}

// The text of row kRow in record: its member, or in a list's record as it is
// read, its reference.
template <const auto& kFields, std::size_t kRow, class Record>
auto& textOf(Record& record) {
    return kFields[kRow].toChange(record);
}
template <const auto& kFields, std::size_t kRow, class List>
TextRef& textOf(TableFields<List> fields) {
    return fields.refs[kRow];
}

// Sets each text of record that is an attribute of tag to keep(its value),
// in the order written, so that of two with one local part the later wins.
// Each row a constant, so that only the attribute rows are compared, each
// with a name known when compiled: a track point's two are read this way
// millions of times.
template <const auto& kFields, class Record, class Keep>
void readAttributes(const Item& tag, Record& record, Keep keep) {
    for (const Attribute& attribute : tag.attributes) {
        forEachField<kFields>([&](auto row) {
            constexpr const auto& field = kFields[row];
            if constexpr (field.place == TextPlace::Attribute) {
                if (field.name == attribute.name.local)
                    textOf<kFields, row>(record) = keep(attribute.value);
            }
        });
    }
}

// Reads the element whose start tag is tag into record, as its table names
// the parts: the attributes, in the order written, so that of two with one
// local part the later wins; the text elements; the character data, when the
// table has a row for it, set even when empty, as a later element of the
// same record replaces it; and each child record by the next of readChild,
// handed its start tag.
template <const auto& kFields, class Record, class... ReadChild>
bool readFromTable(Reader& r, const Item& tag, Record& record, ReadChild&&... readChild) {
    static_assert(recordCount<kFields>() == sizeof...(ReadChild),
                  "a record's reader is handed one reader for each row of place Record, in row order");
    readAttributes<kFields>(tag, record, [&](std::string_view value) { return r.store.keep(value); });
    constexpr std::size_t kCharDataRow = firstRowOf<kFields>(TextPlace::CharData);
    constexpr bool kKeepsCharData = kCharDataRow < std::size(kFields);
    if constexpr (kKeepsCharData) r.chardata.clear();
    auto readers = std::forward_as_tuple(readChild...);
    const bool read = readContent(r, kKeepsCharData ? &r.chardata : nullptr, [&](const Item& child) {
        return readChildFromTable<kFields>(r, child, record, readers);
    });
    if constexpr (kKeepsCharData) {
        if (read) kFields[kCharDataRow].toChange(record) = r.chardata.finish(r.store);
    }
    return read;
}

bool readMetadata(Reader& r, const Item& tag, Metadata& metadata) {
    return readFromTable<kMetadataTexts>(
        r, tag, metadata,
        [&](const Item& child) { return readFromTable<kLinkTexts>(r, child, metadata.Link); },
        [&](const Item& child) {
            return readFromTable<kBoundsTexts>(r, child, metadata.Bounds.emplace());
        });
}

// A waypoint's extensions are not read: no row of its table names an
// <extensions> child, so that child is skipped, and the rows of the texts
// inside it are never looked up. The list keeps each text as it is read,
// and the waypoint refers to its copies.
bool readWpt(Reader& r, const Item& tag, WptList& list) {
    WptList::Refs wpt{};
    const TableFields<WptList> fields{wpt};
    readAttributes<kWptTexts>(tag, fields, [&](std::string_view value) { return list.keep(value); });
    constexpr std::size_t kNone = std::size(kWptTexts);
    const bool read = readContent(
        r, nullptr,
        [&](const Item& child) {
            const std::size_t row = elementRowNamed<kWptTexts>(child.name.local);
            if (row == kNone || isUnkept(r, row)) return skipElement(r);
            return readTextElement(r, list, wpt[row]);
        },
        // A child taken whole as a leaf is named without a prefix.
        [&](std::string_view name, std::string_view text) {
            const std::size_t row = elementRowNamed<kWptTexts>(name);
            if (row != kNone && !isUnkept(r, row)) wpt[row] = list.keep(text);
        });
    if (read) list.push_back(wpt);
    return read;
}

// The point's texts are views into the start tag, packed by the list before
// the scanner moves on.
bool readTrkpt(Reader& r, const Item& tag, TrkptList& list) {
    Trkpt trkpt{};
    readAttributes<kTrkptTexts>(tag, trkpt, [](std::string_view value) { return value; });
    list.push_back(trkpt);
    if (r.trackPointRead && !r.trackPointRead(trkpt)) r.trackPointRead = {};
    return skipElement(r);
}

// A function of its own: the loop over the points keeps its registers to itself.
[[gnu::noinline]] bool readTrkseg(Reader& r, const Item& tag, Trkseg& trkseg) {
    return readFromTable<kTrksegTexts>(
        r, tag, trkseg, [&](const Item& child) { return readTrkpt(r, child, trkseg.Trkpt); });
}

// As for waypoints, the track's extensions hold nothing that can be read.
bool readTrk(Reader& r, const Item& tag, Trk& trk) {
    return readFromTable<kTrkTexts>(r, tag, trk,
                                    [&](const Item& child) { return readTrkseg(r, child, trk.Trkseg); });
}

bool readRoot(Reader& r, const Item& tag, Gpx& gpx) {
    gpx.XMLName = {r.store.keep(tag.space), r.store.keep(tag.name.local)};
    return readFromTable<kGpxTexts>(
        r, tag, gpx, [&](const Item& child) { return readMetadata(r, child, gpx.Metadata); },
        [&](const Item& child) { return readWpt(r, child, gpx.Wpt); },
        [&](const Item& child) { return readTrk(r, child, gpx.Trk); });
}

Expected<Ok, DocumentFailure> readDocument(Reader& r, Gpx& gpx) {
    // Whatever stands before the first element is passed over.
    for (;;) {
        if (!r.scanner.next(r.item)) return r.scanner.failure();
        const Item& tag = r.item;
        if (tag.kind != ItemKind::StartTag) continue;
        if (tag.name.local != kGpxElement) {
            return XmlFailure{.fault = XmlFault::NotGpx, .text = std::string(tag.name.local)};
        }
        // Nothing after the root's end tag is requested, so nothing there is tested.
        if (!readRoot(r, tag, gpx)) return r.scanner.failure();
        return Ok{};
    }
}

}  // namespace

Expected<Ok, DocumentFailure> readGpx(Source source, Gpx& gpx, std::size_t firstWindow,
                                      ReplacedTexts replaced,
                                      FunctionRef<bool(const Trkpt&)> trackPointRead) {
    Reader r{Scanner(source, firstWindow), gpx.store, {}, {}, {}, replaced, trackPointRead};
    return readDocument(r, gpx);
}

}  // namespace q2g
