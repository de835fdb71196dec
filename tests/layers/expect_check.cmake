# cmake -DPLATFORM=<platform> [-DFOLDER=<folder>] -DFILE=<fixture>
#       -DEXPECT=<regex> -DCHECK=<check_includes.cmake> -P expect_check.cmake
#
# Runs the include check on one fixture. With EXPECT empty the check must
# accept it; otherwise it must fail AND its message must match EXPECT. A
# check that fails for another reason, or that passes, fails the test.

cmake_minimum_required(VERSION 3.25)

set(folder "")
if(DEFINED FOLDER)
  set(folder -DFOLDER=${FOLDER})
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -DPLATFORM=${PLATFORM} ${folder} -DFILES=${FILE} -P ${CHECK}
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)

if(EXPECT STREQUAL "")
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the include check rejected ${FILE}:\n${output}")
  endif()
else()
  if(result EQUAL 0)
    message(FATAL_ERROR "the include check accepted ${FILE}")
  endif()
  if(NOT output MATCHES "${EXPECT}")
    message(FATAL_ERROR "the include check failed, but not with\n  ${EXPECT}\nIt said:\n${output}")
  endif()
endif()
message(STATUS "as expected:\n${output}")
