/*
 * Pins the text for each listed verdict: a word for right or wrong, nothing for an unchanged
 * answer.
 */
#include "checker/verdict_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace ortan {
namespace {

TEST(VerdictText, IsTheWordTheStudentReads) {
  const std::pair<Verdict, std::string> cases[] = {
      {Verdict::Correct, "ВЕРНО"}, {Verdict::Wrong, "ОШИБКА"}, {Verdict::Unchanged, ""}};
  for (const auto& [verdict, text] : cases) EXPECT_EQ(TextOfVerdict(verdict), text);
}

}  // namespace
}  // namespace ortan
