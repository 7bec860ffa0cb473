// Files on POSIX systems.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/file.h"
#include "platform/interrupts.h"

namespace q2g {

namespace {

using Op = SystemFailure::Operation;

SystemFailure systemError(Op operation, std::string_view path, int code) {
    return {operation, std::string(path), std::strerror(code)};
}

// An error that says the system or its file system lacks a feature, rather
// than that this use of it failed.
bool lacksFeature(int code) {
    return code == EOPNOTSUPP || code == ENOSYS || code == EINVAL || code == EISDIR || code == EPERM;
}

// Each returns 0 when the file has the name, otherwise the system's error
// code: EEXIST when the name is taken.

int linkUnnamed(int descriptor, const char* name) {
#ifdef O_TMPFILE
    char entry[32];
    std::snprintf(entry, sizeof entry, "/proc/self/fd/%d", descriptor);
    return ::linkat(AT_FDCWD, entry, AT_FDCWD, name, AT_SYMLINK_FOLLOW) == 0 ? 0 : errno;
#else
    (void)descriptor, (void)name;
    return ENOSYS;
#endif
}

int renameWithoutReplacing(const char* temporary, const char* name) {
#ifdef RENAME_NOREPLACE
    return ::renameat2(AT_FDCWD, temporary, AT_FDCWD, name, RENAME_NOREPLACE) == 0 ? 0 : errno;
#else
    (void)temporary, (void)name;
    return ENOSYS;
#endif
}

int linkThenRemove(const char* temporary, const char* name) {
    if (::link(temporary, name) != 0) return errno;
    ::unlink(temporary);
    return 0;
}

// The last resort, for file systems without links or a rename that keeps
// what is there (FAT, some network shares): an empty file takes the name
// first, then the complete one replaces it. An interrupt in between removes
// both.
int claimThenRename(const char* temporary, const char* name) {
    const int claim = ::open(name, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (claim < 0) return errno;
    ::close(claim);
    if (!removeOnInterrupt(Leftover::Claim, name)) {
        ::unlink(name);
        return ENAMETOOLONG;
    }
    const int failure = ::rename(temporary, name) == 0 ? 0 : errno;
    if (failure != 0) ::unlink(name);
    keepOnInterrupt(Leftover::Claim);
    return failure;
}

using Route = OutputFile::Route;

int claimBy(Route route, int descriptor, const std::string& temporary, const char* name) {
    switch (route) {
        case Route::Unnamed: return linkUnnamed(descriptor, name);
        case Route::NoReplaceRename: return renameWithoutReplacing(temporary.c_str(), name);
        case Route::Link: return linkThenRemove(temporary.c_str(), name);
        case Route::ClaimThenRename: return claimThenRename(temporary.c_str(), name);
        case Route::MoveMarked: break;  // Windows's
    }
    return EINVAL;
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
    if (file.handle_ < 0) return systemError(Op::Open, path, errno);
    return file;
}

Expected<std::size_t> readSome(File& file, char* into, std::size_t room) {
    for (;;) {
        const ssize_t got = ::read(file.handle_, into, room);
        if (got >= 0) return static_cast<std::size_t>(got);
        if (errno != EINTR) return systemError(Op::Read, file.path_, errno);
    }
}

Expected<OutputFile> OutputFile::create(const std::string& name, Route best) {
    OutputFile output;
    output.name_ = name;
    output.pending_ = true;
#ifdef O_TMPFILE
    // The unnamed file is named through its entry under /proc, so it needs one.
    if (best == Route::Unnamed && ::access("/proc/self/fd", F_OK) == 0) {
        output.file_.handle_ = ::open(".", O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
        if (output.file_.handle_ >= 0) return output;
        if (!lacksFeature(errno)) return systemError(Op::Open, name, errno);
    }
#endif
    output.route_ = best == Route::Unnamed ? Route::NoReplaceRename : best;
    InterruptsHeld held;  // so that the file and its record for removal come together
    for (unsigned attempt = 1;; ++attempt) {
        // A process id is never negative.
        std::string temporary =
            OutputFile::temporaryName(static_cast<std::uint64_t>(::getpid()), attempt);
        output.file_.handle_ = ::open(temporary.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (output.file_.handle_ >= 0) {
            removeOnInterrupt(Leftover::Temporary, temporary);
            output.temporaryPath_ = std::move(temporary);
            return output;
        }
        if (errno != EEXIST) return systemError(Op::Open, name, errno);
    }
}

OutputFile::~OutputFile() {
    file_.close();
    if (!pending_ || temporaryPath_.empty()) return;
    InterruptsHeld held;
    ::unlink(temporaryPath_.c_str());
    keepOnInterrupt(Leftover::Temporary);
}

Status OutputFile::append(std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t put = ::write(file_.handle_, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR) continue;
            return systemError(Op::Write, name_, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(put));
    }
    return Ok{};
}

Status OutputFile::finish() {
    // An unnamed file stays open: it is named through its descriptor.
    if (temporaryPath_.empty()) return Ok{};
    if (::close(std::exchange(file_.handle_, File::kClosed)) != 0) {
        return systemError(Op::Write, name_, errno);
    }
    return Ok{};
}

Expected<OutputFile::Claim> OutputFile::claim(const std::string& candidate) {
    for (;;) {
        const int failure = claimBy(route_, file_.handle_, temporaryPath_, candidate.c_str());
        if (failure == 0) break;
        if (failure == EEXIST) return Claim::Taken;
        // A route the system cannot take gives way to the next; an unnamed
        // file has no other.
        const bool last = route_ == Route::Unnamed || route_ == Route::ClaimThenRename;
        if (last || !lacksFeature(failure)) {
            return systemError(Op::Open, candidate, failure);
        }
        route_ = static_cast<Route>(static_cast<int>(route_) + 1);
    }
    pending_ = false;
    file_.close();  // the unnamed one's descriptor has served
    if (!temporaryPath_.empty()) keepOnInterrupt(Leftover::Temporary);
    return Claim::Made;
}

}  // namespace q2g
