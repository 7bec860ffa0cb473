#pragma once
// The largest and smallest of a list of coordinate texts, as bound texts.

#include <string>
#include <string_view>
#include <vector>

#include "error.h"

namespace q2g {

// The value of each text, in order; fails at the first text that is not a
// number, with the number layer's description.
Expected<std::vector<double>> extractAndParse(const std::vector<std::string_view>& texts);

// The bound text of the largest / smallest value. A NaN anywhere makes the
// result NaN; between zeros the largest is +0 and the smallest -0 when
// either has that sign. An empty list has no bound: the empty text.
Expected<std::string> findMax(const std::vector<std::string_view>& texts);
Expected<std::string> findMin(const std::vector<std::string_view>& texts);

}  // namespace q2g
