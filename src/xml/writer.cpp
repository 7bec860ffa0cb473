#include "xml/writer.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>

#include "garmin.h"
#include "utf8.h"

namespace q2g {

namespace {

// ---------------------------------------------------------------------------
// Output: the document goes to the sink through one small buffer that is
// reused, so nothing holds the whole output and the sink gets a few large
// pieces instead of millions of small ones.

constexpr std::size_t kOutputBufferSize = std::size_t{1} << 20;

class Output {
public:
    explicit Output(Sink sink) : sink_(sink), buffer_(new char[kOutputBufferSize]) {}
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;

    void put(std::string_view bytes) {
        if (bytes.size() <= kOutputBufferSize - used_) {
            if (!bytes.empty()) std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
            used_ += bytes.size();
            return;
        }
        flush();
        if (bytes.size() >= kOutputBufferSize) {
            deliver(bytes);
        } else {
            std::memcpy(buffer_.get(), bytes.data(), bytes.size());
            used_ = bytes.size();
        }
    }

    void flush() {
        deliver({buffer_.get(), used_});
        used_ = 0;
    }

private:
    // Once the sink has failed it is handed nothing more.
    void deliver(std::string_view bytes) {
        if (!failed_ && !bytes.empty()) failed_ = !sink_.put(sink_.target, bytes);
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

// For a byte that is not plain.
Character characterAt(const unsigned char* p, const unsigned char* end) {
    if (*p < 0x80) return {1, asciiReplacement(*p)};
    std::size_t length = decodeUtf8(p, end).length;
    if (length == 0) return {1, kReplacementCharacter};
    // U+FFFE and U+FFFF, the only well-formed characters XML cannot hold.
    bool notXml = length == 3 && p[0] == 0xEF && p[1] == 0xBF && p[2] >= 0xBE;
    return {length, notXml ? kReplacementCharacter : std::string_view{}};
}

// Puts text escaped; every stretch that needs no change goes out in one piece.
void putEscaped(Output& sink, std::string_view text) {
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    const auto* unchanged = p;  // start of the bytes written as they stand
    while (p != end) {
        // Four plain bytes a step while they last: coordinates and names are all plain.
        while (end - p >= 4 && (kPlain[p[0]] & kPlain[p[1]] & kPlain[p[2]] & kPlain[p[3]])) p += 4;
        if (p == end) break;
        if (kPlain[*p]) {
            ++p;
            continue;
        }
        Character character = characterAt(p, end);
        if (!character.replacement.empty()) {
            sink.put({reinterpret_cast<const char*>(unchanged), std::size_t(p - unchanged)});
            sink.put(character.replacement);
            unchanged = p + character.length;
        }
        p += character.length;
    }
    sink.put({reinterpret_cast<const char*>(unchanged), std::size_t(end - unchanged)});
}

// ---------------------------------------------------------------------------
// Layout

constexpr std::size_t kIndentUnit = 4;
constexpr int kDeepest = 8;  // the record nests four levels deep

// A line feed followed by the indent of the deepest line; every line start
// is a piece of it.
constexpr std::string_view kLineStarts = "\n                                ";
static_assert(kLineStarts.size() == 1 + kIndentUnit * kDeepest);

std::string_view lineStart(bool lineFeed, int depth) {
    assert(depth >= 0 && depth <= kDeepest);
    std::size_t indent = kIndentUnit * static_cast<std::size_t>(depth);
    return lineFeed ? kLineStarts.substr(0, 1 + indent) : kLineStarts.substr(1, indent);
}

struct Attribute {
    std::string_view name;
    std::string_view value;
};

// Writes tags and texts one after the other, deciding line breaks without
// look-ahead: an end tag stays on the line of its start tag exactly when no
// start tag came between them.
struct XmlWriter {
    Output& sink;
    int depth = 0;
    bool tagWritten = false;  // every tag after the first starts a new line
    bool fresh = false;       // the element opened last has no child element yet

    void startTag(std::string_view name, std::initializer_list<Attribute> attributes = {}) {
        openStartTag(name);
        for (const Attribute& a : attributes) attribute(a.name, a.value);
        closeStartTag();
    }

    // A start tag in pieces, for attributes that come from a table.
    void openStartTag(std::string_view name) {
        sink.put(lineStart(tagWritten, depth));
        tagWritten = true;
        sink.put("<");
        sink.put(name);
    }

    // nameStart and name make the attribute's name together.
    void attribute(std::string_view name, std::string_view value, std::string_view nameStart = {}) {
        sink.put(" ");
        sink.put(nameStart);
        sink.put(name);
        sink.put("=\"");
        putEscaped(sink, value);
        sink.put("\"");
    }

    void closeStartTag() {
        sink.put(">");
        ++depth;
        fresh = true;
    }

    void text(std::string_view text) { putEscaped(sink, text); }

    void endTag(std::string_view name) {
        --depth;
        if (fresh) {
            fresh = false;
        } else {
            sink.put(lineStart(true, depth));
        }
        sink.put("</");
        sink.put(name);
        sink.put(">");
    }

    // A child element holding text: one line.
    void element(std::string_view name, std::string_view text) {
        startTag(name);
        this->text(text);
        endTag(name);
    }
};

// One function per record of the document, each writing the record's fields
// in field order.

// A record whose only field is one text element, such as gpxx:TrackExtension.
void writeWrapper(XmlWriter& xml, std::string_view name, std::string_view child, std::string_view text) {
    xml.startTag(name);
    xml.element(child, text);
    xml.endTag(name);
}

void writeLink(XmlWriter& xml, const Link& link) {
    xml.startTag("link", {{"href", link.Href}});
    xml.text(link.Chardata);
    xml.element("text", link.Text);
    xml.endTag("link");
}

void writeBounds(XmlWriter& xml, const Bounds& bounds) {
    xml.startTag("bounds", {
                               {"maxlat", bounds.Maxlat},
                               {"maxlon", bounds.Maxlon},
                               {"minlat", bounds.Minlat},
                               {"minlon", bounds.Minlon},
                           });
    xml.endTag("bounds");
}

void writeMetadata(XmlWriter& xml, const Metadata& metadata) {
    xml.startTag("metadata");
    writeLink(xml, metadata.Link);
    xml.element("time", metadata.Time);
    if (metadata.Bounds) writeBounds(xml, *metadata.Bounds);
    xml.endTag("metadata");
}

void writeWptExtensions(XmlWriter& xml, const WptExtensions& extensions) {
    xml.startTag("extensions");
    writeWrapper(xml, "gpxx:WaypointExtension", "gpxx:DisplayMode",
                 extensions.WaypointExtension.DisplayMode);
    writeWrapper(xml, "wptx1:WaypointExtension", "wptx1:DisplayMode",
                 extensions.WaypointExtensionZ.DisplayMode);
    writeWrapper(xml, "ctx:CreationTimeExtension", "ctx:CreationTime",
                 extensions.CreationTimeExtension.CreationTime);
    xml.endTag("extensions");
}

void writeWpt(XmlWriter& xml, const Wpt& wpt) {
    xml.startTag("wpt", {{"lat", wpt.Lat}, {"lon", wpt.Lon}});
    xml.element("time", wpt.Time);
    xml.element("name", wpt.Name);
    xml.element("cmt", wpt.Cmt);
    xml.element("desc", wpt.Desc);
    xml.element("sym", wpt.Sym);
    xml.element("type", wpt.Type);
    writeWptExtensions(xml, wpt.Extensions);
    xml.endTag("wpt");
}

void writeTrkExtensions(XmlWriter& xml, const TrkExtensions& extensions) {
    xml.startTag("extensions");
    writeWrapper(xml, "gpxx:TrackExtension", "gpxx:DisplayColor",
                 extensions.TrackExtension.DisplayColor);
    xml.endTag("extensions");
}

void writeTrkpt(XmlWriter& xml, const Trkpt& trkpt) {
    xml.startTag("trkpt", {{"lat", trkpt.Lat}, {"lon", trkpt.Lon}});
    xml.endTag("trkpt");
}

void writeTrkseg(XmlWriter& xml, const Trkseg& trkseg) {
    xml.startTag("trkseg");
    for (const Trkpt& trkpt : trkseg.Trkpt) writeTrkpt(xml, trkpt);
    xml.endTag("trkseg");
}

void writeTrk(XmlWriter& xml, const Trk& trk) {
    xml.startTag("trk");
    xml.element("name", trk.Name);
    writeTrkExtensions(xml, trk.Extensions);
    writeTrkseg(xml, trk.Trkseg);
    xml.endTag("trk");
}

// The root is always gpx; XMLName is never written.
void writeRoot(XmlWriter& xml, const Gpx& gpx) {
    xml.openStartTag("gpx");
    xml.attribute("xmlns", gpx.Xmlns);
    for (const NamespaceDeclaration& declaration : kNamespaces) {
        xml.attribute(declaration.prefix, gpx.*declaration.field, "xmlns:");
    }
    xml.attribute("creator", gpx.Creator);
    xml.attribute("version", gpx.Version);
    xml.attribute("schemaLocation", gpx.SchemaLocation);
    xml.closeStartTag();
    writeMetadata(xml, gpx.Metadata);
    for (const Wpt& wpt : gpx.Wpt) writeWpt(xml, wpt);
    writeTrk(xml, gpx.Trk);
    xml.endTag("gpx");
}

}  // namespace

void writeDocument(const Gpx& gpx, Sink sink) {
    Output out(sink);
    out.put(kDeclarationLine);
    XmlWriter xml{out};
    writeRoot(xml, gpx);
    out.flush();
}

void writeEscaped(std::string_view text, Sink sink) {
    Output out(sink);
    putEscaped(out, text);
    out.flush();
}

Sink stringSink(std::string& target) {
    return {&target, [](void* into, std::string_view bytes) {
                static_cast<std::string*>(into)->append(bytes);
                return true;
            }};
}

}  // namespace q2g
