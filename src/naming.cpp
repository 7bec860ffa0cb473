/*
 * Cuts an input path down to its last component and builds output names around it. outputNamesFor
 * fixes the time and the component once; each nextOutputName call then formats a name from them
 * and advances the counter, so the names differ only in their number.
 */
#include "naming.h"

#include "ascii.h"

namespace q2g {

namespace {

constexpr std::string_view kGarminified = "-garminified-";

bool hasDrivePrefix(std::string_view path) {
    return path.size() >= 2 && path[1] == ':' && isAsciiLetter(path[0]);
}

// A name as Windows stores it: without its trailing dots and spaces.
std::string_view storedName(std::string_view name) {
    const std::size_t kept = name.find_last_not_of(". ");
    // Nothing is kept of a name that is empty or all dots and spaces.
    return name.substr(0, kept == std::string_view::npos ? 0 : kept + 1);
}

}  // namespace

std::string_view finalComponent(std::string_view path, const PathSyntax& syntax) {
    const std::size_t separator = path.find_last_of(syntax.separators);
    if (separator != std::string_view::npos) return path.substr(separator + 1);
    return syntax.drivePrefix && hasDrivePrefix(path) ? path.substr(2) : path;
}

std::string outputName(const CivilTime& local, std::string_view finalComponent, unsigned number) {
    const std::string_view final = storedName(finalComponent);
    std::string name = formatCivilTime(local, '_', '-').append(kGarminified);
    if (number < 2) return name.append(final);
    std::size_t dot = final.rfind('.');
    // With no extension the number goes last: "a.b.gz" becomes "a.b (2).gz", but ".gz" becomes
    // ".gz (2)".
    if (dot == std::string_view::npos || dot == 0) dot = final.size();
    return name.append(final.substr(0, dot))
        .append(" (")
        .append(std::to_string(number))
        .append(")")
        .append(final.substr(dot));
}

OutputNames outputNamesFor(const CivilTime& local, std::string_view inputPath) {
    return {local, std::string(finalComponent(inputPath))};
}

std::string nextOutputName(OutputNames& names) {
    return outputName(names.local, names.finalComponent, names.number++);
}

}  // namespace q2g
