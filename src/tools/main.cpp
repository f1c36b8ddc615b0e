#include <iostream>
#include <string>
#include <vector>

#include "numeric/fp_state.h"
#include "tools/tool.h"

int main(int argc, char** argv) {
  ortan::SetExtendedArithmetic();
  const std::vector<std::string> args(argv + 1, argv + argc);
  return ortan::RunTool(args, std::cout, std::cerr);
}
