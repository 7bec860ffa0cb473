// Files on Windows. Paths go to the system as UTF-16, so any name the user
// can type or drop on the program opens. Each wide path is made before the
// call that uses it, so that freeing it cannot come between a failure and
// GetLastError.
#ifdef _WIN32

#include <windows.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "platform/file.h"
#include "platform/utf16.h"

namespace q2g {

namespace {

// One read or write call takes a 32-bit count.
constexpr std::size_t kMaxChunk = std::size_t{1} << 30;

bool isSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n'; }

// The system's own text for an error code, without its closing line break.
std::string systemReason(DWORD code) {
    wchar_t text[512];
    DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                    nullptr, code, 0, text, static_cast<DWORD>(std::size(text)),
                                    nullptr);
    while (length > 0 && isSpace(text[length - 1])) --length;
    if (length == 0) return "system error " + std::to_string(code);
    return toUtf8({text, length});
}

Error systemError(std::string_view operation, std::string_view path, DWORD code) {
    std::string description;
    description.append(operation).append(" ").append(path).append(": ").append(systemReason(code));
    return Error{std::move(description)};
}

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

HANDLE validOrNull(HANDLE handle) { return handle == INVALID_HANDLE_VALUE ? nullptr : handle; }

}  // namespace

void File::close() {
    if (handle_ != kClosed) ::CloseHandle(handle_);
    handle_ = kClosed;
}

Expected<File> openForReading(const std::string& path) {
    // An empty name is a file that is not there, not a malformed path.
    if (path.empty()) return systemError("open", path, ERROR_FILE_NOT_FOUND);
    File file;
    file.path_ = path;
    const std::wstring wide = toUtf16(path);
    // Backup semantics let a directory open too, so that it fails on read
    // like everywhere else; others may go on using the file meanwhile.
    file.handle_ = validOrNull(::CreateFileW(
        wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (file.handle_ == nullptr) return systemError("open", path, ::GetLastError());
    return file;
}

Expected<Buffer> readToEnd(File& file) {
    LARGE_INTEGER size{};
    std::size_t expected = 0;
    if (::GetFileSizeEx(file.handle_, &size) && size.QuadPart > 0) {
        expected = static_cast<std::size_t>(size.QuadPart);
    }
    // One byte more than the file's size, so the end is seen without growing.
    Buffer bytes(expected + 1);
    for (;;) {
        if (bytes.size() == bytes.capacity()) bytes.reserve(bytes.capacity() * 2);
        const auto chunk =
            static_cast<DWORD>(std::min(bytes.capacity() - bytes.size(), kMaxChunk));
        DWORD got = 0;
        if (!::ReadFile(file.handle_, bytes.data() + bytes.size(), chunk, &got, nullptr)) {
            const DWORD code = ::GetLastError();
            if (code == ERROR_BROKEN_PIPE) return bytes;  // how a pipe says it has ended
            return systemError("read", file.path_, code);
        }
        if (got == 0) return bytes;
        bytes.resize(bytes.size() + got);
    }
}

std::string_view finalComponent(std::string_view path) {
    std::size_t separator = path.find_last_of("\\/");
    if (separator != std::string_view::npos) return path.substr(separator + 1);
    // A drive prefix such as C: names a drive's current folder, not the file.
    const bool drivePrefix = path.size() >= 2 && path[1] == ':' && isAsciiLetter(path[0]);
    return drivePrefix ? path.substr(2) : path;
}

Expected<OutputFile> OutputFile::create(const std::string& path) {
    OutputFile output;
    output.path_ = path;
    output.temporaryPath_ = path + ".partial-" + std::to_string(::GetCurrentProcessId());
    output.file_.path_ = output.temporaryPath_;
    const std::wstring wide = toUtf16(output.temporaryPath_);
    output.file_.handle_ = validOrNull(::CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                                                     nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                                     nullptr));
    if (output.file_.handle_ == nullptr) return systemError("open", path, ::GetLastError());
    output.pending_ = true;
    return output;
}

OutputFile::~OutputFile() {
    file_.close();
    if (pending_) ::DeleteFileW(toUtf16(temporaryPath_).c_str());
}

Status OutputFile::append(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto chunk = static_cast<DWORD>(std::min(bytes.size(), kMaxChunk));
        DWORD put = 0;
        if (!::WriteFile(file_.handle_, bytes.data(), chunk, &put, nullptr)) {
            return systemError("write", path_, ::GetLastError());
        }
        if (put == 0) return systemError("write", path_, ERROR_WRITE_FAULT);
        bytes.remove_prefix(put);
    }
    return Ok{};
}

Status OutputFile::commit() {
    if (!::CloseHandle(std::exchange(file_.handle_, nullptr))) {
        return systemError("close", path_, ::GetLastError());
    }
    const std::wstring from = toUtf16(temporaryPath_);
    const std::wstring to = toUtf16(path_);
    if (!::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        return systemError("rename", path_, ::GetLastError());
    }
    pending_ = false;
    return Ok{};
}

}  // namespace q2g

#endif  // _WIN32
