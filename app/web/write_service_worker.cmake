# cmake -DTEMPLATE=<service_worker.js.in> -DDIR=<page folder>
#       -DFILES=<a|b|...> -DVERSIONED=<a|b|...> -DOUTPUT=<service_worker.js>
#       -P write_service_worker.cmake
#
# Writes the service worker from its template: @FILES@ becomes the list of
# the page's files (JavaScript strings), those of VERSIONED named with
# their versions as the page names them (write_versioned_names.cmake), and
# @VERSION_NAME@ the version's name made from their contents, under which
# the worker keeps them.
include("${CMAKE_CURRENT_LIST_DIR}/file_version.cmake")
string(REPLACE "|" ";" FILES "${FILES}")
string(REPLACE "|" ";" VERSIONED "${VERSIONED}")
set(list "")
set(digests "")
foreach(file IN LISTS FILES)
  tetraeder_file_version("${DIR}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
  list(FIND VERSIONED "${file}" at)
  if(at GREATER -1)
    string(APPEND list "  \"./${file}?v=${digest}\",\n")
  else()
    string(APPEND list "  \"./${file}\",\n")
  endif()
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 version)
set(FILES "${list}")
set(VERSION_NAME "tetraeder-${version}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY NEWLINE_STYLE UNIX)
