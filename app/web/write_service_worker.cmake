# cmake -DTEMPLATE=<service_worker.js.in> -DDIR=<page folder>
#       -DFILES=<a|b|...> -DOUTPUT=<service_worker.js> -P write_service_worker.cmake
#
# Writes the service worker from its template: @FILES@ becomes the list of
# the page's files (JavaScript strings), @VERSION_NAME@ the version's name
# made from their contents, under which the worker keeps them.
string(REPLACE "|" ";" FILES "${FILES}")
set(list "")
set(digests "")
foreach(file IN LISTS FILES)
  file(SHA256 "${DIR}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND list "  \"./${file}\",\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 version)
set(FILES "${list}")
set(VERSION_NAME "tetraeder-${version}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY NEWLINE_STYLE UNIX)
