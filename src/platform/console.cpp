/*
 * Joins line and line feed, so one writeTo call carries both.
 */
#include "platform/console.h"

#include <string>

namespace q2g {

void printLine(Stream stream, std::string_view line) { writeTo(stream, std::string(line).append("\n")); }

}  // namespace q2g
