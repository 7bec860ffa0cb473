// The standard streams in the browser and under node: the C library's, which
// the runtime passes on to the console. The page itself takes its messages
// from each conversion's result, not from here.
#include <cstdio>

#include "platform/console.h"

namespace q2g {

void writeTo(Stream stream, std::string_view bytes) {
    std::FILE* file = stream == Stream::Out ? stdout : stderr;
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fflush(file);
}

}  // namespace q2g
