# Run by cpack twice for each package: once the files are staged, and once
# the package is made, before it is copied to the build folder. It makes the
# package the same bytes wherever, by whomever and under whatever umask it is
# built. SOURCE_DATE_EPOCH is set by cpack-options.cmake.
#
# Staged files and folders are given fixed modes: 0755 for folders and
# programs, 0644 for the rest.
#
# The tarball: cpack's own takes the order, times and owners of the files on
# this disk, so GNU tar writes it again from the same staged files, members
# sorted by name, owned by root, with fixed modes and the given time, gzip
# without a name or time, and with the licence and the user guides at its top.
#
# The .deb: cpack's archives inside it are reproducible, but the ar wrapper
# around them takes their modes from the umask; ar rewraps them
# deterministically (mode 0644, owner 0, time 0).
#
# The ZIP: cpack's takes the times of the files on this disk, which are the
# clone's and the build's; packaging/zip.py writes it again from the staged
# files, sorted, with fixed modes and the given time in UTC.

if(NOT "$ENV{SOURCE_DATE_EPOCH}" MATCHES "^[0-9]+$")
  message(FATAL_ERROR "SOURCE_DATE_EPOCH is \"$ENV{SOURCE_DATE_EPOCH}\": build from a git clone, or set it to seconds")
endif()

function(run)
  execute_process(COMMAND ${ARGN} RESULTS_VARIABLE results)
  if(NOT results MATCHES "^0(;0)*$")
    message(FATAL_ERROR "${ARGN} failed: ${results}")
  endif()
endfunction()

if(NOT CPACK_PACKAGE_FILES)  # staged, not yet packed
  run(chmod -R u+w,go-w,a+rX ${CPACK_TEMPORARY_DIRECTORY})
elseif(CPACK_GENERATOR STREQUAL "TGZ")
  # The staged files are in the tarball's top folder.
  get_filename_component(folder ${CPACK_TEMPORARY_DIRECTORY} NAME)
  get_filename_component(staging ${CPACK_TEMPORARY_DIRECTORY} DIRECTORY)
  file(COPY ${CPACK_Q2G_TARBALL_TOP} DESTINATION ${CPACK_TEMPORARY_DIRECTORY}
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  foreach(package IN LISTS CPACK_PACKAGE_FILES)
    run(tar --sort=name --owner=0 --group=0 --numeric-owner --mode=u+w,go-w,a+rX
            --mtime=@$ENV{SOURCE_DATE_EPOCH} --format=gnu -cf - ${folder}
        COMMAND gzip -9n
        WORKING_DIRECTORY ${staging} OUTPUT_FILE ${package})
  endforeach()
elseif(CPACK_GENERATOR STREQUAL "ZIP")
  foreach(package IN LISTS CPACK_PACKAGE_FILES)
    file(REMOVE ${package})
    run(${CPACK_Q2G_PYTHON} ${CPACK_Q2G_ZIP} --epoch $ENV{SOURCE_DATE_EPOCH} ${package} ${CPACK_TEMPORARY_DIRECTORY})
  endforeach()
elseif(CPACK_GENERATOR STREQUAL "DEB")
  foreach(package IN LISTS CPACK_PACKAGE_FILES)
    set(members ${package}.members)
    file(REMOVE_RECURSE ${members})
    file(MAKE_DIRECTORY ${members})
    run(ar x ${package} WORKING_DIRECTORY ${members})
    file(REMOVE ${package})
    run(ar rcD ${package} debian-binary control.tar.gz data.tar.gz WORKING_DIRECTORY ${members})
    file(REMOVE_RECURSE ${members})
  endforeach()
endif()
