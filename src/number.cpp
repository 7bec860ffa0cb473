#include "number.h"

namespace q2g {

Expected<double> parseNumber(std::string_view) { return Error{"number layer not built yet"}; }
std::string formatBound(double) { return {}; }

}  // namespace q2g
