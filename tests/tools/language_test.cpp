/*
 * Runs the register tool with its language set to Russian and checks help, usage errors, failures,
 * command results and the report page against fixed Russian text. The fixture first builds the
 * register with known progress and then switches the language, so each run in a test body speaks
 * Russian. Expected rows therefore follow from the progress words which ProgressTest stores. The
 * last test uses ProgressTest directly, with the language left alone, and finds English.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "instructor/translation.h"
#include "platform/utf8_path.h"
#include "support/environment.h"
#include "tools/progress_fixture.h"

namespace ortan {
namespace {

// The register of ProgressTest, read in Russian.
class InRussian : public ProgressTest {
 protected:
  void SetUp() override {
    ProgressTest::SetUp();
    language = Language::Russian;
  }
};

TEST_F(InRussian, HelpAndMessages) {
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string expected;  // in the standard output, or the error output when the run failed
  };
  // Numbers in the expected text come from the fixture: place 2,7 has no name and its topic 4
  // holds mask 0xC0 with one check, so export prints an empty name, 0 correct and 1 attempt.
  const Case cases[] = {
      {{"--help"}, kExitDone, "Использование: ortan-register"},
      {{"--help"}, kExitDone, "Команды:"},
      {{"--help"}, kExitDone, "Создаёт и ведёт файл журнала студентов"},
      {{"set", "--help"}, kExitDone, "Число сделанных попыток"},
      {{},
       kExitUsage,
       "ortan-register: Не указана команда\nПодробнее: запустите с параметром --help."},
      {{"show", registerFile, "1"}, kExitUsage, "Не указан обязательный аргумент number"},
      {{"show", registerFile, "13", "1"}, kExitUsage, "«13» — не целое число от 1 до 12"},
      {{"answers", "--topic", "15"}, kExitUsage, "у темы 15 нет решения"},
      {{"show", PathToUtf8(dir.path() / PathFromUtf8("нет.dat")), "1", "1"},
       kExitFailed,
       "нет.dat: Файл не найден"},
      {{"show", registerFile, "1", "1"},
       kExitDone,
       "группа 1, номер 1: Абрамов <А.> & Ко\n тема  ответы   попыток\n    1  ++++++         2\n"},
      {{"list", registerFile, "--group", "3"},
       kExitDone,
       "группа  номер  фамилия\n     3      9  Яковлева Я.Я.\n"},
      {{"export", registerFile, "--group", "2"},
       kExitDone,
       "группа,номер,фамилия,тема,верно,попыток\n2,7,,4,0,1\n"},
      {{"set", registerFile, "1", "3", "5", "--count", "2"},
       kExitDone,
       "группа 1, номер 3, тема 5: ответы ------, попыток 2 (было ------, 0)"},
  };
  for (const Case& c : cases) {
    const ToolRun run = Run(c.args);
    EXPECT_EQ(run.status, c.status) << c.expected;
    // The stream is chosen by the expected status, not the actual one, so a run that ends
    // differently also shows the wrong text.
    const std::string& text = c.status == kExitDone ? run.out : run.err;
    EXPECT_TRUE(Contains(text, c.expected)) << text;
  }
}

TEST_F(InRussian, ThePageSpeaksRussian) {
  const ToolRun run = Run({"report", registerFile, "--group", "1"});
  ASSERT_EQ(run.status, kExitDone) << run.err;
  for (const char* part :
       {"<html lang=\"ru\">", "<h2>Группа 1</h2>", "<th class=\"name\">Фамилия</th>",
        "тема 1: верно 6 из 6, попыток 2", "Верных ответов", "проверки больше не разрешены"}) {
    EXPECT_TRUE(Contains(run.out, part)) << part;
  }
  // Finding the Russian parts cannot rule out a heading left in English, so the English word is
  // looked for too.
  EXPECT_FALSE(Contains(run.out, "Group")) << run.out;
}

TEST_F(ProgressTest, EnglishIsTheDefault) {
  EXPECT_TRUE(Contains(Run({"--help"}).out, "Usage: ortan-register"));
  EXPECT_TRUE(Contains(Run({"report", registerFile}).out, "<h2>Group 1</h2>"));
}

}  // namespace
}  // namespace ortan
