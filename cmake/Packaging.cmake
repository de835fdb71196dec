# What an install of the Linux program carries besides the program and its
# desktop files: the manual page, with the version of project(), and the
# copyright file. The Debian package (debian/) is made from this install.

include(GNUInstallDirs)

set(tetraeder_packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(tetraeder_packaging_out ${PROJECT_BINARY_DIR}/packaging)

# The manual page, compressed as Debian wants it (gzip -9n: no name, no time
# stamp, so the same input gives the same bytes).
configure_file(${tetraeder_packaging_dir}/tetraeder.1.in ${tetraeder_packaging_out}/tetraeder.1 @ONLY)
add_custom_command(
  OUTPUT ${tetraeder_packaging_out}/tetraeder.1.gz
  COMMAND gzip -9n -c ${tetraeder_packaging_out}/tetraeder.1 > ${tetraeder_packaging_out}/tetraeder.1.gz
  DEPENDS ${tetraeder_packaging_out}/tetraeder.1
  VERBATIM)
add_custom_target(tetraeder_packaging_files ALL DEPENDS ${tetraeder_packaging_out}/tetraeder.1.gz)

install(FILES ${tetraeder_packaging_out}/tetraeder.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
