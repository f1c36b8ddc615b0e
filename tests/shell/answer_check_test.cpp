/*
 * Drives the answer check through the window's widgets and compares the verdict labels, the
 * scripted dialogs and the register file afterwards. A typical test stores progress with
 * PutStudent, opens the window, calls CheckIn to reach the answering state, fills the answer
 * fields and clicks Button3. The order matters, because Button3 is disabled until a check-in is
 * confirmed. Progress is a pair of a mask, whose bit 0 stands for answer 1, and a count of checks
 * made. The filter tests at the end need no check-in and send single keystrokes to the answer
 * fields.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <set>

#include "shell/window_fixture.h"

namespace ortan::testing {
namespace {

// Topic 1's reference answers for group 1, list number 1.
constexpr int kGroup = 1;
constexpr int kNumber = 1;
constexpr int kTopic = 1;  // answers 649, 7, 761, 397, 499, 42

class AnswerCheckTest : public WindowTest {
 protected:
  // Offsets of the bytes that differ between two register images of equal size.
  static std::set<std::size_t> ChangedBytes(const std::vector<char>& before,
                                            const std::vector<char>& after) {
    // Only the common length is compared, so a file that grew or shrank would go unnoticed here;
    // the caller checks the size separately.
    std::set<std::size_t> changed;
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
      if (before[i] != after[i]) changed.insert(i);
    }
    return changed;
  }

  // Topics count from 1 and take two bytes each, starting 31 bytes into the student's record:
  // topic 1 lies at 31, topic 2 at 33, topic 3 at 35.
  static std::size_t ProgressOffset(int group, int number, int topic) {
    return static_cast<std::size_t>(RecordIndex(group, number)) * kRecordSize + 31 +
           static_cast<std::size_t>(topic - 1) * 2;
  }

  // Entry 0 goes to Edit5 and entry 5 to Edit10. setText also works on a field that the check-in
  // has disabled, so an empty entry is needed to leave a locked answer blank.
  void SetAnswers(const std::array<QString, 6>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) AnswerFields()[i]->setText(texts[i]);
  }
};

using AnswerFilterTest = WindowTest;

TEST_F(AnswerCheckTest, JudgesOpenAnswersAndRewritesOnlyTheTopicsProgressWord) {
  PutStudent(kRegisterFileName, keys_, kGroup, kNumber, "Б", kTopic, {0b000001, 4});
  TForm1& form = OpenWindow();
  CheckIn(kGroup, kNumber, kTopic);
  ASSERT_TRUE(InAnsweringState());
  const auto before = FileBytes(kRegisterFileName);

  // 7.5 is within 2 of 7; 700 is 61 from 761 (bound 15.22); 498 is close to 499; 44 is exactly
  // 2 from 42 and so wrong, its relative bound being 0.84.
  SetAnswers({"", "7.5", "700", "", "498", "44"});
  form.Button3->click();

  // Answer 1 is left empty but keeps the verdict of its stored bit, while the empty answer 4,
  // never solved, gets none.
  EXPECT_EQ(VerdictTexts(),
            (std::array<std::string, 6>{"ВЕРНО", "ВЕРНО", "ОШИБКА", "", "ВЕРНО", "ОШИБКА"}));
  // Bit 0 was already stored; answers 2 and 5 add bits 1 and 4, so the mask is 1 + 2 + 16 =
  // 0b010011. The count rises by one for the click, from 4 to 5, not by one for each answer.
  EXPECT_EQ(ReadProgress(kRegisterFileName, keys_, kGroup, kNumber, kTopic),
            (Progress{0b010011, 5}));
  const auto word = ProgressOffset(kGroup, kNumber, kTopic);
  // The mask and the count both change, so both bytes of the word must differ, and no byte outside
  // it may.
  EXPECT_EQ(ChangedBytes(before, FileBytes(kRegisterFileName)),
            (std::set<std::size_t>{word, word + 1}));
  EXPECT_EQ(FileBytes(kRegisterFileName).size(), kRegisterSize);

  EXPECT_TRUE(dialogs_.shown == std::vector<std::string>{"ConfirmInput"});
  EXPECT_TRUE(InIdentificationState());
  EXPECT_FALSE(form.Edit5->isEnabled());  // the fields change only at the next check-in
  EXPECT_TRUE(form.Edit6->isEnabled());
  // The caption still shows the count read at check-in, although the register already holds 5.
  EXPECT_EQ(form.abcRotLabel6->caption(), QStringLiteral("ОТВЕТЫ: попыток 4"));
}

TEST_F(AnswerCheckTest, ThirteenthCheckIsTheLastOne) {
  // A stored count of 12 still lets one more check through; from 13 on the check is refused.
  PutStudent(kRegisterFileName, keys_, kGroup, kNumber, "Б", kTopic, {0b100000, 12});
  TForm1& form = OpenWindow();
  CheckIn(kGroup, kNumber, kTopic);
  form.Button3->click();  // with every field empty it still counts
  EXPECT_EQ(ReadProgress(kRegisterFileName, keys_, kGroup, kNumber, kTopic),
            (Progress{0b100000, 13}));
  EXPECT_EQ(VerdictTexts(), (std::array<std::string, 6>{"", "", "", "", "", "ВЕРНО"}));

  // The first check put the window back into the identification state, so the student can check in
  // again, and the caption shows the new count.
  CheckIn(kGroup, kNumber, kTopic);
  EXPECT_EQ(form.abcRotLabel6->caption(), QStringLiteral("ОТВЕТЫ: попыток 13"));
  const auto before = FileBytes(kRegisterFileName);
  // 649 is the right answer 1, so a check that ran by mistake would set bit 0 and show a verdict.
  // The refusal has to leave both untouched.
  SetAnswers({"649", "", "", "", "", ""});
  form.Button3->click();
  EXPECT_EQ(dialogs_.shown, (std::vector<std::string>{"ConfirmInput", "ConfirmInput", "Refused"}));
  EXPECT_TRUE(InAnsweringState());
  EXPECT_EQ(VerdictTexts(), (std::array<std::string, 6>{"", "", "", "", "", "ВЕРНО"}));
  EXPECT_EQ(FileBytes(kRegisterFileName), before);
}

TEST_F(AnswerCheckTest, TopicWithoutSolverIsReportedAndNothingIsWritten) {
  TForm1& form = OpenWindow();
  // The check-in accepts topic 16 like any other number in range, so the lack of a solver comes to
  // light only at the check.
  CheckIn(kGroup, kNumber, 16);
  ASSERT_TRUE(InAnsweringState());
  const auto before = FileBytes(kRegisterFileName);
  SetAnswers({"1", "", "", "", "", ""});
  form.Button3->click();
  EXPECT_EQ(dialogs_.shown, (std::vector<std::string>{"ConfirmInput", "MissingTopic"}));
  // Unlike a refusal, which leaves the window in the answering state, a missing topic ends it.
  EXPECT_TRUE(InIdentificationState());
  EXPECT_EQ(VerdictTexts(), (std::array<std::string, 6>{}));
  EXPECT_EQ(FileBytes(kRegisterFileName), before);
}

TEST_F(AnswerCheckTest, LoneMinusSignStopsTheCheckSilently) {
  TForm1& form = OpenWindow();
  CheckIn(kGroup, kNumber, kTopic);
  const auto before = FileBytes(kRegisterFileName);
  // The keystroke filter lets a lone minus stand as the start of a negative number, but the check
  // can't use it. The right answers 649 and 7 before it get no verdict either, so one such field
  // stops the whole check.
  SetAnswers({"649", "7", "-", "", "", ""});
  form.Button3->click();
  EXPECT_EQ(dialogs_.shown, std::vector<std::string>{"ConfirmInput"});
  EXPECT_TRUE(InAnsweringState());
  EXPECT_EQ(VerdictTexts(), (std::array<std::string, 6>{}));
  EXPECT_EQ(FileBytes(kRegisterFileName), before);
}

TEST_F(AnswerCheckTest, RegisterRemovedAfterCheckInIsReportedAndNothingChanges) {
  TForm1& form = OpenWindow();
  CheckIn(kGroup, kNumber, kTopic);
  // The check needs the file again after the check-in. When it is gone the window stays in the
  // answering state and no attempt is shown as judged.
  std::filesystem::remove(kRegisterFileName);
  SetAnswers({"649", "", "", "", "", ""});
  form.Button3->click();
  EXPECT_EQ(dialogs_.shown, (std::vector<std::string>{"ConfirmInput", "Error: File not found"}));
  EXPECT_TRUE(InAnsweringState());
  EXPECT_EQ(VerdictTexts(), (std::array<std::string, 6>{}));
}

TEST_F(AnswerCheckTest, CheckReadsTheIdentificationFieldsAgain) {
  // Topic 2 has its checks used up while topic 1, the one checked in, has none. The refusal below
  // can thus come only from the topic field as it stands at the click.
  PutStudent(kRegisterFileName, keys_, kGroup, kNumber, "Б", 2, {0, 13});
  TForm1& form = OpenWindow();
  CheckIn(kGroup, kNumber, kTopic);
  form.Edit3->setText("2");
  form.Button3->click();
  EXPECT_EQ(dialogs_.shown, (std::vector<std::string>{"ConfirmInput", "Refused"}));

  // The refusal left Button3 enabled, so another topic can be tried without a new check-in. The
  // attempt is then counted for topic 3, and topic 1 stays at zero.
  form.Edit3->setText("3");
  form.Button3->click();
  EXPECT_EQ(ReadProgress(kRegisterFileName, keys_, kGroup, kNumber, 3), (Progress{0, 1}));
  EXPECT_EQ(ReadProgress(kRegisterFileName, keys_, kGroup, kNumber, kTopic), (Progress{0, 0}));
}

TEST_F(AnswerFilterTest, KeystrokeThatMakesTheTextInvalidWipesTheField) {
  OpenWindow();
  // The filter runs after each keystroke, so a wiped field goes on with the next character. For
  // "1,5" the "1" stays, the comma wipes the field and the "5" then stands alone; " 3" likewise
  // ends as "3". In "1.2." the last key does the wiping, so nothing is left.
  const struct {
    QString typed;
    QString kept;
  } cases[] = {
      {"-", "-"},   {"-1.5", "-1.5"}, {"1,5", "5"}, {"1.", "1."},     {".", "."},
      {"-.", "-."}, {"1.2.", ""},     {"1e", ""},   {"12a", ""},      {"+", ""},
      {" 3", "3"},  {"3 ", ""},       {"--", ""},   {"0.02", "0.02"},
  };
  for (QLineEdit* field : AnswerFields()) {
    for (const auto& c : cases) {
      field->clear();
      Type(field, c.typed);
      EXPECT_EQ(field->text(), c.kept)
          << field->objectName().toStdString() << " \"" << c.typed.toStdString() << '"';
    }
  }
}

TEST_F(AnswerFilterTest, ExponentIsTypedBetweenDigits) {
  TForm1& form = OpenWindow();
  // Typed at the end, "1e" would be wiped as invalid. With the cursor between the digits the "e"
  // gives "1e5", which is valid at once, and the cursor then stands behind the "e", where the
  // minus belongs.
  Type(form.Edit8, "15");
  form.Edit8->setCursorPosition(1);
  Type(form.Edit8, "e");
  EXPECT_EQ(form.Edit8->text(), "1e5");
  Type(form.Edit8, "-");
  EXPECT_EQ(form.Edit8->text(), "1e-5");
}

}  // namespace
}  // namespace ortan::testing
