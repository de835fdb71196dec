# The compiler warnings of the project's own code, on an interface target
# that each of its libraries links publicly (tetraeder_layer), so that the
# libraries and everything built on them (tests, benchmarks, fuzz targets)
# compile with them, and code built from other projects' sources
# (GoogleTest for the Windows tests) does not.
add_library(tetraeder_warnings INTERFACE)
if(MSVC)
  target_compile_options(tetraeder_warnings INTERFACE /W4)
else()
  target_compile_options(tetraeder_warnings INTERFACE -Wall -Wextra -Wpedantic)
endif()
