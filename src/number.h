#pragma once
// The number layer: coordinate texts to doubles, doubles to bound texts.

#include <string>
#include <string_view>

#include "error.h"

namespace q2g {

// The value of a whole coordinate text: an optional sign, then a decimal
// number with optional e exponent, or 0x and a hexadecimal mantissa with a
// required p exponent, where underscores may stand between digits or right
// after 0x; or an optional sign and inf/infinity, or nan without sign (any
// letter case). Rounds to the nearest double, ties to even; a value too
// small for a double becomes a subnormal or zero of the same sign.
// Fails with InvalidSyntax when the text is anything else, or OutOfRange
// when the value is too large.
Expected<double, NumberFault> parseNumber(std::string_view text);

// "NaN", "+Inf", "-Inf", or fixed notation with exactly six decimals taken
// from the exact binary value (ties to even); negative zero keeps its sign.
std::string formatBound(double value);

}  // namespace q2g
