// The clock in the browser: the C library asks the browser, so local time
// is the time zone the browser runs in.
#include <ctime>

#include "platform/clock.h"

namespace q2g {

namespace {

CivilTime fromTm(const std::tm& fields) {
    return {fields.tm_year + 1900, fields.tm_mon + 1, fields.tm_mday,
            fields.tm_hour,        fields.tm_min,     fields.tm_sec};
}

}  // namespace

CivilTime utcNow() {
    std::time_t now = std::time(nullptr);
    std::tm fields{};
    ::gmtime_r(&now, &fields);
    return fromTm(fields);
}

CivilTime localNow() {
    std::time_t now = std::time(nullptr);
    std::tm fields{};
    ::localtime_r(&now, &fields);
    return fromTm(fields);
}

}  // namespace q2g
