#pragma once
// Files as the run uses them. Every failure's description is the operation
// word, the path as given, ": " and the operating system's reason.

#include <string>
#include <string_view>

#include "error.h"
#include "platform/buffer.h"

namespace q2g {

// An open file; closed when dropped, with the result of closing ignored.
class File {
public:
    File() = default;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    const std::string& path() const { return path_; }

private:
    friend Expected<File> openForReading(const std::string& path);
    friend Expected<Buffer> readToEnd(File& file);
    friend class OutputFile;
    void close();

#ifdef _WIN32
    using Handle = void*;
    static constexpr Handle kClosed = nullptr;
#else
    using Handle = int;
    static constexpr Handle kClosed = -1;
#endif
    std::string path_;
    Handle handle_ = kClosed;
};

// Opens an existing file read-only ("open PATH: REASON").
Expected<File> openForReading(const std::string& path);

// Reads from the current position to the end ("read PATH: REASON").
Expected<Buffer> readToEnd(File& file);

// The last component of a path by this platform's separators.
std::string_view finalComponent(std::string_view path);

// An output file that appears under its name complete or not at all: the
// bytes go to a new file beside it, which replaces the name once written.
class OutputFile {
public:
    // Creates the temporary file ("open PATH: REASON" on failure).
    static Expected<OutputFile> create(const std::string& path);

    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&&) = delete;
    ~OutputFile();

    // Writes every byte at the end of the file ("write PATH: REASON").
    Status append(std::string_view bytes);

    // Closes and moves the file to its name; on any failure the temporary
    // file is removed.
    Status commit();

private:
    OutputFile() = default;
    File file_;
    std::string path_;
    std::string temporaryPath_;
    bool pending_ = false;  // the temporary file exists and must go on failure
};

}  // namespace q2g
