# cmake -DLAYER=<folder> -DALLOWED=<a|b|...> -DLAYERS=<a|b|...> -DFILES=<f|g|...>
#       [-DSTAMP=<file>] -P check_layer.cmake
#
# Fails when one of FILES includes a header of a layer in LAYERS that is not
# in ALLOWED; touches STAMP when every include is allowed.

cmake_minimum_required(VERSION 3.25)

foreach(var LAYER ALLOWED LAYERS FILES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_layer.cmake: ${var} is not set")
  endif()
  string(REPLACE "|" ";" ${var} "${${var}}")
endforeach()

set(include_pattern "^[ \t]*#[ \t]*include[ \t]*\"([^/\"]+)/")
set(violations "")
foreach(file IN LISTS FILES)
  file(STRINGS "${file}" lines REGEX "${include_pattern}")
  foreach(line IN LISTS lines)
    string(REGEX MATCH "${include_pattern}" match "${line}")
    set(folder "${CMAKE_MATCH_1}")
    if(folder IN_LIST LAYERS AND NOT folder IN_LIST ALLOWED)
      string(STRIP "${line}" line)
      string(APPEND violations "\n  ${file}: ${line}")
    endif()
  endforeach()
endforeach()

if(violations)
  list(JOIN ALLOWED ", " allowed)
  message(FATAL_ERROR
    "${LAYER}/ may include only from ${allowed}, the layers its library links:${violations}")
endif()
if(DEFINED STAMP)
  file(TOUCH "${STAMP}")
endif()
