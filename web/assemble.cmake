# Puts the page's HTML with its texts, style and script (bundle.mjs makes
# them of the modules, in BUNDLE) and the worker (the core's module followed
# by the converter's worker) into one self-contained HTML file, in one of two
# forms:
#   file  the page alone, opened from disk: it may fetch nothing at all;
#   site  the page as index.html of the installable site, which also links
#         its manifest and may register its service worker (site.cmake).
#   cmake -DSOURCE=web -DBUNDLE=bundle -DCORE=quill2garmin-core.js -DFORM=file -DOUT=quill2garmin.html -P assemble.cmake

file(READ ${BUNDLE}/page.html page)
file(READ ${SOURCE}/page.css style)
file(READ ${BUNDLE}/page.js script)
file(READ ${CORE} core)
file(READ ${BUNDLE}/worker.js glue)
set(worker "${core}\n${glue}")

# Nothing comes from outside: the converter's worker is made from the page's
# own text (blob:). The site adds its manifest, its service worker and the
# manifest's icons (which the browser fetches under the page's img-src), all
# files of its own origin, and nothing more.
set(policy "default-src 'none'; script-src 'unsafe-inline' 'wasm-unsafe-eval'; style-src 'unsafe-inline'")
if(FORM STREQUAL "file")
  string(APPEND policy "; img-src data:; worker-src blob:")
  set(links "<link rel=\"icon\" href=\"data:,\">")
elseif(FORM STREQUAL "site")
  string(APPEND policy "; img-src data: 'self'; worker-src blob: 'self'; manifest-src 'self'")
  set(links "<link rel=\"icon\" href=\"data:,\">\n<link rel=\"manifest\" href=\"manifest.webmanifest\">\n<link rel=\"apple-touch-icon\" href=\"apple-touch-icon.png\">")
else()
  message(FATAL_ERROR "FORM is file or site, not \"${FORM}\"")
endif()

# Inlined scripts end at the first "</script", whatever its case.
foreach(part script worker)
  string(TOLOWER "${${part}}" lower)
  string(FIND "${lower}" "</script" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the ${part} holds \"</script\", which would end it early in the page")
  endif()
endforeach()

include(${CMAKE_CURRENT_LIST_DIR}/fill_markers.cmake)
fill_markers(page page.html POLICY policy LINKS links STYLE style SCRIPT script WORKER worker)
file(WRITE ${OUT} "${page}")
