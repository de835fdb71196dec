# How each library of the program is declared: tetraeder_library(<target>)
# after its add_library (or add_executable) and target_include_directories.
#
# The layers are said by the build's structure (docs/architecture.md): a
# library offers its public headers, as an include folder of its own, to
# the targets that link it, and nothing else is on a library's include
# path, so an include across layers that are not linked does not compile.
# tetraeder_library adds what every library of the program has (the
# warnings and the Windows API settings) and checks, when the library is
# built, the two things its structure cannot say
# (cmake/check_includes.cmake):
#  - a platform's system headers are found wherever the compiler looks, so
#    they are held to the toolkit folder and the platform files of their
#    platform: the Windows API to app/win32/ and files named *_windows,
#    emscripten to app/web/ and *_web, POSIX to app/qt/ and *_posix, X11
#    to app/qt/. (Qt's headers need no check: only the Qt window links Qt,
#    so they are on no other library's include path.)
#  - a quoted include is always found relative to the including file's own
#    folder first, so it names a file of that folder or one on the include
#    path, and never climbs out ("../") or down into another folder (app/
#    holds the toolkits' folders).

set(TETRAEDER_CHECK_INCLUDES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/check_includes.cmake)

# The platform whose system headers the sources of <folder> (relative to
# the project) may include, besides those of their platform files.
function(tetraeder_platform_of out folder)
  if(folder MATCHES "^app/qt(/|$)")
    set(${out} linux PARENT_SCOPE)
  elseif(folder MATCHES "^app/win32(/|$)")
    set(${out} windows PARENT_SCOPE)
  elseif(folder MATCHES "^app/web(/|$)")
    set(${out} web PARENT_SCOPE)
  else()
    set(${out} none PARENT_SCOPE)
  endif()
endfunction()

function(tetraeder_library target)
  target_link_libraries(${target} PUBLIC tetraeder_warnings tetraeder_windows_api)

  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  tetraeder_platform_of(platform "${folder}")
  get_target_property(sources ${target} SOURCES)
  set(files "")
  foreach(source IN LISTS sources)
    get_filename_component(source ${source} ABSOLUTE)
    # Files that the build writes are not ours.
    string(FIND "${source}" "${CMAKE_BINARY_DIR}/" in_build)
    if(source MATCHES "\\.(h|cpp)$" AND NOT in_build EQUAL 0)
      list(APPEND files ${source})
    endif()
  endforeach()
  # "|" keeps the list one argument on the way to the script.
  string(REPLACE ";" "|" files_arg "${files}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.includes-checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DPLATFORM=${platform} -DFILES=${files_arg} -DSTAMP=${stamp}
            -P ${TETRAEDER_CHECK_INCLUDES_SCRIPT}
    DEPENDS ${files} ${TETRAEDER_CHECK_INCLUDES_SCRIPT}
    COMMENT "Checking what ${folder}/ includes"
    VERBATIM)
  add_custom_target(${target}_include_check DEPENDS ${stamp})
  add_dependencies(${target} ${target}_include_check)
endfunction()
