#pragma once
// A record's texts as one table: the member that holds each, and where it
// stands in a GPX element. The packed lists, the reader and the writer walk
// the table, so that a text added to the record and its table is kept, read
// and written everywhere, and one added to the record alone does not compile.

#include <cstddef>
#include <iterator>
#include <string_view>
#include <type_traits>
#include <utility>

namespace q2g {

// Where a text stands in its record's element.
enum class TextPlace : unsigned char {
    Attribute,  // an attribute of the element
    Element,    // a child element holding the text
    Extension,  // a child of its wrapper element inside <extensions>
};

// One text of a Record: its name as written, its place, the wrapper element
// around it (an extension's), and the member that holds it, reached to
// change it (toChange) or to read it (toRead).
template <class Record>
struct TextField {
    using RecordType = Record;
    std::string_view name;
    TextPlace place;
    std::string_view wrapper;
    std::string_view& (*toChange)(Record& record);
    const std::string_view& (*toRead)(const Record& record);
};

// The member reached from a Record through the member pointers of Path in
// turn, as &Wpt::Extensions then &WptExtensions::WaypointExtension, and so on.
template <class Record, auto... Path>
struct MemberPath {
    static constexpr std::string_view& toChange(Record& record) { return (record.*....*Path); }
    static constexpr const std::string_view& toRead(const Record& record) { return (record.*....*Path); }
};

template <class Record, auto... Path>
constexpr TextField<Record> textField(std::string_view name, TextPlace place,
                                      std::string_view wrapper = {}) {
    return {name, place, wrapper, &MemberPath<Record, Path...>::toChange,
            &MemberPath<Record, Path...>::toRead};
}

// Whether fields names every text of Record once, in the order Record
// declares them, and Record holds nothing but texts: each row's member lies
// after the row before's, and the rows fill the record.
template <class Record, std::size_t kCount>
constexpr bool coversInOrder(const TextField<Record> (&fields)[kCount]) {
    Record record{};
    const std::string_view* before = nullptr;
    for (const TextField<Record>& field : fields) {
        const std::string_view* at = &field.toChange(record);
        if (before != nullptr && !(before < at)) return false;
        before = at;
    }
    return sizeof(Record) == kCount * sizeof(std::string_view);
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

// The row of kFields whose member Path reaches; none does not compile.
template <const auto& kFields, auto... Path>
consteval std::size_t rowOf() {
    using Record = typename std::remove_cvref_t<decltype(kFields[0])>::RecordType;
    Record record{};
    for (std::size_t row = 0; row < std::size(kFields); ++row) {
        if (&kFields[row].toChange(record) == &MemberPath<Record, Path...>::toChange(record)) return row;
    }
    throw "no row of the table reaches this member";
}

}  // namespace q2g
