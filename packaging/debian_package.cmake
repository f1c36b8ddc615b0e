# The Debian package: the programs, the menu entry and the icon.
if(ORTAN_BUILD_GUI)
  install(FILES ortan.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ortan.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the Qt 6 and libcsv run-time packages, from the binaries
if(ORTAN_BUILD_GUI)
  # The window's face, DejaVu Sans Condensed, comes with the extra DejaVu fonts.
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-extra")
endif()
