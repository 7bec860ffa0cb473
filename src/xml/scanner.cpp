#include "xml/scanner.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "ascii.h"
#include "utf8.h"
#include "words.h"
#include "xml/byte_scan.h"

namespace q2g {

namespace {

using namespace scan;

// The bytes from first up to last. Built from a pointer and a length, since
// not every standard library takes the pointer pair.
std::string_view between(const char* first, const char* last) {
    return {first, static_cast<std::size_t>(last - first)};
}

// The first occurrence of what in [from, end), or nullptr.
const char* findFrom(const char* from, const char* end, std::string_view what) {
    const std::string_view rest(from, static_cast<std::size_t>(end - from));
    const std::size_t at = rest.find(what);
    return at == std::string_view::npos ? nullptr : from + at;
}

// The first byte from p on that is not of the class, or end.
const char* skipClass(const char* p, const char* end, unsigned char mask) {
    while (p != end && (classOf(*p) & mask)) ++p;
    return p;
}

struct CodeRange {
    char32_t first;
    char32_t last;
};

#include "xml/name_tables.inc"

template <std::size_t N>
bool inRanges(const CodeRange (&ranges)[N], char32_t c) {
    const CodeRange* after = std::upper_bound(
        ranges, ranges + N, c, [](char32_t value, const CodeRange& r) { return value < r.first; });
    return after != ranges && c <= after[-1].last;
}

constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";

bool isXmlCharacter(char32_t c) {
    return c == 0x09 || c == 0x0A || c == 0x0D || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The first character of a text that XML cannot hold: a byte that starts
// no well-formed UTF-8 sequence, or a character outside XML's range.
struct BadCharacter {
    bool found = false;
    bool invalidUtf8 = false;
    char32_t codePoint = 0;
};

BadCharacter firstBadCharacter(std::string_view text) {
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = s + text.size();
    while (s < end) {
        if (!(kByteClasses[*s] & kNeedsCheck)) {
            ++s;
            continue;
        }
        const Utf8Char c = decodeUtf8(s, end);
        if (c.length == 0) return {.found = true, .invalidUtf8 = true};
        if (!isXmlCharacter(c.codePoint)) return {.found = true, .codePoint = c.codePoint};
        s += c.length;
    }
    return {};
}

// Where a text that needs no decoding ends: one stretch from `from` up to
// its stop before end, '<' for character data (quote 0) or the closing quote
// of an attribute value, with no reference or carriage return before it.
// nullptr when the stretch stops short of that; passed tells what it holds.
const char* undecodedTextEnd(const char* from, const char* end, char quote, Passed& passed) {
    passed = findTextStop(from, end, quote);
    if (passed.at == end || *passed.at != (quote == 0 ? '<' : quote)) return nullptr;
    return passed.at;
}

// CR LF and a lone CR each become one LF: the bytes from at, a CR, that do.
std::size_t lineEndLength(const char* at, const char* end) {
    return end - at > 1 && at[1] == '\n' ? 2 : 1;
}

// Where bytes before end may be cut off from the rest of their character:
// at a lead byte among the last three, or end.
const char* wholeCharactersEnd(const char* p, const char* end) {
    for (const char* at = end; at != p && end - at < 3;) {
        --at;
        if (static_cast<unsigned char>(*at) >= 0xC0) return at;
    }
    return end;
}

// Whether a stretch that findTextStop passed holds only characters XML allows.
bool allowedText(std::string_view text, const Passed& passed) {
    return !(passed.classes & kNeedsCheck) || !firstBadCharacter(text).found;
}

// Whether a run of name bytes is a name: a Letter, '_' or ':' first, then
// Letters, Digits, CombiningChars, Extenders and . - _ : only.
bool isXmlName(std::string_view run, bool ascii) {
    // Every ASCII name byte may continue a name.
    if (ascii) return !run.empty() && (classOf(run[0]) & kNameStart);
    const auto* s = reinterpret_cast<const unsigned char*>(run.data());
    const auto* end = s + run.size();
    bool first = true;
    while (s < end) {
        if (*s < 0x80) {
            if (first && !(kByteClasses[*s] & kNameStart)) return false;
            ++s;
        } else {
            const Utf8Char c = decodeUtf8(s, end);
            if (c.length == 0) return false;
            const char32_t code = c.codePoint;
            if (!(first ? inRanges(kNameStartRanges, code) : inRanges(kNameRanges, code))) return false;
            s += c.length;
        }
        first = false;
    }
    return !run.empty();
}

unsigned digitValue(char c) {
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<unsigned>(c - 'a' + 10);
    return static_cast<unsigned>(c - 'A' + 10);
}

// The character a predefined entity stands for, or 0 for any other name.
char predefinedEntity(std::string_view name) {
    if (name == "lt") return '<';
    if (name == "gt") return '>';
    if (name == "amp") return '&';
    if (name == "apos") return '\'';
    if (name == "quot") return '"';
    return 0;
}

// A parameter of an XML declaration, looked up by its name and "=": only the
// first occurrence counts, and when no quote follows it or the quote is never
// closed, the parameter is absent.
bool declarationParameter(std::string_view content, std::string_view nameAndEquals,
                          std::string_view& value) {
    const std::size_t at = content.find(nameAndEquals);
    if (at == std::string_view::npos) return false;
    const std::string_view rest = content.substr(at + nameAndEquals.size());
    if (rest.empty() || (rest[0] != '"' && rest[0] != '\'')) return false;
    std::size_t close = rest.find(rest[0], 1);
    if (close == std::string_view::npos) return false;
    value = rest.substr(1, close - 1);
    return true;
}

// xmlns="..." and xmlns:p="..." declare namespaces; no other attribute does.
bool isNamespaceDeclaration(const QName& name) {
    return name.prefix.empty() ? name.local == "xmlns" : name.prefix == "xmlns";
}

// A name as its start tag wrote it: prefix, colon and local part side by
// side, which an end tag's bytes are compared with whole.
std::string_view writtenName(const QName& name) {
    const char* first = name.prefix.empty() ? name.local.data() : name.prefix.data();
    return {first, static_cast<std::size_t>(name.local.data() + name.local.size() - first)};
}

// The eight bytes from 8 - n on mask the first n bytes of a word, in memory
// order on any machine.
constexpr char kOnesThenZeros[16] = {
    char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF), char(0xFF),
    0,          0,          0,          0,          0,          0,          0,          0};

}  // namespace

Scanner::Scanner(Source source, std::size_t firstWindow)
    : window_(source, firstWindow), p_(window_.begin()) {}

bool Scanner::next(Item& item) {
    if (failed_) return false;
    if (closePending_) {
        // The end tag of an element written as <name/>.
        closePending_ = false;
        item.kind = ItemKind::EndTag;
        item.name = open_.back().name;
        popElement();
        return true;
    }
    scratch_.clear();
    // Only a start tag has attributes; a view of an earlier tag's could
    // point into a window since replaced.
    item.attributes = {};
    const char* start = p_;
    if (scanItem(item)) return true;
    return starved_ && scanAgain(item, start);
}

bool Scanner::takeLeafContent(std::string_view& text) {
    if (failed_ || open_.empty()) return false;
    if (closePending_) {
        closePending_ = false;
        popElement();
        text = {};
        return true;
    }
    const char* const lessThan = allowedTextEnd(p_, 0);
    if (lessThan == nullptr) return false;
    // Whatever else stands after the text is next()'s to read.
    const char* const after = afterEndTag(lessThan, writtenName(open_.back().name), false);
    if (after == nullptr) return false;
    text = between(p_, lessThan);
    p_ = after;
    popElement();
    return true;
}

// Inline, as a call here costs the shortcuts that use it a twentieth of the scan.
inline const char* Scanner::allowedTextEnd(const char* from, char quote) const {
    Passed passed;
    const char* const stop = undecodedTextEnd(from, window_.end(), quote, passed);
    if (stop == nullptr || !allowedText(between(from, stop), passed)) return nullptr;
    return stop;
}

inline const char* Scanner::asciiNameEnd(const char* from) const {
    const Passed name = findNameEnd(from, window_.end());
    if (name.at == from || name.at == window_.end() || (name.classes & (kColon | kNeedsCheck)) ||
        !(classOf(*from) & kNameStart)) {
        return nullptr;
    }
    return name.at;
}

// Names are a few bytes, shorter than memcmp's set-up: compared byte by
// byte, or as one masked word where a word can be read from both.
inline bool Scanner::sameName(const char* at, std::string_view name, bool nameInWindow) const {
    const std::size_t length = name.size();
    constexpr std::size_t kWord = sizeof(std::uint64_t);
    if (nameInWindow && length <= kWord && window_.end() - at >= static_cast<std::ptrdiff_t>(kWord)) {
        const std::uint64_t differ = loadWord(name.data()) ^ loadWord(at);
        return (differ & loadWord(kOnesThenZeros + kWord - length)) == 0;
    }
    for (std::size_t i = 0; i < length; ++i) {
        if (at[i] != name[i]) return false;
    }
    return true;
}

inline const char* Scanner::afterName(const char* at, std::string_view name, bool nameInWindow) const {
    const std::size_t length = name.size();
    if (window_.end() - at <= static_cast<std::ptrdiff_t>(length) || at[length] != '>' ||
        !sameName(at, name, nameInWindow)) {
        return nullptr;
    }
    return at + length + 1;
}

inline const char* Scanner::afterEndTag(const char* lessThan, std::string_view name,
                                        bool nameInWindow) const {
    if (window_.end() - lessThan < 2 || lessThan[1] != '/') return nullptr;
    return afterName(lessThan + 2, name, nameInWindow);
}

bool Scanner::takePlainText(std::string_view& text) {
    if (failed_ || closePending_ || atEnd() || *p_ == '<') return false;
    const char* const lessThan = allowedTextEnd(p_, 0);
    if (lessThan == nullptr) return false;
    text = between(p_, lessThan);
    p_ = lessThan;
    return true;
}

bool Scanner::takeLeaf(std::string_view& name, std::string_view& text) {
    if (failed_ || closePending_ || atEnd() || *p_ != '<') return false;
    const char* const nameStart = p_ + 1;
    const char* const nameEnd = asciiNameEnd(nameStart);
    if (nameEnd == nullptr || *nameEnd != '>') return false;
    const char* const lessThan = allowedTextEnd(nameEnd + 1, 0);
    if (lessThan == nullptr) return false;
    const char* const after = afterEndTag(lessThan, between(nameStart, nameEnd), true);
    if (after == nullptr) return false;
    name = between(nameStart, nameEnd);
    text = between(nameEnd + 1, lessThan);
    p_ = after;
    return true;
}

void Scanner::passIgnoredText() {
    if (std::string_view ignored; takePlainText(ignored)) return;
    if (failed_ || closePending_ || (!atEnd() && *p_ == '<') || (atEnd() && !moreMayCome())) return;
    passLongText();
}

// Text read in pieces, a window at a time, with the checks of
// readTextInFull in the same order: a reference or "]]>" fails where it
// stands, a character XML does not allow once the text has ended.
bool Scanner::passLongText() {
    BadCharacter firstBad;
    const auto check = [&](std::string_view piece) {
        if (!firstBad.found) firstBad = firstBadCharacter(piece);
    };
    for (;;) {
        if (atEnd()) {
            if (!moreMayCome()) break;
            if (!moveWindowOn(p_)) return false;
            continue;
        }
        const Passed plain = findTextStop(p_, window_.end(), 0);
        const char* const stop =
            plain.at == window_.end() && moreMayCome() ? wholeCharactersEnd(p_, plain.at) : plain.at;
        if (plain.classes & kNeedsCheck) check(between(p_, stop));
        p_ = stop;
        if (stop != plain.at) {
            if (!moveWindowOn(p_)) return false;  // with the character's first bytes
            continue;
        }
        if (atEnd()) continue;
        const char c = *p_;
        if (c == '<') break;
        if (c == '&') {
            const char* const ampersand = p_;
            scratch_.clear();
            bool unusual = false;
            if (readReference(unusual)) {
                if (unusual) check(scratch_);
                continue;
            }
            if (!starved_) return false;
            starved_ = false;
            p_ = ampersand;
            if (!moveWindowOn(p_)) return false;
            continue;
        }
        if (c == ']') {
            if (window_.end() - p_ < 3 && moreMayCome()) {
                if (!moveWindowOn(p_)) return false;
                continue;
            }
            if (window_.end() - p_ >= 3 && p_[1] == ']' && p_[2] == '>') {
                p_ += 3;
                return fail(XmlFault::CDataEndInText);
            }
        }
        ++p_;  // a ']' of the text, or a carriage return, which XML allows either way
    }
    scratch_.clear();
    if (!firstBad.found) return true;
    if (firstBad.invalidUtf8) return fail(XmlFault::InvalidUtf8);
    return fail({.fault = XmlFault::IllegalCharacter, .character = firstBad.codePoint});
}

bool Scanner::moveWindowOn(const char* keep) {
    holdNamesOutsideWindow();
    if (Status filled = window_.refill(keep); !filled) return failSource(std::move(filled.error()));
    p_ = window_.begin();
    return true;
}

// The item from start on runs past the window: read on, then scan it again
// whole. Apart from next, so that the common path stays short.
bool Scanner::scanAgain(Item& item, const char* start) {
    do {
        starved_ = false;
        if (!moveWindowOn(start)) return false;
        scratch_.clear();
        start = p_;
        if (scanItem(item)) return true;
    } while (starved_);
    return false;
}

// ---- Names held outside the window ----

void Scanner::holdNamesOutsideWindow() {
    // The names copied at earlier moves lie below those still in the window,
    // as the open elements are a stack; a local name is never empty.
    std::size_t first = open_.size();
    while (first != 0 && window_.holds(open_[first - 1].name.local)) --first;
    std::size_t bytes = 0;
    for (std::size_t i = first; i < open_.size(); ++i) bytes += writtenName(open_[i].name).size();
    if (bytes == 0) return;
    char* at = heldNames_.emplace_back(new char[bytes]).get();
    for (std::size_t i = first; i < open_.size(); ++i) {
        QName& name = open_[i].name;
        const std::string_view written = writtenName(name);
        std::memcpy(at, written.data(), written.size());
        // The parts keep their places within the copy.
        if (!name.prefix.empty()) name.prefix = {at, name.prefix.size()};
        name.local = {at + written.size() - name.local.size(), name.local.size()};
        at += written.size();
    }
}

std::string_view Scanner::holdName(std::string_view name) {
    char* at = heldNames_.emplace_back(new char[name.size()]).get();
    std::memcpy(at, name.data(), name.size());
    return {at, name.size()};
}

bool Scanner::scanItem(Item& item) {
    if (atEnd()) {
        if (moreMayCome()) return starve();
        return open_.empty() ? fail(XmlFault::EndOfInput) : failUnexpectedEnd();
    }
    if (*p_ != '<') {
        item.kind = ItemKind::CharData;
        return readText(0, item.text);
    }
    ++p_;
    if (atEnd()) return failUnexpectedEnd();
    switch (*p_) {
        case '/':
            ++p_;
            item.kind = ItemKind::EndTag;
            return readEndTag(item);
        case '?':
            ++p_;
            item.kind = ItemKind::ProcessingInstruction;
            return readProcessingInstruction(item);
        case '!': ++p_; return readBang(item);
        default: item.kind = ItemKind::StartTag; return readStartTag(item);
    }
}

// ---- Tags ----

bool Scanner::readStartTag(Item& item) {
    if (!readSplitName(item.name, XmlFault::ExpectedElementName)) return false;
    attributes_.clear();
    scratchValues_.clear();
    bool declaresNamespaces = false;
    for (;;) {
        skipSpace();
        if (atEnd()) return failUnexpectedEnd();
        if (*p_ == '>') {
            ++p_;
            break;
        }
        if (*p_ == '/') {
            ++p_;
            if (atEnd()) return failUnexpectedEnd();
            if (*p_++ != '>') return fail(XmlFault::ExpectedEmptyTagEnd);
            closePending_ = true;
            break;
        }
        if (!readAttribute()) return false;
        declaresNamespaces = declaresNamespaces || isNamespaceDeclaration(attributes_.back().name);
    }
    const std::string_view decoded = scratch_;
    for (const ScratchValue& value : scratchValues_) {
        attributes_[value.attribute].value = decoded.substr(value.begin, value.size);
    }
    item.attributes = attributes_;

    // The element's own declarations apply to its name.
    open_.push_back({item.name, bindings_.size(), boundUris_.size()});
    if (declaresNamespaces) bindNamespaces();
    item.space = resolve(item.name.prefix);
    return true;
}

bool Scanner::readAttribute() {
    if (readPlainAttribute()) return true;
    Attribute attribute;
    if (!readSplitName(attribute.name, XmlFault::ExpectedAttributeName)) return false;
    skipSpace();
    if (atEnd()) return failUnexpectedEnd();
    if (*p_++ != '=') return fail(XmlFault::AttributeWithoutEquals);
    skipSpace();
    if (atEnd()) return failUnexpectedEnd();
    const char quote = *p_++;
    if (quote != '"' && quote != '\'') return fail(XmlFault::UnquotedAttributeValue);

    const std::size_t scratchBegin = scratch_.size();
    if (!readText(quote, attribute.value)) return false;
    // A value that decoding changed was written to scratch_, and only such a value.
    if (scratch_.size() != scratchBegin) {
        scratchValues_.push_back({attributes_.size(), scratchBegin, attribute.value.size()});
    }
    attributes_.push_back(attribute);
    return true;
}

// The common attribute, such as lat="47.7961911", at once: a name of plain
// ASCII without a colon, "=" right after it, and a quoted value that needs
// no decoding (no reference, carriage return or "<") and holds only
// characters XML allows, all in the window. Anything else is left to
// readAttribute, which finds every fault where it would have.
bool Scanner::readPlainAttribute() {
    const char* const nameEnd = asciiNameEnd(p_);
    if (nameEnd == nullptr || window_.end() - nameEnd < 2 || nameEnd[0] != '=') return false;
    const char quote = nameEnd[1];
    if (quote != '"' && quote != '\'') return false;
    const char* const valueEnd = allowedTextEnd(nameEnd + 2, quote);
    if (valueEnd == nullptr) return false;
    attributes_.push_back({{{}, between(p_, nameEnd)}, between(nameEnd + 2, valueEnd)});
    p_ = valueEnd + 1;
    return true;
}

bool Scanner::readEndTag(Item& item) {
    if (closesInnermost()) {
        item.name = open_.back().name;
        popElement();
        return true;
    }
    if (!readSplitName(item.name, XmlFault::ExpectedEndElementName)) return false;
    skipSpace();
    if (atEnd()) return failUnexpectedEnd();
    if (*p_++ != '>') {
        return fail({.fault = XmlFault::InvalidEndTagEnd, .text = std::string(item.name.local)});
    }
    return closeElement(item.name);
}

// The common end tag: the innermost element's name exactly as its start tag
// wrote it, then '>'. That name was tested already, so it is taken whole.
bool Scanner::closesInnermost() {
    if (open_.empty()) return false;
    const char* const after = afterName(p_, writtenName(open_.back().name), false);
    if (after == nullptr) return false;
    p_ = after;
    return true;
}

bool Scanner::closeElement(const QName& name) {
    if (open_.empty()) {
        return fail({.fault = XmlFault::UnexpectedEndElement, .text = std::string(name.local)});
    }
    const QName& open = open_.back().name;
    if (open.local != name.local) return failMismatch(XmlFault::ElementClosedByAnother, open, name);
    if (open.prefix != name.prefix) {
        return failMismatch(XmlFault::ElementClosedInAnotherSpace, open, name);
    }
    popElement();
    return true;
}

void Scanner::popElement() {
    // Nearly every element declares no namespace.
    if (bindings_.size() != open_.back().bindings) unbindNamespaces();
    open_.pop_back();
}

void Scanner::unbindNamespaces() {
    const OpenElement& closed = open_.back();
    // Newest first, so that a prefix declared twice in one tag gets back
    // the binding from before the tag.
    while (bindings_.size() > closed.bindings) {
        std::string_view prefix = bindings_.back().prefix;
        innermostBinding(prefix) = bindings_.back().shadowed;
        bindings_.pop_back();
    }
    boundUris_.resize(closed.uriBytes);
}

// ---- Namespaces ----

void Scanner::bindNamespaces() {
    for (const Attribute& attribute : attributes_) {
        if (!isNamespaceDeclaration(attribute.name)) continue;
        // xmlns="..." binds the default, xmlns:p="..." the prefix p.
        std::string_view prefix =
            attribute.name.prefix.empty() ? std::string_view() : attribute.name.local;
        std::size_t& innermost = innermostBinding(prefix);
        // The value is copied, as the item's bytes go with the next item.
        bindings_.push_back({prefix, boundUris_.size(), attribute.value.size(), innermost});
        boundUris_.append(attribute.value);
        innermost = bindings_.size() - 1;
    }
}

std::size_t& Scanner::innermostBinding(std::string_view& prefix) {
    if (prefix.empty()) return defaultBinding_;
    auto found = prefixBindings_.find(prefix);
    if (found == prefixBindings_.end()) {
        found = prefixBindings_.emplace(holdName(prefix), kNoBinding).first;
    }
    prefix = found->first;
    return found->second;
}

std::string_view Scanner::uriOf(const Binding& binding) const {
    return {boundUris_.data() + binding.uriBegin, binding.uriSize};
}

std::string_view Scanner::resolve(std::string_view prefix) const {
    if (prefix.empty()) {
        return defaultBinding_ == kNoBinding ? prefix : uriOf(bindings_[defaultBinding_]);
    }
    return resolvePrefixed(prefix);
}

std::string_view Scanner::resolvePrefixed(std::string_view prefix) const {
    if (prefix == "xml") return kXmlNamespace;
    if (prefix == "xmlns") return prefix;
    const auto found = prefixBindings_.find(prefix);
    if (found == prefixBindings_.end() || found->second == kNoBinding) {
        return prefix;  // an undeclared prefix stays as written
    }
    return uriOf(bindings_[found->second]);
}

// ---- Processing instructions, comments, CDATA, declarations ----

bool Scanner::readProcessingInstruction(Item& item) {
    bool colon;
    if (!readName(item.target, colon)) return false;
    if (item.target.empty()) return fail(XmlFault::ExpectedTargetName);
    skipSpace();
    const char* close = findFrom(p_, window_.end(), "?>");
    if (close == nullptr) return failUnexpectedEnd();
    item.text = between(p_, close);
    p_ = close + 2;
    return item.target != "xml" || testDeclaration(item.text);
}

bool Scanner::testDeclaration(std::string_view content) {
    std::string_view version;
    if (declarationParameter(content, "version=", version) && version != "1.0") {
        return fail({.fault = XmlFault::UnsupportedVersion, .text = std::string(version)});
    }
    std::string_view encoding;
    if (declarationParameter(content, "encoding=", encoding) &&
        !equalsIgnoringAsciiCase(encoding, "utf-8")) {
        return fail({.fault = XmlFault::UnsupportedEncoding, .text = std::string(encoding)});
    }
    return true;
}

bool Scanner::readBang(Item& item) {
    if (atEnd()) return failUnexpectedEnd();
    if (*p_ == '-') {
        ++p_;
        if (atEnd()) return failUnexpectedEnd();
        if (*p_++ != '-') return fail(XmlFault::InvalidCommentStart);
        item.kind = ItemKind::Comment;
        return readComment(item);
    }
    if (*p_ == '[') {
        ++p_;
        for (char expected : std::string_view("CDATA[")) {
            if (atEnd()) return failUnexpectedEnd();
            if (*p_++ != expected) return fail(XmlFault::InvalidCDataStart);
        }
        item.kind = ItemKind::CharData;
        return readCData(item);
    }
    item.kind = ItemKind::Declaration;
    return readDeclaration(item);
}

bool Scanner::readComment(Item& item) {
    const char* dashes = findFrom(p_, window_.end(), "--");
    if (dashes == nullptr) return failUnexpectedEnd();
    item.text = between(p_, dashes);
    p_ = dashes + 2;
    if (atEnd()) return failUnexpectedEnd();
    if (*p_++ != '>') return fail(XmlFault::DoubleHyphenInComment);
    return true;
}

bool Scanner::readCData(Item& item) {
    const char* close = findFrom(p_, window_.end(), "]]>");
    if (close == nullptr) {
        if (moreMayCome()) return starve();
        p_ = window_.end();
        return fail(XmlFault::UnexpectedEndInCData);
    }
    const std::string_view raw = between(p_, close);
    p_ = close + 3;
    item.text = raw;
    if (raw.find('\r') != std::string_view::npos) {
        for (const char* at = raw.data(); at != close;) {
            if (*at == '\r') {
                scratch_ += '\n';
                at += lineEndLength(at, close);
            } else {
                scratch_ += *at++;
            }
        }
        item.text = scratch_;
    }
    return testCharacters(item.text);
}

bool Scanner::readDeclaration(Item& item) {
    // Runs to the first '>' outside quotes and outside nested <...> pairs;
    // a comment inside is passed over whole.
    const char* start = p_;
    char quote = 0;
    std::size_t depth = 0;
    for (;;) {
        if (atEnd()) return failUnexpectedEnd();
        const char c = *p_++;
        if (quote != 0) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            if (depth == 0) break;
            --depth;
        } else if (c == '<') {
            if (window_.end() - p_ < 3 && moreMayCome()) return starve();
            if (window_.end() - p_ >= 3 && std::memcmp(p_, "!--", 3) == 0) {
                const char* close = findFrom(p_ + 3, window_.end(), "-->");
                if (close == nullptr) return failUnexpectedEnd();
                p_ = close + 3;
            } else {
                ++depth;
            }
        }
    }
    item.text = between(start, p_ - 1);
    return true;
}

// ---- Text ----

// Reads and decodes character data up to the next '<' (left for the next
// item) or the end of the input, or, when quote is set, an attribute value up
// to that closing quote. The text stays a view into the window unless a
// reference or a carriage return changes it.
//
// Nearly every text is one plain stretch whose end is in the window: that is
// taken here, and anything else is read again by readTextInFull, which keeps
// the function every item passes through small.
bool Scanner::readText(char quote, std::string_view& text) {
    Passed passed;
    const char* const stop = undecodedTextEnd(p_, window_.end(), quote, passed);
    if (stop == nullptr) return readTextInFull(quote, text);
    text = between(p_, stop);
    p_ = quote == 0 ? stop : stop + 1;  // a '<' starts the next item
    return !(passed.classes & kNeedsCheck) || testCharacters(text);
}

bool Scanner::readTextInFull(char quote, std::string_view& text) {
    const char* start = p_;
    const char* stop = nullptr;
    const char* uncopied = nullptr;  // set once the text differs from the input
    const std::size_t scratchBegin = scratch_.size();
    bool needsCheck = false;
    for (;;) {
        const Passed plain = findTextStop(p_, window_.end(), quote);
        p_ = plain.at;
        needsCheck = needsCheck || (plain.classes & kNeedsCheck);
        if (atEnd()) {
            if (quote != 0) return failUnexpectedEnd();  // the tag is cut off
            if (moreMayCome()) return starve();
            stop = p_;
            break;
        }
        const char c = *p_;
        if (c == '<') {
            if (quote == 0) {
                stop = p_;
                break;
            }
            ++p_;
            return fail(XmlFault::LessThanInQuotedString);
        }
        if (quote != 0 && c == quote) {
            stop = p_++;
            break;
        }
        if (c == ']') {
            if (window_.end() - p_ < 3 && moreMayCome()) return starve();
            if (window_.end() - p_ >= 3 && p_[1] == ']' && p_[2] == '>') {
                p_ += 3;
                return fail(XmlFault::CDataEndInText);
            }
            ++p_;
            continue;
        }
        // A reference or a carriage return: from here on the text is built in scratch_.
        if (uncopied == nullptr) uncopied = start;
        scratch_.append(uncopied, p_);
        if (c == '\r') {
            scratch_ += '\n';
            p_ += lineEndLength(p_, window_.end());
        } else {
            bool unusual = false;
            if (!readReference(unusual)) return false;
            needsCheck = needsCheck || unusual;
        }
        uncopied = p_;
    }
    if (uncopied == nullptr) {
        text = between(start, stop);
    } else {
        scratch_.append(uncopied, stop);
        text = std::string_view(scratch_).substr(scratchBegin);
    }
    return !needsCheck || testCharacters(text);
}

bool Scanner::readReference(bool& unusual) {
    const char* ampersand = p_++;
    auto invalid = [&] {
        return fail({.fault = XmlFault::InvalidCharacterEntity, .text = std::string(ampersand, p_)});
    };
    if (atEnd()) return failUnexpectedEnd();
    if (*p_ == '#') {
        ++p_;
        if (atEnd()) return failUnexpectedEnd();
        unsigned base = 10;
        if (*p_ == 'x') {
            base = 16;
            ++p_;
        }
        const char* digits = p_;
        char32_t value = 0;
        bool tooLarge = false;
        while (p_ != window_.end() && isDigit(*p_, base == 16)) {
            if (!tooLarge) value = value * base + digitValue(*p_);
            tooLarge = tooLarge || value > 0x10FFFF;
            ++p_;
        }
        if (atEnd()) return failUnexpectedEnd();
        if (*p_ != ';') return invalid();
        const bool noDigits = p_ == digits;
        ++p_;
        if (noDigits || tooLarge) return invalid();
        if (value >= 0xD800 && value <= 0xDFFF) value = 0xFFFD;
        appendUtf8(scratch_, value);
        unusual = value < 0x20 || value >= 0x80;
        return true;
    }
    p_ = skipClass(p_, window_.end(), kNameByte);
    if (atEnd()) return failUnexpectedEnd();
    if (*p_ != ';') return invalid();
    ++p_;
    const char character = predefinedEntity(between(ampersand + 1, p_ - 1));
    if (character == 0) return invalid();
    scratch_ += character;
    return true;
}

bool Scanner::testCharacters(std::string_view text) {
    const BadCharacter bad = firstBadCharacter(text);
    if (!bad.found) return true;
    if (bad.invalidUtf8) return fail(XmlFault::InvalidUtf8);
    return fail({.fault = XmlFault::IllegalCharacter, .character = bad.codePoint});
}

// ---- Names and white space ----

bool Scanner::readName(std::string_view& run, bool& colon) {
    const char* start = p_;
    const Passed name = findNameEnd(p_, window_.end());
    p_ = name.at;
    colon = name.classes & kColon;
    if (atEnd()) return failUnexpectedEnd();
    run = between(start, p_);
    if (!run.empty() && !isXmlName(run, !(name.classes & kNeedsCheck))) {
        return fail({.fault = XmlFault::InvalidName, .text = std::string(run)});
    }
    return true;
}

// Nearly every name is plain ASCII without a colon, followed in the window
// by a byte that is no name byte: that is taken here, and anything else is
// read again by readSplitNameInFull.
bool Scanner::readSplitName(QName& name, XmlFault refusal) {
    const char* const end = asciiNameEnd(p_);
    if (end == nullptr) return readSplitNameInFull(name, refusal);
    name = {{}, between(p_, end)};
    p_ = end;
    return true;
}

bool Scanner::readSplitNameInFull(QName& name, XmlFault refusal) {
    std::string_view run;
    bool hasColon;
    if (!readName(run, hasColon)) return false;
    if (run.empty()) return fail(refusal);
    name = {{}, run};
    if (!hasColon) return true;
    const std::size_t colon = run.find(':');
    if (run.find(':', colon + 1) != std::string_view::npos) return fail(refusal);
    // A colon at either end belongs to the local part.
    if (colon != 0 && colon + 1 != run.size()) {
        name = {run.substr(0, colon), run.substr(colon + 1)};
    }
    return true;
}

void Scanner::skipSpace() { p_ = skipClass(p_, window_.end(), kSpace); }

// ---- Errors ----

bool Scanner::fail(XmlFault fault) { return fail(XmlFailure{.fault = fault}); }

bool Scanner::fail(XmlFailure failure) {
    failure.line = window_.lineAt(p_);
    failed_ = true;
    failure_ = std::move(failure);
    return false;
}

bool Scanner::failMismatch(XmlFault fault, const QName& open, const QName& endTag) {
    // Copies: a failure outlives the bytes the names were read from.
    return fail({.fault = fault,
                 .element = {std::string(open.prefix), std::string(open.local)},
                 .endTag = {std::string(endTag.prefix), std::string(endTag.local)}});
}

bool Scanner::failUnexpectedEnd() {
    if (moreMayCome()) return starve();
    p_ = window_.end();
    return fail(XmlFault::UnexpectedEnd);
}

// No line: the window is being replaced, and the fault is not in the input.
bool Scanner::failSource(SystemFailure failure) {
    failed_ = true;
    // The window the scan pointed into is gone; nothing may look there again.
    p_ = window_.begin();
    failure_ = ReadFailure{std::move(failure)};
    return false;
}

}  // namespace q2g
