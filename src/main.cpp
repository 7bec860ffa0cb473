// quill2garmin: converts a Quillfen GPX export into a GPX file for Garmin software.

#include <string>
#include <vector>

#include "run.h"

#ifdef _WIN32
#include "platform/utf16.h"

// Windows hands over the command line as the user typed it only in UTF-16.
int wmain(int argc, wchar_t** argv) {
    std::vector<std::string> arguments;
    arguments.reserve(static_cast<std::size_t>(argc));
    for (int i = 0; i < argc; ++i) arguments.push_back(q2g::toUtf8(argv[i]));
    return q2g::run(arguments);
}
#else
int main(int argc, char** argv) { return q2g::run(std::vector<std::string>(argv, argv + argc)); }
#endif
