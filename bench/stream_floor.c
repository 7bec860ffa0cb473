/* The streaming floor: read the file through one reused 1 MiB buffer and
 * touch every byte once (counting '<'), nothing else. */
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char** argv) {
    static char buffer[1 << 20];
    if (argc != 2) return 2;
    int fd = open(argv[1], O_RDONLY);
    if (fd < 0) return 1;
    size_t tags = 0;
    for (ssize_t got; (got = read(fd, buffer, sizeof buffer)) > 0;) {
        for (const char* p = buffer; (p = memchr(p, '<', (size_t)(buffer + got - p))) != NULL; ++p)
            ++tags;
    }
    printf("%zu\n", tags);
    return 0;
}
