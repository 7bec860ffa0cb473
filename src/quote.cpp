#include "quote.h"

namespace q2g {

std::string quote(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace q2g
