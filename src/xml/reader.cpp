#include "xml/reader.h"

#include <initializer_list>
#include <iterator>
#include <string>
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
    TextJoiner text;                   // the text element being read
    TextJoiner chardata;               // the character data of the link being read
    CommentsAndDescriptions wptNotes;  // whether a waypoint's cmt and desc are kept
};

// A waypoint's child that is tested as read but not kept.
bool isUnkept(const Reader& r, std::string_view local) {
    return r.wptNotes == CommentsAndDescriptions::TestedOnly && (local == "cmt" || local == "desc");
}

// A field that takes a text, and the local part that names it.
template <class Text>
struct Field {
    std::string_view name;
    Text* field;
};

// The fields that keep their texts in store.
template <class Store>
using FieldsOf = std::initializer_list<Field<RefOf<Store>>>;

// Sets each field named by an attribute's local part to take(value), in the
// order written, so that of two attributes with one local part the later wins.
template <class Text, class Take>
void setFromAttributes(const Item& tag, std::initializer_list<Field<Text>> fields, Take take) {
    for (const Attribute& attribute : tag.attributes) {
        for (const Field<Text>& f : fields) {
            if (f.name == attribute.name.local) *f.field = take(attribute.value);
        }
    }
}

// An item's texts last only until the scanner's next item, so the record
// keeps copies.
template <class Store>
void readAttributes(Store& store, const Item& tag, FieldsOf<Store> fields) {
    setFromAttributes<RefOf<Store>>(tag, fields,
                                    [&](std::string_view value) { return store.keep(value); });
}

// The steps below return false when the scanner fails; its failure stays in
// the scanner, so that the per-item path passes on no more than a bool.

// Takes the rest of an element, up to its end tag, using none of it. Only the
// count of open levels is kept, so any depth is skipped without recursion.
bool skipElement(Reader& r) {
    std::string_view unused;
    if (r.scanner.takeLeafContent(unused)) return true;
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

// The first of fields that a child's local part names, or none.
template <class Text>
Text* fieldNamed(std::initializer_list<Field<Text>> fields, std::string_view local) {
    for (const Field<Text>& f : fields) {
        if (f.name == local) return f.field;
    }
    return nullptr;
}

// A list's record as it is read: the references of its texts, each found by
// the name and place the list's table gives it.
template <class List>
struct TableFields {
    typename List::Refs& refs;
};

// The text of the child element its local part names.
template <class List>
TextRef* fieldNamed(TableFields<List> fields, std::string_view local) {
    constexpr auto& kFields = List::kFields;
    for (std::size_t row = 0; row < std::size(kFields); ++row) {
        if (kFields[row].place == TextPlace::Element && kFields[row].name == local)
            return &fields.refs[row];
    }
    return nullptr;
}

// Reads the child into the text field its local part names, or skips it.
template <class Store, class Fields>
bool readTextChild(Reader& r, Store& store, const Item& child, Fields fields) {
    RefOf<Store>* field = fieldNamed(fields, child.name.local);
    return field != nullptr ? readTextElement(r, store, *field) : skipElement(r);
}

template <class Store>
bool readTextChild(Reader& r, Store& store, const Item& child, FieldsOf<Store> fields) {
    return readTextChild<Store, FieldsOf<Store>>(r, store, child, fields);
}

// The same for a child taken whole as a leaf, named without a prefix.
template <class Store, class Fields>
void readTextLeaf(Store& store, std::string_view name, std::string_view text, Fields fields) {
    if (RefOf<Store>* field = fieldNamed(fields, name)) *field = store.keep(text);
}

// Takes the content of the element whose start tag was just read, up to its
// end tag, handing each child start tag to readChild; character data goes to
// chardata when the record has such a field and is ignored otherwise.
//
// Given readLeaf, a child that is a leaf of plain text is taken whole and
// handed to readLeaf(name, text) instead, which must do with it what
// readChild would have done.
struct NoLeaves {};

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

bool readLink(Reader& r, const Item& tag, Link& link) {
    readAttributes(r.store, tag, {{"href", &link.Href}});
    r.chardata.clear();
    const bool read = readContent(r, &r.chardata, [&](const Item& child) {
        return readTextChild(r, r.store, child, {{"text", &link.Text}});
    });
    // Set even when empty: a later link replaces the text of an earlier one.
    if (read) link.Chardata = r.chardata.finish(r.store);
    return read;
}

bool readBounds(Reader& r, const Item& tag, Bounds& bounds) {
    readAttributes(r.store, tag,
                   {{"maxlat", &bounds.Maxlat},
                    {"maxlon", &bounds.Maxlon},
                    {"minlat", &bounds.Minlat},
                    {"minlon", &bounds.Minlon}});
    return skipElement(r);
}

bool readMetadata(Reader& r, Metadata& metadata) {
    return readContent(r, nullptr, [&](const Item& child) {
        if (child.name.local == "link") return readLink(r, child, metadata.Link);
        if (child.name.local == "bounds") return readBounds(r, child, metadata.Bounds.emplace());
        return readTextChild(r, r.store, child, {{"time", &metadata.Time}});
    });
}

// A record's attributes that its list's table names, each kept with the list,
// in the order written, so that of two with one local part the later wins.
// Each row a constant, so that only the attribute rows are compared, each
// with a name known when compiled: a track point's two are read this way
// millions of times.
template <class List>
void readTableAttributes(List& list, const Item& tag, TableFields<List> fields) {
    for (const Attribute& attribute : tag.attributes) {
        forEachField<List::kFields>([&](auto row) {
            constexpr const auto& field = List::kFields[row];
            if constexpr (field.place == TextPlace::Attribute) {
                if (field.name == attribute.name.local) fields.refs[row] = list.keep(attribute.value);
            }
        });
    }
}

// A waypoint's extensions are not read: no row of its table names an
// <extensions> child, so that child is skipped, and the rows of the texts
// inside it are never looked up. The list keeps each text as it is read,
// and the waypoint refers to its copies.
bool readWpt(Reader& r, const Item& tag, WptList& list) {
    WptList::Refs wpt{};
    const TableFields<WptList> fields{wpt};
    readTableAttributes(list, tag, fields);
    const bool read = readContent(
        r, nullptr,
        [&](const Item& child) {
            if (isUnkept(r, child.name.local)) return skipElement(r);
            return readTextChild(r, list, child, fields);
        },
        [&](std::string_view name, std::string_view text) {
            if (!isUnkept(r, name)) readTextLeaf(list, name, text, fields);
        });
    if (read) list.push_back(wpt);
    return read;
}

bool readTrkpt(Reader& r, const Item& tag, TrkptList& list) {
    TrkptList::Refs trkpt{};
    readTableAttributes(list, tag, TableFields<TrkptList>{trkpt});
    list.push_back(trkpt);
    return skipElement(r);
}

bool readTrkseg(Reader& r, Trkseg& trkseg) {
    return readContent(r, nullptr, [&](const Item& child) {
        if (child.name.local == "trkpt") {
            return readTrkpt(r, child, trkseg.Trkpt);
        }
        return skipElement(r);
    });
}

// As for waypoints, the track's extensions hold nothing that can be read.
bool readTrk(Reader& r, Trk& trk) {
    return readContent(r, nullptr, [&](const Item& child) {
        if (child.name.local == "trkseg") return readTrkseg(r, trk.Trkseg);
        return readTextChild(r, r.store, child, {{"name", &trk.Name}});
    });
}

bool readRoot(Reader& r, const Item& tag, Gpx& gpx) {
    gpx.XMLName = {r.store.keep(tag.space), r.store.keep(tag.name.local)};
    readAttributes(r.store, tag,
                   {{"xmlns", &gpx.Xmlns},
                    {"creator", &gpx.Creator},
                    {"version", &gpx.Version},
                    {"schemaLocation", &gpx.SchemaLocation}});
    return readContent(r, nullptr, [&](const Item& child) {
        if (child.name.local == "metadata") return readMetadata(r, gpx.Metadata);
        if (child.name.local == "wpt") {
            return readWpt(r, child, gpx.Wpt);
        }
        if (child.name.local == "trk") return readTrk(r, gpx.Trk);
        return skipElement(r);
    });
}

Expected<Ok, DocumentFailure> readDocument(Reader& r, Gpx& gpx) {
    // Whatever stands before the first element is passed over.
    for (;;) {
        if (!r.scanner.next(r.item)) return r.scanner.failure();
        const Item& tag = r.item;
        if (tag.kind != ItemKind::StartTag) continue;
        if (tag.name.local != "gpx") {
            return XmlFailure{.fault = XmlFault::NotGpx, .text = std::string(tag.name.local)};
        }
        // Nothing after the root's end tag is requested, so nothing there is tested.
        if (!readRoot(r, tag, gpx)) return r.scanner.failure();
        return Ok{};
    }
}

}  // namespace

Expected<Ok, DocumentFailure> readGpx(Source source, Gpx& gpx, std::size_t firstWindow,
                                      CommentsAndDescriptions wptNotes) {
    Reader r{Scanner(source, firstWindow), gpx.store, {}, {}, {}, wptNotes};
    return readDocument(r, gpx);
}

}  // namespace q2g
