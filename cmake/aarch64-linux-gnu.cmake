# Cross-builds the program for 64-bit ARM Linux with Debian's cross compiler
# (package g++-aarch64-linux-gnu):
#   cmake -S . -B build-arm64 --toolchain cmake/aarch64-linux-gnu.cmake
# Tests run the program under qemu-user (package qemu-user), which finds the
# ARM C library under the cross sysroot.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(Q2G_CROSS_TRIPLE aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${Q2G_CROSS_TRIPLE}-gcc)
set(CMAKE_CXX_COMPILER ${Q2G_CROSS_TRIPLE}-g++)

set(CMAKE_FIND_ROOT_PATH /usr/${Q2G_CROSS_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The package's architecture, in Debian's name for it.
set(Q2G_DEBIAN_ARCHITECTURE arm64)

find_program(Q2G_QEMU qemu-aarch64)
if(Q2G_QEMU)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${Q2G_QEMU} -L /usr/${Q2G_CROSS_TRIPLE})
endif()
