#pragma once
// Failures travel up as values; only the driver prints them and picks the
// exit status. Each failure is a record of what went wrong and where: the
// texts that tell a user are made from it in one place, messages.cpp.

#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace q2g {

// A failure the system reports on a file: what was done to which path, and
// the system's own reason.
struct SystemFailure {
    enum class Operation : unsigned char { Open, Read, Write };
    Operation operation = Operation::Open;
    std::string path{};
    std::string reason{};
};

// The value of an operation that has nothing else to return.
struct Ok {};

// Either a value or the failure that prevented it; the caller must look.
template <class T, class E = SystemFailure>
class [[nodiscard]] Expected {
public:
    Expected(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Expected(E error) : state_(std::in_place_index<1>, std::move(error)) {}
    // A failure of one of the kinds E holds, when E is a variant of them.
    template <class Failure>
    requires(!std::is_same_v<std::remove_cvref_t<Failure>, E> && !std::is_convertible_v<Failure, T> &&
             std::is_convertible_v<Failure, E>) Expected(Failure&& error)
        : state_(std::in_place_index<1>, std::forward<Failure>(error)) {}

    explicit operator bool() const { return state_.index() == 0; }
    T& value() { return std::get<0>(state_); }
    const T& value() const { return std::get<0>(state_); }
    E& error() { return std::get<1>(state_); }
    const E& error() const { return std::get<1>(state_); }

private:
    std::variant<T, E> state_;
};

using Status = Expected<Ok>;

// A command-line option the run cannot take.
struct OptionError {
    enum class Kind : unsigned char {
        BadSyntax,   // argument: the option as given
        NotDefined,  // flag: the name given
        BadValue,    // flag and value: a value that is no boolean
    };
    Kind kind = Kind::BadSyntax;
    std::string argument{};
    std::string flag{};
    std::string value{};
};

// Why a text is not a number.
enum class NumberFault : unsigned char {
    InvalidSyntax,
    OutOfRange,
    Count,  // not a fault: how many there are, for their table
};

// What makes an input no XML document, or none we read, as the scanner and
// the reader find it. The comments name the detail each fault carries.
enum class XmlFault : unsigned char {
    EndOfInput,                   // the input ends with no element open: it is empty, or no XML
    UnexpectedEnd,                // the input ends inside markup or with an element open
    UnexpectedEndInCData,         // the input ends inside a CDATA section
    ExpectedElementName,          // no name after <
    ExpectedEndElementName,       // no name after </
    ExpectedAttributeName,        // no name where an attribute starts
    ExpectedEmptyTagEnd,          // a / in a start tag not followed by >
    AttributeWithoutEquals,       // no = after an attribute's name
    UnquotedAttributeValue,       // no quote where an attribute's value starts
    InvalidEndTagEnd,             // text: the end tag's name, followed by more than space and >
    UnexpectedEndElement,         // text: the name of an end tag with no element open
    ElementClosedByAnother,       // element, endTag: different local names
    ElementClosedInAnotherSpace,  // element, endTag: one local name, different prefixes
    ExpectedTargetName,           // no name after <?
    UnsupportedVersion,           // text: the version an XML declaration names
    UnsupportedEncoding,          // text: the encoding an XML declaration names
    InvalidCommentStart,          // <!- not followed by -
    InvalidCDataStart,            // <![ not followed by CDATA[
    DoubleHyphenInComment,        // -- inside a comment
    LessThanInQuotedString,       // < in an attribute value
    CDataEndInText,               // ]]> outside a CDATA section
    InvalidCharacterEntity,       // text: the reference as read
    InvalidUtf8,                  // bytes that are not UTF-8
    IllegalCharacter,             // character: a code point XML does not allow
    InvalidName,                  // text: a name that breaks XML's rules for names
    NotGpx,                       // text: the local name of a root that is not <gpx>
    Count,                        // not a fault: how many there are, for their tables
};

// A name as written, split at its one colon; copied, since a failure
// outlives the bytes it was found in.
struct WrittenName {
    std::string prefix{};
    std::string local{};
};

// The first fault an input has, with the detail its fault names.
struct XmlFailure {
    XmlFault fault = XmlFault::EndOfInput;
    std::size_t line = 0;  // the line it was found on, from 1; 0 when not found by the scanner
    std::string text{};
    WrittenName element{};  // a mismatched end tag: the open element
    WrittenName endTag{};   // and the end tag that does not close it
    char32_t character = 0;
};

// The input could not be read: a read and the system's reason.
struct ReadFailure {
    SystemFailure system{};
};

// Why a document was not read: its input could not be read, which ends the
// reading at once, or its bytes are no GPX document we read.
using DocumentFailure = std::variant<ReadFailure, XmlFailure>;

// A waypoint coordinate that is not a number.
struct CoordinateFailure {
    enum class Axis : unsigned char { Latitude, Longitude, Count };
    std::size_t waypoint = 0;  // its place in the list, from 1
    std::string name{};        // the waypoint's name, as read
    Axis axis = Axis::Latitude;
    std::string text{};  // as written
    NumberFault fault = NumberFault::InvalidSyntax;
};

// The output could not be made: the system's failure to create it.
struct CreateFailure {
    SystemFailure system{};
};

// Why the input could not be converted, or its output not begun: one of
// these, each with its own detail.
using ConversionFailure = std::variant<ReadFailure, XmlFailure, CoordinateFailure, CreateFailure>;

// Calls of one overloaded visitor, one lambda for each kind of a failure:
// std::visit(Overloaded{[](const ReadFailure&) {...}, ...}, failure).
template <class... Visits>
struct Overloaded : Visits... {
    using Visits::operator()...;
};
template <class... Visits>
Overloaded(Visits...) -> Overloaded<Visits...>;

}  // namespace q2g
