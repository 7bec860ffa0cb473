#pragma once
// A record's texts as one table: the member that holds each, and where it
// stands in a GPX element, with the child elements that hold records in their
// places among them. The packed lists, the reader and the writer walk the
// table, so that a text added to the record and its table is kept, read and
// written everywhere, and one added to the record alone does not compile.

#include <cstddef>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <utility>

namespace q2g {

// Where a text stands in its record's element.
enum class TextPlace : unsigned char {
    Attribute,  // an attribute of the element
    CharData,   // the character data directly inside the element
    Element,    // a child element holding the text
    Extension,  // a child of its wrapper element inside <extensions>
    Record,     // a child element holding a record, or one entry of a list: no text of its own
};

// One text of a Record: its name as written, its place, the wrapper element
// around it (an extension's), the namespace prefix of an extension's wrapper
// and name, and the member that holds it, reached to change it (toChange) or
// to read it (toRead). A row of place Record names a child element alone; the
// code that walks the table is handed what reads or writes each such child,
// in the order of their rows.
template <class Record>
struct TextField {
    using RecordType = Record;
    std::string_view name;
    TextPlace place;
    std::string_view wrapper;
    std::string_view prefix;
    std::string_view& (*toChange)(Record& record) = nullptr;
    const std::string_view& (*toRead)(const Record& record) = nullptr;
    // A child element left out while its text is empty, for a text GPX does
    // not allow empty, such as a number; every other text is written, empty
    // or not.
    bool leftOutWhenEmpty = false;
};

// The member reached from a Record through the member pointers of Path in
// turn, as &Wpt::Extensions then &WptExtensions::WaypointExtension, and so on.
template <class Record, auto... Path>
struct MemberPath {
    static constexpr std::string_view& toChange(Record& record) { return (record.*....*Path); }
    static constexpr const std::string_view& toRead(const Record& record) { return (record.*....*Path); }
};

// A text that is an attribute, the character data or a child element.
template <class Record, auto... Path>
constexpr TextField<Record> textField(std::string_view name, TextPlace place) {
    return {name,
            place,
            {},
            {},
            &MemberPath<Record, Path...>::toChange,
            &MemberPath<Record, Path...>::toRead};
}

// A child element written only when its text is not empty: GPX allows no
// empty <ele>, a number.
template <class Record, auto... Path>
constexpr TextField<Record> elementWhenSet(std::string_view name) {
    return {name,
            TextPlace::Element,
            {},
            {},
            &MemberPath<Record, Path...>::toChange,
            &MemberPath<Record, Path...>::toRead,
            true};
}

// A text inside <extensions>: element prefix:name inside prefix:wrapper.
// The prefix is one that the root declares.
template <class Record, auto... Path>
constexpr TextField<Record> extensionField(std::string_view prefix, std::string_view wrapper,
                                           std::string_view name) {
    return {name,
            TextPlace::Extension,
            wrapper,
            prefix,
            &MemberPath<Record, Path...>::toChange,
            &MemberPath<Record, Path...>::toRead};
}

// A child element holding a record or a list's entry.
template <class Record>
constexpr TextField<Record> recordField(std::string_view name) {
    return {name, TextPlace::Record, {}, {}};
}

// Whether the text rows of fields name members of Record in the order Record
// declares them, each once: each row's member lies after the row before's.
template <class Record, std::size_t kCount>
constexpr bool textsInOrder(const TextField<Record> (&fields)[kCount]) {
    Record record{};
    const std::string_view* before = nullptr;
    for (const TextField<Record>& field : fields) {
        if (field.place == TextPlace::Record) continue;
        const std::string_view* at = &field.toChange(record);
        if (before != nullptr && !(before < at)) return false;
        before = at;
    }
    return true;
}

// Whether fields names every text of Record once, in the order Record
// declares them, and Record holds nothing but texts: the texts in order, and
// the rows fill the record.
template <class Record, std::size_t kCount>
constexpr bool coversInOrder(const TextField<Record> (&fields)[kCount]) {
    for (const TextField<Record>& field : fields) {
        if (field.place == TextPlace::Record) return false;
    }
    return textsInOrder(fields) && sizeof(Record) == kCount * sizeof(std::string_view);
}

// Whether the extension rows stand together, so that the element writes one
// <extensions>, and the rows of each wrapper stand together, so that it
// writes each wrapper once.
template <class Record>
constexpr bool sameWrapper(const TextField<Record>& a, const TextField<Record>& b) {
    return a.wrapper == b.wrapper && a.prefix == b.prefix;
}

template <class Record, std::size_t kCount>
constexpr bool extensionsTogether(const TextField<Record> (&fields)[kCount]) {
    std::size_t first = kCount;
    std::size_t last = 0;
    for (std::size_t row = 0; row < kCount; ++row) {
        if (fields[row].place != TextPlace::Extension) continue;
        if (first == kCount) first = row;
        last = row;
    }
    if (first == kCount) return true;
    for (std::size_t row = first; row <= last; ++row) {
        if (fields[row].place != TextPlace::Extension) return false;
        for (std::size_t later = row + 2; later <= last; ++later) {
            if (sameWrapper(fields[row], fields[later]) && !sameWrapper(fields[row], fields[later - 1]))
                return false;
        }
    }
    return true;
}

// Calls visit with std::integral_constant<std::size_t, i> for each row i of
// kFields in order: each row a constant, so that its member is reached
// without a call.
template <const auto& kFields, class Visit>
constexpr void forEachField(Visit visit) {
    [&]<std::size_t... kRow>(std::index_sequence<kRow...>) {
        (visit(std::integral_constant<std::size_t, kRow>{}), ...);
    }
    (std::make_index_sequence<std::size(kFields)>{});
}

// Which of the Record rows of kFields row is, counted from 0: the place of
// the reader or writer of its child among those handed to the walk.
template <const auto& kFields>
constexpr std::size_t recordOrdinal(std::size_t row) {
    std::size_t ordinal = 0;
    for (std::size_t before = 0; before < row; ++before) {
        ordinal += kFields[before].place == TextPlace::Record;
    }
    return ordinal;
}

template <const auto& kFields>
constexpr std::size_t recordCount() {
    return recordOrdinal<kFields>(std::size(kFields));
}

// The row of kFields whose member Path reaches; none does not compile.
template <const auto& kFields, auto... Path>
consteval std::size_t rowOf() {
    using Record = typename std::remove_cvref_t<decltype(kFields[0])>::RecordType;
    Record record{};
    for (std::size_t row = 0; row < std::size(kFields); ++row) {
        if (kFields[row].place == TextPlace::Record) continue;
        if (&kFields[row].toChange(record) == &MemberPath<Record, Path...>::toChange(record)) return row;
    }
    throw "no row of the table reaches this member";
}

}  // namespace q2g
