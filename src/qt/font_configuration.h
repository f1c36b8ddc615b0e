#pragma once

namespace ortan {

// Gives fontconfig the window's own configuration before Qt starts it: the usual font and cache
// folders and no rules. Leaves fontconfig to its usual start-up when FONTCONFIG_FILE or
// FONTCONFIG_PATH names a configuration, or when this one does not find `family`.
void LoadFontConfiguration(const char* family);

}  // namespace ortan
