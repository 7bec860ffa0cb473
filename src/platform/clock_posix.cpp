// The system clock on POSIX systems, and in the browser, whose C library asks
// the browser: local time is then the time zone the browser runs in.

#include <ctime>

#include "platform/clock.h"

namespace q2g {

namespace {

CivilTime fromTm(const std::tm& fields) {
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
            fields.tm_hour,        fields.tm_min,     fields.tm_sec};
}

}  // namespace

// The seconds of time(), as for the local time of the file's name: a
// timestamp needs no finer reading, and the conversions read the clock twice
// per waypoint.
std::chrono::sys_seconds utcNow() {
    return std::chrono::sys_seconds{std::chrono::seconds{std::time(nullptr)}};
}

CivilTime localNow() {
    std::time_t now = std::time(nullptr);
    std::tm fields{};
    ::localtime_r(&now, &fields);
    return fromTm(fields);
}

}  // namespace q2g
