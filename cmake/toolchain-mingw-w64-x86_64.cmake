# Cross-build for 64-bit Windows with Debian's MinGW-w64 GCC
# (packages g++-mingw-w64-x86-64-posix, binutils-mingw-w64-x86-64).
#
# The compilers of the posix thread model (g++-mingw-w64-x86-64-posix):
# GCC 12's win32 model has no std::mutex or std::condition_variable, which
# GoogleTest needs on Windows. The model's threads library, winpthread, is
# linked statically like the C and C++ run-times (-static, top-level
# CMakeLists.txt), so a program needs only DLLs that come with Windows.

# Test programs run under Wine (CMAKE_CROSSCOMPILING_EMULATOR); the
# top-level CMakeLists.txt gives Wine the build's own prefix.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(TETRAEDER_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${TETRAEDER_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${TETRAEDER_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${TETRAEDER_MINGW_TRIPLET}-windres)

# Libraries and headers only from the MinGW-w64 tree, programs (Python,
# Wine) from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${TETRAEDER_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_CROSSCOMPILING_EMULATOR wine)
