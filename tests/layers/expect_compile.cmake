# cmake -DCOMPILER=<c++> -DFOLDER=<folder> -DINCLUDES=<a|b|...>
#       -DDEFINES=<A|B=1|...> [-DOPTIONS=<x|y|...>] -DFILE=<fixture>
#       -DEXPECT=<regex> -P expect_compile.cmake
#
# Compiles the fixture (its syntax only) as a file of a library's folder
# would be compiled: quoted includes found first in FOLDER, as they are
# beside the including file, then on the library's include path INCLUDES,
# with its definitions and options. With EXPECT empty it must compile;
# otherwise it must fail AND the compiler's message must match EXPECT, so
# that a fixture failing for another reason fails the test too.

cmake_minimum_required(VERSION 3.25)

set(arguments -std=c++20 -fsyntax-only -iquote ${FOLDER})
foreach(var INCLUDES DEFINES OPTIONS)
  string(REPLACE "|" ";" ${var} "${${var}}")
endforeach()
foreach(dir IN LISTS INCLUDES)
  list(APPEND arguments -I${dir})
endforeach()
foreach(definition IN LISTS DEFINES)
  list(APPEND arguments -D${definition})
endforeach()
list(APPEND arguments ${OPTIONS})

execute_process(
  COMMAND ${COMPILER} ${arguments} -x c++ ${FILE}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)

if(EXPECT STREQUAL "")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FILE} does not compile as a file of ${FOLDER}:\n${output}")
  endif()
  message(STATUS "${FILE} compiles as a file of ${FOLDER}")
else()
  if(result EQUAL 0)
    message(FATAL_ERROR "${FILE} compiles as a file of ${FOLDER}")
  endif()
  if(NOT output MATCHES "${EXPECT}")
    message(FATAL_ERROR "${FILE} does not compile, but not with\n  ${EXPECT}\nThe compiler said:\n${output}")
  endif()
  message(STATUS "as expected:\n${output}")
endif()
