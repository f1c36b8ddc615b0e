/*
 * Hands arguments and output through unchanged, since nothing here converts text.
 */
#include "platform/console.h"

namespace ortan {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv + 1, argv + argc);
}

void UseUtf8Output() {}

}  // namespace ortan
