# Run by CPack on the staged files before it packs them: CPack's strip keeps
# the .comment and .note sections that Debian's own packaging tools remove
# (compiler version strings, nothing the program uses).
find_program(TETRAEDER_STRIP NAMES strip REQUIRED)
file(GLOB programs "${CPACK_TEMPORARY_DIRECTORY}/usr/bin/*")
foreach(program IN LISTS programs)
  execute_process(
    COMMAND ${TETRAEDER_STRIP} --remove-section=.comment --remove-section=.note ${program}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
