#include "platform/console.h"

#include <string>

namespace q2g {

void printLine(Stream stream, std::initializer_list<std::string_view> operands) {
    std::string line;
    bool first = true;
    for (std::string_view operand : operands) {
        if (!first) line += ' ';
        line.append(operand);
        first = false;
    }
    line += '\n';
    writeTo(stream, line);
}

}  // namespace q2g
