#include "xml/scanner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "messages.h"
#include "windowings.h"
#include "xml/byte_scan.h"

namespace q2g {
namespace {

using namespace std::string_literals;

// Pieces are appended to the result one by one: GCC 12 sees a false overlap
// (-Wrestrict) in "literal" + std::string temporaries once they are inlined.
void appendName(std::string& out, const QName& name) {
    if (!name.prefix.empty()) out.append(name.prefix).append(":");
    out.append(name.local);
}

// Every item in a compact form, then "|" and the error that ended the scan
// (normally EOF). With takeLeaves, each item is offered to takePlainText and
// takeLeaf first and the content of each element to takeLeafContent, and what they take is
// written as next() would give it; namespaces are then left out, as takeLeaf
// does not resolve them.
std::string scanItems(Scanner& scanner, bool takeLeaves = false, bool showSpaces = true) {
    std::string out;
    Item item;
    for (int items = 0; items < 1000; ++items) {
        if (std::string_view text; takeLeaves && scanner.takePlainText(text)) {
            out.append("[").append(text).append("]");
            continue;
        }
        if (std::string_view name, text; takeLeaves && scanner.takeLeaf(name, text)) {
            out.append("<").append(name).append(">");
            if (!text.empty()) out.append("[").append(text).append("]");
            out.append("</").append(name).append(">");
            continue;
        }
        if (!scanner.next(item)) return out.append("|").append(describe(scanner.failure()));
        switch (item.kind) {
            case ItemKind::StartTag:
                out.append("<");
                appendName(out, item.name);
                if (showSpaces && !item.space.empty()) out.append("{").append(item.space).append("}");
                for (const Attribute& a : item.attributes) {
                    out.append(" ");
                    appendName(out, a.name);
                    out.append("=[").append(a.value).append("]");
                }
                out.append(">");
                if (std::string_view text; takeLeaves && scanner.takeLeafContent(text)) {
                    if (!text.empty()) out.append("[").append(text).append("]");
                    out.append("</");
                    appendName(out, item.name);
                    out.append(">");
                }
                break;
            case ItemKind::EndTag:
                out.append("</");
                appendName(out, item.name);
                out.append(">");
                break;
            case ItemKind::CharData: out.append("[").append(item.text).append("]"); break;
            case ItemKind::Comment: out.append("<!--").append(item.text).append("-->"); break;
            case ItemKind::ProcessingInstruction:
                out.append("<?").append(item.target).append("|").append(item.text).append("?>");
                break;
            case ItemKind::Declaration: out.append("<!").append(item.text).append(">"); break;
        }
    }
    return out.append("|no end");
}

// An input held in memory, read through one window of its own size, so
// that no item crosses a window's end: what every other windowing must give.
struct WholeInput {
    explicit WholeInput(std::string_view input)
        : memory{input}, scanner(sourceOf(memory), input.size()) {}
    MemorySource memory;
    Scanner scanner;
};

// scanItems of the input read whole, after checking that each windowing
// gives the same, with leaves taken whole and without.
std::string scanAll(std::string_view input) {
    WholeInput whole(input);
    const std::string expected = scanItems(whole.scanner);
    WholeInput again(input);
    const std::string withoutSpaces = scanItems(again.scanner, false, false);
    for (bool takeLeaves : {false, true}) {
        const auto differs =
            firstDifferentWindowing(input, takeLeaves ? withoutSpaces : expected, kSmallInputWindowings,
                                    [&](Source source, std::size_t firstWindow) {
                                        Scanner windowed(source, firstWindow);
                                        return scanItems(windowed, takeLeaves, !takeLeaves);
                                    });
        EXPECT_FALSE(differs) << "window " << differs->windowing.firstWindow << ", reads of "
                              << differs->windowing.step << ", leaves taken " << takeLeaves << ", gave "
                              << differs->outcome << ", input: " << input;
    }
    return expected;
}

// The error that ends the scan of the input.
std::string errorOf(std::string_view input) {
    std::string all = scanAll(input);
    return all.substr(all.rfind('|') + 1);
}

struct Case {
    std::string input;
    std::string expected;
};

template <std::size_t N>
void expectScans(const Case (&cases)[N]) {
    for (const Case& c : cases) EXPECT_EQ(scanAll(c.input), c.expected) << "input: " << c.input;
}

template <std::size_t N>
void expectErrors(const Case (&cases)[N]) {
    for (const Case& c : cases) EXPECT_EQ(errorOf(c.input), c.expected) << "input: " << c.input;
}

std::string syntax(int line, const std::string& message) {
    return "XML syntax error on line " + std::to_string(line) + ": " + message;
}

TEST(ScannerItems, DeliversEveryKindOfItem) {
    const Case cases[] = {
        {"", "|EOF"},
        {"  \n", "[  \n]|EOF"},
        {"<a>x</a>", "<a>[x]</a>|EOF"},
        {"<a/>", "<a></a>|EOF"},
        {"<a b='1' c=\"2\"/>", "<a b=[1] c=[2]></a>|EOF"},
        // Written order, repeats kept, no space needed after a value, space around "=".
        {"<a x='1' x='2'y = '3'/>", "<a x=[1] x=[2] y=[3]></a>|EOF"},
        {"<a x=\"it's\" y='say \"hi\"'/>", "<a x=[it's] y=[say \"hi\"]></a>|EOF"},
        {"<a\n\tb='1'\r\n></a >", "<a b=[1]></a>|EOF"},
        {"<!-- note -->", "<!-- note -->|EOF"},
        {"<!---->", "<!---->|EOF"},
        {"<!--\xff\x01-->", "<!--\xff\x01-->|EOF"},
        {"<?pi  some content ?>", "<?pi|some content ?>|EOF"},
        {"<?pi?>", "<?pi|?>|EOF"},
        {"<?a:b:c x?>", "<?a:b:c|x?>|EOF"},
        {"<!DOCTYPE gpx>", "<!DOCTYPE gpx>|EOF"},
        {"<!DOCTYPE x [<!ENTITY e 'y'>]>", "<!DOCTYPE x [<!ENTITY e 'y'>]>|EOF"},
        {"<!DOCTYPE x '>' \">\">", "<!DOCTYPE x '>' \">\">|EOF"},
        {"<!DOCTYPE x <!-- > ' --> y>", "<!DOCTYPE x <!-- > ' --> y>|EOF"},
        {"<!>", "<!>|EOF"},
        {"<a><![CDATA[<&>]]></a>", "<a>[<&>]</a>|EOF"},
        {"<a><![CDATA[]]></a>", "<a>[]</a>|EOF"},
        {"<a><![CDATA[]]]]></a>", "<a>[]]]</a>|EOF"},
        {"text<a/>tail", "[text]<a></a>[tail]|EOF"},
        // Colon splitting: one inner colon splits, an outer one belongs to the local part.
        {"<p:a q:b='1'></p:a>", "<p:a{p} q:b=[1]></p:a>|EOF"},
        {"<:x/><x:/>", "<:x></:x><x:></x:>|EOF"},
    };
    expectScans(cases);
}

// What is taken as a leaf in one step, from the start tag on (takeLeaf) or
// from the content on (takeLeafContent). Every other scan in this file also
// runs with leaves taken (scanAll), which shows that what is taken and what
// is left give the items and faults next() alone gives.
TEST(ScannerLeaves, TakePlainTextAndTheEndTagOnly) {
    struct Leaf {
        std::string input;
        bool leaf;     // takeLeaf at the start
        bool content;  // takeLeafContent after the start tag
        std::string text;
    };
    const Leaf cases[] = {
        {"<a>x y</a>", true, true, "x y"},
        {"<a></a>", true, true, ""},
        {"<abcdefgh>1.5</abcdefgh>", true, true, "1.5"},
        {"<abcdefghijk>1</abcdefghijk>", true, true, "1"},
        {"<a/>", false, true, ""},
        {"<p:a>1</p:a>", false, true, "1"},
        {"<a b='1'>x</a>", false, true, "x"},
        {"<a >x</a>", false, true, "x"},
        {"<\xC3\xA4>x</\xC3\xA4>", false, true, "x"},
        {"<a>x&amp;y</a>", false, false, ""},
        {"<a>x\r\ny</a>", false, false, ""},
        {"<a>S\xC3\xBC</a>", true, true, "S\xC3\xBC"},
        {"<a>S\xFF</a>", false, false, ""},
        {"<a>\x01</a>", false, false, ""},
        {"<a>x]</a>", false, false, ""},
        {"<a>x</a >", false, false, ""},
        {"<a>x</ab>", false, false, ""},
        {"<ab>x</a>", false, false, ""},
        {"<abcdefgh>x</abcdefgX>", false, false, ""},
        {"<abcdefghijk>x</abcdefghijK>", false, false, ""},
        {"<a>x<b/></a>", false, false, ""},
        {"<a>x", false, false, ""},
    };
    for (const Leaf& c : cases) {
        // Inside an element, so that the window holds the input when takeLeaf looks.
        const std::string inside = "<r>" + c.input;
        WholeInput leaf(inside);
        Item item;
        ASSERT_TRUE(leaf.scanner.next(item)) << c.input;
        std::string_view name = "unset";
        std::string_view text = "unset";
        EXPECT_EQ(leaf.scanner.takeLeaf(name, text), c.leaf) << c.input;
        EXPECT_EQ(text, c.leaf ? c.text : "unset") << c.input;
        EXPECT_EQ(name, c.leaf ? std::string_view(c.input).substr(1, c.input.find('>') - 1) : "unset");

        WholeInput content(c.input);
        ASSERT_TRUE(content.scanner.next(item)) << c.input;
        text = "unset";
        EXPECT_EQ(content.scanner.takeLeafContent(text), c.content) << c.input;
        EXPECT_EQ(text, c.content ? c.text : "unset") << c.input;
    }
}

TEST(ScannerLeaves, TakePlainTextUpToTheNextTagOnly) {
    struct Text {
        std::string input;  // after "<r>"
        bool taken;
        std::string text;
    };
    const Text cases[] = {
        {"\n    <a/></r>", true, "\n    "},
        {"x y</r>", true, "x y"},
        {"<a/></r>", false, ""},
        {"x&amp;y</r>", false, ""},
        {"x\r\n</r>", false, ""},
        {"\xC3\xA4</r>", true, "\xC3\xA4"},
        {"\xC3</r>", false, ""},
        {"\xEF\xBF\xBE</r>", false, ""},
        {"x]</r>", false, ""},
        {"x y", false, ""},
    };
    for (const Text& c : cases) {
        const std::string input = "<r>" + c.input;
        WholeInput whole(input);
        Item item;
        ASSERT_TRUE(whole.scanner.next(item)) << c.input;
        std::string_view text = "unset";
        EXPECT_EQ(whole.scanner.takePlainText(text), c.taken) << c.input;
        EXPECT_EQ(text, c.taken ? c.text : "unset") << c.input;
    }
}

TEST(ScannerTextDecoding, DecodesReferencesAndLineEnds) {
    const Case cases[] = {
        {"a&lt;b&gt;c&amp;d&apos;e&quot;f", "[a<b>c&d'e\"f]|EOF"},
        {"&#x41;&#65;&#x0041;&#0000065;&#x6a;&#x6A;", "[AAAAjj]|EOF"},
        {"&#xe9;&#x20AC;&#x1F600;", "[\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80]|EOF"},
        {"&#xD800;&#57343;", "[\xef\xbf\xbd\xef\xbf\xbd]|EOF"},
        {"a\r\nb\rc\r\r\nd", "[a\nb\nc\n\nd]|EOF"},
        // A referenced CR stays; a LF after a reference is always kept.
        {"&#13;\n", "[\r\n]|EOF"},
        {"\r&amp;\n", "[\n&\n]|EOF"},
        {"  Camp  ", "[  Camp  ]|EOF"},
        {"\xef\xbb\xbf<a/>", "[\xef\xbb\xbf]<a></a>|EOF"},
        {"\x7f\xc2\x85\xef\xbb\xbf\xef\xbf\xbd\t", "[\x7f\xc2\x85\xef\xbb\xbf\xef\xbf\xbd\t]|EOF"},
        {"a]]b]>c]", "[a]]b]>c]]|EOF"},
        {"<a><![CDATA[x\r\ny\rz&amp;]]></a>", "<a>[x\ny\nz&amp;]</a>|EOF"},
        {"<a v='\tx\ny\r\nz\r'/>", "<a v=[\tx\ny\nz\n]></a>|EOF"},
        {"<a v='&lt;&#x9;' w=\"&quot;'\"/>", "<a v=[<\t] w=[\"']></a>|EOF"},
    };
    expectScans(cases);
}

TEST(ScannerTextDecoding, DecodedAttributeValuesSurviveLaterValuesInOneTag) {
    std::string long1(5000, 'x');
    std::string long2(70000, 'y');
    std::string input = "<a p='&amp;" + long1 + "' q='" + long2 + "&lt;' r='plain'/>";
    EXPECT_EQ(scanAll(input), "<a p=[&" + long1 + "] q=[" + long2 + "<] r=[plain]></a>|EOF");
}

// Texts as written are not copied: they are viewed in the window, where they
// stand as far apart as in the input.
TEST(ScannerTextDecoding, PlainTextsAreViewsIntoTheWindow) {
    const std::string input = "<a p='plain' q='a&amp;b'>text</a>";
    WholeInput whole(input);
    Item item;
    ASSERT_TRUE(whole.scanner.next(item));
    ASSERT_EQ(item.attributes.size(), 2u);
    const char* plain = item.attributes[0].value.data();
    EXPECT_EQ(item.attributes[0].value, "plain");
    EXPECT_EQ(item.attributes[1].value, "a&b");
    ASSERT_TRUE(whole.scanner.next(item));
    EXPECT_EQ(item.text, "text");
    EXPECT_EQ(item.text.data() - plain,
              static_cast<std::ptrdiff_t>(input.find("text") - input.find("plain")));
}

TEST(ScannerNames, FollowXmlCharacterClasses) {
    const Case cases[] = {
        {"<_a.b-c1/>", "<_a.b-c1></_a.b-c1>|EOF"},
        {"<\xc3\xa9t\xc3\xa9/>", "<\xc3\xa9t\xc3\xa9></\xc3\xa9t\xc3\xa9>|EOF"},  // été
        {"<a\xc2\xb7"
         "b/>",
         "<a\xc2\xb7"
         "b></a\xc2\xb7"
         "b>|EOF"},                                       // extender ·
        {"<a\xcc\x80/>", "<a\xcc\x80></a\xcc\x80>|EOF"},  // combining U+0300
        {"<a\xd9\xa0/>", "<a\xd9\xa0></a\xd9\xa0>|EOF"},  // Arabic digit
        {"<\xe6\x97\xa5\xe6\x9c\xac/>",
         "<\xe6\x97\xa5\xe6\x9c\xac></\xe6\x97\xa5\xe6\x9c\xac>|EOF"},  // ideographs
        {"<\xea\xb0\x80/>", "<\xea\xb0\x80></\xea\xb0\x80>|EOF"},       // Hangul U+AC00
        {"<\xe3\x80\x87/>", "<\xe3\x80\x87></\xe3\x80\x87>|EOF"},       // U+3007
    };
    expectScans(cases);

    const Case refused[] = {
        {"<1a/>", syntax(1, "invalid XML name: 1a")},
        {"<-a/>", syntax(1, "invalid XML name: -a")},
        {"<.a/>", syntax(1, "invalid XML name: .a")},
        {"<\xc2\xb7"
         "a/>",
         syntax(1,
                "invalid XML name: \xc2\xb7"
                "a")},
        {"<\xcc\x80"
         "a/>",
         syntax(1,
                "invalid XML name: \xcc\x80"
                "a")},
        {"<\xd9\xa0/>", syntax(1, "invalid XML name: \xd9\xa0")},
        {"<a\xc3\x97/>", syntax(1, "invalid XML name: a\xc3\x97")},                  // ×
        {"<\xe9\xbe\xa6/>", syntax(1, "invalid XML name: \xe9\xbe\xa6")},            // U+9FA6
        {"<a\xf0\x9f\x98\x80/>", syntax(1, "invalid XML name: a\xf0\x9f\x98\x80")},  // above U+FFFF
        {"<\xf0\x90\x80\x80/>", syntax(1, "invalid XML name: \xf0\x90\x80\x80")},
        {"<a\xc3/>", syntax(1, "invalid XML name: a\xc3")},
        {"<a\xef\xbf\xbd/>", syntax(1, "invalid XML name: a\xef\xbf\xbd")},
        {"<a></1b>", syntax(1, "invalid XML name: 1b")},
        {"<a 1b='x'/>", syntax(1, "invalid XML name: 1b")},
        {"<?1x?>", syntax(1, "invalid XML name: 1x")},
        {"<a:b:c/>", syntax(1, "expected element name after <")},
        {"<a></a:b:c>", syntax(1, "expected element name after </")},
        {"<a b:c:d='x'/>", syntax(1, "expected attribute name in element")},
    };
    expectErrors(refused);
}

TEST(ScannerNamespaces, ResolveWithScoping) {
    const Case cases[] = {
        {"<g:gpx/>", "<g:gpx{g}></g:gpx>|EOF"},
        {"<gpx xmlns='u'/>", "<gpx{u} xmlns=[u]></gpx>|EOF"},
        {"<a xmlns:g='u'><g:b/></a><g:c/>", "<a xmlns:g=[u]><g:b{u}></g:b></a><g:c{g}></g:c>|EOF"},
        {"<a xmlns='1'><b xmlns='2'/><c/></a><d/>",
         "<a{1} xmlns=[1]><b{2} xmlns=[2]></b><c{1}></c></a><d></d>|EOF"},
        {"<p:a xmlns:p='1'><p:b xmlns:p='2'/><p:c/></p:a>",
         "<p:a{1} xmlns:p=[1]><p:b{2} xmlns:p=[2]></p:b><p:c{1}></p:c></p:a>|EOF"},
        // Each prefix gets back its own earlier binding, even one declared twice in a tag.
        {"<a xmlns:p='1' xmlns:q='2'><b xmlns:q='3' xmlns:p='4' xmlns:p='5'><p:c/><q:c/></b>"
         "<p:d/><q:d/></a><p:e/>",
         "<a xmlns:p=[1] xmlns:q=[2]><b xmlns:q=[3] xmlns:p=[4] xmlns:p=[5]><p:c{5}></p:c>"
         "<q:c{3}></q:c></b><p:d{1}></p:d><q:d{2}></q:d></a><p:e{p}></p:e>|EOF"},
        // A declaration among other attributes, first or not, still binds.
        {"<a b='1' xmlns='u' c='2'><d/></a><e xmlns:p='v' f='3'><p:g/></e>",
         "<a{u} b=[1] xmlns=[u] c=[2]><d{u}></d></a><e xmlns:p=[v] f=[3]><p:g{v}></p:g></e>|EOF"},
        {"<xml:a/><xmlns:b/>",
         "<xml:a{http://www.w3.org/XML/1998/namespace}></xml:a><xmlns:b{xmlns}></xmlns:b>|EOF"},
        // A decoded namespace name outlives the tag that declared it.
        {"<a xmlns='x&amp;y'><b/></a>", "<a{x&y} xmlns=[x&y]><b{x&y}></b></a>|EOF"},
    };
    expectScans(cases);
}

TEST(ScannerXmlDeclarations, TestVersionThenEncoding) {
    const std::string unsupported = "xml: unsupported version ";
    const std::string encoding = "xml: encoding ";
    const std::string nil = " declared but Decoder.CharsetReader is nil";
    const Case cases[] = {
        {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "EOF"},
        {"<?xml version='1.0' encoding='utf-8'?>", "EOF"},
        {"<?xml encoding='Utf-8'?>", "EOF"},
        {"<?xml version=\"1.1\"?>", unsupported + "\"1.1\"; only version 1.0 is supported"},
        {"<?xml version='1.0' encoding='ascii'?>", encoding + "\"ascii\"" + nil},
        {"<?xml encoding='UTF8'?>", encoding + "\"UTF8\"" + nil},
        {"<?xml encoding='la\"tin'?>", encoding + "\"la\\\"tin\"" + nil},
        // Version is tested before the encoding.
        {"<?xml encoding='x' version='2'?>", unsupported + "\"2\"; only version 1.0 is supported"},
        // Only name= directly followed by a quote counts.
        {"<?xml version = '1.1' encoding ='x'?>", "EOF"},
        {"<?xml version=1.1?>", "EOF"},
        {"<?xml version='1.1?>", "EOF"},
        // Every declaration is tested, wherever it stands; other targets are not.
        {"<a><?xml version='1.0'?><?xml encoding='latin1'?></a>", encoding + "\"latin1\"" + nil},
        {"<?xml-stylesheet version='9'?><?XML version='9'?>", "EOF"},
    };
    expectErrors(cases);
}

// The line of an error is the line counter when it is found; the tables
// below show where that is for each kind of fault.

TEST(ScannerErrors, EndOfInput) {
    const Case cases[] = {
        // Inside markup or with an element open: on the line at the very end.
        {"<a", syntax(1, "unexpected EOF")},
        {"<", syntax(1, "unexpected EOF")},
        {"<a>\n\n", syntax(3, "unexpected EOF")},
        {"<a>text", syntax(1, "unexpected EOF")},
        {"<!-- open", syntax(1, "unexpected EOF")},
        {"<!-- open\n--", syntax(2, "unexpected EOF")},
        {"<?pi\n", syntax(2, "unexpected EOF")},
        {"<!DOCTYPE x [\n", syntax(2, "unexpected EOF")},
        {"<!DOCTYPE <!-- x", syntax(1, "unexpected EOF")},
        {"<![CDAT", syntax(1, "unexpected EOF")},
        {"x &am", syntax(1, "unexpected EOF")},
        {"x &#x", syntax(1, "unexpected EOF")},
        {"<a b='x\n", syntax(2, "unexpected EOF")},
        {"<a b='\xff", syntax(1, "unexpected EOF")},  // a value cut off is never tested
        {"<a b", syntax(1, "unexpected EOF")},
        {"<a b=", syntax(1, "unexpected EOF")},
        {"<a/", syntax(1, "unexpected EOF")},
        {"<a></a", syntax(1, "unexpected EOF")},
        {"<a><![CDATA[x\n", syntax(2, "unexpected EOF in CDATA section")},
        // Between items with no element open.
        {"", "EOF"},
        {"<a/>\n<!-- x -->", "EOF"},
    };
    expectErrors(cases);
}

TEST(ScannerErrors, CDataEndAndLessThanOutOfPlace) {
    const Case cases[] = {
        // At the closing ">" of "]]>".
        {"a]]>b", syntax(1, "unescaped ]]> not in CDATA section")},
        {"\n\n]]>", syntax(3, "unescaped ]]> not in CDATA section")},
        {"<a b='x]]>'/>", syntax(1, "unescaped ]]> not in CDATA section")},
        {"<a b='<'/>", syntax(1, "unescaped < inside quoted string")},
    };
    expectErrors(cases);
}

TEST(ScannerErrors, InvalidReferences) {
    const Case cases[] = {
        // The reference as read; a line feed that stops it is put back.
        {"Tom & Jerry", syntax(1, "invalid character entity & (no semicolon)")},
        {"&nbsp;", syntax(1, "invalid character entity &nbsp;")},
        {"&#X41;", syntax(1, "invalid character entity &# (no semicolon)")},
        {"&#12a;", syntax(1, "invalid character entity &#12 (no semicolon)")},
        {"&#;", syntax(1, "invalid character entity &#;")},
        {"&#x;", syntax(1, "invalid character entity &#x;")},
        {"&;", syntax(1, "invalid character entity &;")},
        {"&LT;", syntax(1, "invalid character entity &LT;")},
        {"&#x110000;", syntax(1, "invalid character entity &#x110000;")},
        {"&#99999999999999999999999;", syntax(1, "invalid character entity &#99999999999999999999999;")},
        {"a\n&lt\nb", syntax(2, "invalid character entity &lt (no semicolon)")},
        {"<a b='&\n'/>", syntax(1, "invalid character entity & (no semicolon)")},
    };
    expectErrors(cases);
}

TEST(ScannerErrors, InvalidUtf8AndIllegalCharacters) {
    const Case cases[] = {
        // Tested once the run, value or section is read: on the line where it ends.
        {"<a>\xff\n\nb</a>", syntax(3, "invalid UTF-8")},
        {"<a>b\n\xff</a>", syntax(2, "invalid UTF-8")},
        {"<a b='\xff\n'/>", syntax(2, "invalid UTF-8")},
        {"<a><![CDATA[\xff\n]]></a>", syntax(2, "invalid UTF-8")},
        {"\xc0\x80", syntax(1, "invalid UTF-8")},          // overlong
        {"\xed\xa0\x80", syntax(1, "invalid UTF-8")},      // encoded surrogate
        {"\xf4\x90\x80\x80", syntax(1, "invalid UTF-8")},  // above U+10FFFF
        {"\xe2\x82", syntax(1, "invalid UTF-8")},          // truncated
        {"\xfe\xff<a/>", syntax(1, "invalid UTF-8")},      // a UTF-16 byte-order mark
        {"a\x01", syntax(1, "illegal character code U+0001")},
        {"&#0;", syntax(1, "illegal character code U+0000")},
        {"&#xFFFE;", syntax(1, "illegal character code U+FFFE")},
        {"\xef\xbf\xbf", syntax(1, "illegal character code U+FFFF")},
        {"<a b='&#x1b;'/>", syntax(1, "illegal character code U+001B")},
        {"<a><![CDATA[\x08]]></a>", syntax(1, "illegal character code U+0008")},
        {"\x01\xff", syntax(1, "illegal character code U+0001")},       // the first fault decides
        {"\x01 ]]>", syntax(1, "unescaped ]]> not in CDATA section")},  // found while reading
    };
    expectErrors(cases);
}

TEST(ScannerErrors, MalformedMarkup) {
    const Case cases[] = {
        // An invalid name: once the whole name is read; the byte after it is put back.
        {"<a\xff>", syntax(1, "invalid XML name: a\xff")},
        {"<1a\n/>", syntax(1, "invalid XML name: 1a")},
        // A missing name: the byte that is no name byte is put back.
        {"< a>", syntax(1, "expected element name after <")},
        {"x\n<\n", syntax(2, "expected element name after <")},
        {"<a></ a>", syntax(1, "expected element name after </")},
        {"<a></\n", syntax(1, "expected element name after </")},
        {"<? x?>", syntax(1, "expected target name after <?")},
        {"<?\n", syntax(1, "expected target name after <?")},
        // Anything but white space and ">" after an end tag's name.
        {"<a></a b>", syntax(1, "invalid characters between </a and >")},
        {"<p:a></p:a/>", syntax(1, "invalid characters between </a and >")},
        // Broken "<!-", "--", "<![" and "/": the byte that shows the error is consumed and counts.
        {"<!-x", syntax(1, "invalid sequence <!- not part of <!--")},
        {"<!-\n", syntax(2, "invalid sequence <!- not part of <!--")},
        {"<!-- a -- b -->", syntax(1, "invalid sequence \"--\" not allowed in comments")},
        {"<!-- a --->", syntax(1, "invalid sequence \"--\" not allowed in comments")},
        {"<!--a--\n", syntax(2, "invalid sequence \"--\" not allowed in comments")},
        {"<![CDATx", syntax(1, "invalid <![ sequence")},
        {"<![cdata[x]]>", syntax(1, "invalid <![ sequence")},
        {"<![\n", syntax(2, "invalid <![ sequence")},
        {"<a/ >", syntax(1, "expected /> in element")},
        {"<a/\n>", syntax(2, "expected /> in element")},
        // Attributes without a name, "=" or quoted value.
        {"<a ='x'/>", syntax(1, "expected attribute name in element")},
        {"<a b='1'\"c\"/>", syntax(1, "expected attribute name in element")},
        {"<a b/>", syntax(1, "attribute name without = in element")},
        {"<a b c='x'/>", syntax(1, "attribute name without = in element")},
        {"<a b=c/>", syntax(1, "unquoted or missing attribute value in element")},
        {"<a b= />", syntax(1, "unquoted or missing attribute value in element")},
    };
    expectErrors(cases);
}

TEST(ScannerErrors, MismatchedEndTags) {
    const Case cases[] = {
        // After the end tag's ">".
        {"</a>", syntax(1, "unexpected end element </a>")},
        {"</a\n>", syntax(2, "unexpected end element </a>")},
        {"<a/></a>", syntax(1, "unexpected end element </a>")},
        {"<trkpt></trkseg>", syntax(1, "element <trkpt> closed by </trkseg>")},
        {"<x:a></y:b>", syntax(1, "element <a> closed by </b>")},
        {"<g:wpt></wpt>", syntax(1, "element <wpt> in space g closed by </wpt> in space ")},
        {"<wpt></g:wpt>", syntax(1, "element <wpt> in space  closed by </wpt> in space g")},
        // The same bytes without the colon: a name held beyond its window keeps it.
        {"<wp:t></wpt>", syntax(1, "element <t> closed by </wpt>")},
        {"<gpx><wp:t>\n<x/></wp:t></wpt>", syntax(2, "element <gpx> closed by </wpt>")},
        {"<a xmlns:p='u' xmlns:q='u'><p:b></q:b></a>",
         syntax(1, "element <b> in space p closed by </b> in space q")},
        // Carriage returns alone end no line.
        {"<a>\r\r\r</b>", syntax(1, "element <a> closed by </b>")},
        {"<a>\r\n\r\n</b>", syntax(3, "element <a> closed by </b>")},
    };
    expectErrors(cases);
}

TEST(ScannerErrors, RepeatTheFirstErrorForEveryLaterRequest) {
    Item item;
    WholeInput bad("<a><1/><b/></a>");
    ASSERT_TRUE(bad.scanner.next(item));
    for (int i = 0; i < 3; ++i) {
        ASSERT_FALSE(bad.scanner.next(item));
        EXPECT_EQ(describe(bad.scanner.failure()), syntax(1, "invalid XML name: 1"));
    }
    WholeInput atEnd("<a/>");
    ASSERT_TRUE(atEnd.scanner.next(item));
    ASSERT_TRUE(atEnd.scanner.next(item));
    for (int i = 0; i < 2; ++i) {
        ASSERT_FALSE(atEnd.scanner.next(item));
        EXPECT_EQ(describe(atEnd.scanner.failure()), "EOF");
    }
}

TEST(ScannerNesting, ReadsDeepNestingWithoutRecursion) {
    const int depth = 200000;
    std::string input;
    for (int i = 0; i < depth; ++i) input += "<p:e xmlns:p='u'>";
    for (int i = 0; i < depth; ++i) input += "</p:e>";
    WholeInput whole(input);
    Item item;
    int items = 0;
    while (whole.scanner.next(item)) ++items;
    EXPECT_EQ(items, 2 * depth);
    EXPECT_EQ(describe(whole.scanner.failure()), "EOF");
}

// ---- The byte searches ----

// The rules of the searches, one byte at a time.
bool stopsText(unsigned char c, char quote) {
    return c == '<' || c == '&' || c == ']' || c == '\r' ||
           (quote != 0 && c == static_cast<unsigned char>(quote));
}
bool needsCheck(unsigned char c) {
    return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c >= 0x80;
}
bool isNameByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == ':' || c == '.' || c == '-' || c >= 0x80;
}

// Runs both searches on text, held in a buffer of exactly its size so that a
// read past its end shows under AddressSanitizer, and compares them with the
// rules above.
void expectSearchesFollowTheRules(const std::string& text) {
    const auto buffer = std::make_unique<char[]>(text.size());
    std::copy(text.begin(), text.end(), buffer.get());
    const char* begin = buffer.get();
    const char* end = begin + text.size();
    for (char quote : {'\0', '"', '\''}) {
        std::size_t stop = 0;
        bool unusual = false;
        while (stop < text.size() && !stopsText(static_cast<unsigned char>(text[stop]), quote)) {
            unusual = unusual || needsCheck(static_cast<unsigned char>(text[stop]));
            ++stop;
        }
        const scan::Passed found = scan::findTextStop(begin, end, quote);
        EXPECT_EQ(found.at - begin, static_cast<std::ptrdiff_t>(stop))
            << "quote " << int(quote) << " in " << ::testing::PrintToString(text);
        EXPECT_EQ((found.classes & scan::kNeedsCheck) != 0, unusual)
            << "quote " << int(quote) << " in " << ::testing::PrintToString(text);
    }
    EXPECT_EQ(scan::countLineFeeds(begin, end),
              static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')))
        << ::testing::PrintToString(text);
    std::size_t nameEnd = 0;
    bool nonAscii = false;
    bool colon = false;
    while (nameEnd < text.size() && isNameByte(static_cast<unsigned char>(text[nameEnd]))) {
        nonAscii = nonAscii || static_cast<unsigned char>(text[nameEnd]) >= 0x80;
        colon = colon || text[nameEnd] == ':';
        ++nameEnd;
    }
    const scan::Passed found = scan::findNameEnd(begin, end);
    EXPECT_EQ(found.at - begin, static_cast<std::ptrdiff_t>(nameEnd)) << ::testing::PrintToString(text);
    EXPECT_EQ((found.classes & scan::kNeedsCheck) != 0, nonAscii) << ::testing::PrintToString(text);
    EXPECT_EQ((found.classes & scan::kColon) != 0, colon) << ::testing::PrintToString(text);
}

// Around the steps of the text search (4 bytes) and of wider ones (16, 32).
constexpr std::size_t kLengths[] = {1, 2, 15, 16, 17, 31, 32, 33, 48};

TEST(ScannerByteSearch, EveryByteValueAtEveryPosition) {
    for (std::size_t length : kLengths) {
        for (std::size_t at = 0; at < length; ++at) {
            for (int byte = 0; byte < 256; ++byte) {
                std::string text(length, 'a');
                text[at] = static_cast<char>(byte);
                expectSearchesFollowTheRules(text);
                if (::testing::Test::HasFailure()) return;  // one failing text tells enough
            }
        }
    }
}

// Line feeds side by side and among their near neighbours (0x0A with its
// top bit set, 0x0B, 0x09, 0x00, 0xFF), in every run length a step meets.
TEST(ScannerByteSearch, CountsEveryLineFeed) {
    const char near[] = {'\n', '\x8A', '\x0B', '\t', '\0', '\xFF'};
    for (std::size_t length = 0; length <= 40; ++length) {
        for (std::size_t seed = 0; seed < 64; ++seed) {
            std::string text;
            for (std::size_t i = 0; i < length; ++i)
                text += near[(i * 7 + seed * 13 + i * i * seed) % 6];
            if (seed % 8 == 0) text = std::string(length, '\n');
            EXPECT_EQ(scan::countLineFeeds(text.data(), text.data() + text.size()),
                      static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')))
                << ::testing::PrintToString(text);
        }
    }
}

TEST(ScannerByteSearch, OnlyBytesBeforeTheEndCount) {
    // A byte that needs a check, a colon or a byte from 0x80 counts before the
    // end of the stretch or name and not after it, in the same step or a later one.
    const std::string marks = ":\x01\x80\xc3";
    const std::string ends = "<&]\r\"' >/";
    for (std::size_t length : {16, 33}) {
        for (std::size_t markAt = 0; markAt < length; ++markAt) {
            for (std::size_t endAt = 0; endAt < length; ++endAt) {
                for (char mark : marks) {
                    for (char stop : ends) {
                        std::string text(length, 'a');
                        text[markAt] = mark;
                        text[endAt] = stop;
                        expectSearchesFollowTheRules(text);
                        if (::testing::Test::HasFailure()) return;
                    }
                }
            }
        }
    }
}

TEST(ScannerByteSearch, EmptyBuffer) {
    const char* none = nullptr;
    EXPECT_EQ(scan::findTextStop(none, none, '"').at, none);
    EXPECT_EQ(scan::findNameEnd(none, none).at, none);
}

// The scanner's results do not depend on where in a step of the search a
// text, value or name ends or where a reference, carriage return or bad byte stands.
TEST(ScannerByteSearch, ScannerAtStepEdges) {
    for (std::size_t length : kLengths) {
        const std::string run(length, 'x');
        EXPECT_EQ(scanAll("<a v='" + run + "'>" + run + "</a>"),
                  "<a v=[" + run + "]>[" + run + "]</a>|EOF");
        EXPECT_EQ(scanAll("<" + run + "/>"), "<" + run + "></" + run + ">|EOF");
        for (std::size_t at = 0; at <= length; ++at) {
            const std::string before = run.substr(0, at);
            const std::string after = run.substr(at);
            EXPECT_EQ(
                scanAll("<a v=\"" + before + "&amp;" + after + "\">" + before + "\r\n" + after + "</a>"),
                "<a v=[" + before + "&" + after + "]>[" + before + "\n" + after + "]</a>|EOF");
            EXPECT_EQ(errorOf("<a>\n" + before + "\x01" + after + "\n</a>"),
                      syntax(3, "illegal character code U+0001"));
            EXPECT_EQ(errorOf("<a v='" + before + "\xff" + after + "'/>"), syntax(1, "invalid UTF-8"));
            EXPECT_EQ(errorOf("<a v='" + before + "<" + after + "'/>"),
                      syntax(1, "unescaped < inside quoted string"));
            EXPECT_EQ(errorOf(before + "]]>" + after), syntax(1, "unescaped ]]> not in CDATA section"));
            EXPECT_EQ(scanAll("<" + before + "\xc3\xa9" + after + "/>"),
                      "<" + before + "\xc3\xa9" + after + "></" + before + "\xc3\xa9" + after + ">|EOF");
            if (at > 0 && at < length) {
                EXPECT_EQ(
                    scanAll("<" + before + ":" + after + "/>"),
                    "<" + before + ":" + after + "{" + before + "}></" + before + ":" + after + ">|EOF");
            }
            EXPECT_EQ(errorOf("<a" + before + "\xc3\x97" + after + "/>"),
                      syntax(1, "invalid XML name: a" + before + "\xc3\x97" + after));
            // Cut off inside the value, the text or the name: the searches reach the end.
            EXPECT_EQ(errorOf("<a v='" + before), syntax(1, "unexpected EOF"));
            EXPECT_EQ(errorOf("<a>" + before), syntax(1, "unexpected EOF"));
            EXPECT_EQ(errorOf("<a" + before), syntax(1, "unexpected EOF"));
        }
    }
}

// The innermost element's name is matched whole; names of every length up
// to 10, with the difference at every position, with and without bytes after
// the tag.
TEST(ScannerNesting, EndTagsOfEveryShortLength) {
    for (std::size_t length = 1; length <= 10; ++length) {
        const std::string name(length, 'n');
        for (const std::string& tail : {std::string(), std::string(16, ' ')}) {
            EXPECT_EQ(scanAll("<" + name + "></" + name + ">" + tail),
                      "<" + name + "></" + name + ">" + (tail.empty() ? "" : "[" + tail + "]") + "|EOF");
            EXPECT_EQ(scanAll("<p:" + name + "></p:" + name + ">" + tail),
                      "<p:" + name + "{p}></p:" + name + ">" + (tail.empty() ? "" : "[" + tail + "]") +
                          "|EOF");
            for (std::size_t at = 0; at < length; ++at) {
                std::string other = name;
                other[at] = 'm';
                EXPECT_EQ(errorOf("<" + name + "></" + other + ">" + tail),
                          syntax(1, "element <" + name + "> closed by </" + other + ">"));
            }
        }
    }
}

}  // namespace
}  // namespace q2g
