#pragma once

namespace ortan {

// Initialises libsodium once per process, before its first use (safe from several threads).
// Throws std::runtime_error when it cannot be (no random source).
void RequireSodium();

}  // namespace ortan
