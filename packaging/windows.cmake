# The Windows ZIP: the program, the web page, the user guide, our licence and
# the notices of what the program and the page carry of others. Notepad
# opens .txt files with Windows line ends: the licence and the notices get
# both here, as the guide does.

set(q2g_texts)
foreach(source IN ITEMS LICENSE licenses/windows-program.txt licenses/web-page.txt)
  set(name ${source})
  if(NOT name MATCHES "\\.txt$")
    string(APPEND name .txt)
  endif()
  set(copy ${PROJECT_BINARY_DIR}/package/${name})
  add_custom_command(
    OUTPUT ${copy}
    COMMAND ${CMAKE_COMMAND} -DIN=${PROJECT_SOURCE_DIR}/${source} -DOUT=${copy}
            -P ${PROJECT_SOURCE_DIR}/packaging/crlf.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/${source} ${PROJECT_SOURCE_DIR}/packaging/crlf.cmake
    VERBATIM)
  list(APPEND q2g_texts ${copy})
endforeach()
add_custom_target(q2g_windows_texts ALL DEPENDS ${q2g_texts})

install(TARGETS quill2garmin RUNTIME DESTINATION .)
install(FILES ${q2g_guides} ${PROJECT_BINARY_DIR}/package/LICENSE.txt DESTINATION .)
install(FILES ${PROJECT_BINARY_DIR}/package/licenses/windows-program.txt
              ${PROJECT_BINARY_DIR}/package/licenses/web-page.txt DESTINATION licenses)
# The web page goes along for those who would rather not run a program; a
# ZIP without it is not made.
install(CODE "if(NOT EXISTS \"${Q2G_PAGE}\")
  message(FATAL_ERROR \"The Windows ZIP needs the web page ${Q2G_PAGE}: build it first (cmake --workflow --preset web)\")
endif()")
install(FILES ${Q2G_PAGE} DESTINATION .)

# cpack's ZIP takes its times from the disk; packaging/reproducible.cmake
# writes it again with packaging/zip.py.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(CPACK_Q2G_PYTHON ${Python3_EXECUTABLE})
set(CPACK_Q2G_ZIP ${PROJECT_SOURCE_DIR}/packaging/zip.py)
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-windows)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
