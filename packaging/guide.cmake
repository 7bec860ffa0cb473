# Writes a user guide (README.txt, or LIESMICH.txt in German) for one system:
# the lines between "@windows" and "@end" go only into the Windows copy, those
# between "@linux" and "@end" only into the Linux one, so that neither shows
# the other's commands. The Windows copy gets Windows line ends and a UTF-8
# byte order mark, for Notepad: one older than Windows 10's 2019 update reads
# a text without the mark in the system's code page, and garbles the umlauts.
#   cmake -DSOURCE=README.txt.in -DVERSION=1.0.0 -DSYSTEM=windows|linux
#         -DOUT=README.txt -P guide.cmake
cmake_minimum_required(VERSION 3.20)

if(SYSTEM STREQUAL "windows")
  set(other linux)
elseif(SYSTEM STREQUAL "linux")
  set(other windows)
else()
  message(FATAL_ERROR "SYSTEM is \"${SYSTEM}\", not windows or linux")
endif()
file(READ ${SOURCE} guide)
string(REPLACE "@VERSION@" "${VERSION}" guide "${guide}")
# A section holds no "@" of its own, so that it ends at its "@end". (The
# line feed in front stands for the start, as CMake's "^" matches at the
# start of every search, not of the text.)
string(REGEX REPLACE "\n@${other}\n[^@]*@end\n" "\n" guide "\n${guide}")
string(REGEX REPLACE "\n@(${SYSTEM}|end)\n" "\n" guide "${guide}")
string(REGEX REPLACE "\n@(${SYSTEM}|end)\n" "\n" guide "${guide}")
if(guide MATCHES "\n@")
  message(FATAL_ERROR "${SOURCE} has a section marker out of place")
endif()
string(SUBSTRING "${guide}" 1 -1 guide)
if(SYSTEM STREQUAL "windows")
  string(REPLACE "\n" "\r\n" guide "${guide}")
  string(ASCII 239 187 191 byte_order_mark)
  string(PREPEND guide "${byte_order_mark}")
endif()
file(WRITE ${OUT} "${guide}")
