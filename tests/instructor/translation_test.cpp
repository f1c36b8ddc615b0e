#include "instructor/translation.h"

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "instructor/tool_failure.h"
#include "register/record_lock.h"

namespace ortan {
namespace {

TEST(Translation, PutsTheArgumentsWhereTheTextSays) {
  const Texts russian = InstructorTexts(Language::Russian);
  EXPECT_EQ(Tr(russian, "{1} line {2}: {3}", {"class.csv", "7", "the name is empty"}),
            "class.csv, строка 7: the name is empty");
  EXPECT_EQ(Tr(russian, "no such text {2}{1}", {"a", "b"}), "no such text ba");
  const Texts english = InstructorTexts(Language::English);
  EXPECT_EQ(Tr(english, "{1} line {2}: {3}", {"class.csv", "7", "x"}), "class.csv line 7: x");
  EXPECT_EQ(Tr(english, "{1} and {4} and {x}", {"a"}), "a and {4} and {x}");
}

// A record that another PC held past the lock's wait: the register's error carries the window's
// Russian text, and the tool says it in the tool's language.
TEST(Translation, ABusyRecordFailsInTheToolsLanguage) {
  const std::pair<Language, std::string> cases[] = {
      {Language::English, "Spisok.dat: The student's record is held by another check; try again"},
      {Language::Russian, "Spisok.dat: Запись студента занята другой проверкой, повторите попытку"},
  };
  for (const auto& [language, expected] : cases) {
    try {
      OnFile("Spisok.dat", language, [] { throw RecordBusy(); });
      ADD_FAILURE() << "no failure";
    } catch (const ToolFailure& failure) {
      EXPECT_EQ(failure.what(), expected);
    }
  }
}

}  // namespace
}  // namespace ortan
