#pragma once

namespace ortan {

// Sets an environment variable of this process (and of the programs it starts).
void SetEnvironment(const char* name, const char* value);

void UnsetEnvironment(const char* name);

}  // namespace ortan
