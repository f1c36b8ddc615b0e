# The manual pages of the three programs, made while the programs are built and installed gzipped
# with each one's package: the tool's and the service's from their own --help through help2man,
# the window's (which takes no options) from Markdown through pandoc.
find_program(ORTAN_HELP2MAN help2man)
find_program(ORTAN_PANDOC pandoc)
find_program(ORTAN_GZIP gzip REQUIRED)
set(man_dir ${CMAKE_CURRENT_BINARY_DIR}/man)
set(man_sources ${CMAKE_CURRENT_SOURCE_DIR}/man)
set(man_pages "")

# ortan_program_page(PROGRAM COMPONENT NAME_LINE [COMMANDS...]): PROGRAM's page from its --help
# and --version, with its commands' help and the sections of man/PROGRAM.h2m.
function(ortan_program_page program component name_line)
  set(page ${man_dir}/${program}.1)
  set(includes --include=${man_sources}/${program}.h2m)
  set(made_before "")
  if(ARGN)
    set(commands ${man_dir}/${program}-commands.h2m)
    list(JOIN ARGN "," command_list)
    add_custom_command(
      OUTPUT ${commands}
      COMMAND ${CMAKE_COMMAND} -DTOOL=$<TARGET_FILE:${program}> "-DCOMMANDS=${command_list}"
              -DOUTPUT=${commands} -P ${CMAKE_CURRENT_SOURCE_DIR}/command_help.cmake
      DEPENDS ${program} ${CMAKE_CURRENT_SOURCE_DIR}/command_help.cmake VERBATIM)
    list(APPEND includes --include=${commands})
    set(made_before ${commands})
  endif()
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 ${ORTAN_HELP2MAN} --no-info
            --name=${name_line} ${includes} --output=${page} $<TARGET_FILE:${program}>
    COMMAND ${ORTAN_GZIP} -9nf ${page}
    DEPENDS ${program} ${man_sources}/${program}.h2m ${made_before} VERBATIM)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ${component})
  set(man_pages ${man_pages} ${page}.gz PARENT_SCOPE)
endfunction()

# help2man runs the programs it describes; the packages come from a build without sanitizers.
if(CMAKE_CROSSCOMPILING OR ORTAN_SANITIZE)
  return()
endif()
file(MAKE_DIRECTORY ${man_dir})
if(ORTAN_HELP2MAN AND TARGET ortan-register)
  ortan_program_page(ortan-register ortan-register
                     "prepare and inspect the register of the answer checker" init list show set
                     answers report export history codes)
endif()
if(ORTAN_HELP2MAN AND TARGET ortan-server)
  ortan_program_page(ortan-server ortan-server
                     "serve the answer checker's register to the students' browsers" password)
endif()
if(ORTAN_PANDOC AND TARGET ortan)
  set(page ${man_dir}/ortan.1)
  add_custom_command(
    OUTPUT ${page}.gz
    COMMAND ${ORTAN_PANDOC} --standalone --to man --variable "footer=ortan ${PROJECT_VERSION}"
            --output ${page} ${man_sources}/ortan.1.md
    COMMAND ${ORTAN_GZIP} -9nf ${page}
    DEPENDS ${man_sources}/ortan.1.md VERBATIM)
  install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT ortan)
  list(APPEND man_pages ${page}.gz)
endif()
if(man_pages)
  add_custom_target(ortan_man_pages ALL DEPENDS ${man_pages})
endif()
