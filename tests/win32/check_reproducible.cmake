# The program file holds nothing of the time or the place it was built, so the
# same commit gives the same bytes on every build: the time stamp in its COFF
# file header is zero, and neither the source folder nor the build folder
# appears in it, as 8-bit or as UTF-16 text.
#
#   cmake -DPROGRAM=<tetraeder.exe> -DSOURCE_DIR=<dir> -DBINARY_DIR=<dir> -P check_reproducible.cmake

cmake_minimum_required(VERSION 3.25)

# Reads COUNT bytes at OFFSET as a little-endian number.
function(read_le out offset count)
  file(READ "${PROGRAM}" hex OFFSET ${offset} LIMIT ${count} HEX)
  string(LENGTH "${hex}" length)
  math(EXPR expected "${count} * 2")
  if(NOT length EQUAL expected)
    message(FATAL_ERROR "${PROGRAM} ends before byte ${offset} + ${count}")
  endif()
  set(value "")
  math(EXPR last "${count} - 1")
  foreach(index RANGE ${last} 0 -1)
    math(EXPR at "${index} * 2")
    string(SUBSTRING "${hex}" ${at} 2 byte)
    string(APPEND value ${byte})
  endforeach()
  math(EXPR value "0x${value}")
  set(${out} ${value} PARENT_SCOPE)
endfunction()

# The DOS header's e_lfanew (at 0x3c) leads to "PE\0\0", then the COFF file
# header, whose TimeDateStamp is 4 bytes after the signature's end.
read_le(pe_offset 60 4)
file(READ "${PROGRAM}" signature OFFSET ${pe_offset} LIMIT 4 HEX)
if(NOT signature STREQUAL "50450000")
  message(FATAL_ERROR "${PROGRAM} has no PE signature at ${pe_offset} (read ${signature})")
endif()
math(EXPR stamp_offset "${pe_offset} + 8")
read_le(stamp ${stamp_offset} 4)
if(NOT stamp EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} carries the link time ${stamp} in its file header "
                      "(the linker needs --no-insert-timestamp)")
endif()

# Every byte as two hex digits and a comma, so that a match starts on a byte.
file(READ "${PROGRAM}" content HEX)
string(REGEX REPLACE "(..)" "\\1," content "${content}")
string(PREPEND content ",")
foreach(dir IN ITEMS "${SOURCE_DIR}" "${BINARY_DIR}")
  string(HEX "${dir}" hex)
  string(REGEX REPLACE "(..)" "\\1," narrow "${hex}")
  string(REGEX REPLACE "(..)" "\\1,00," wide "${hex}")
  foreach(form IN ITEMS narrow wide)
    string(FIND "${content}" ",${${form}}" at)
    if(at GREATER_EQUAL 0)
      math(EXPR byte "${at} / 3")
      message(FATAL_ERROR "${PROGRAM} holds the build folder ${dir} (${form}) at byte ${byte}")
    endif()
  endforeach()
endforeach()
message(STATUS "${PROGRAM}: time stamp 0, no ${SOURCE_DIR} or ${BINARY_DIR} in it")
