#pragma once
// The system clock, broken down into calendar fields.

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

// A clock as the conversions see it: one reading per call.
using ReadClock = CivilTime (*)();

CivilTime utcNow();
CivilTime localNow();

}  // namespace q2g
