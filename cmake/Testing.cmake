# How a test is registered. Its name begins with its area ("numtext.",
# "qt.", "e2e." ...), the area is its one CTest label, so that
#   ctest --preset everyday -L numtext
# runs one area's tests, and every test has the hang guard.
#
# The areas: fp, measures, numtext, encoding (the numeric core's folders),
# app (the shared application layer), qt and win32 (each window without a
# screen), e2e, e2e_wine and e2e_web (the real program driven as a person
# would, on Linux, under Wine and as a page in headless Chromium),
# resources, package, layers (the layer check) and bench (the benchmarks'
# smoke runs). The test preset "everyday" leaves out e2e, e2e_wine and
# package.

# The hang guard: far beyond what any test needs on a busy machine, so only
# a test that hangs reaches it.
set(TETRAEDER_TEST_TIMEOUT 600)

# tetraeder_add_test(<area> <name> <command> [<arg>...]): the test
# <area>.<name>, labelled <area>. Further properties are set on that name.
function(tetraeder_add_test area name)
  add_test(NAME ${area}.${name} COMMAND ${ARGN})
  set_tests_properties(${area}.${name} PROPERTIES LABELS ${area} TIMEOUT ${TETRAEDER_TEST_TIMEOUT})
endfunction()

# LeakSanitizer (sanitizer builds) skips memory that system libraries keep
# for the life of the process; for the tests that run the window program.
set(TETRAEDER_LSAN_ENVIRONMENT
  LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/support/lsan.supp:print_suppressions=0)
