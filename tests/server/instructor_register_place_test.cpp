// The instructor's pages work on the register they are handed, whatever the working folder holds
// and whatever ORTAN_KEY_SEED says now.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "checker/journal_recorder.h"
#include "server/instructor_fixture.h"

namespace ortan {
namespace {

// Serves a register that differs from the fixture's in folder, names and seed, so that a mix-up of
// the two shows in the assertions.
class RegisterElsewhere : public InstructorTest {
 protected:
  static constexpr std::uint32_t kSeed = 7;

  // A register of another class in a folder of its own, scrambled with kSeed, served by the
  // service while the working folder holds the fixture's register.
  void SetUp() override {
    InstructorTest::SetUp();
    std::filesystem::create_directory(dir / "other");
    WriteBytes(classListFile, "group,number,name\n1,1,Петров П. П.\n");
    // The seed is in the environment only while init scrambles the new register. It is unset
    // before the service starts, which must therefore use the seed handed to it in registerPlace.
    SetEnvironment(kKeySeedVariable, std::to_string(kSeed).c_str());
    ASSERT_EQ(Run({"init", other_.string(), "--from", classListFile}).status, kExitDone);
    UnsetEnvironment(kKeySeedVariable);
    service_.emplace(ServiceSettings{.registerPlace = {other_, kSeed}}, StudentApiSettings{},
                     Settings());
    formToken_ = LoggedIn();
  }

  // Built from the fixture's dir, which exists by then because base members are initialised first.
  // The folder itself is created in SetUp.
  const std::filesystem::path other_ = dir / "other" / "Spisok.dat";
  std::string formToken_;
};

TEST_F(RegisterElsewhere, IsShownCorrectedAndJournaledThere) {
  const std::string progress = Get("/instructor").body;
  EXPECT_TRUE(Contains(progress, "Петров П. П.")) << progress;
  EXPECT_FALSE(Contains(progress, "Иванов И. И.")) << progress;

  // Kept to show afterwards that the correction left the working folder's register untouched, byte
  // for byte.
  const std::string before = RegisterBytes();
  ASSERT_EQ(Post("/instructor/correct",
                 "csrf=" + formToken_ + "&group=1&number=1&topic=2&count=5&answers=keep")
                .status,
            303);
  std::ostringstream warnings;
  // Reads the file directly with the table for kSeed, so the result does not rest on what the
  // pages say. Topics are indexed from 0: topic 2 is topics[1].
  const RegisterProgress corrected =
      ReadRegisterProgress(other_, BuildKeyTable(kSeed), 1, warnings, Language::English);
  ASSERT_FALSE(corrected.places.empty());
  EXPECT_EQ(corrected.places.front().topics[1].count, 5);
  EXPECT_EQ(RegisterBytes(), before) << "the working folder's register";
  EXPECT_FALSE(std::filesystem::exists(dir / "Spisok.journal.csv"));
  EXPECT_TRUE(std::filesystem::exists(JournalFileFor(other_)));

  const std::string history = Get("/instructor/history?group=1&number=1").body;
  EXPECT_TRUE(Contains(history, "Петров П. П.")) << history;
  EXPECT_TRUE(Contains(history, "исправление")) << history;
}

TEST_F(RegisterElsewhere, IssuesCodesForItsPlaces) {
  const HttpResponse sheet = Post("/instructor/codes", "csrf=" + formToken_ + "&group=1");
  ASSERT_EQ(sheet.status, 200) << sheet.body;
  EXPECT_TRUE(Contains(sheet.body, "Петров П. П.")) << sheet.body;
  // The codes file must appear beside the register it belongs to, and not in the working folder.
  EXPECT_TRUE(std::filesystem::exists(dir / "other" / "Spisok.codes"));
  EXPECT_FALSE(std::filesystem::exists(dir / "Spisok.codes"));
}

}  // namespace
}  // namespace ortan
