# fill_markers(TEXT SOURCE MARKER VARIABLE ...): replaces each @MARKER@ in the
# variable TEXT with the value of its VARIABLE, named rather than passed since
# values such as scripts hold semicolons. Every marker must stand in the text
# as SOURCE, the file it came from, has it, or the build stops naming it.
function(fill_markers text source)
  set(filled "${${text}}")
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs marker)
    list(POP_FRONT pairs)
    string(FIND "${filled}" "@${marker}@" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${source} lacks its @${marker}@ marker")
    endif()
  endwhile()
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs marker variable)
    string(REPLACE "@${marker}@" "${${variable}}" filled "${filled}")
  endwhile()
  set(${text} "${filled}" PARENT_SCOPE)
endfunction()
