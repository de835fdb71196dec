# cmake -DLAYER=<folder> -DALLOWED=<a|b|...> -DLAYERS=<a|b|...>
#       -DPUBLIC=<h|i|...> -DTOOLKIT=<qt|win32|web|none> -DFILES=<f|g|...>
#       [-DSTAMP=<file>] -P check_layer.cmake
#
# PUBLIC names the numeric core's public headers; the core's layers are the
# folders they lie in. Fails when one of FILES includes
#  - a header of a layer in LAYERS that is not in ALLOWED ("app/qt/x.h" is
#    of the layer app/qt, the longest layer folder it lies in);
#  - a header of the core that is not in PUBLIC, unless LAYER is itself one
#    of the core's layers;
#  - one of Qt's headers, unless TOOLKIT is qt;
#  - one of the Windows API's headers, unless TOOLKIT is win32 or the file
#    is a platform file named *_windows.cpp or *_windows.h;
#  - one of emscripten's headers, unless TOOLKIT is web or the file is a
#    platform file named *_web.cpp or *_web.h.
# Touches STAMP when every include is allowed.

cmake_minimum_required(VERSION 3.25)

foreach(var LAYER ALLOWED LAYERS PUBLIC TOOLKIT FILES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_layer.cmake: ${var} is not set")
  endif()
  string(REPLACE "|" ";" ${var} "${${var}}")
endforeach()

set(core_layers "")
foreach(header IN LISTS PUBLIC)
  get_filename_component(folder "${header}" DIRECTORY)
  list(APPEND core_layers "${folder}")
endforeach()
list(REMOVE_DUPLICATES core_layers)

set(quoted_pattern "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
set(system_pattern "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
# <QWidget>, <QtTest>, <QtWidgets/QWidget>
set(qt_header "^(Q[A-Za-z0-9_]*|Qt[A-Za-z0-9]*/.*)$")
set(windows_header
    "^(windows|windowsx|winbase|winuser|wingdi|winnls|commctrl|commdlg|uxtheme|vssym32|wincodec|objbase|ole2|oleauto|shellapi|shlobj|shlwapi|dwmapi)\\.h$")
# <emscripten.h>, <emscripten/bind.h>
set(web_header "^emscripten(\\.h|/.*)$")

set(layer_violations "")
set(public_violations "")
set(toolkit_violations "")
foreach(file IN LISTS FILES)
  get_filename_component(name "${file}" NAME)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" shown)
    if(line MATCHES "${quoted_pattern}")
      set(path "${CMAKE_MATCH_1}")
      # The layer of the included header: the longest layer folder it lies in.
      set(layer_of_path "")
      foreach(layer IN LISTS LAYERS)
        string(LENGTH "${layer}" length)
        string(LENGTH "${layer_of_path}" found_length)
        if(path MATCHES "^${layer}/" AND length GREATER found_length)
          set(layer_of_path "${layer}")
        endif()
      endforeach()
      if(layer_of_path AND NOT layer_of_path IN_LIST ALLOWED)
        string(APPEND layer_violations "\n  ${file}: ${shown}")
      elseif(layer_of_path IN_LIST core_layers AND NOT LAYER IN_LIST core_layers
             AND NOT path IN_LIST PUBLIC)
        string(APPEND public_violations "\n  ${file}: ${shown}")
      endif()
    elseif(line MATCHES "${system_pattern}")
      set(header "${CMAKE_MATCH_1}")
      string(TOLOWER "${header}" lower)
      if(header MATCHES "${qt_header}" AND NOT TOOLKIT STREQUAL "qt")
        string(APPEND toolkit_violations "\n  ${file}: ${shown} (Qt belongs to app/qt/)")
      elseif(lower MATCHES "${windows_header}" AND NOT TOOLKIT STREQUAL "win32"
             AND NOT name MATCHES "_windows\\.(cpp|h)$")
        string(APPEND toolkit_violations
          "\n  ${file}: ${shown} (the Windows API belongs to app/win32/ and to *_windows.cpp files)")
      elseif(header MATCHES "${web_header}" AND NOT TOOLKIT STREQUAL "web"
             AND NOT name MATCHES "_web\\.(cpp|h)$")
        string(APPEND toolkit_violations
          "\n  ${file}: ${shown} (emscripten belongs to app/web/ and to *_web.cpp files)")
      endif()
    endif()
  endforeach()
endforeach()

set(report "")
if(layer_violations)
  list(JOIN ALLOWED ", " allowed)
  string(APPEND report
    "${LAYER}/ may include only from ${allowed}, the layers its library links:${layer_violations}\n")
endif()
if(public_violations)
  list(JOIN PUBLIC ", " public)
  string(APPEND report
    "${LAYER}/ may include of the numeric core only its public headers (${public}):${public_violations}\n")
endif()
if(toolkit_violations)
  string(APPEND report "${LAYER}/ may not include these toolkit headers:${toolkit_violations}\n")
endif()
if(report)
  message(FATAL_ERROR "${report}")
endif()
if(DEFINED STAMP)
  file(TOUCH "${STAMP}")
endif()
