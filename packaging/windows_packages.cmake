# The Windows packages, one run of cpack for each kind of user (see windows_package_set.cmake):
# the students' (the checker window and the README) and the instructors' (the window and
# ortan-register.exe, which prints every reference answer and rewrites any progress). Each run
# makes a zip to unpack beside the register, and an installer made with NSIS that puts the
# programs into Program Files, gives the checker window a Start-menu entry and registers an
# uninstaller. The programs go to the root (see the top-level CMakeLists.txt).
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION . RENAME README.txt COMPONENT ortan)

set(CPACK_GENERATOR ZIP NSIS)
# Each package holds its set's components, without the installer's component page.
set(CPACK_MONOLITHIC_INSTALL ON)
set(CPACK_ORTAN_STUDENTS_COMPONENTS ortan)
set(CPACK_ORTAN_INSTRUCTORS_COMPONENTS ortan ortan-register)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_SOURCE_DIR}/windows_package_set.cmake)

set(CPACK_NSIS_CONTACT ${ORTAN_PACKAGE_MAINTAINER})
set(CPACK_NSIS_IGNORE_LICENSE_PAGE ON)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)  # an update replaces the installed version
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
# A 64-bit installer for the 64-bit programs: Program Files and the registry without the 32-bit
# redirection, and it runs where the programs run (64-bit wine included).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
# The Start-menu entry is the student's window.
set(CPACK_PACKAGE_EXECUTABLES ortan ortan)
set(CPACK_NSIS_INSTALLED_ICON_NAME ortan.exe)
