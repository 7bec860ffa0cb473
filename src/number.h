#pragma once
// The number layer: coordinate texts to doubles, and doubles to bound texts.

#include <string>
#include <string_view>

#include "error.h"

namespace q2g {

// Parses a whole coordinate text (decimal, hexadecimal with p exponent,
// underscores between digits, inf/infinity/nan). Fails with
// `parseNumber: parsing "TEXT": invalid syntax` or `...: value out of range`.
Expected<double> parseNumber(std::string_view text);

// "NaN", "+Inf", "-Inf", or fixed notation with exactly six decimals.
std::string formatBound(double value);

}  // namespace q2g
