# The language standard and the compiler warnings of the project's own
# code, on an interface target that each of its libraries links publicly
# (tetraeder_library), so that the libraries and everything built on them
# (tests, benchmarks, fuzz targets) compile with them, and code built from
# other projects' sources (GoogleTest for the Windows tests) does not. The
# few programs built on none of the libraries ask for C++20 themselves.
add_library(tetraeder_warnings INTERFACE)
target_compile_features(tetraeder_warnings INTERFACE cxx_std_20)
if(MSVC)
  target_compile_options(tetraeder_warnings INTERFACE /W4)
else()
  target_compile_options(tetraeder_warnings INTERFACE -Wall -Wextra -Wpedantic)
endif()
