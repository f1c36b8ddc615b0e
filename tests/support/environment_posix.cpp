/*
 * Implements the environment helpers with POSIX setenv, overwriting an existing value, and
 * unsetenv.
 */
#include <stdlib.h>

#include "support/environment.h"

namespace ortan {

void SetEnvironment(const char* name, const char* value) {
  ::setenv(name, value, 1);
}

void UnsetEnvironment(const char* name) {
  ::unsetenv(name);
}

}  // namespace ortan
