// The standard streams on POSIX systems.

#include <unistd.h>

#include <cerrno>

#include "platform/console.h"

namespace q2g {

void writeTo(Stream stream, std::string_view bytes) {
    int fd = stream == Stream::Out ? STDOUT_FILENO : STDERR_FILENO;
    while (!bytes.empty()) {
        ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            return;  // a closed stream cannot be told about itself
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
}

}  // namespace q2g
