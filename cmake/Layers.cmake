# The program's layers: each folder of the program is one library, and a
# folder may include only its own headers and those of the layers its
# library links directly:
#
#   errors <- fp <- {measures, numtext}
#   encoding <- numtext
#   {errors, fp, measures, numtext, encoding} <- app <- {app/qt, app/win32, app/web}
#
# errors/, fp/, measures/, numtext/ and encoding/ are the numeric core.
# Among themselves its layers include whatever the layers they link hold;
# the layers above it include of the core only its public headers
# (TETRAEDER_CORE_PUBLIC_HEADERS).
# app/ is what the windows share; app/qt/ (Qt Widgets), app/win32/ (the
# Windows API) and app/web/ (the page in a web browser, with its bindings
# to the shared layer) each hold one window toolkit's code. No toolkit
# library links another, so none may include another's headers, and app/
# links none. A toolkit's system headers are its own layer's too: Qt's
# headers only in app/qt/; the Windows API's headers in app/win32/, and
# elsewhere only in a platform file named *_windows.cpp or *_windows.h (the
# core's and the shared part's counterparts of the *_posix.cpp files);
# emscripten's headers in app/web/ and in platform files named *_web.cpp or
# *_web.h.
#
# tetraeder_layer(<target>) marks <target> as a library of the folder it is
# declared in, links the project's warnings and Windows API settings to it,
# and makes building it check every #include of its sources (headers
# included) against those rules, so an include that breaks them stops the
# build.

set(TETRAEDER_LAYER_FOLDERS errors encoding fp measures numtext app app/qt app/win32 app/web)
# The numeric core's public headers, one or more for each of its layers:
# the core's layers are the folders these lie in.
set(TETRAEDER_CORE_PUBLIC_HEADERS
    errors/exceptions.h encoding/encoding.h fp/float_environment.h measures/measures.h
    numtext/numtext.h)
set(TETRAEDER_CHECK_LAYER_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/check_layer.cmake)

# tetraeder_layer_of(<out> <folder>): the layer that <folder> (relative to
# the project) belongs to: the longest layer folder that contains it.
function(tetraeder_layer_of out folder)
  set(found "")
  foreach(layer IN LISTS TETRAEDER_LAYER_FOLDERS)
    string(LENGTH "${layer}" length)
    string(LENGTH "${found}" found_length)
    if((folder STREQUAL layer OR folder MATCHES "^${layer}/") AND length GREATER found_length)
      set(found ${layer})
    endif()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

function(tetraeder_layer target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  tetraeder_layer_of(layer "${folder}")
  if(NOT layer)
    message(FATAL_ERROR "tetraeder_layer: ${folder} is in no layer")
  endif()
  set_target_properties(${target} PROPERTIES TETRAEDER_LAYER ${layer})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC tetraeder_warnings tetraeder_windows_api)

  set(allowed ${layer})
  get_target_property(links ${target} LINK_LIBRARIES)
  foreach(link IN LISTS links)
    if(TARGET ${link})
      get_target_property(link_layer ${link} TETRAEDER_LAYER)
      if(link_layer)
        list(APPEND allowed ${link_layer})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES allowed)

  # The toolkit whose system headers the layer may include.
  set(toolkit none)
  if(layer STREQUAL "app/qt")
    set(toolkit qt)
  elseif(layer STREQUAL "app/win32")
    set(toolkit win32)
  elseif(layer STREQUAL "app/web")
    set(toolkit web)
  endif()

  get_target_property(sources ${target} SOURCES)
  set(files "")
  foreach(source IN LISTS sources)
    get_filename_component(source ${source} ABSOLUTE)
    # Files that the build writes (a form's header, say) are not ours.
    string(FIND "${source}" "${CMAKE_BINARY_DIR}/" in_build)
    if(source MATCHES "\\.(h|cpp)$" AND NOT in_build EQUAL 0)
      list(APPEND files ${source})
    endif()
  endforeach()
  # "|" keeps each list one argument on the way to the script.
  string(REPLACE ";" "|" files_arg "${files}")
  string(REPLACE ";" "|" allowed_arg "${allowed}")
  string(REPLACE ";" "|" layers_arg "${TETRAEDER_LAYER_FOLDERS}")
  string(REPLACE ";" "|" public_arg "${TETRAEDER_CORE_PUBLIC_HEADERS}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.layer-checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLAYER=${layer} -DALLOWED=${allowed_arg}
            -DLAYERS=${layers_arg} -DPUBLIC=${public_arg} -DTOOLKIT=${toolkit}
            -DFILES=${files_arg} -DSTAMP=${stamp}
            -P ${TETRAEDER_CHECK_LAYER_SCRIPT}
    DEPENDS ${files} ${TETRAEDER_CHECK_LAYER_SCRIPT}
    COMMENT "Checking what ${layer}/ includes"
    VERBATIM)
  add_custom_target(${target}_layer_check DEPENDS ${stamp})
  add_dependencies(${target} ${target}_layer_check)
endfunction()
