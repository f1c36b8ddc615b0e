# What Debian expects of every package in /usr/share/doc/PACKAGE: the copyright file and the
# package's changelog, gzipped; and the lintian overrides of what lintian finds but is meant.
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian)
# The changelog's newest entry must be the version the packages get.
file(STRINGS ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog newest LIMIT_COUNT 1)
set(packaged_version ${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE})
if(NOT newest MATCHES "^ortan \\(${packaged_version}\\) ")
  message(FATAL_ERROR "packaging/debian/changelog starts with \"${newest}\": its newest entry "
                      "must be ortan (${packaged_version})")
endif()
add_custom_command(
  OUTPUT ${changelog}.gz
  COMMAND ${ORTAN_GZIP} -9nc ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog > ${changelog}.gz
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog)
add_custom_target(ortan_debian_changelog ALL DEPENDS ${changelog}.gz)

foreach(package ortan ortan-register ortan-server)
  if(package STREQUAL ortan AND NOT ORTAN_BUILD_GUI)
    continue()
  endif()
  if(package STREQUAL ortan-server AND NOT TARGET ortan-server)
    continue()
  endif()
  install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/debian/copyright ${changelog}.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${package})
  set(overrides ${CMAKE_CURRENT_SOURCE_DIR}/debian/${package}.lintian-overrides)
  if(EXISTS ${overrides})
    install(FILES ${overrides} DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
            RENAME ${package} COMPONENT ${package})
  endif()
endforeach()
