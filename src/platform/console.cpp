/*
 * Sends a message's line and its line feed in one writeTo call.
 */
#include "platform/console.h"

#include <string>

namespace q2g {

void print(const Message& message) { writeTo(message.stream, message.line + '\n'); }

}  // namespace q2g
