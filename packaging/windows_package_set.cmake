# Read by cpack: which of the two Windows packages to make.
#   cpack                                      the students' (ortan-students-VERSION-win64)
#   cpack -D ORTAN_PACKAGE_SET=instructors     the instructors' (ortan-instructors-VERSION-win64)
# Both install side by side: the students' into Program Files\ortan under the registry key ortan
# (so it replaces an installation of the earlier package that held both programs), the
# instructors' into Program Files\ortan-instructors under its own key. Neither installer removes
# the other's programs.
if(NOT DEFINED ORTAN_PACKAGE_SET)
  set(ORTAN_PACKAGE_SET students)
endif()
if(ORTAN_PACKAGE_SET STREQUAL "students")
  set(key ortan)
  set(CPACK_NSIS_DISPLAY_NAME ortan)
elseif(ORTAN_PACKAGE_SET STREQUAL "instructors")
  set(key ortan-instructors)
  set(CPACK_NSIS_DISPLAY_NAME "ortan for instructors")
else()
  message(FATAL_ERROR "ORTAN_PACKAGE_SET is students or instructors, not ${ORTAN_PACKAGE_SET}")
endif()
string(TOUPPER ${ORTAN_PACKAGE_SET} upper_set)

# The build's components of this set, one install project each.
list(GET CPACK_INSTALL_CMAKE_PROJECTS 0 build)
set(CPACK_INSTALL_CMAKE_PROJECTS "")
foreach(component IN LISTS CPACK_ORTAN_${upper_set}_COMPONENTS)
  list(APPEND CPACK_INSTALL_CMAKE_PROJECTS ${build} ortan ${component} /)
endforeach()

set(CPACK_PACKAGE_FILE_NAME ortan-${ORTAN_PACKAGE_SET}-${CPACK_PACKAGE_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${key})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${key})
set(CPACK_NSIS_PACKAGE_NAME ${CPACK_NSIS_DISPLAY_NAME})
# The installer keeps the Start-menu folder's name in Software\<vendor>\<key>; its uninstaller
# removes that key, and the vendor's when the other package left it empty.
string(CONCAT CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
    "DeleteRegKey SHCTX 'Software\\${CPACK_PACKAGE_VENDOR}\\${key}'\n"
    "DeleteRegKey /ifempty SHCTX 'Software\\${CPACK_PACKAGE_VENDOR}'")
