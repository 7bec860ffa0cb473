// Files on POSIX systems.
#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/file.h"

namespace q2g {

namespace {

Error systemError(std::string_view operation, std::string_view path, int code) {
    std::string description;
    description.append(operation).append(" ").append(path).append(": ").append(std::strerror(code));
    return Error{std::move(description)};
}

}  // namespace

void File::close() {
    if (handle_ != kClosed) ::close(handle_);
    handle_ = kClosed;
}

Expected<File> openForReading(const std::string& path) {
    File file;
    file.path_ = path;
    file.handle_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file.handle_ < 0) return systemError("open", path, errno);
    return file;
}

Expected<Buffer> readToEnd(File& file) {
    struct stat info {};
    std::size_t expected = 0;
    if (::fstat(file.handle_, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        expected = static_cast<std::size_t>(info.st_size);
    }
    // One byte more than the file's size, so the end is seen without growing.
    Buffer bytes(expected + 1);
    for (;;) {
        if (bytes.size() == bytes.capacity()) bytes.reserve(bytes.capacity() * 2);
        ssize_t got = ::read(file.handle_, bytes.data() + bytes.size(), bytes.capacity() - bytes.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            return systemError("read", file.path_, errno);
        }
        if (got == 0) return bytes;
        bytes.resize(bytes.size() + static_cast<std::size_t>(got));
    }
}

std::string_view finalComponent(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

Expected<OutputFile> OutputFile::create(const std::string& path) {
    OutputFile output;
    output.path_ = path;
    output.temporaryPath_ = path + ".partial-" + std::to_string(::getpid());
    output.file_.path_ = output.temporaryPath_;
    output.file_.handle_ =
        ::open(output.temporaryPath_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (output.file_.handle_ < 0) return systemError("open", path, errno);
    output.pending_ = true;
    return output;
}

OutputFile::~OutputFile() {
    file_.close();
    if (pending_) ::unlink(temporaryPath_.c_str());
}

Status OutputFile::append(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t put = ::write(file_.handle_, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            return systemError("write", path_, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return Ok{};
}

Status OutputFile::commit() {
    int fd = std::exchange(file_.handle_, File::kClosed);
    if (::close(fd) != 0) return systemError("close", path_, errno);
    if (::rename(temporaryPath_.c_str(), path_.c_str()) != 0) return systemError("rename", path_, errno);
    pending_ = false;
    return Ok{};
}

}  // namespace q2g

#endif  // _WIN32
