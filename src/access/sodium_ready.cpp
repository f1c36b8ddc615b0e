/*
 * Runs sodium_init once, through a function-local static, and tests its result at each call.
 */
#include "access/sodium_ready.h"

#include <sodium.h>

#include <stdexcept>

namespace ortan {

void RequireSodium() {
  static const int ready = sodium_init();
  // sodium_init returns 1 when the library was already initialised, so only a negative result is a
  // failure.
  if (ready < 0) throw std::runtime_error("the cryptographic library could not be initialised");
}

}  // namespace ortan
