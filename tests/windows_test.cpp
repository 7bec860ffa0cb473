// What differs on Windows: UTF-16 names, the system's files and its messages.
#ifdef _WIN32

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "messages.h"
#include "platform/file.h"
#include "platform/utf16.h"
#include "read_all.h"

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
        // clang-format off
        {std::wstring{L'a', wchar_t(0xD83E), L'b'}, "a\xED\xA0\xBE" "b"},
        // clang-format on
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
        {"\x80", L"\uFFFD"},                                // a continuation byte alone
        {"a\xC3", L"a\uFFFD"},                              // cut short at the end
        {"\xC3(", L"\uFFFD("},                              // cut short by another character
        {"\xC0\xAF", L"\uFFFD\uFFFD"},                      // overlong
        {"\xE0\x80\xAF", L"\uFFFD\uFFFD\uFFFD"},            // overlong
        {"\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
        {"\xFF", L"\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(toUtf16(c.utf8), c.wide) << c.utf8;
}

std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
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
    ASSERT_TRUE(file) << describe(file.error());
    Expected<std::string> bytes = testing::readAll(file.value());
    ASSERT_TRUE(bytes) << describe(bytes.error());
    EXPECT_EQ(bytes.value(), content);
}

TEST_F(WindowsFiles, DirectoryOpensAndFailsOnRead) {
    fs::create_directory(folder_ / "maps");
    const std::string path = utf8(folder_ / "maps");
    Expected<File> file = openForReading(path);
    ASSERT_TRUE(file) << describe(file.error());
    Expected<std::string> bytes = testing::readAll(file.value());
    ASSERT_FALSE(bytes);
    expectSystemReason(describe(bytes.error()), "read " + path + ": ");
}

TEST_F(WindowsFiles, OpenFailuresCarryTheSystemsReason) {
    const std::string missing = utf8(folder_ / kNonAscii);
    Expected<File> file = openForReading(missing);
    ASSERT_FALSE(file);
    expectSystemReason(describe(file.error()), "open " + missing + ": ");

    // An empty name is just another file that is not there.
    const std::string notFound = describe(file.error()).substr(("open " + missing + ": ").size());
    Expected<File> empty = openForReading("");
    ASSERT_FALSE(empty);
    EXPECT_EQ(describe(empty.error()), "open : " + notFound);
}

// Paths are made full against the current folder, in a fresh one of known name.
TEST_F(WindowsFiles, LongPathIsTheFullPathInExtendedForm) {
    const fs::path previous = fs::current_path();
    fs::current_path(folder_);
    wchar_t current[32768];
    const DWORD length = ::GetCurrentDirectoryW(static_cast<DWORD>(std::size(current)), current);
    fs::current_path(previous);
    ASSERT_GT(length, 3u);
    const std::wstring here(current, length);
    const std::wstring drive = here.substr(0, 2);  // such as C:
    ASSERT_EQ(drive[1], L':');
    const std::wstring deep = L"C:\\" + std::wstring(300, L'a') + L"\\b.gpx";

    struct Case {
        std::wstring path;
        std::wstring expected;
    };
    const Case cases[] = {
        {L"C:\\maps\\b.gpx", L"\\\\?\\C:\\maps\\b.gpx"},
        {L"C:/maps/b.gpx", L"\\\\?\\C:\\maps\\b.gpx"},
        {L"C:\\maps\\.\\old\\..\\b.gpx", L"\\\\?\\C:\\maps\\b.gpx"},
        {deep, L"\\\\?\\" + deep},
        {L"b.gpx", L"\\\\?\\" + here + L"\\b.gpx"},
        {L"sub/../b.gpx", L"\\\\?\\" + here + L"\\b.gpx"},
        {L".\\b.gpx", L"\\\\?\\" + here + L"\\b.gpx"},
        {drive + L"b.gpx", L"\\\\?\\" + here + L"\\b.gpx"},  // relative to the drive's current folder
        {L"\\b.gpx", L"\\\\?\\" + drive + L"\\b.gpx"},       // the current drive's root
        {L"\\\\server\\share\\b.gpx", L"\\\\?\\UNC\\server\\share\\b.gpx"},
        {L"//server/share/maps/../b.gpx", L"\\\\?\\UNC\\server\\share\\b.gpx"},
        {L"\\\\?\\C:\\maps\\..\\b.gpx", L"\\\\?\\C:\\maps\\..\\b.gpx"},  // taken as given
        {L"\\\\.\\COM1", L"\\\\.\\COM1"},
    };
    fs::current_path(folder_);
    for (const Case& c : cases) EXPECT_EQ(longPath(c.path), c.expected) << toUtf8(c.path);
    fs::current_path(previous);
}

}  // namespace
}  // namespace q2g

#endif  // _WIN32
