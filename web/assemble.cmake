# Puts the page's HTML, style and script and the worker (the core's module
# followed by worker.js) into one self-contained HTML file.
#   cmake -DSOURCE=web -DCORE=quill2garmin-core.js -DOUT=quill2garmin.html -P assemble.cmake

file(READ ${SOURCE}/page.html page)
file(READ ${SOURCE}/page.css style)
file(READ ${SOURCE}/page.js script)
file(READ ${CORE} core)
file(READ ${SOURCE}/worker.js glue)
set(worker "${core}\n${glue}")

# Inlined scripts end at the first "</script", whatever its case.
foreach(part script worker)
  string(TOLOWER "${${part}}" lower)
  string(FIND "${lower}" "</script" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the ${part} holds \"</script\", which would end it early in the page")
  endif()
endforeach()

foreach(marker STYLE SCRIPT WORKER)
  string(FIND "${page}" "@${marker}@" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "page.html lacks its @${marker}@ marker")
  endif()
endforeach()
string(REPLACE "@STYLE@" "${style}" page "${page}")
string(REPLACE "@SCRIPT@" "${script}" page "${page}")
string(REPLACE "@WORKER@" "${worker}" page "${page}")
file(WRITE ${OUT} "${page}")
