#include <stdlib.h>

#include "support/environment.h"

namespace ortan {

void SetEnvironment(const char* name, const char* value) {
  ::_putenv_s(name, value);
}

void UnsetEnvironment(const char* name) {
  ::_putenv_s(name, "");  // an empty value removes the variable
}

}  // namespace ortan
