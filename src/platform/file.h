#pragma once
// Files as the run uses them. Every failure names the operation, the path as
// given and the operating system's reason.

#include <cstdint>
#include <string>
#include <string_view>

#include "error.h"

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
    friend Expected<std::size_t> readSome(File& file, char* into, std::size_t room);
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

// Reads the next bytes, up to room of them, into into and gives their count:
// 0 only at the end ("read PATH: REASON").
Expected<std::size_t> readSome(File& file, char* into, std::size_t room);

// An output file that takes its name only once complete, and never the name
// of a file that is there already. Until then it has no name where the
// system allows, or else a short temporary one of its own in the current
// folder. Failures name the output's name, never the temporary's
// ("open NAME: REASON", "write NAME: REASON").
class OutputFile {
public:
    // How the complete output takes its name, from the best a system may
    // offer to the last resort. When a system lacks one, the next is taken.
    enum class Route {
        Unnamed,          // written with no name at all, then linked under it
        NoReplaceRename,  // a temporary, renamed only if the name is free
        Link,             // a temporary, linked under the name, then removed
        ClaimThenRename,  // the name created empty, then replaced by the temporary
        MoveMarked,       // a temporary marked for deletion until it is moved to the name
    };
#ifdef _WIN32
    static constexpr Route kRoutes[] = {Route::MoveMarked};
#else
    static constexpr Route kRoutes[] = {Route::Unnamed, Route::NoReplaceRename, Route::Link,
                                        Route::ClaimThenRename};
#endif
    // Creates the file, to be named like name; best, one of this system's
    // kRoutes, picks the first route to try.
    static Expected<OutputFile> create(const std::string& name, Route best = kRoutes[0]);

    OutputFile(OutputFile&& other) noexcept;
    OutputFile& operator=(OutputFile&&) = delete;
    // A file never named is removed.
    ~OutputFile();

    // Writes every byte at the end of the file.
    Status append(std::string_view bytes);

    // Ends the writing; a failure to store the bytes may show only here.
    Status finish();

    // The name of an output's file until it is complete: short, and
    // independent of the output's name, so that any legal output name works;
    // the process number keeps runs in one folder apart, the attempt the
    // files of one run.
    static std::string temporaryName(std::uint64_t processId, unsigned attempt);

    enum class Claim { Made, Taken };
    // Gives the finished file the name candidate, unless a file or folder has
    // it already; "open CANDIDATE: REASON" when the name cannot be made. Call
    // it with interrupts held, so that a run cannot end between naming the
    // output and saying so.
    Expected<Claim> claim(const std::string& candidate);

private:
    OutputFile() = default;
    File file_;
    std::string name_;  // what failures name
#ifndef _WIN32
    Route route_ = Route::Unnamed;
    std::string temporaryPath_;  // empty while the file has no name
#else
    std::wstring temporaryPath_;
#endif
    bool pending_ = false;  // the file is not named yet and must go on failure
};

#ifdef _WIN32
// The full path of a path in the form that the system takes beyond 260
// characters, "\\?\" or "\\?\UNC\" in front; a path already in a
// "\\?\" or device form stays as it is.
std::wstring longPath(std::wstring_view path);
#endif

}  // namespace q2g
