// Files in the browser: the page reads each chosen file and hands its bytes
// and name to the core, so only the rule for names is left here.
#include "platform/file.h"

namespace q2g {

// A name the browser gives has no folders; one with slashes is cut like a
// POSIX path.
std::string_view finalComponent(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace q2g
