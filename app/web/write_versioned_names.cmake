# cmake -DINPUT=<file> -DOUTPUT=<file> -DDIR=<page folder> -DNAMES=<a|b|...>
#       -P write_versioned_names.cmake
#
# Copies INPUT to OUTPUT with each of NAMES (files in DIR) named with its
# version: "tetraeder.css" becomes "tetraeder.css?v=<version>". A browser
# keeps a style sheet, a font or an image in memory by its address and
# draws with it again, without asking the service worker, for as long as
# the server's headers let it (hours, for a file a day old that comes with
# no Cache-Control); a changed file has a new address, so a page never
# draws with an older version's file.
include("${CMAKE_CURRENT_LIST_DIR}/file_version.cmake")
string(REPLACE "|" ";" NAMES "${NAMES}")
file(READ "${INPUT}" text)
foreach(name IN LISTS NAMES)
  tetraeder_file_version("${DIR}/${name}" version)
  string(REPLACE "." "\\." pattern "${name}")
  set(before "${text}")
  string(REGEX REPLACE "([^A-Za-z0-9_.-])${pattern}([^A-Za-z0-9_.-])" "\\1${name}?v=${version}\\2"
         text "${text}")
  if(text STREQUAL before)
    message(FATAL_ERROR "${INPUT} does not name ${name}")
  endif()
endforeach()
file(WRITE "${OUTPUT}" "${text}")
