#include <iostream>

#include "tools/console.h"
#include "tools/tool.h"

int main(int argc, char** argv) {
  ortan::UseUtf8Output();
  return ortan::RunTool(ortan::Utf8Arguments(argc, argv), std::cout, std::cerr);
}
