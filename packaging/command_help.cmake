# Writes a help2man include file whose section COMMANDS holds the help of each command of a tool,
# as the tool prints it in English:
#   cmake -DTOOL=... -DCOMMANDS=init,list -DOUTPUT=... -P command_help.cmake
set(ENV{LC_ALL} C.UTF-8)
string(REPLACE "," ";" COMMANDS "${COMMANDS}")
set(roff "[COMMANDS]\n")
foreach(command IN LISTS COMMANDS)
  execute_process(COMMAND ${TOOL} ${command} --help RESULT_VARIABLE status OUTPUT_VARIABLE help)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${TOOL} ${command} --help ended with ${status}")
  endif()
  # As roff text: backslashes escaped, no line taken for a request, hyphens not minus signs.
  string(REPLACE "\\" "\\e" help "${help}")
  string(REPLACE "-" "\\-" help "${help}")
  string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
  string(APPEND roff ".SS ${command}\n.nf\n${help}.fi\n")
endforeach()
file(WRITE ${OUTPUT} "${roff}")
