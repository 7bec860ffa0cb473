#pragma once
// The system clock, broken down into calendar fields.

#include <chrono>
#include <string>

namespace q2g {

struct CivilTime {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

// The UTC calendar fields of a point in time.
inline CivilTime civilTime(std::chrono::sys_seconds time) {
    using namespace std::chrono;
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(clock.hours().count()),
            static_cast<int>(clock.minutes().count()),
            static_cast<int>(clock.seconds().count())};
}

// A clock as the conversions see it: one reading per call, in whole seconds,
// which a caller breaks down only when the second has changed.
using ReadClock = std::chrono::sys_seconds (*)();

std::chrono::sys_seconds utcNow();
CivilTime localNow();

// The year, month and day joined by "-", dateTimeSeparator, then the hour,
// minute and second joined by timeSeparator; every number zero-padded, the
// year to four digits (19 characters).
inline std::string formatCivilTime(const CivilTime& time, char dateTimeSeparator, char timeSeparator) {
    std::string text = "0000-00-00 00 00 00";
    auto put = [&text](std::size_t at, int value, std::size_t width) {
        for (std::size_t i = width; i-- > 0; value /= 10) {
            text[at + i] = static_cast<char>('0' + value % 10);
        }
    };
    put(0, time.year, 4);
    put(5, time.month, 2);
    put(8, time.day, 2);
    put(11, time.hour, 2);
    put(14, time.minute, 2);
    put(17, time.second, 2);
    text[10] = dateTimeSeparator;
    text[13] = text[16] = timeSeparator;
    return text;
}

}  // namespace q2g
