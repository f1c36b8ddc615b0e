#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace ortan {

// The CI runner sets CI=true (and .ci/run does, for a run of it by hand).
inline bool UnderCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string_view(ci) == "true";
}

}  // namespace ortan

// A test that cannot run here says why: under CI it fails, so that no run loses it unnoticed;
// elsewhere it is skipped. Returns from the test; give it braces of its own inside an `if`.
// clang-format off
#define ORTAN_CANNOT_RUN(why) \
  if (::ortan::UnderCi()) { FAIL() << why; } else GTEST_SKIP() << why
// clang-format on
