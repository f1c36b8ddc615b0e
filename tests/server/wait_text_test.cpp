#include "server/guards/wait_text.h"

#include <gtest/gtest.h>

namespace ortan {
namespace {

TEST(WaitText, TellsMinutesAndSeconds) {
  struct Case {
    long long seconds;
    const char* text;
  };
  for (const Case& c : {Case{0, "1 с"}, Case{1, "1 с"}, Case{59, "59 с"}, Case{60, "1 мин"},
                        Case{125, "2 мин 5 с"}, Case{900, "15 мин"}, Case{3600, "60 мин"}}) {
    EXPECT_EQ(WaitText(std::chrono::seconds(c.seconds)), c.text) << c.seconds;
  }
}

}  // namespace
}  // namespace ortan
