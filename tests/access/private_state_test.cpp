/*
 * Checks that the default private folder is a sibling of the served one, however that path is
 * spelled: with a trailing separator or dot, or relative.
 */
#include "access/private_state.h"

#include <gtest/gtest.h>

namespace ortan {
namespace {

TEST(PrivateState, LiesBesideTheServedFolder) {
  const std::filesystem::path srv = std::filesystem::absolute("srv");
  for (const std::filesystem::path& served :
       {srv / "course", srv / "course" / "", srv / "course" / "."}) {
    EXPECT_EQ(DefaultPrivateState(served), srv / "private") << served;
  }
  EXPECT_EQ(DefaultPrivateState("."), std::filesystem::current_path().parent_path() / "private");
}

}  // namespace
}  // namespace ortan
