#include "platform/clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <ctime>
#include <random>

namespace q2g {
namespace {

using std::chrono::seconds;
using std::chrono::sys_seconds;

TEST(CivilTime, BreaksDownPointsInTime) {
    struct Case {
        std::int64_t sinceEpoch;
        CivilTime expected;
    };
    const Case cases[] = {
        {0, {1970, 1, 1, 0, 0, 0}},
        {-1, {1969, 12, 31, 23, 59, 59}},
        {951782400, {2000, 2, 29, 0, 0, 0}},      // leap day of a year divisible by 400
        {4107542399, {2100, 2, 28, 23, 59, 59}},  // 2100 is no leap year
        {1699167789, {2023, 11, 5, 7, 3, 9}},
        {253402300799, {9999, 12, 31, 23, 59, 59}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(civilTime(sys_seconds{seconds{c.sinceEpoch}}), c.expected) << c.sinceEpoch;
    }
}

// A reading lies between two of the standard clock, the first allowed the
// second it may lag by where whole seconds are counted at the system's tick.
TEST(UtcNow, ReadsTheSystemClockInWholeSeconds) {
    using namespace std::chrono;
    const sys_seconds before = floor<seconds>(system_clock::now());
    const sys_seconds reading = utcNow();
    const sys_seconds after = floor<seconds>(system_clock::now());
    EXPECT_LE(before - 1s, reading);
    EXPECT_LE(reading, after);
}

#ifndef _WIN32
// The system's own conversion agrees over the four-digit years.
TEST(CivilTime, AgreesWithTheSystemsUtcConversion) {
    std::mt19937_64 random(20261214);
    std::uniform_int_distribution<std::int64_t> sinceEpoch(-62135596800, 253402300799);
    for (int i = 0; i < 100000; ++i) {
        const std::time_t time = sinceEpoch(random);
        std::tm fields{};
        ASSERT_NE(::gmtime_r(&time, &fields), nullptr);
        const CivilTime expected{fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
                                 fields.tm_hour,        fields.tm_min,     fields.tm_sec};
        ASSERT_EQ(civilTime(sys_seconds{seconds{time}}), expected) << time;
    }
}
#endif

}  // namespace
}  // namespace q2g
