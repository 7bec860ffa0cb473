#include "platform/buffer.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace q2g {
namespace {

constexpr std::size_t kSize = std::size_t{32} << 20;

char patternAt(std::size_t i) { return static_cast<char>(i * 7 + (i >> 12)); }

// The reader and the writer fill a buffer while its second half is faulted in
// on another thread; nothing of what they write may be lost or overwritten.
TEST(BackgroundPrefault, LeavesWhatIsWrittenMeanwhile) {
    Buffer buffer(kSize);
    BackgroundPrefault secondHalf(buffer.data() + kSize / 2, kSize / 2);
    for (std::size_t i = 0; i < kSize; ++i) buffer.data()[i] = patternAt(i);
    secondHalf.wait();
    for (std::size_t i = 0; i < kSize; ++i) {
        ASSERT_EQ(buffer.data()[i], patternAt(i)) << "at byte " << i;
    }
}

#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
std::size_t residentPages(char* data, std::size_t size) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> resident((size + page - 1) / page);
    EXPECT_EQ(::mincore(data, size, resident.data()), 0);
    std::size_t count = 0;
    for (unsigned char flags : resident) count += flags & 1;
    return count;
}

bool systemPopulatesPages() {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    void* probe = ::mmap(nullptr, page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (probe == MAP_FAILED) return false;
    const bool populates = ::madvise(probe, page, MADV_POPULATE_WRITE) == 0;
    ::munmap(probe, page);
    return populates;
}

TEST(BackgroundPrefault, FaultsInTheRegionAndNothingBeforeIt) {
    if (!systemPopulatesPages()) GTEST_SKIP() << "no MADV_POPULATE_WRITE";
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "a single processor";
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    Buffer buffer(kSize);
    char* data = buffer.data();
    ASSERT_EQ(residentPages(data, kSize), 0u);

    // The region starts mid-page: that page is the caller's to fault.
    BackgroundPrefault secondHalf(data + kSize / 2 - 1, kSize / 2 + 1);
    secondHalf.wait();
    EXPECT_EQ(residentPages(data + kSize / 2, kSize / 2), kSize / 2 / page);
    EXPECT_EQ(residentPages(data, kSize / 2), 0u);
}

// A list filled entry by entry finds the pages just ahead ready, and pages
// far past what it filled stay untouched.
TEST(PrefaultAhead, ReadiesTheNextStepsAndNothingFarther) {
    if (!systemPopulatesPages()) GTEST_SKIP() << "no MADV_POPULATE_WRITE";
    if (std::thread::hardware_concurrency() < 2) GTEST_SKIP() << "a single processor";
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    Buffer buffer(kSize);
    char* data = buffer.data();
    PrefaultAhead ahead;
    for (std::size_t filled = 0; filled <= 8 * kMiB; filled += 64 * 1024) {
        ahead.filledUpTo(data + filled, data + kSize);
    }
    ahead.forget();
    EXPECT_EQ(residentPages(data + 8 * kMiB, 2 * kMiB), 2 * kMiB / page);
    EXPECT_EQ(residentPages(data + 14 * kMiB, kSize - 14 * kMiB), 0u);

    // After forget, a region that moved is followed from its new place.
    Buffer moved(kSize);
    ahead.filledUpTo(moved.data(), moved.data() + kSize);
    ahead.forget();
    EXPECT_GT(residentPages(moved.data(), 4 * kMiB), 0u);
}
#endif

}  // namespace
}  // namespace q2g
