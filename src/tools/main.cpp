/*
 * Sets up arithmetic and UTF-8 output before RunTool starts, and returns its status as the process
 * exit code.
 */
#include <iostream>

#include "instructor/translation.h"
#include "numeric/fp_state.h"
#include "platform/console.h"
#include "tools/tool.h"

int main(int argc, char** argv) {
  ortan::SetExtendedArithmetic();
  ortan::UseUtf8Output();
  return ortan::RunTool(ortan::Utf8Arguments(argc, argv), std::cout, std::cerr,
                        ortan::UserLanguage());
}
