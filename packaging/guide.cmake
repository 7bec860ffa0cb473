# Writes the user guide, README.txt: the guide's own text with the manual
# page set as plain text in its place, so that the two never drift apart.
#   cmake -DSOURCE=README.txt.in -DMANUAL=quill2garmin.1 -DGROFF=groff
#         -DVERSION=1.0.0 -DNEWLINE=LF|CRLF -DOUT=README.txt -P guide.cmake
# CRLF is for Windows, where Notepad shows the ZIP's copy.
cmake_minimum_required(VERSION 3.20)

execute_process(
  COMMAND ${GROFF} -t -man -Tascii -rLL=72n -rcR=1 -P-cbou ${MANUAL}
  OUTPUT_VARIABLE manual ERROR_VARIABLE problems RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT problems STREQUAL "")
  message(FATAL_ERROR "groff could not set ${MANUAL}: ${problems}")
endif()
# From the synopsis on, without the page's running foot.
string(FIND "${manual}" "\nSYNOPSIS\n" start)
string(REGEX REPLACE "\n+[^\n]*\n*$" "" manual "${manual}")
if(start EQUAL -1)
  message(FATAL_ERROR "${MANUAL} has no SYNOPSIS")
endif()
math(EXPR start "${start} + 1")
string(SUBSTRING "${manual}" ${start} -1 manual)

file(READ ${SOURCE} guide)
string(REPLACE "@VERSION@" "${VERSION}" guide "${guide}")
string(REPLACE "@MANUAL@" "${manual}" guide "${guide}")
if(NEWLINE STREQUAL "CRLF")
  string(REPLACE "\n" "\r\n" guide "${guide}")
endif()
file(WRITE ${OUT} "${guide}")
