# Installation as a desktop application, and a Debian package of it.
include(GNUInstallDirs)

set(app_id org.veltrix.Veltrix)
set(res ${PROJECT_SOURCE_DIR}/resources)

install(TARGETS veltrix RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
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

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME veltrix)
set(CPACK_PACKAGE_VENDOR "Veltrix developers")
set(CPACK_PACKAGE_CONTACT "Veltrix developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "exact surveying calculator: TIN elevation and intersections")
set(CPACK_PACKAGE_DESCRIPTION
    "A small desktop calculator for land surveyors, with a Greek user interface: the elevation of a point inside a TIN triangle, forward intersection, side intersection and resection, with angles in grads.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The Qt libraries come from dpkg-shlibdeps; the platform plugins and the
# fonts that the windows are laid out for are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, fonts-dejavu-core, fonts-comic-neue, fonts-liberation2")
include(CPack)
