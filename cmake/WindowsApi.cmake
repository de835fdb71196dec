# How every source of the project sees the Windows API, on one interface
# target that each of its libraries links publicly (tetraeder_library): the
# Unicode functions throughout, no min/max macros from windows.h, the lean
# set of headers, and Windows 7 as the oldest system the program runs on.
# Empty on other systems.
add_library(tetraeder_windows_api INTERFACE)
if(WIN32)
  target_compile_definitions(tetraeder_windows_api INTERFACE
    UNICODE _UNICODE NOMINMAX WIN32_LEAN_AND_MEAN _WIN32_WINNT=0x0601)
endif()
