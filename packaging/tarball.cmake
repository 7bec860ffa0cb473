# Run by cpack once it has made its packages. cpack's own tarball takes the
# order, times and owners of the files on this disk; this writes it again
# from the same staged files with GNU tar: members sorted by name, owned by
# root, with fixed modes and the time SOURCE_DATE_EPOCH gives, gzip without
# a name or time, and the licence and the user guide at its top.
if(NOT CPACK_GENERATOR STREQUAL "TGZ")
  return()
endif()
if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"$ENV{SOURCE_DATE_EPOCH}\": build from a git clone, or set it to seconds")
endif()
# The staged files are in the tarball's top folder.
set(top ${CPACK_TEMPORARY_DIRECTORY})
get_filename_component(folder ${top} NAME)
get_filename_component(staging ${top} DIRECTORY)
file(COPY ${CPACK_Q2G_TARBALL_TOP} DESTINATION ${top}
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(
    COMMAND tar --sort=name --owner=0 --group=0 --numeric-owner --mode=u+w,go-w,a+rX
                --mtime=@$ENV{SOURCE_DATE_EPOCH} --format=gnu -cf - ${folder}
    COMMAND gzip -9n
    WORKING_DIRECTORY ${staging}
    OUTPUT_FILE ${package}
    RESULTS_VARIABLE results)
  if(NOT results STREQUAL "0;0")
    message(FATAL_ERROR "writing ${package} failed: ${results}")
  endif()
endforeach()
