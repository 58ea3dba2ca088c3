# SPDX-FileCopyrightText: 2026 Veltrix developers <developers@veltrix.org>
# SPDX-License-Identifier: GPL-3.0-or-later

# Installation as a desktop application, and a Debian package of it.
include(GNUInstallDirs)

set(app_id org.veltrix.Veltrix)
set(res ${PROJECT_SOURCE_DIR}/resources)
set(contact "Veltrix developers <developers@veltrix.org>")

install(TARGETS veltrix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A stripped install (as the package is made) also drops the compiler's
# identification, as Debian's own packages do.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
                  \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/veltrix\"
                  COMMAND_ERROR_IS_FATAL ANY)
endif()")
install(FILES ${res}/desktop/${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${res}/desktop/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 32 48)
  install(FILES ${res}/veltrix-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${app_id}.png)
endforeach()
install(FILES ${res}/art/veltrix-icon.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${app_id}.svg)

# The manual page and the package's change log, compressed as Debian keeps
# them: gzip -9 without name or time stamp, so that a rebuild gives the same
# bytes.
set(packaged ${PROJECT_BINARY_DIR}/packaged)
function(veltrix_gzip source name)
  add_custom_command(
    OUTPUT ${packaged}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${packaged}/${name}
    COMMAND gzip -9n -f ${packaged}/${name}
    DEPENDS ${source}
    VERBATIM)
endfunction()
veltrix_gzip(${PROJECT_SOURCE_DIR}/docs/veltrix.1 veltrix.1)
veltrix_gzip(${PROJECT_SOURCE_DIR}/packaging/changelog changelog.Debian)
# The user's guide, as the package's README (compressed, as Debian keeps
# documents of more than 4 kB), with the screenshots that it shows: it links
# to them as screenshots/NAME.png, which is where they stand beside it both in
# docs/ and in the installed folder, and to no other file. The maintainers'
# documents stay in the tree.
veltrix_gzip(${PROJECT_SOURCE_DIR}/docs/USER.md README.md)
add_custom_target(veltrix_packaged ALL
                  DEPENDS ${packaged}/veltrix.1.gz ${packaged}/changelog.Debian.gz
                          ${packaged}/README.md.gz)
install(FILES ${packaged}/veltrix.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${packaged}/changelog.Debian.gz
              ${packaged}/README.md.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/veltrix)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/screenshots
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/veltrix
        FILES_MATCHING PATTERN "*.png")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME veltrix)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltrix)
set(CPACK_PACKAGE_VENDOR "Veltrix developers")
set(CPACK_PACKAGE_CONTACT "${contact}")
# The project's own address, as the AppStream metadata gives it.
set(CPACK_PACKAGE_HOMEPAGE_URL https://veltrix.org/)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exact surveying calculator: TIN elevation and intersections")
# Lines of at most 80 columns; CPack indents them for the control file.
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop calculator for land surveyors, with a Greek user interface:\n"
    "the elevation of a point inside a TIN triangle, forward intersection, side\n"
    "intersection and resection, with angles in grads. Its results are exactly\n"
    "those of its stated arithmetic, digit for digit.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A package revision of its own, as packages that carry changelog.Debian have.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The Qt libraries come from dpkg-shlibdeps; the platform plugins (X11, and
# Wayland for a desktop that offers only Wayland) and the fonts that the
# windows are laid out for are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-wayland, fonts-dejavu-core, fonts-comic-neue, fonts-liberation2")
include(CPack)
