# Runs PROGRAM --version and checks that it prints "NAME VERSION" alone and succeeds:
#   cmake -DPROGRAM=... -DNAME=... -DVERSION=... -P check_version.cmake
execute_process(COMMAND ${PROGRAM} --version RESULT_VARIABLE status OUTPUT_VARIABLE printed
                ERROR_VARIABLE complaints)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${NAME} --version ended with ${status}: ${complaints}")
endif()
if(NOT printed STREQUAL "${NAME} ${VERSION}\n")
  message(FATAL_ERROR "${NAME} --version printed \"${printed}\", not \"${NAME} ${VERSION}\"")
endif()
