// What files do alike on every system; the rest is in file_posix.cpp and file_windows.cpp.
#include <string>
#include <utility>

#include "platform/file.h"

namespace q2g {

// The source is left with kClosed, so the handle has one owner and is closed once.
File::File(File&& other) noexcept
    : path_(std::move(other.path_)), handle_(std::exchange(other.handle_, kClosed)) {}

File& File::operator=(File&& other) noexcept {
    if (this != &other) {
        // The handle held so far would leak if it were overwritten unclosed.
        close();
        path_ = std::move(other.path_);
        handle_ = std::exchange(other.handle_, kClosed);
    }
    return *this;
}

File::~File() { close(); }

std::string OutputFile::temporaryName(std::uint64_t processId, unsigned attempt) {
    return "quill2garmin-" + std::to_string(processId) + "-" + std::to_string(attempt) + ".tmp";
}

// The source's pending_ turns false, so its destructor does not remove the temporary that now
// belongs to the new object.
OutputFile::OutputFile(OutputFile&& other) noexcept
    : file_(std::move(other.file_)),
      name_(std::move(other.name_)),
#ifndef _WIN32
      route_(other.route_),
#endif
      temporaryPath_(std::move(other.temporaryPath_)),
      pending_(std::exchange(other.pending_, false)) {
}

}  // namespace q2g
