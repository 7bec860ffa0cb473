# Read by cpack for each package it makes. The times in the packages are the
# last commit's: cpack's DEB takes them from SOURCE_DATE_EPOCH, as do the
# tarball and the ZIP that packaging/reproducible.cmake writes, and the
# strip of the Windows program, for the time stamp in its header.
if(CPACK_Q2G_SOURCE_DATE_EPOCH AND NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_Q2G_SOURCE_DATE_EPOCH})
endif()
