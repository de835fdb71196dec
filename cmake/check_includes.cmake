# cmake -DPLATFORM=<linux|windows|web|none> -DFILES=<f|g|...>
#       [-DFOLDER=<folder>] [-DSTAMP=<file>] -P check_includes.cmake
#
# The includes of a library's sources that the build's structure cannot
# refuse (cmake/Libraries.cmake). Fails when one of FILES includes
#  - a system header of a platform other than PLATFORM (the platform of the
#    library's folder), unless the file is a platform file of that header's
#    platform (*_windows, *_web, *_posix; .cpp or .h): the Windows API,
#    emscripten, POSIX, and X11 (for PLATFORM linux only);
#  - a quoted header by a path that climbs out of the file's folder ("..")
#    or that names a subfolder of it, where the compiler would find it
#    relative to the including file. FOLDER, when given, stands for every
#    file's own folder (for the tests of this script).
# Touches STAMP when every include is allowed.

cmake_minimum_required(VERSION 3.25)

foreach(var PLATFORM FILES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_includes.cmake: ${var} is not set")
  endif()
endforeach()
string(REPLACE "|" ";" FILES "${FILES}")

set(quoted_pattern "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
set(system_pattern "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
# Each platform's system headers, matched on the lower-case name.
set(windows_headers
    "^(windows|windowsx|winbase|winuser|wingdi|winnls|winreg|commctrl|commdlg|uxtheme|vssym32|wincodec|objbase|ole2|oleauto|oleacc|shellapi|shlobj|shlwapi|dwmapi|psapi|uiautomation|uiautomationcore|uiautomationclient)\\.h$")
set(web_headers "^emscripten(\\.h|/.*)$")
set(posix_headers
    "^(unistd|fcntl|poll|dlfcn|langinfo|pthread|spawn|termios|pwd|grp|dirent|xlocale|sys/.*|arpa/.*|netinet/.*)\\.h$")
set(x11_headers "^(x11|xcb)/.*$")

set(violations "")
foreach(file IN LISTS FILES)
  get_filename_component(name "${file}" NAME)
  if(DEFINED FOLDER)
    set(dir "${FOLDER}")
  else()
    get_filename_component(dir "${file}" DIRECTORY)
  endif()
  # The platform a platform file is named after.
  set(own "")
  if(name MATCHES "_(windows|web|posix)\\.(cpp|h)$")
    set(own "${CMAKE_MATCH_1}")
  endif()
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" shown)
    if(line MATCHES "${quoted_pattern}")
      set(path "${CMAKE_MATCH_1}")
      if(path MATCHES "(^|/)\\.\\.?/")
        string(APPEND violations "\n  ${file}: ${shown} (climbs out of its folder)")
      elseif(path MATCHES "/" AND EXISTS "${dir}/${path}")
        string(APPEND violations
          "\n  ${file}: ${shown} (reaches into a folder by a path relative to the including file)")
      endif()
    elseif(line MATCHES "${system_pattern}")
      string(TOLOWER "${CMAKE_MATCH_1}" header)
      set(needs "")
      if(header MATCHES "${windows_headers}")
        set(needs windows)
        set(where "app/win32/ and *_windows files")
      elseif(header MATCHES "${web_headers}")
        set(needs web)
        set(where "app/web/ and *_web files")
      elseif(header MATCHES "${posix_headers}")
        set(needs posix)
        set(where "app/qt/ and *_posix files")
      elseif(header MATCHES "${x11_headers}")
        set(needs x11)
        set(where "app/qt/")
      endif()
      if(needs STREQUAL "")
        continue()
      endif()
      set(allowed FALSE)
      if(needs STREQUAL own OR needs STREQUAL PLATFORM)
        set(allowed TRUE)
      elseif(PLATFORM STREQUAL "linux" AND (needs STREQUAL "posix" OR needs STREQUAL "x11"))
        set(allowed TRUE)
      endif()
      if(NOT allowed)
        string(APPEND violations "\n  ${file}: ${shown} (belongs to ${where})")
      endif()
    endif()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "includes that no library of this folder may have:${violations}\n")
endif()
if(DEFINED STAMP)
  file(TOUCH "${STAMP}")
endif()
