# The program file as Windows loads it: every DLL it imports is one that
# Windows always takes from the system folder, whatever lies beside the
# program (a KnownDLL of every Windows from 7 on, or the common controls,
# which the manifest takes from the side-by-side store), and it keeps
# address space layout randomisation with high-entropy addresses and data
# execution prevention.
#
#   cmake -DPROGRAM=<tetraeder.exe> -DOBJDUMP=<objdump> -P check_import_table.cmake

cmake_minimum_required(VERSION 3.25)

set(allowed
  # KnownDLLs.
  advapi32 clbcatq comdlg32 difxapi gdi32 imagehlp imm32 kernel32 msctf msvcrt normaliz nsi
  ole32 oleaut32 psapi rpcrt4 sechost setupapi shell32 shlwapi user32 wldap32 ws2_32
  # The common controls through the manifest.
  comctl32)

execute_process(COMMAND ${OBJDUMP} -p ${PROGRAM}
  OUTPUT_VARIABLE headers RESULT_VARIABLE status ERROR_VARIABLE error)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${PROGRAM} failed: ${error}")
endif()

string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${headers}")
if(NOT imports)
  message(FATAL_ERROR "no import table found in ${PROGRAM}")
endif()
set(names "")
set(refused "")
foreach(line IN LISTS imports)
  string(REGEX REPLACE "DLL Name: ([^\n]+)" "\\1" dll "${line}")
  string(STRIP "${dll}" dll)
  string(TOLOWER "${dll}" name)
  string(REGEX REPLACE "\\.dll$" "" name "${name}")
  list(APPEND names ${dll})
  if(NOT name IN_LIST allowed)
    list(APPEND refused ${dll})
  endif()
endforeach()
if(refused)
  message(FATAL_ERROR "${PROGRAM} imports DLLs that Windows looks for beside the program "
                      "first: ${refused} (all imports: ${names})")
endif()

string(REGEX MATCH "DllCharacteristics[ \t]+([0-9a-fA-F]+)" found "${headers}")
if(NOT found)
  message(FATAL_ERROR "no DllCharacteristics in the headers of ${PROGRAM}")
endif()
math(EXPR characteristics "0x${CMAKE_MATCH_1}")
foreach(flag IN ITEMS "HIGH_ENTROPY_VA;0x20" "DYNAMIC_BASE;0x40" "NX_COMPAT;0x100")
  list(GET flag 0 flag_name)
  list(GET flag 1 flag_value)
  math(EXPR set_bits "${characteristics} & ${flag_value}")
  if(set_bits EQUAL 0)
    message(FATAL_ERROR "${PROGRAM} lacks ${flag_name} (DllCharacteristics 0x${CMAKE_MATCH_1})")
  endif()
endforeach()
message(STATUS "${PROGRAM} imports ${names}; DllCharacteristics 0x${CMAKE_MATCH_1}")
