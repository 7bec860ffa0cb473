#include "platform/file.h"
#include "messages.h"
#include "platform/interrupts.h"
#include "read_all.h"

#include <gtest/gtest.h>

#ifdef __linux__
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>
#include <thread>
#endif

#include <bit>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace q2g {
namespace {

namespace fs = std::filesystem;

// Every byte comes back, in order, over many reads.
TEST(ReadSome, ReadsALargeFileToItsEnd) {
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
    ASSERT_TRUE(file) << file.error().reason;
    Expected<std::string> bytes = testing::readAll(file.value());
    fs::remove(path);
    ASSERT_TRUE(bytes) << bytes.error().reason;
    EXPECT_TRUE(bytes.value() == content);
}

std::string utf8(const fs::path& path) {
    const std::u8string text = path.u8string();  // file names are UTF-8 on every system
    return {text.begin(), text.end()};
}

// What a folder holds: each name with its content ("/" for a folder).
std::map<std::string, std::string> listing(const fs::path& folder) {
    std::map<std::string, std::string> found;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        found[utf8(entry.path().filename())] =
            entry.is_directory() ? "/" : std::string(std::istreambuf_iterator<char>(in), {});
    }
    return found;
}

void writeFile(const fs::path& path, std::string_view content) {
    std::ofstream out(path, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
}

// Every route by which an output takes its name, each on the real file
// system: a system lacking the better ones takes the later ones.
using Route = OutputFile::Route;
constexpr auto& kRoutes = OutputFile::kRoutes;

// Each test runs in a fresh folder of its own, made the current one, where
// outputs and their temporaries go.
class OutputFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        folder_ = fs::temp_directory_path() /
                  ("q2g-output-" +
                   std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(folder_);
        fs::current_path(folder_);
    }
    void TearDown() override {
        fs::current_path(previous_);
        fs::remove_all(folder_);
    }

    // A finished output holding content, ready to be named.
    OutputFile finished(Route route, const std::string& content) {
        Expected<OutputFile> output = OutputFile::create("out.gpx", route);
        EXPECT_TRUE(output) << output.error().reason;
        Status written = output.value().append(content);
        if (written) written = output.value().finish();
        EXPECT_TRUE(written) << written.error().reason;
        return std::move(output.value());
    }

    fs::path previous_;
    fs::path folder_;
};

TEST_F(OutputFileTest, TakesTheFirstFreeNameAndNeverReplacesAFile) {
    const std::string content("<gpx>\n\0\r\n</gpx>", 15);  // bytes as they are, line feeds bare
    for (Route route : kRoutes) {
        SCOPED_TRACE(static_cast<int>(route));
        for (const fs::directory_entry& entry : fs::directory_iterator(folder_)) fs::remove_all(entry);
        writeFile("taken.gpx", "an earlier run's");
        fs::create_directory("folder.gpx");
        {
            OutputFile output = finished(route, content);
            InterruptsHeld held;
            for (const char* name : {"taken.gpx", "folder.gpx"}) {
                Expected<OutputFile::Claim> claimed = output.claim(name);
                ASSERT_TRUE(claimed) << claimed.error().reason;
                EXPECT_EQ(claimed.value(), OutputFile::Claim::Taken) << name;
            }
            Expected<OutputFile::Claim> claimed = output.claim("j\xC3\xA4gerstand (2).gpx");
            ASSERT_TRUE(claimed) << claimed.error().reason;
            EXPECT_EQ(claimed.value(), OutputFile::Claim::Made);
        }
        const std::map<std::string, std::string> expected = {{"taken.gpx", "an earlier run's"},
                                                             {"folder.gpx", "/"},
                                                             {"j\xC3\xA4gerstand (2).gpx", content}};
        EXPECT_EQ(listing(folder_), expected);
    }
}

TEST_F(OutputFileTest, NothingIsLeftWithoutAName) {
    const std::string tooLong(300, 'x');
    for (Route route : kRoutes) {
        SCOPED_TRACE(static_cast<int>(route));
        {
            OutputFile output = finished(route, "<gpx></gpx>");
            InterruptsHeld held;
            Expected<OutputFile::Claim> claimed = output.claim(tooLong);
            ASSERT_FALSE(claimed);
            // The name the user knows, never the temporary's.
            EXPECT_EQ(describe(claimed.error()).rfind("open " + tooLong + ": ", 0), 0u)
                << claimed.error().reason;
        }
        { OutputFile dropped = finished(route, "<gpx></gpx>"); }  // a run that failed meanwhile
        EXPECT_TRUE(listing(folder_).empty());
    }
}

#ifdef __linux__
// Runs steps on a thread of its own on which the system refuses, as one
// lacking them does, to make an unnamed file (EOPNOTSUPP), to rename
// without replacing (ENOSYS) and to link (EPERM, as FAT and some network
// shares answer). False when the system cannot be made to refuse them, as
// under an emulator.
template <class Steps>
bool onASystemWithoutLinks(Steps steps) {
    bool refused = false;
    std::thread thread([&] {
        constexpr unsigned kTmpfile = __O_TMPFILE;
        sock_filter filter[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_renameat2, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_linkat, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
#ifdef __NR_link
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_link, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
#endif
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_openat, 0, 3),
            // The flags, openat's third argument: the low word on a little-endian system.
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
            BPF_STMT(BPF_ALU | BPF_AND | BPF_K, kTmpfile),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kTmpfile, 1, 0),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EOPNOTSUPP),
        };
        const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
        if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 ||
            ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
            return;
        }
        refused = true;
        steps();
    });
    thread.join();
    return refused;
}

// Where neither an unnamed file nor a link nor a rename that keeps what is
// there can be had, the output still takes the first free name, by its last
// route, and never replaces a file.
TEST_F(OutputFileTest, TakesItsNameWhereTheSystemHasNoLinks) {
    if constexpr (std::endian::native != std::endian::little) GTEST_SKIP() << "a big-endian system";
    writeFile("taken.gpx", "an earlier run's");
    const std::string content = "<gpx></gpx>";
    const bool refused = onASystemWithoutLinks([&] {
        Expected<OutputFile> output = OutputFile::create("out.gpx");
        ASSERT_TRUE(output) << output.error().reason;
        ASSERT_TRUE(output.value().append(content));
        ASSERT_TRUE(output.value().finish());
        InterruptsHeld held;
        Expected<OutputFile::Claim> taken = output.value().claim("taken.gpx");
        ASSERT_TRUE(taken) << taken.error().reason;
        EXPECT_EQ(taken.value(), OutputFile::Claim::Taken);
        Expected<OutputFile::Claim> made = output.value().claim("out.gpx");
        ASSERT_TRUE(made) << made.error().reason;
        EXPECT_EQ(made.value(), OutputFile::Claim::Made);
    });
    if (!refused) GTEST_SKIP() << "the system cannot be made to refuse its calls here";
    const std::map<std::string, std::string> expected = {{"taken.gpx", "an earlier run's"},
                                                         {"out.gpx", content}};
    EXPECT_EQ(listing(folder_), expected);
}
#endif

}  // namespace
}  // namespace q2g
