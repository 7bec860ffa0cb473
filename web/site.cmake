# Makes the installable site: the folder holds its files and nothing else,
# so that any static server can serve it as it is.
#   cmake -DSOURCE=web -DINDEX=site-index.html -DICONS=icons -DOUT=site -P site.cmake

set(icons icon-192.png icon-512.png icon-maskable-512.png apple-touch-icon.png)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
configure_file(${INDEX} ${OUT}/index.html COPYONLY)
configure_file(${SOURCE}/manifest.webmanifest ${OUT}/manifest.webmanifest COPYONLY)
foreach(icon ${icons})
  configure_file(${ICONS}/${icon} ${OUT}/${icon} COPYONLY)
endforeach()
# The install prompt's pictures of the app, which it needs only online.
foreach(form narrow wide)
  configure_file(${SOURCE}/../docs/screenshots/app-${form}.png ${OUT}/screenshot-${form}.png COPYONLY)
endforeach()

# Our licence and the notices of the runtime the page carries, which its
# footer links: cached like the page, so the links work offline too.
configure_file(${SOURCE}/../LICENSE ${OUT}/LICENSE.txt COPYONLY)
configure_file(${SOURCE}/../licenses/web-page.txt ${OUT}/licenses/web-page.txt COPYONLY)

# The service worker caches every other file, under a version made of their
# contents and its own: browsers look for a new version only when the
# worker's file changes, and a change in any file changes it.
set(cached index.html manifest.webmanifest ${icons} LICENSE.txt licenses/web-page.txt)
file(READ ${SOURCE}/service-worker.js worker)
set(sums "")
foreach(name ${cached})
  file(SHA256 ${OUT}/${name} sum)
  string(APPEND sums "${name} ${sum}\n")
endforeach()
string(SHA256 version "${sums}${worker}")
string(SUBSTRING ${version} 0 16 version)
list(JOIN cached " " files)
include(${CMAKE_CURRENT_LIST_DIR}/fill_markers.cmake)
fill_markers(worker service-worker.js VERSION version FILES files)
file(WRITE ${OUT}/sw.js "${worker}")
