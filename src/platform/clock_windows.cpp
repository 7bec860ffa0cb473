// The system clock on Windows.

#include <windows.h>

#include "platform/clock.h"

namespace q2g {

namespace {

CivilTime fromSystemTime(const SYSTEMTIME& fields) {
    // SYSTEMTIME holds the full year and counts months from 1, so no offsets are needed; its
    // milliseconds are dropped.
    return {fields.wYear, fields.wMonth, fields.wDay, fields.wHour, fields.wMinute, fields.wSecond};
}

}  // namespace

std::chrono::sys_seconds utcNow() {
    using namespace std::chrono;
    SYSTEMTIME fields{};
    ::GetSystemTime(&fields);
    const sys_days day{year{fields.wYear} / fields.wMonth / fields.wDay};
    // 01:02:03 on 2 January 1970 gives 86400 + 3723 = 90123 seconds.
    return day + hours{fields.wHour} + minutes{fields.wMinute} + seconds{fields.wSecond};
}

CivilTime localNow() {
    SYSTEMTIME fields{};
    ::GetLocalTime(&fields);
    return fromSystemTime(fields);
}

}  // namespace q2g
