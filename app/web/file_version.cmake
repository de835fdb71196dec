# tetraeder_file_version(<file> <out>): the name of the file's version, the
# first 16 hexadecimal digits of its SHA-256. The page names its style
# sheet, script, font and door glyph with it (write_versioned_names.cmake),
# and the service worker keeps them under those names.
function(tetraeder_file_version file out)
  file(SHA256 "${file}" digest)
  string(SUBSTRING "${digest}" 0 16 digest)
  set(${out} "${digest}" PARENT_SCOPE)
endfunction()
