# Runs a Qt Test program and passes only when both hold: it ended with exit
# status 0, and it printed the totals line of a run without failures.
#
#   cmake -DPROGRAM=<file> -DTIMEOUT=<seconds> -P exit_0_and_totals.cmake
#
# Neither is enough alone for a test that drives the real program: the
# program ends the process itself with exit status 0 (Cancel in the error
# dialog), so a run cut short there exits with 0 and no totals; and a
# program that ends with another status after the totals line (an error
# while it shuts down) leaves the line, and CTest's PASS_REGULAR_EXPRESSION
# then ignores the status. The output goes through as it comes, for CTest's
# log and its regular expressions. TIMEOUT is the hang guard after which
# the program is ended.

execute_process(COMMAND ${PROGRAM}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output
  ECHO_OUTPUT_VARIABLE
  ECHO_ERROR_VARIABLE
  TIMEOUT ${TIMEOUT})
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "${PROGRAM} ended with ${status}")
endif()
if(NOT output MATCHES "(^|\n)Totals: [0-9]+ passed, 0 failed")
  message(FATAL_ERROR "${PROGRAM} ended with 0 but without the totals of a run without failures")
endif()
