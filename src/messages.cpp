#include "messages.h"

#include <cstdio>

#include "quote.h"

namespace q2g {

namespace {

std::string joined(std::string_view head, std::string_view tail) {
    return std::string(head).append(" ").append(tail);
}

// Appends the usage text's lines to lines.
std::vector<Message> usage(std::string_view invocation, std::span<const FlagHelp> flags, int status,
                           std::vector<Message> lines = {}) {
    lines.push_back({Stream::Err, "Usage of " + std::string(invocation) + ":", status});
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
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

// A reference as read, marked when its semicolon is missing.
std::string referenceText(const std::string& reference) {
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
    return usage(invocation, flags, 2, {{Stream::Err, describe(error), 2}});
}

Message openFailureMessage(const Error& error) {
    return {Stream::Out, joined("could not open file:", error.description), 1};
}

Message parseFailureMessage(const ParseFailure& failure) {
    switch (failure.kind) {
        case ParseFailure::Kind::Read:
            return {Stream::Out, joined("Failed to parse input file:", failure.read.description), 1};
        case ParseFailure::Kind::Decode:
            return {Stream::Out, joined("could not unmarshal xml:", describe(failure.xml)), 1};
        case ParseFailure::Kind::Coordinate:
            return {Stream::Err,
                    joined("could not convert string to float:", describe(failure.coordinate)), 2};
    }
    return {Stream::Out, {}, 1};
}

Message outOfMemoryMessage(std::string_view inputPath) {
    const std::string description = std::string(inputPath) + ": out of memory";
    return {Stream::Out, joined("Failed to parse input file:", description), 1};
}

Message progressMessage(std::size_t waypoint) {
    return {Stream::Out, joined("Garminified waypoint", std::to_string(waypoint)), 0};
}

Message createFailureMessage(const Error& error) {
    return {Stream::Out, joined("Could not create output file", error.description), 1};
}

Message writeFailureMessage(const Error& error) {
    return {Stream::Out, joined("Could not write output file", error.description), 1};
}

Message wroteFileMessage(std::string_view name) { return {Stream::Out, joined("Wrote file", name), 0}; }

std::string describe(const XmlFailure& failure) {
    const std::string& text = failure.text;
    // A syntax fault is told with its line.
    auto syntax = [&failure](std::string_view words) {
        return "XML syntax error on line " + std::to_string(failure.line) + ": " + std::string(words);
    };
    switch (failure.fault) {
        case XmlFault::SourceFailed: return {};
        case XmlFault::EndOfInput: return "EOF";
        case XmlFault::UnexpectedEnd: return syntax("unexpected EOF");
        case XmlFault::UnexpectedEndInCData: return syntax("unexpected EOF in CDATA section");
        case XmlFault::ExpectedElementName: return syntax("expected element name after <");
        case XmlFault::ExpectedEndElementName: return syntax("expected element name after </");
        case XmlFault::ExpectedAttributeName: return syntax("expected attribute name in element");
        case XmlFault::ExpectedEmptyTagEnd: return syntax("expected /> in element");
        case XmlFault::AttributeWithoutEquals: return syntax("attribute name without = in element");
        case XmlFault::UnquotedAttributeValue:
            return syntax("unquoted or missing attribute value in element");
        case XmlFault::InvalidEndTagEnd:
            return syntax("invalid characters between </" + text + " and >");
        case XmlFault::UnexpectedEndElement: return syntax("unexpected end element </" + text + ">");
        case XmlFault::ElementClosedByAnother:
            return syntax("element <" + failure.element.local + "> closed by </" + failure.endTag.local +
                          ">");
        case XmlFault::ElementClosedInAnotherSpace:
            return syntax("element <" + failure.endTag.local + "> in space " + failure.element.prefix +
                          " closed by </" + failure.endTag.local + "> in space " +
                          failure.endTag.prefix);
        case XmlFault::ExpectedTargetName: return syntax("expected target name after <?");
        case XmlFault::UnsupportedVersion:
            return "xml: unsupported version " + quote(text) + "; only version 1.0 is supported";
        case XmlFault::UnsupportedEncoding:
            return "xml: encoding " + quote(text) + " declared but Decoder.CharsetReader is nil";
        case XmlFault::InvalidCommentStart: return syntax("invalid sequence <!- not part of <!--");
        case XmlFault::InvalidCDataStart: return syntax("invalid <![ sequence");
        case XmlFault::DoubleHyphenInComment:
            return syntax("invalid sequence \"--\" not allowed in comments");
        case XmlFault::LessThanInQuotedString: return syntax("unescaped < inside quoted string");
        case XmlFault::CDataEndInText: return syntax("unescaped ]]> not in CDATA section");
        case XmlFault::InvalidCharacterEntity:
            return syntax("invalid character entity " + referenceText(text));
        case XmlFault::InvalidUtf8: return syntax("invalid UTF-8");
        case XmlFault::IllegalCharacter:
            return syntax("illegal character code " + codePointText(failure.character));
        case XmlFault::InvalidName: return syntax("invalid XML name: " + text);
        case XmlFault::NotGpx: return "expected element type <gpx> but have <" + text + ">";
    }
    return {};
}

std::string describe(NumberFault fault, std::string_view text) {
    const std::string_view reason =
        fault == NumberFault::OutOfRange ? "value out of range" : "invalid syntax";
    return "parseNumber: parsing " + quote(text) + ": " + std::string(reason);
}

std::string describe(const CoordinateFailure& failure) { return describe(failure.fault, failure.text); }

std::string describe(const OptionError& error) {
    switch (error.kind) {
        case OptionError::Kind::BadSyntax: return "bad flag syntax: " + error.argument;
        case OptionError::Kind::NotDefined: return "flag provided but not defined: -" + error.flag;
        case OptionError::Kind::BadValue:
            return "invalid boolean value " + quote(error.value) + " for -" + error.flag +
                   ": parse error";
    }
    return {};
}

}  // namespace q2g
