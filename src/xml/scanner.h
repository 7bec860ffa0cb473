#pragma once
// Cuts XML text into items: tags, character data, comments, processing
// instructions and declarations. It decodes references and line ends, tests
// names, characters and the nesting of elements, and records the first fault
// of malformed text with its line number. It knows nothing of GPX.

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "error.h"
#include "stream.h"
#include "xml/window.h"

namespace q2g {

enum class ItemKind : unsigned char {
    StartTag,
    EndTag,
    CharData,
    Comment,
    ProcessingInstruction,
    Declaration,
};

// A name as written, split at its one colon.
struct QName {
    std::string_view prefix;
    std::string_view local;
};

struct Attribute {
    QName name;
    std::string_view value;  // decoded
};

// Texts are views into the input's window, or into the scanner where decoding changed
// them; either way they are valid only until the scanner's next request. Only
// the fields of the item's kind are set; the others keep what an earlier item
// left, as clearing them all cost a twentieth of the scan. Attributes are the
// exception: an item that is no start tag has none.
struct Item {
    ItemKind kind = ItemKind::CharData;
    QName name;                             // start and end tags
    std::string_view space;                 // start tags: the resolved namespace name
    std::span<const Attribute> attributes;  // start tags, in the order written
    std::string_view target;                // processing instructions
    // Character data: the decoded text. Comment, processing instruction,
    // declaration: the content as written.
    std::string_view text;
};

class Scanner {
public:
    // Scans the input read from source as it goes, through a window of it
    // (see Window) whose first size is firstWindow. When the source fails,
    // the scan fails with the source's failure, a ReadFailure.
    explicit Scanner(Source source, std::size_t firstWindow = Window::kFirstSize);

    // Fills item with the next item, or returns false and leaves the first
    // fault in failure(); once a fault has occurred, every request fails with
    // that same fault. The end of the input is a fault too (EndOfInput). One
    // Item can serve every request: the fields of its kind are set. A plain bool,
    // since an item is cheap and a failure record per item is not.
    bool next(Item& item);
    const DocumentFailure& failure() const { return failure_; }

    // The common leaf, such as <time>2024-09-01T05:50:00Z</time>, in one
    // step: when the rest of the innermost open element is plain text
    // (without references, carriage returns, "]" or characters XML does not
    // allow; or nothing) followed at once by the element's end tag, in the
    // window, both are taken, text is set to the text and true returned, as
    // next() would have handed out the text and the end tag. Otherwise
    // nothing is taken and false returned, and next() reads on as usual,
    // finding every fault where it would have.
    bool takeLeafContent(std::string_view& text);

    // When the next item is plain character data, as above, ending in the
    // window at "<", it is taken, text set to it and true returned, as
    // next() would have handed it out. Otherwise nothing is taken and false
    // returned.
    bool takePlainText(std::string_view& text);

    // When the next item is character data whose text the reader does not
    // keep, it is passed over, however long, holding no more of it than the
    // window does; a fault in it fails the scan as next() would have, at the
    // same line. Anything else is left for next().
    void passIgnoredText();

    // The same for a whole element: when the next item is the start tag of
    // such a leaf, without attributes and named by plain ASCII without a
    // colon (<sat>7</sat>), the element is taken, name and text set, and
    // true returned, as next() would have handed out its start tag, text and
    // end tag (its namespace is not resolved). Otherwise nothing is taken
    // and false returned.
    bool takeLeaf(std::string_view& name, std::string_view& text);

private:
    struct OpenElement {
        QName name;
        std::size_t bindings;  // bindings_.size() before its declarations
        std::size_t uriBytes;  // boundUris_.size() before its declarations
    };
    // A prefix bound to a namespace name; the empty prefix is the default.
    struct Binding {
        std::string_view prefix;  // as the scanner holds it, see innermostBinding
        std::size_t uriBegin;     // the namespace name, in boundUris_
        std::size_t uriSize;
        std::size_t shadowed;  // the binding of the same prefix that this one hides
    };
    // An attribute value that was decoded into scratch_, placed once the tag
    // is complete because scratch_ may move while the tag is read.
    struct ScratchValue {
        std::size_t attribute;
        std::size_t begin;
        std::size_t size;
    };
    static constexpr std::size_t kNoBinding = static_cast<std::size_t>(-1);

    // The read* and test* steps return false once they have recorded an error,
    // or when they need bytes beyond the window while more input may come:
    // then starved_ is set, and next() reads more and scans the item again.
    // p_ marks the bytes consumed: a byte looked at but left for later is simply
    // not passed, so an error's line is one more than the line feeds before p_,
    // counted only when an error occurs.
    bool scanItem(Item& item);
    [[gnu::noinline]] bool scanAgain(Item& item, const char* start);
    bool readStartTag(Item& item);
    bool readAttribute();
    bool readPlainAttribute();
    bool readEndTag(Item& item);
    bool readProcessingInstruction(Item& item);
    bool readBang(Item& item);
    bool readComment(Item& item);
    bool readCData(Item& item);
    bool readDeclaration(Item& item);
    bool readText(char quote, std::string_view& text);
    // Where a text from `from` on ends in the window, at "<" (quote 0) or at
    // its closing quote, when it needs no decoding and holds only characters
    // XML allows (as takeLeafContent says); or nullptr.
    const char* allowedTextEnd(const char* from, char quote) const;
    // Where a name from `from` on ends in the window when it is ASCII name
    // bytes without a colon, the first one a name start; or nullptr.
    const char* asciiNameEnd(const char* from) const;
    // Whether name stands at `at`, whose length bytes are in the window.
    // nameInWindow: name lies in the window before `at`, so that a word may
    // be read from it.
    bool sameName(const char* at, std::string_view name, bool nameInWindow) const;
    // The byte after name and ">" at `at`, within the window, or nullptr.
    const char* afterName(const char* at, std::string_view name, bool nameInWindow) const;
    // The byte after "</", name and ">" at lessThan, within the window, or nullptr.
    const char* afterEndTag(const char* lessThan, std::string_view name, bool nameInWindow) const;
    [[gnu::noinline]] bool readTextInFull(char quote, std::string_view& text);
    [[gnu::noinline]] bool passLongText();
    // Moves the window on, keeping the bytes from keep on; false once the source has failed.
    bool moveWindowOn(const char* keep);
    bool readReference(bool& unusual);
    bool readName(std::string_view& run, bool& colon);
    bool readSplitName(QName& name, XmlFault refusal);
    [[gnu::noinline]] bool readSplitNameInFull(QName& name, XmlFault refusal);
    bool testCharacters(std::string_view text);
    bool testDeclaration(std::string_view content);
    void skipSpace();
    bool atEnd() const { return p_ == window_.end(); }
    bool moreMayCome() const { return window_.moreMayCome(); }
    bool starve() {
        starved_ = true;
        return false;
    }

    // Copies the names of open elements out of the window, whose bytes are
    // about to move. Nothing else the scanner keeps points into the window.
    void holdNamesOutsideWindow();
    std::string_view holdName(std::string_view name);

    void bindNamespaces();
    // Inline, since nearly every name resolves to the default namespace.
    inline std::string_view resolve(std::string_view prefix) const;
    std::string_view resolvePrefixed(std::string_view prefix) const;
    std::string_view uriOf(const Binding& binding) const;
    // The innermost binding of prefix; a prefix first met is entered with a
    // copy of its own, and prefix becomes that copy.
    std::size_t& innermostBinding(std::string_view& prefix);
    bool closesInnermost();
    bool closeElement(const QName& name);
    void popElement();
    [[gnu::noinline]] void unbindNamespaces();

    // Record the first fault, found at p_, with its line; the texts that tell
    // of it are made only when it is shown.
    [[gnu::cold]] bool fail(XmlFault fault);
    [[gnu::cold]] bool fail(XmlFailure failure);
    // An end tag that does not close the open element.
    [[gnu::cold]] bool failMismatch(XmlFault fault, const QName& open, const QName& endTag);
    bool failUnexpectedEnd();
    [[gnu::cold]] bool failSource(SystemFailure failure);

    Window window_;
    const char* p_;  // the first byte in the window not yet consumed
    bool starved_ = false;
    // Names of open elements copied out of windows gone by, and prefixes.
    std::vector<std::unique_ptr<char[]>> heldNames_;
    std::vector<Attribute> attributes_;
    std::vector<ScratchValue> scratchValues_;
    std::string scratch_;
    std::vector<OpenElement> open_;
    std::vector<Binding> bindings_;
    // The innermost binding of each prefix, so that resolving a name takes one
    // look-up however many declarations are in scope. The empty prefix, the
    // one nearly every name has, is kept apart from the map.
    std::size_t defaultBinding_ = kNoBinding;
    std::unordered_map<std::string_view, std::size_t> prefixBindings_;
    std::string boundUris_;
    bool closePending_ = false;
    bool failed_ = false;
    DocumentFailure failure_;
};

}  // namespace q2g
