# Linux packaging: what `cmake --install` and cpack put on a machine, laid out
# as Debian policy asks of a package: a compressed manual page, and the
# licence and the change log under share/doc/quill2garmin.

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
install(FILES ${PROJECT_BINARY_DIR}/package/copyright ${PROJECT_BINARY_DIR}/package/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR TGZ)
find_program(Q2G_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(Q2G_DPKG_SHLIBDEPS)
  list(APPEND CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION utils)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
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
