# The Windows packages, both made of everything installed (the programs go to the root, see the
# top-level CMakeLists.txt): a zip to unpack beside the register, and an installer made with NSIS
# that puts the programs into Program Files, gives the checker window a Start-menu entry and
# registers an uninstaller.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION . RENAME README.txt)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_INSTALL_DIRECTORY ortan)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ortan)
set(CPACK_NSIS_PACKAGE_NAME ortan)
set(CPACK_NSIS_DISPLAY_NAME ortan)
set(CPACK_NSIS_CONTACT ${ORTAN_PACKAGE_MAINTAINER})
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)  # an update replaces the installed version
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
# The installer keeps the Start-menu folder's name in Software\<vendor>\<key>; its uninstaller
# removes that key but leaves the vendor's, empty.
string(CONCAT CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "DeleteRegKey SHCTX "
    "'Software\\${CPACK_PACKAGE_VENDOR}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}'\n"
    "DeleteRegKey /ifempty SHCTX 'Software\\${CPACK_PACKAGE_VENDOR}'")
# A 64-bit installer for the 64-bit programs: Program Files and the registry without the 32-bit
# redirection, and it runs where the programs run (64-bit wine included).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")

# The Start-menu entry is the student's window. A build without it (ortan-register.exe alone)
# takes back the folder that the installer makes for the uninstaller's shortcut.
if(TARGET ortan)
  set(CPACK_PACKAGE_EXECUTABLES ortan ortan)
  set(CPACK_NSIS_INSTALLED_ICON_NAME ortan.exe)
else()
  string(CONCAT CPACK_NSIS_EXTRA_INSTALL_COMMANDS
      "Delete '$SMPROGRAMS\\$STARTMENU_FOLDER\\Uninstall.lnk'\n"
      "RMDir '$SMPROGRAMS\\$STARTMENU_FOLDER'")
endif()
