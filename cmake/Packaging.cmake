# What an install of the Linux program carries besides the program and its
# desktop files: the manual page, written from its template with the
# project's version and addresses. Only the program's own files: a
# packager's tools add the copyright file and compress the manual page
# (debhelper's dh_installdocs and dh_compress for the Debian package).

include(GNUInstallDirs)

set(tetraeder_packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(tetraeder_packaging_out ${PROJECT_BINARY_DIR}/packaging)

configure_file(${tetraeder_packaging_dir}/tetraeder.1.in ${tetraeder_packaging_out}/tetraeder.1 @ONLY)
install(FILES ${tetraeder_packaging_out}/tetraeder.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
