# cmake -DLAYER=... -DALLOWED=... -DLAYERS=... -DPUBLIC=... -DTOOLKIT=...
#       -DFILE=<fixture> -DEXPECT=<regex> -DCHECK=<check_layer.cmake>
#       -P expect_check.cmake
#
# Runs the layer check on one fixture, with the program's own layers and
# core headers (LAYERS, PUBLIC). With EXPECT empty the check must
# accept it; otherwise it must fail AND its message must match EXPECT. A
# check that fails for another reason, or that passes, fails the test.

cmake_minimum_required(VERSION 3.25)

execute_process(
  COMMAND ${CMAKE_COMMAND} -DLAYER=${LAYER} -DALLOWED=${ALLOWED} -DLAYERS=${LAYERS}
          -DPUBLIC=${PUBLIC} -DTOOLKIT=${TOOLKIT} -DFILES=${FILE} -P ${CHECK}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)

if(EXPECT STREQUAL "")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the layer check rejected ${FILE}:\n${output}")
  endif()
else()
  if(result EQUAL 0)
    message(FATAL_ERROR "the layer check accepted ${FILE}")
  endif()
  if(NOT output MATCHES "${EXPECT}")
    message(FATAL_ERROR "the layer check failed, but not with\n  ${EXPECT}\nIt said:\n${output}")
  endif()
endif()
message(STATUS "as expected:\n${output}")
