/* The write floor: write SIZE bytes into a new file PATH through one reused
 * 1 MiB buffer, nothing else: what writing a converter's output costs. */
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char** argv) {
    static char buffer[1 << 20];
    if (argc != 3) return 2;
    size_t left = strtoull(argv[1], NULL, 10);
    int fd = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (fd < 0) return 1;
    memset(buffer, 'x', sizeof buffer);
    while (left > 0) {
        size_t piece = left < sizeof buffer ? left : sizeof buffer;
        ssize_t put = write(fd, buffer, piece);
        if (put <= 0) return 1;
        left -= (size_t)put;
    }
    return close(fd) == 0 ? 0 : 1;
}
