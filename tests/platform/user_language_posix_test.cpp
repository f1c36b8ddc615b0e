/*
 * Checks that UserLanguageIsRussian goes by the first of LC_ALL, LC_MESSAGES and LANG that has a
 * value, so that "C" in LC_ALL outweighs Russian in the other two. The test changes the
 * environment of the whole process and puts it back at the end.
 */
#include "platform/user_language.h"

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/environment.h"

namespace ortan {
namespace {

TEST(UserLanguage, FollowsTheFirstLocaleVariableSet) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    bool russian;
  };
  const Case cases[] = {
      {"", "", "ru_RU.UTF-8", true},
      {"", "", "ru", true},
      {"", "", "C", false},
      {"", "", "", false},
      {"", "ru_RU.UTF-8", "en_GB.UTF-8", true},
      {"C", "ru_RU.UTF-8", "ru_RU.UTF-8", false},
      {"ru_UA.UTF-8", "", "C", true},
      {"", "", "uk_UA.UTF-8", false},
  };
  const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::string> saved;
  // An unset variable is saved as an empty string, so one that was set but empty comes back unset.
  for (const char* name : names) saved.push_back(std::getenv(name) ? std::getenv(name) : "");
  for (const Case& c : cases) {
    const char* values[] = {c.lcAll, c.lcMessages, c.lang};
    for (int i = 0; i < 3; ++i) {
      // An empty string in the table means that the variable is not set at all.
      if (values[i][0] == '\0') {
        UnsetEnvironment(names[i]);
      } else {
        SetEnvironment(names[i], values[i]);
      }
    }
    EXPECT_EQ(UserLanguageIsRussian(), c.russian)
        << c.lcAll << '|' << c.lcMessages << '|' << c.lang;
  }
  for (int i = 0; i < 3; ++i) {
    if (saved[i].empty()) {
      UnsetEnvironment(names[i]);
    } else {
      SetEnvironment(names[i], saved[i].c_str());
    }
  }
}

}  // namespace
}  // namespace ortan
