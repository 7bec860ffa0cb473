# Linux packaging: what `cmake --install` and cpack put on a machine, laid out
# as Debian policy asks of a package: a compressed manual page; the user
# guide, the licence and the change log under share/doc/quill2garmin; and
# the web page under share/quill2garmin, with our licence and the notices of
# the runtime it carries beside it, where the page's footer links them.

include(GNUInstallDirs)
find_program(Q2G_GZIP gzip REQUIRED)

# The licence in the machine-readable copyright format: the text of LICENSE
# after its title and copyright lines, each line indented, blank lines as " .".
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE q2g_license_lines)
list(SUBLIST q2g_license_lines 4 -1 q2g_license_lines)
set(Q2G_LICENSE_TEXT)
foreach(line IN LISTS q2g_license_lines)
  if(line STREQUAL "")
    string(APPEND Q2G_LICENSE_TEXT " .\n")
  else()
    string(APPEND Q2G_LICENSE_TEXT " ${line}\n")
  endif()
endforeach()
string(REGEX REPLACE "\n$" "" Q2G_LICENSE_TEXT "${Q2G_LICENSE_TEXT}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${PROJECT_BINARY_DIR}/package/copyright @ONLY)

# gzip -n leaves out the name and time, so that the same sources give the same package.
set(q2g_compressed)
foreach(source IN ITEMS man/quill2garmin.1 packaging/changelog)
  get_filename_component(name ${source} NAME)
  set(copy ${PROJECT_BINARY_DIR}/package/${name})
  add_custom_command(
    OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${source} ${copy}
    COMMAND ${Q2G_GZIP} -9nf ${copy}
    DEPENDS ${PROJECT_SOURCE_DIR}/${source}
    VERBATIM)
  list(APPEND q2g_compressed ${copy}.gz)
endforeach()
add_custom_target(q2g_package_files ALL DEPENDS ${q2g_compressed})

install(TARGETS quill2garmin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_BINARY_DIR}/package/quill2garmin.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${q2g_guides} ${PROJECT_BINARY_DIR}/package/copyright ${PROJECT_BINARY_DIR}/package/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The page is built by the web preset (emscripten), which a plain build may
# lack: then the packages are made without it, and say so. A release checks
# that every package has it (tools/check-packages.py).
set(q2g_page_folder ${CMAKE_INSTALL_DATADIR}/quill2garmin)
install(CODE "
  if(EXISTS \"${Q2G_PAGE}\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${q2g_page_folder}\" TYPE FILE FILES \"${Q2G_PAGE}\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${q2g_page_folder}\" TYPE FILE
         RENAME LICENSE.txt FILES \"${PROJECT_SOURCE_DIR}/LICENSE\")
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${q2g_page_folder}/licenses\" TYPE FILE
         FILES \"${PROJECT_SOURCE_DIR}/licenses/web-page.txt\")
  else()
    message(WARNING \"No web page at ${Q2G_PAGE} (cmake --workflow --preset web builds it): installed without it\")
  endif()")

# The machine the program runs on, in Debian's words (amd64, arm64): a
# cross toolchain names it, the host's dpkg tells it otherwise.
if(NOT Q2G_DEBIAN_ARCHITECTURE)
  find_program(Q2G_DPKG dpkg)
  if(Q2G_DPKG)
    execute_process(COMMAND ${Q2G_DPKG} --print-architecture
                    OUTPUT_VARIABLE Q2G_DEBIAN_ARCHITECTURE OUTPUT_STRIP_TRAILING_WHITESPACE)
  else()
    string(TOLOWER ${CMAKE_SYSTEM_PROCESSOR} Q2G_DEBIAN_ARCHITECTURE)
  endif()
endif()
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-linux-${Q2G_DEBIAN_ARCHITECTURE})

# The tarball also carries the user guide and the licence at its top.
set(CPACK_Q2G_TARBALL_TOP ${PROJECT_SOURCE_DIR}/LICENSE ${q2g_guides})

set(CPACK_GENERATOR TGZ)
find_program(Q2G_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(Q2G_DPKG_SHLIBDEPS OR CMAKE_CROSSCOMPILING)
  list(APPEND CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${Q2G_DEBIAN_ARCHITECTURE})
  if(CMAKE_CROSSCOMPILING)
    # dpkg-shlibdeps cannot read a cross C library. These are the versions it
    # gives the native build, which uses the same symbols (CI compares them).
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "libc6 (>= 2.34), libgcc-s1 (>= 3.0), libstdc++6 (>= 11)")
  else()
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  endif()
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "quill2garmin developers <maintainers@quill2garmin.invalid>")
  # Directories 0755 and files 0644 or 0755, whatever the umask of the build.
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
  # The long description under the summary line; cpack indents it.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "quill2garmin rewrites a GPX file exported by the Quillfen hunting app as a
GPX 1.1 file that Garmin GPS devices and Garmin's desktop software show
well: every waypoint gets a Garmin map symbol chosen from its Quillfen
type, Garmin display modes and creation times, and the file gets Garmin's
namespaces and schema locations, metadata bounds and a track colour.

The input is only read; the converted file is written to the current
folder under a new name and never replaces an existing file.")
endif()
