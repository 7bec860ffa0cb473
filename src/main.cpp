// quill2garmin: converts a Quillfen GPX export into a GPX file for Garmin software.

#include <string>
#include <vector>

#include "platform/console.h"
#include "run.h"

int main(int argc, char** argv) {
    q2g::setUpConsole();
    return q2g::run(std::vector<std::string>(argv, argv + argc));
}
