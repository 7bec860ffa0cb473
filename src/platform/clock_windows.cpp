// The system clock on Windows.

#include <windows.h>

#include "platform/clock.h"

namespace q2g {

namespace {

// SYSTEMTIME holds the full year and counts months from 1, so nothing is added as it is for
// std::tm; the weekday and milliseconds are dropped.
CivilTime fromSystemTime(const SYSTEMTIME& fields) {
    return {fields.wYear, fields.wMonth, fields.wDay, fields.wHour, fields.wMinute, fields.wSecond};
}

}  // namespace

CivilTime utcNow() {
    SYSTEMTIME fields{};
    ::GetSystemTime(&fields);
    return fromSystemTime(fields);
}

CivilTime localNow() {
    SYSTEMTIME fields{};
    ::GetLocalTime(&fields);
    return fromSystemTime(fields);
}

}  // namespace q2g
