# The Debian packages, one for each kind of user, made from the install() components:
#   ortan           the students' window, its menu entry and icon;
#   ortan-register  the instructor's tool (it prints every reference answer and rewrites any
#                   progress, so it stays out of the students' package);
#   ortan-server    the service: its systemd unit, its settings (a conffile) and the scripts that
#                   make its user.
if(ORTAN_BUILD_GUI)
  install(FILES ortan.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT ortan)
  install(FILES ortan.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
          COMPONENT ortan)
endif()
if(TARGET ortan-server)
  # The unit names /usr/bin/ortan-server and /etc/ortan: the package's places, whatever the
  # build's prefix.
  install(FILES ortan-server.service DESTINATION lib/systemd/system COMPONENT ortan-server)
  install(FILES ortan-server.conf DESTINATION /etc/ortan COMPONENT ortan-server)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# Each package's run-time packages (Qt 6, libcsv, ...) come from its own binaries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# The packages follow the single package ortan 1.0.0, which also held the tool and the service:
# they take its files over when it is upgraded.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(ortan_split "ortan (<< 1.0.0-1)")

# CPack names a component's variables by the component's name in upper case.
set(CPACK_DEBIAN_ORTAN_PACKAGE_NAME ortan)
# The long descriptions are wrapped within 80 columns, as Debian shows them.
string(CONCAT CPACK_COMPONENT_ORTAN_DESCRIPTION
    "The students' window: they type their group, list number and topic, then\n"
    "their six answers; ortan computes the reference answers itself and records\n"
    "in the register Spisok.dat which were found correct, or checks through\n"
    "ortan-server when ortan.ini names one.")
# The window's face, DejaVu Sans Condensed, comes with the extra DejaVu fonts.
set(CPACK_DEBIAN_ORTAN_PACKAGE_DEPENDS fonts-dejavu-extra)
# A service's certificate over HTTPS is checked against the system's trusted ones.
set(CPACK_DEBIAN_ORTAN_PACKAGE_RECOMMENDS ca-certificates)

set(CPACK_DEBIAN_ORTAN-REGISTER_PACKAGE_NAME ortan-register)
set(CPACK_DEBIAN_ORTAN-REGISTER_PACKAGE_BREAKS ${ortan_split})
set(CPACK_DEBIAN_ORTAN-REGISTER_PACKAGE_REPLACES ${ortan_split})
string(CONCAT CPACK_COMPONENT_ORTAN-REGISTER_DESCRIPTION
    "The instructor's tool: ortan-register prepares the register, reports the\n"
    "progress of a class, prints the reference answers and the access codes.\n"
    "Not for the students' PCs.")

set(CPACK_DEBIAN_ORTAN-SERVER_PACKAGE_NAME ortan-server)
set(CPACK_DEBIAN_ORTAN-SERVER_PACKAGE_BREAKS ${ortan_split})
set(CPACK_DEBIAN_ORTAN-SERVER_PACKAGE_REPLACES ${ortan_split})
string(CONCAT CPACK_COMPONENT_ORTAN-SERVER_DESCRIPTION
    "ortan-server serves the register to the students' browsers (the unit\n"
    "ortan-server.service, settings in /etc/ortan/ortan-server.conf).")
# The postinst makes the service's user; a course's deadlines are wall times of a tz database zone.
set(CPACK_DEBIAN_ORTAN-SERVER_PACKAGE_DEPENDS "adduser, tzdata")
# The instructor makes the access codes on the server with the tool, as the user ortan.
set(CPACK_DEBIAN_ORTAN-SERVER_PACKAGE_RECOMMENDS ortan-register)
set(CPACK_DEBIAN_ORTAN-SERVER_PACKAGE_CONTROL_EXTRA
    ${CMAKE_CURRENT_SOURCE_DIR}/debian/conffiles ${CMAKE_CURRENT_SOURCE_DIR}/debian/postinst
    ${CMAKE_CURRENT_SOURCE_DIR}/debian/prerm ${CMAKE_CURRENT_SOURCE_DIR}/debian/postrm)
set(CPACK_DEBIAN_ORTAN-SERVER_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(${CMAKE_CURRENT_SOURCE_DIR}/man_pages.cmake)
include(${CMAKE_CURRENT_SOURCE_DIR}/debian_documents.cmake)

# The nightly backup of the service's courses: a timer, its service and the script it runs
# (enabled by the administrator: systemctl enable --now ortan-server-backup.timer).
if(TARGET ortan-server)
  install(FILES ortan-server-backup.service ortan-server-backup.timer
          DESTINATION lib/systemd/system COMPONENT ortan-server)
  install(PROGRAMS ortan-server-backup DESTINATION lib/ortan COMPONENT ortan-server)
endif()
