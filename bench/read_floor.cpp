// The floor for a whole-file converter: read the file into one buffer of its
// size and touch every byte once (counting '<'), nothing else.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    int fd = open(argv[1], O_RDONLY);
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0) return 1;
    size_t size = static_cast<size_t>(info.st_size);
    char* buffer = static_cast<char*>(std::malloc(size + 1));
    size_t have = 0;
    for (ssize_t got; have < size && (got = read(fd, buffer + have, size - have)) > 0;) have += static_cast<size_t>(got);
    size_t tags = 0;
    for (const char* p = buffer; (p = static_cast<const char*>(std::memchr(p, '<', buffer + have - p))) != nullptr; ++p) ++tags;
    std::printf("%zu\n", tags);
    std::free(buffer);
    return 0;
}
