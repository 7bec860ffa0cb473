// What differs on Windows: UTF-16 names, the system's files and its messages.
#ifdef _WIN32

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/file.h"
#include "platform/utf16.h"

namespace q2g {
namespace {

namespace fs = std::filesystem;

TEST(WindowsUtf16, ConvertsBothWays) {
    struct Case {
        std::wstring wide;
        std::string utf8;
    };
    const Case cases[] = {
        {L"", ""},
        {L"export.gpx", "export.gpx"},
        {L"j\u00E4gerstand", "j\xC3\xA4gerstand"},
        {L"\u20AC \u07FF \u0800 \uFFFF", "\xE2\x82\xAC \xDF\xBF \xE0\xA0\x80 \xEF\xBF\xBF"},
        {L"\U0001F98C", "\xF0\x9F\xA6\x8C"},  // a surrogate pair is one code point
        // Lone surrogates keep their own three bytes, so such names survive.
        {std::wstring{L'a', wchar_t(0xD83E), L'b'}, "a\xED\xA0\xBE" "b"},
        {std::wstring{wchar_t(0xDD8C)}, "\xED\xB6\x8C"},
        {std::wstring{wchar_t(0xDD8C), wchar_t(0xD83E)}, "\xED\xB6\x8C\xED\xA0\xBE"},
        {std::wstring{L'x', L'\0', L'y'}, std::string("x\0y", 3)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toUtf8(c.wide), c.utf8) << c.utf8;
        EXPECT_EQ(toUtf16(c.utf8), c.wide) << c.utf8;
    }
}

TEST(WindowsUtf16, UndecodableBytesBecomeReplacementCharacters) {
    struct Case {
        std::string utf8;
        std::wstring wide;
    };
    const Case cases[] = {
        {"\x80", L"\uFFFD"},                   // a continuation byte alone
        {"a\xC3", L"a\uFFFD"},                 // cut short at the end
        {"\xC3(", L"\uFFFD("},                 // cut short by another character
        {"\xC0\xAF", L"\uFFFD\uFFFD"},         // overlong
        {"\xE0\x80\xAF", L"\uFFFD\uFFFD\uFFFD"},  // overlong
        {"\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xFF", L"\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(toUtf16(c.utf8), c.wide) << c.utf8;
}

std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

// The reason is the system's message, whole, without the line break it ends with.
void expectSystemReason(const std::string& description, const std::string& prefix) {
    ASSERT_EQ(description.rfind(prefix, 0), 0u) << description;
    const std::string reason = description.substr(prefix.size());
    ASSERT_FALSE(reason.empty());
    EXPECT_EQ(std::string_view(" \t\r\n").find(reason.back()), std::string_view::npos) << reason;
    EXPECT_EQ(reason.find("system error"), std::string::npos) << reason;
}

// Each test works in a fresh folder of its own.
class WindowsFiles : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("q2g-" + std::to_string(::GetCurrentProcessId()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

const fs::path kNonAscii = u8"J\u00E4gerstand \u20AC \U0001F98C.gpx";

TEST_F(WindowsFiles, ReadsFilesByTheirUnicodeNames) {
    const std::string_view content("<gpx>\r\n\0</gpx>", 14);  // read as bytes, nothing translated
    writeFile(folder_ / kNonAscii, content);
    Expected<File> file = openForReading(utf8(folder_ / kNonAscii));
    ASSERT_TRUE(file) << file.error().description;
    Expected<Buffer> bytes = readToEnd(file.value());
    ASSERT_TRUE(bytes) << bytes.error().description;
    EXPECT_EQ(bytes.value().view(), content);
}

TEST_F(WindowsFiles, DirectoryOpensAndFailsOnRead) {
    fs::create_directory(folder_ / "maps");
    const std::string path = utf8(folder_ / "maps");
    Expected<File> file = openForReading(path);
    ASSERT_TRUE(file) << file.error().description;
    Expected<Buffer> bytes = readToEnd(file.value());
    ASSERT_FALSE(bytes);
    expectSystemReason(bytes.error().description, "read " + path + ": ");
}

TEST_F(WindowsFiles, OpenFailuresCarryTheSystemsReason) {
    const std::string missing = utf8(folder_ / kNonAscii);
    Expected<File> file = openForReading(missing);
    ASSERT_FALSE(file);
    expectSystemReason(file.error().description, "open " + missing + ": ");

    // An empty name is just another file that is not there.
    const std::string notFound = file.error().description.substr(("open " + missing + ": ").size());
    Expected<File> empty = openForReading("");
    ASSERT_FALSE(empty);
    EXPECT_EQ(empty.error().description, "open : " + notFound);
}

TEST_F(WindowsFiles, OutputFileAppearsWithExactlyTheBytes) {
    writeFile(folder_ / kNonAscii, std::string(100000, 'x'));  // an earlier run's, replaced whole
    Expected<OutputFile> output = OutputFile::create(utf8(folder_ / kNonAscii));
    ASSERT_TRUE(output) << output.error().description;
    const std::string content = "<gpx>\n    <wpt></wpt>\n</gpx>";
    Status written = output.value().append(content);
    if (written) written = output.value().commit();
    ASSERT_TRUE(written) << written.error().description;
    EXPECT_EQ(contentOf(folder_ / kNonAscii), content);  // line feeds stay bare
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(WindowsFiles, FailedOutputLeavesNothingBehind) {
    const std::string inMissingFolder = utf8(folder_ / "missing" / "out.gpx");
    Expected<OutputFile> uncreatable = OutputFile::create(inMissingFolder);
    ASSERT_FALSE(uncreatable);
    expectSystemReason(uncreatable.error().description, "open " + inMissingFolder + ": ");

    // A folder of the output's name cannot be replaced by the file.
    const fs::path taken = folder_ / "out.gpx";
    fs::create_directory(taken);
    {
        Expected<OutputFile> output = OutputFile::create(utf8(taken));
        ASSERT_TRUE(output) << output.error().description;
        ASSERT_TRUE(output.value().append("<gpx></gpx>"));
        Status written = output.value().commit();
        ASSERT_FALSE(written);
        expectSystemReason(written.error().description, "rename " + utf8(taken) + ": ");
    }
    const std::vector<fs::path> left(fs::directory_iterator(folder_), fs::directory_iterator{});
    EXPECT_EQ(left, std::vector<fs::path>{taken});
}

}  // namespace
}  // namespace q2g

#endif  // _WIN32
