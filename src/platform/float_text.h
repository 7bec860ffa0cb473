#pragma once
// Doubles from and to text, from whichever library the target has: the C++
// library's charconv, or the C library where that lacks the floating-point
// forms (the browser). Both round correctly, so both give the same bytes.

#include <cstddef>

namespace q2g {

struct ParsedFloat {
    double value = 0;
    const char* stop = nullptr;  // the first byte not read
    bool outOfRange = false;     // too large or too small for a value: value is not set
};

// Reads a decimal number with optional e exponent, or with hex a
// hexadecimal mantissa (without 0x) and p exponent, from [first, last).
// Takes no sign, white space, infinity or NaN: the caller has checked the
// syntax.
ParsedFloat parseFloat(const char* first, const char* last, bool hex);

// Writes value in fixed notation with exactly six decimals into [first,
// last), which must have room for it; returns the end of the text.
char* formatFixed6(char* first, char* last, double value);

}  // namespace q2g
