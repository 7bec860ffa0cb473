#include "platform/file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace q2g {
namespace {

namespace fs = std::filesystem;

// Large enough that the pages of its second half are faulted in on another
// thread while the first half is read.
TEST(ReadToEnd, ReadsALargeFileWhole) {
    const fs::path path =
        fs::temp_directory_path() /
        ("q2g-read-" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::string content(9 * 1024 * 1024 + 7, '\0');
    std::mt19937 random(7);
    for (char& byte : content) byte = static_cast<char>(random());
    {
        std::ofstream file(path, std::ios::binary);
        file.write(content.data(), static_cast<std::streamsize>(content.size()));
        ASSERT_TRUE(file.good());
    }
    const std::u8string name = path.u8string();  // file names are UTF-8 on every system
    Expected<File> file = openForReading(std::string(name.begin(), name.end()));
    ASSERT_TRUE(file) << file.error().description;
    Expected<Buffer> bytes = readToEnd(file.value());
    fs::remove(path);
    ASSERT_TRUE(bytes) << bytes.error().description;
    EXPECT_TRUE(bytes.value().view() == content);
}

}  // namespace
}  // namespace q2g
