# The program's layers: each top-level folder of the program is one library,
# and a folder may include only its own headers and those of the layers its
# library links directly:
#
#   errors <- fp <- {measures, numtext} <- app
#
# tetraeder_layer(<target>) marks <target> as a library of the folder it is
# declared in and makes building it check every #include "<folder>/..." of
# its sources (headers included) against what it links, so a header taken
# from a layer that is not linked stops the build.

set(TETRAEDER_LAYER_FOLDERS errors fp measures numtext app)
set(TETRAEDER_CHECK_LAYER_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/check_layer.cmake)

function(tetraeder_layer target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" folder "${folder}")
  set_target_properties(${target} PROPERTIES TETRAEDER_LAYER ${folder})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})

  set(allowed ${folder})
  get_target_property(links ${target} LINK_LIBRARIES)
  foreach(link IN LISTS links)
    if(TARGET ${link})
      get_target_property(layer ${link} TETRAEDER_LAYER)
      if(layer)
        list(APPEND allowed ${layer})
      endif()
    endif()
  endforeach()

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
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.layer-checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DLAYER=${folder} -DALLOWED=${allowed_arg}
            -DLAYERS=${layers_arg} -DFILES=${files_arg} -DSTAMP=${stamp}
            -P ${TETRAEDER_CHECK_LAYER_SCRIPT}
    DEPENDS ${files} ${TETRAEDER_CHECK_LAYER_SCRIPT}
    COMMENT "Checking what ${folder}/ includes"
    VERBATIM)
  add_custom_target(${target}_layer_check DEPENDS ${stamp})
  add_dependencies(${target} ${target}_layer_check)
endfunction()
