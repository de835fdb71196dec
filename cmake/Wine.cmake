# Running the cross-built Windows programs under Wine on the build machine.
#
# Every program of the build (tests, test discovery) runs in one Wine prefix
# that belongs to the build, build-windows/wineprefix, made once by the
# target wine_prefix and reused by every later build and test run.
#
# CMake knows two things of Wine, the prefix and the Wine program, and hands
# them on as WINEPREFIX and WINE. Everything else Wine is told (its debug
# channels quiet; a new prefix neither asks for nor installs Mono or Gecko)
# is said once, in scripts/lib/wine.sh, through which every Windows program
# of the build and every Wine test runs: the emulator is
# "env WINEPREFIX=... WINE=... scripts/lib/wine.sh run", so a test or a
# discovery run started by ctest with or without the preset finds the same
# prefix and settings.

set(TETRAEDER_WINEPREFIX ${PROJECT_BINARY_DIR}/wineprefix)
set(TETRAEDER_WINE ${CMAKE_CROSSCOMPILING_EMULATOR})
if(NOT TETRAEDER_WINE)
  set(TETRAEDER_WINE wine)
endif()
set(TETRAEDER_WINE_ENVIRONMENT WINEPREFIX=${TETRAEDER_WINEPREFIX} WINE=${TETRAEDER_WINE})
set(TETRAEDER_WINE_SCRIPT ${PROJECT_SOURCE_DIR}/scripts/lib/wine.sh)
set(CMAKE_CROSSCOMPILING_EMULATOR env ${TETRAEDER_WINE_ENVIRONMENT} ${TETRAEDER_WINE_SCRIPT} run)

# The prefix is made as the Windows start-up benchmark makes its own, by
# scripts/lib/wine.sh, which writes the stamp last: a prefix cut short is
# made again.
set(TETRAEDER_WINEPREFIX_STAMP ${TETRAEDER_WINEPREFIX}/.tetraeder-ready)
add_custom_command(OUTPUT ${TETRAEDER_WINEPREFIX_STAMP}
  COMMAND env ${TETRAEDER_WINE_ENVIRONMENT} ${TETRAEDER_WINE_SCRIPT} prefix
  COMMENT "Making the Wine prefix ${TETRAEDER_WINEPREFIX}"
  VERBATIM)
add_custom_target(wine_prefix ALL DEPENDS ${TETRAEDER_WINEPREFIX_STAMP})
