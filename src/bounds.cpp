#include "bounds.h"

namespace q2g {

Expected<std::vector<double>> extractAndParse(const std::vector<std::string_view>&) { return std::vector<double>{}; }
Expected<std::string> findMax(const std::vector<std::string_view>&) { return std::string(); }
Expected<std::string> findMin(const std::vector<std::string_view>&) { return std::string(); }

}  // namespace q2g
