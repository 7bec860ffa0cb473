# Copies a text with Windows line ends, for the Windows ZIP.
#   cmake -DIN=LICENSE -DOUT=LICENSE.txt -P crlf.cmake
file(READ ${IN} text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE ${OUT} "${text}")
