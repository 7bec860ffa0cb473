# Cross-builds the Windows program with Debian's mingw-w64 (package g++-mingw-w64-x86-64):
#   cmake -S . -B build-windows --toolchain cmake/mingw-w64.cmake
# The posix thread model is the one GoogleTest builds with. The program is linked statically,
# so the .exe needs nothing beyond the DLLs that come with Windows.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(Q2G_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${Q2G_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${Q2G_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${Q2G_MINGW_TRIPLE}-windres)

# Libraries and headers come from the mingw sysroot; tools such as Python from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${Q2G_MINGW_TRIPLE})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# Tests run the .exe files under wine when it is installed.
find_program(Q2G_WINE wine)
if(Q2G_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${Q2G_WINE})
endif()
