# The Debian package: the programs, the menu entry and the icon; with the server, its systemd
# unit, its settings (a conffile) and the scripts that make its user.
if(ORTAN_BUILD_GUI)
  install(FILES ortan.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ortan.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()
if(TARGET ortan-server)
  # The unit names /usr/bin/ortan-server and /etc/ortan: the package's places, whatever the
  # build's prefix.
  install(FILES ortan-server.service DESTINATION lib/systemd/system)
  install(FILES ortan-server.conf DESTINATION /etc/ortan)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
      ${CMAKE_CURRENT_SOURCE_DIR}/debian/conffiles ${CMAKE_CURRENT_SOURCE_DIR}/debian/postinst
      ${CMAKE_CURRENT_SOURCE_DIR}/debian/prerm ${CMAKE_CURRENT_SOURCE_DIR}/debian/postrm)
  set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the Qt 6 and libcsv run-time packages, from the binaries
set(ortan_depends "")
if(ORTAN_BUILD_GUI)
  # The window's face, DejaVu Sans Condensed, comes with the extra DejaVu fonts.
  list(APPEND ortan_depends fonts-dejavu-extra)
endif()
if(TARGET ortan-server)
  list(APPEND ortan_depends adduser)  # the postinst makes the service's user
endif()
list(JOIN ortan_depends ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
if(TARGET ortan-server)
  string(APPEND CPACK_PACKAGE_DESCRIPTION
         " ortan-server serves the register to the students' browsers (the unit "
         "ortan-server.service, settings in /etc/ortan/ortan-server.conf).")
endif()
