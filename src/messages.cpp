/*
 * Makes each text the program tells its user, from the failure records and from the run's
 * progress, and packs it with the stream it goes to and a status number; nothing is printed here.
 * The describe functions give the bare account of a failure, and the functions ending in Message
 * put a lead-in before it and choose stream and status. Accounts of XML and number faults come
 * from tables indexed by the enum's own value, whose order is checked at compile time. The same
 * tables supply the short stable names that pageNames lists. No state is kept between calls.
 */
#include "messages.h"

#include <cstdio>
#include <iterator>
#include <utility>
#include <variant>

#include "quote.h"

namespace q2g {

namespace {

// The one space between the parts is put in here, so a head is passed without a trailing space.
std::string joined(std::string_view head, std::string_view tail) {
    return std::string(head).append(" ").append(tail);
}

// Appends the usage text's lines to lines.
std::vector<Message> usage(std::string_view invocation, std::span<const FlagHelp> flags, int status,
                           std::vector<Message> lines = {}) {
    // The lines already in the vector stay in front, which lets an option error precede the usage
    // text. Each line added here carries the same status.
    lines.push_back({Stream::Err, "Usage of " + std::string(invocation) + ":", status});
    // This line goes to standard output, while the heading and the flags go to standard error.
    lines.push_back(
        {Stream::Out,
         joined(invocation, "INPUT-FILE [where INPUT-FILE is a GPX file as exported from Quillfen]"),
         status});
    for (const FlagHelp& flag : flags) {
        const std::string line = "  -" + std::string(flag.name) + "\t" + std::string(flag.usage);
        lines.push_back({Stream::Err, line, status});
    }
    return lines;
}

std::string codePointText(char32_t c) {
    char text[16];
    // Pads to at least four upper-case digits: 0x1 gives U+0001 and 0x1FFFF gives U+1FFFF. A
    // 32-bit value has at most eight hex digits, so the text needs no more than 11 of the 16
    // bytes, terminator included.
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

// A reference as read, marked when its semicolon is missing.
std::string referenceText(const std::string& reference) {
    // An empty reference is tested first, because back() on an empty string is undefined. "&foo;"
    // stays as it is, and "&foo" becomes "&foo (no semicolon)".
    return !reference.empty() && reference.back() == ';' ? reference : reference + " (no semicolon)";
}

}  // namespace

std::vector<Message> helpMessages(std::string_view invocation, std::span<const FlagHelp> flags) {
    return usage(invocation, flags, 0);
}

std::vector<Message> notOneFileMessages(std::string_view invocation, std::span<const FlagHelp> flags) {
    return usage(invocation, flags, 1);
}

std::vector<Message> optionErrorMessages(const OptionError& error, std::string_view invocation,
                                         std::span<const FlagHelp> flags) {
    // The error itself is the first line, and it carries the same status 2 as the usage lines
    // after it.
    return usage(invocation, flags, 2, {{Stream::Err, describe(error), 2}});
}

Message openFailureMessage(const SystemFailure& failure) {
    // The description names the operation again, so a failed open of a.gpx reads "could not open
    // file: open a.gpx: " and then the system's reason.
    return {Stream::Out, joined("could not open file:", describe(failure)), 1};
}

Message conversionFailureMessage(const ConversionFailure& failure) {
    // There is one lambda for each kind, so a kind added to ConversionFailure does not compile
    // until it is handled here. The lambdas must all return Message; those that return a braced
    // list have to say so, as a list has no type to deduce.
    return std::visit(
        Overloaded{
            [](const ReadFailure& read) -> Message {
                return {Stream::Out, joined("Failed to parse input file:", describe(read.system)), 1};
            },
            [](const XmlFailure& xml) -> Message {
                return {Stream::Out, joined("could not unmarshal xml:", describe(xml)), 1};
            },
            [](const CoordinateFailure& coordinate) -> Message {
                // Of the four kinds, only this one goes to standard error with status 2; the
                // others go to standard output with status 1.
                return {Stream::Err, joined("could not convert string to float:", describe(coordinate)),
                        2};
            },
            [](const CreateFailure& create) { return createFailureMessage(create.system); },
        },
        failure);
}

namespace {

// The kinds of failure as the page names them, in the order ConversionFailure
// holds them.
constexpr std::string_view kFailureNames[] = {"read", "xml", "coordinate", "create"};
// This catches a missing or surplus name but not two swapped ones, so the order has to be kept by
// hand when the variant changes.
static_assert(std::size(kFailureNames) == std::variant_size_v<ConversionFailure>);

}  // namespace

// The index is the kind's position in the variant: a CoordinateFailure is third, index 2, and so
// gives "coordinate".
std::string_view failureName(const ConversionFailure& failure) { return kFailureNames[failure.index()]; }

Message outOfMemoryMessage(std::string_view inputPath) {
    // Running out of memory has no record among the failure kinds, so the description is built
    // here from the path alone, under the same lead-in and status as a failed read.
    const std::string description = std::string(inputPath) + ": out of memory";
    return {Stream::Out, joined("Failed to parse input file:", description), 1};
}

std::string_view outOfMemoryName() { return "memory"; }

Message progressMessage(std::size_t waypoint) {
    return {Stream::Out, joined("Garminified waypoint", std::to_string(waypoint)), 0};
}

// Also used by conversionFailureMessage, so a failed creation reads the same by either way.
Message createFailureMessage(const SystemFailure& failure) {
    return {Stream::Out, joined("Could not create output file", describe(failure)), 1};
}

Message writeFailureMessage(const SystemFailure& failure) {
    return {Stream::Out, joined("Could not write output file", describe(failure)), 1};
}

Message wroteFileMessage(std::string_view name) { return {Stream::Out, joined("Wrote file", name), 0}; }

std::string describe(const SystemFailure& failure) {
    // Open is the starting value and the other operations replace it; an operation added to the
    // enum would read as "open" until it gets its own line.
    std::string_view operation = "open";
    if (failure.operation == SystemFailure::Operation::Read) operation = "read";
    if (failure.operation == SystemFailure::Operation::Write) operation = "write";
    return std::string(operation).append(" ").append(failure.path).append(": ").append(failure.reason);
}

namespace {

// A syntax fault is told with its line.
std::string syntax(const XmlFailure& failure, std::string_view words) {
    // EndOfInput, UnsupportedVersion, UnsupportedEncoding and NotGpx do not pass through here, so
    // their texts show no line.
    return "XML syntax error on line " + std::to_string(failure.line) + ": " + std::string(words);
}

// Each fault's stable name and the text of its description, in the order
// of XmlFault.
struct FaultText {
    XmlFault fault;
    std::string_view name;
    // A plain function pointer, which lets the table be constexpr. The lambdas capture nothing, so
    // whatever a text needs must be in the failure record.
    std::string (*describe)(const XmlFailure& failure);
};

using F = const XmlFailure&;
constexpr FaultText kFaultTexts[] = {
    {XmlFault::EndOfInput, "end-of-input", [](F) { return std::string("EOF"); }},
    {XmlFault::UnexpectedEnd, "unexpected-end", [](F f) { return syntax(f, "unexpected EOF"); }},
    {XmlFault::UnexpectedEndInCData, "unexpected-end-in-cdata",
     [](F f) { return syntax(f, "unexpected EOF in CDATA section"); }},
    {XmlFault::ExpectedElementName, "expected-element-name",
     [](F f) { return syntax(f, "expected element name after <"); }},
    {XmlFault::ExpectedEndElementName, "expected-end-element-name",
     [](F f) { return syntax(f, "expected element name after </"); }},
    {XmlFault::ExpectedAttributeName, "expected-attribute-name",
     [](F f) { return syntax(f, "expected attribute name in element"); }},
    {XmlFault::ExpectedEmptyTagEnd, "expected-empty-tag-end",
     [](F f) { return syntax(f, "expected /> in element"); }},
    {XmlFault::AttributeWithoutEquals, "attribute-without-equals",
     [](F f) { return syntax(f, "attribute name without = in element"); }},
    {XmlFault::UnquotedAttributeValue, "unquoted-attribute-value",
     [](F f) { return syntax(f, "unquoted or missing attribute value in element"); }},
    {XmlFault::InvalidEndTagEnd, "invalid-end-tag-end",
     [](F f) { return syntax(f, "invalid characters between </" + f.text + " and >"); }},
    {XmlFault::UnexpectedEndElement, "unexpected-end-element",
     [](F f) { return syntax(f, "unexpected end element </" + f.text + ">"); }},
    {XmlFault::ElementClosedByAnother, "element-closed-by-another",
     [](F f) {
         return syntax(f, "element <" + f.element.local + "> closed by </" + f.endTag.local + ">");
     }},
    {XmlFault::ElementClosedInAnotherSpace, "element-closed-in-another-space",
     [](F f) {
         // The local names are equal for this fault, so one serves for both tags and the prefixes
         // tell them apart: a:x closed by b:x gives "element <x> in space a closed by </x> in
         // space b".
         return syntax(f, "element <" + f.endTag.local + "> in space " + f.element.prefix +
                              " closed by </" + f.endTag.local + "> in space " + f.endTag.prefix);
     }},
    {XmlFault::ExpectedTargetName, "expected-target-name",
     [](F f) { return syntax(f, "expected target name after <?"); }},
    {XmlFault::UnsupportedVersion, "unsupported-version",
     [](F f) {
         return "xml: unsupported version " + quote(f.text) + "; only version 1.0 is supported";
     }},
    {XmlFault::UnsupportedEncoding, "unsupported-encoding",
     [](F f) {
         return "xml: encoding " + quote(f.text) + " declared but Decoder.CharsetReader is nil";
     }},
    {XmlFault::InvalidCommentStart, "invalid-comment-start",
     [](F f) { return syntax(f, "invalid sequence <!- not part of <!--"); }},
    {XmlFault::InvalidCDataStart, "invalid-cdata-start",
     [](F f) { return syntax(f, "invalid <![ sequence"); }},
    {XmlFault::DoubleHyphenInComment, "double-hyphen-in-comment",
     [](F f) { return syntax(f, "invalid sequence \"--\" not allowed in comments"); }},
    {XmlFault::LessThanInQuotedString, "less-than-in-quoted-string",
     [](F f) { return syntax(f, "unescaped < inside quoted string"); }},
    {XmlFault::CDataEndInText, "cdata-end-in-text",
     [](F f) { return syntax(f, "unescaped ]]> not in CDATA section"); }},
    {XmlFault::InvalidCharacterEntity, "invalid-character-entity",
     [](F f) { return syntax(f, "invalid character entity " + referenceText(f.text)); }},
    {XmlFault::InvalidUtf8, "invalid-utf8", [](F f) { return syntax(f, "invalid UTF-8"); }},
    {XmlFault::IllegalCharacter, "illegal-character",
     [](F f) { return syntax(f, "illegal character code " + codePointText(f.character)); }},
    {XmlFault::InvalidName, "invalid-name",
     [](F f) { return syntax(f, "invalid XML name: " + f.text); }},
    {XmlFault::NotGpx, "not-gpx",
     [](F f) { return "expected element type <gpx> but have <" + f.text + ">"; }},
};

// Each fault has its row, in its place.
constexpr bool inFaultOrder() {
    for (std::size_t i = 0; i < std::size(kFaultTexts); ++i) {
        if (static_cast<std::size_t>(kFaultTexts[i].fault) != i) return false;
    }
    // The loop alone would accept a table that lacks its last rows, so the number of rows is
    // compared with Count as well.
    return static_cast<std::size_t>(XmlFault::Count) == std::size(kFaultTexts);
}
static_assert(inFaultOrder(), "kFaultTexts has one row per XmlFault, in its order");

// The index is not range-checked: Count is one past the last row and must not be passed.
const FaultText& faultText(XmlFault fault) { return kFaultTexts[static_cast<std::size_t>(fault)]; }

}  // namespace

std::string describe(const XmlFailure& failure) { return faultText(failure.fault).describe(failure); }

std::string describe(const DocumentFailure& failure) {
    // The read lambda passes the inner record, since a ReadFailure itself converts to
    // DocumentFailure and would lead back into this function.
    return std::visit(Overloaded{[](const ReadFailure& read) { return describe(read.system); },
                                 [](const XmlFailure& xml) { return describe(xml); }},
                      failure);
}

std::string_view faultName(XmlFault fault) { return faultText(fault).name; }

namespace {

// Each number fault's stable name and its reason, in the order of NumberFault.
struct NumberFaultText {
    NumberFault fault;
    std::string_view name;
    std::string_view reason;
};

constexpr NumberFaultText kNumberFaultTexts[] = {
    {NumberFault::InvalidSyntax, "invalid-syntax", "invalid syntax"},
    {NumberFault::OutOfRange, "out-of-range", "value out of range"},
};

constexpr bool inNumberFaultOrder() {
    for (std::size_t i = 0; i < std::size(kNumberFaultTexts); ++i) {
        if (static_cast<std::size_t>(kNumberFaultTexts[i].fault) != i) return false;
    }
    return static_cast<std::size_t>(NumberFault::Count) == std::size(kNumberFaultTexts);
}
static_assert(inNumberFaultOrder(), "kNumberFaultTexts has one row per NumberFault, in its order");

const NumberFaultText& numberFaultText(NumberFault fault) {
    // As with faultText, the enum's value is the row, and Count is no valid argument.
    return kNumberFaultTexts[static_cast<std::size_t>(fault)];
}

// The axes and the streams as the page names them.
constexpr std::string_view kAxisNames[] = {"lat", "lon"};
// Only the number of names is checked here, so latitude must stay first by hand, as in the enum.
static_assert(std::size(kAxisNames) == static_cast<std::size_t>(CoordinateFailure::Axis::Count));
constexpr std::string_view kStreamNames[] = {"stdout", "stderr"};
static_assert(std::size(kStreamNames) == static_cast<std::size_t>(Stream::Count));

}  // namespace

std::string describe(NumberFault fault, std::string_view text) {
    return "parseNumber: parsing " + quote(text) + ": " + std::string(numberFaultText(fault).reason);
}

std::string_view faultName(NumberFault fault) { return numberFaultText(fault).name; }

std::string_view axisName(CoordinateFailure::Axis axis) {
    return kAxisNames[static_cast<std::size_t>(axis)];
}

std::string_view streamName(Stream stream) { return kStreamNames[static_cast<std::size_t>(stream)]; }

// The text holds only the coordinate as written and the reason; the waypoint's place, its name and
// the axis do not appear in it.
std::string describe(const CoordinateFailure& failure) { return describe(failure.fault, failure.text); }

std::vector<PageName> pageNames() {
    // The names are read from the tables that the lookups use, so a row added there is listed
    // without a change here.
    std::vector<PageName> names;
    for (const std::string_view name : kFailureNames) names.push_back({"failure", name});
    // Added apart, because kFailureNames must match the variant's kinds one for one and memory is
    // not among them.
    names.push_back({"failure", outOfMemoryName()});
    for (const FaultText& row : kFaultTexts) names.push_back({"xml-fault", row.name});
    for (const NumberFaultText& row : kNumberFaultTexts) names.push_back({"number-fault", row.name});
    for (const std::string_view name : kAxisNames) names.push_back({"axis", name});
    for (const std::string_view name : kStreamNames) names.push_back({"stream", name});
    return names;
}

std::string describe(const OptionError& error) {
    // There is no default case, so a compiler that checks switches over enums can point out a kind
    // left unhandled.
    switch (error.kind) {
        case OptionError::Kind::BadSyntax: return "bad flag syntax: " + error.argument;
        // The hyphen is added here, so the flag's name is stored without one; a bad syntax shows
        // the argument just as stored.
        case OptionError::Kind::NotDefined: return "flag provided but not defined: -" + error.flag;
        case OptionError::Kind::BadValue:
            return "invalid boolean value " + quote(error.value) + " for -" + error.flag +
                   ": parse error";
    }
    // Reached only with a value that is none of the named kinds, and then the text is empty.
    return {};
}

}  // namespace q2g
