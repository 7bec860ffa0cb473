// Files on Windows. Paths go to the system as UTF-16, so any name the user
// can type or drop on the program opens. Each wide path is made before the
// call that uses it, so that freeing it cannot come between a failure and
// GetLastError.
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
    DWORD length = ::FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                    code, 0, text, static_cast<DWORD>(std::size(text)), nullptr);
    while (length > 0 && isSpace(text[length - 1])) --length;
    if (length == 0) return "system error " + std::to_string(code);
    return toUtf8({text, length});
}

using Op = SystemFailure::Operation;

SystemFailure systemError(Op operation, std::string_view path, DWORD code) {
    return {operation, std::string(path), systemReason(code)};
}

HANDLE validOrNull(HANDLE handle) { return handle == INVALID_HANDLE_VALUE ? nullptr : handle; }

// A file marked for deletion goes when its last handle closes, however the
// process ends; unlike FILE_FLAG_DELETE_ON_CLOSE, the mark can be cleared.
bool markForDeletion(HANDLE file, bool doomed) {
    FILE_DISPOSITION_INFO disposition{};
    disposition.DeleteFile = doomed;
    return ::SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

// A virus scanner or an indexer often opens a file just written; a moment
// later it has let go.
constexpr int kMoveAttempts = 10;
constexpr DWORD kMoveRetryMilliseconds = 50;

// ERROR_SUCCESS, or why the file could not take the name.
DWORD moveWithoutReplacing(const std::wstring& from, const std::wstring& to) {
    for (int attempt = 1;; ++attempt) {
        if (::MoveFileExW(from.c_str(), to.c_str(), 0)) return ERROR_SUCCESS;
        const DWORD code = ::GetLastError();
        if (code != ERROR_SHARING_VIOLATION && code != ERROR_ACCESS_DENIED) return code;
        // A folder under the name also refuses access: the name is taken.
        if (::GetFileAttributesW(to.c_str()) != INVALID_FILE_ATTRIBUTES) return ERROR_ALREADY_EXISTS;
        if (attempt == kMoveAttempts) return code;
        ::Sleep(kMoveRetryMilliseconds);
    }
}

}  // namespace

void File::close() {
    if (handle_ != kClosed) ::CloseHandle(handle_);
    handle_ = kClosed;
}

Expected<File> openForReading(const std::string& path) {
    // An empty name is a file that is not there, not a malformed path.
    if (path.empty()) return systemError(Op::Open, path, ERROR_FILE_NOT_FOUND);
    File file;
    file.path_ = path;
    const std::wstring wide = longPath(toUtf16(path));
    // Backup semantics let a directory open too, so that it fails on read
    // like everywhere else; others may go on using the file meanwhile.
    file.handle_ = validOrNull(::CreateFileW(
        wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (file.handle_ == nullptr) return systemError(Op::Open, path, ::GetLastError());
    return file;
}

Expected<std::size_t> readSome(File& file, char* into, std::size_t room) {
    DWORD got = 0;
    if (!::ReadFile(file.handle_, into, static_cast<DWORD>(std::min(room, kMaxChunk)), &got, nullptr)) {
        const DWORD code = ::GetLastError();
        if (code == ERROR_BROKEN_PIPE) return std::size_t{0};  // how a pipe says it has ended
        return systemError(Op::Read, file.path_, code);
    }
    return std::size_t{got};
}

// A file marked for deletion goes however the process ends; the one route there is.
Expected<OutputFile> OutputFile::create(const std::string& name, Route) {
    OutputFile output;
    output.name_ = name;
    for (unsigned attempt = 1;; ++attempt) {
        output.temporaryPath_ =
            longPath(toUtf16(OutputFile::temporaryName(::GetCurrentProcessId(), attempt)));
        // Shared for deletion only, which lets the move rename it while open.
        output.file_.handle_ = validOrNull(
            ::CreateFileW(output.temporaryPath_.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                          FILE_SHARE_DELETE, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
        if (output.file_.handle_ != nullptr) break;
        const DWORD code = ::GetLastError();
        if (code != ERROR_FILE_EXISTS) return systemError(Op::Open, name, code);
    }
    output.pending_ = true;
    if (!markForDeletion(output.file_.handle_, true))
        return systemError(Op::Open, name, ::GetLastError());
    return output;
}

OutputFile::~OutputFile() {
    file_.close();  // a file still marked for deletion goes now
    if (pending_) ::DeleteFileW(temporaryPath_.c_str());
}

Status OutputFile::append(std::string_view bytes) {
    while (!bytes.empty()) {
        const auto chunk = static_cast<DWORD>(std::min(bytes.size(), kMaxChunk));
        DWORD put = 0;
        if (!::WriteFile(file_.handle_, bytes.data(), chunk, &put, nullptr)) {
            return systemError(Op::Write, name_, ::GetLastError());
        }
        if (put == 0) return systemError(Op::Write, name_, ERROR_WRITE_FAULT);
        bytes.remove_prefix(put);
    }
    return Ok{};
}

// The file is closed only once named: closing it earlier would delete it.
Status OutputFile::finish() { return Ok{}; }

Expected<OutputFile::Claim> OutputFile::claim(const std::string& candidate) {
    if (!markForDeletion(file_.handle_, false))
        return systemError(Op::Open, candidate, ::GetLastError());
    const DWORD failure = moveWithoutReplacing(temporaryPath_, longPath(toUtf16(candidate)));
    if (failure == ERROR_SUCCESS) {
        pending_ = false;
        file_.close();
        return Claim::Made;
    }
    markForDeletion(file_.handle_, true);
    if (failure == ERROR_FILE_EXISTS || failure == ERROR_ALREADY_EXISTS) return Claim::Taken;
    return systemError(Op::Open, candidate, failure);
}

std::wstring longPath(std::wstring_view path) {
    constexpr std::wstring_view kLong = L"\\\\?\\";
    constexpr std::wstring_view kDevice = L"\\\\.\\";
    constexpr std::wstring_view kShare = L"\\\\";
    if (path.starts_with(kLong)) return std::wstring(path);
    const std::wstring given(path);
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetFullPathNameW(given.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        // The system's own call on the path as given then fails with its reason.
        if (length == 0) return given;
        if (length < full.size()) {
            full.resize(length);
            break;
        }
        full.resize(length);  // the length needed, its terminator included
    }
    if (full.starts_with(kLong) || full.starts_with(kDevice)) return full;
    if (full.starts_with(kShare))
        return std::wstring(kLong).append(L"UNC\\").append(full, kShare.size());
    return std::wstring(kLong).append(full);
}

}  // namespace q2g
