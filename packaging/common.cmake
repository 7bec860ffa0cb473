# What every package shares: the user guides, README.txt and LIESMICH.txt,
# made for the system they go to, and the settings that make each package the
# same bytes wherever, whenever and by whomever it is built.

# The guides for this system (packaging/guide.cmake), in English (README.txt)
# and in German (LIESMICH.txt), each from its own source, with Windows line
# ends in the ZIP, where Notepad shows them.
if(WIN32)
  set(q2g_system windows)
else()
  set(q2g_system linux)
endif()
set(q2g_guides)
foreach(name IN ITEMS README.txt LIESMICH.txt)
  set(guide ${PROJECT_BINARY_DIR}/package/${name})
  add_custom_command(
    OUTPUT ${guide}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/packaging/${name}.in -DVERSION=${PROJECT_VERSION}
            -DSYSTEM=${q2g_system} -DOUT=${guide} -P ${PROJECT_SOURCE_DIR}/packaging/guide.cmake
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${name}.in ${PROJECT_SOURCE_DIR}/packaging/guide.cmake
    VERBATIM)
  list(APPEND q2g_guides ${guide})
endforeach()
add_custom_target(q2g_guide ALL DEPENDS ${q2g_guides})

set(CPACK_STRIP_FILES ON)
# Every time in the packages is the last commit's, unless the builder gives
# SOURCE_DATE_EPOCH; packaging/reproducible.cmake makes the rest of them
# independent of the disk, the umask and the time zone.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  find_package(Git QUIET)
  if(Git_FOUND AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE CPACK_Q2G_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
else()
  set(CPACK_Q2G_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
endif()
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack-options.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/reproducible.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/reproducible.cmake)
