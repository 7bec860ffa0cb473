// The standard streams on Windows.

#include <windows.h>

#include <algorithm>
#include <string>

#include "platform/console.h"
#include "platform/utf16.h"

namespace q2g {

namespace {

// One write call takes a 32-bit count.
constexpr std::size_t kMaxChunk = std::size_t{1} << 30;

// A console is given UTF-16, so names show right whatever its code page;
// anything else (a file, a pipe) is given the UTF-8 bytes unchanged.
void writeToConsole(HANDLE console, std::string_view bytes) {
    const std::wstring wide = toUtf16(bytes);
    std::wstring_view rest = wide;
    while (!rest.empty()) {
        DWORD put = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(rest.size(), kMaxChunk));
        if (!::WriteConsoleW(console, rest.data(), chunk, &put, nullptr) || put == 0) return;
        rest.remove_prefix(put);
    }
}

void writeToHandle(HANDLE handle, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD put = 0;
        const auto chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), kMaxChunk));
        if (!::WriteFile(handle, bytes.data(), chunk, &put, nullptr) || put == 0) return;
        bytes.remove_prefix(put);
    }
}

}  // namespace

// Straight to the handles, past the C runtime's text mode, so line feeds stay bare.
void writeTo(Stream stream, std::string_view bytes) {
    HANDLE handle = ::GetStdHandle(stream == Stream::Out ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return;  // no stream to tell
    DWORD mode = 0;
    if (::GetConsoleMode(handle, &mode)) {
        writeToConsole(handle, bytes);
    } else {
        writeToHandle(handle, bytes);
    }
}

}  // namespace q2g
