# The Debian package (CPack's DEB generator): the program, its desktop entry,
# the hicolor icons and the AppStream metainfo as the install rules place
# them, plus the manual page, the copyright file and the changelog that a
# Debian package carries. scripts/package_deb.sh builds it from a Release
# build (preset "package").
#
# Depends: the shared libraries the program links, as dpkg-shlibdeps finds
# them in the binary, plus what it loads or uses without linking: Qt's
# Wayland platform plugin, Qt's own translations and a metric twin of Arial.

include(GNUInstallDirs)

set(TETRAEDER_PACKAGE_MAINTAINER "Tetraeder maintainers <maintainers@tetraeder.example>"
    CACHE STRING "Maintainer field of the Debian package (name <address>)")
# The release the package is built on and for (scripts/package_deb.sh names
# it, e.g. deb12): its Depends hold that release's library packages, so its
# version carries the release, "<project version>+deb12", and packages of
# two releases have names of their own and upgrade from the older release to
# the newer.
set(TETRAEDER_DEB_RELEASE "" CACHE STRING "Release suffix of the Debian package's version (deb12)")
set(tetraeder_deb_version ${PROJECT_VERSION})
if(TETRAEDER_DEB_RELEASE)
  string(APPEND tetraeder_deb_version "+${TETRAEDER_DEB_RELEASE}")
endif()
option(TETRAEDER_DEB_CHANGELOG
       "Install the Debian changelog into the documentation folder (the package build)" OFF)

set(tetraeder_packaging_dir ${PROJECT_SOURCE_DIR}/packaging)
set(tetraeder_packaging_out ${PROJECT_BINARY_DIR}/packaging)

# Manual page and changelog, compressed as Debian wants them (gzip -9n: no
# name, no time stamp, so the same input gives the same bytes).
configure_file(${tetraeder_packaging_dir}/tetraeder.1.in ${tetraeder_packaging_out}/tetraeder.1 @ONLY)
configure_file(${tetraeder_packaging_dir}/changelog.in ${tetraeder_packaging_out}/changelog @ONLY)
set(tetraeder_gzipped)
foreach(source IN ITEMS ${tetraeder_packaging_out}/tetraeder.1 ${tetraeder_packaging_out}/changelog)
  get_filename_component(name ${source} NAME)
  add_custom_command(
    OUTPUT ${tetraeder_packaging_out}/${name}.gz
    COMMAND gzip -9n -c ${source} > ${tetraeder_packaging_out}/${name}.gz
    DEPENDS ${source}
    VERBATIM)
  list(APPEND tetraeder_gzipped ${tetraeder_packaging_out}/${name}.gz)
endforeach()
add_custom_target(tetraeder_packaging_files ALL DEPENDS ${tetraeder_gzipped})

install(FILES ${tetraeder_packaging_out}/tetraeder.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${tetraeder_packaging_dir}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(TETRAEDER_DEB_CHANGELOG)
  # A native package's changelog.
  install(FILES ${tetraeder_packaging_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tetraeder)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_VERSION ${tetraeder_deb_version})
set(CPACK_PACKAGE_CONTACT "${TETRAEDER_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_VENDOR "Tetraeder")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/strip_package_sections.cmake)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-wayland, qt6-translations-l10n, fonts-liberation | fonts-liberation2")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "calculator for the regular tetrahedron")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Type the edge length of a regular tetrahedron and press “Berechne” to read
its volume, the area of one face and the total surface area, each with two
decimals and the decimal and thousands separators of your regional
settings. The window is in German.

Numbers are read and written by fixed procedures in IEEE single and double
arithmetic, so every machine shows the same last digit.")
# The files and folders that the package owns get the usual modes whatever
# the build machine's umask.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

include(CPack)
