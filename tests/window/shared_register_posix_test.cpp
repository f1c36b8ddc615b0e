// The window over a register's folder that lab PCs can write: links in the journal's place.
// POSIX only (symbolic and hard links made by the test).
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "checker/journal_recorder.h"
#include "window/window_fixture.h"

namespace ortan::testing {
namespace {

struct JournalLinkCase {
  const char* name;
  const char* target;  // from the register's folder
  bool hardLink;       // a second name of the target, else a symbolic link to it
};

// The register's folder is a folder of its own, so that a target outside it is the test's too.
class JournalLinkTest : public WindowTest, public ::testing::WithParamInterface<JournalLinkCase> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    std::filesystem::create_directory("served");
    std::filesystem::rename(kRegisterFileName, std::filesystem::path("served") / kRegisterFileName);
    std::filesystem::current_path("served");
    WriteBytes("ortan-server.password", "$argon2id$v=19$m=65536,t=3,p=1$secret\n");
    WriteBytes("../outside.txt", "a file outside the folder\n");
  }
};

TEST_P(JournalLinkTest, IsRefusedWithItsBoxAndNothingWrittenAnywhere) {
  const JournalLinkCase& link = GetParam();
  const std::filesystem::path journal = JournalFileFor(kRegisterFileName);
  if (link.hardLink) {
    std::filesystem::create_hard_link(link.target, journal);
  } else {
    std::filesystem::create_symlink(link.target, journal);
  }
  const std::string target = ReadBytes(link.target);
  const std::vector<char> registerBytes = FileBytes(kRegisterFileName);

  TForm1& form = OpenWindow();
  CheckIn(1, 1, 1);
  ASSERT_TRUE(InAnsweringState());
  SetAnswers({"649", "1", "", "", "", ""});
  form.Button3Click();

  EXPECT_EQ(view_.boxes, (Texts{kConfirmText, kJournalUnavailableText}));
  EXPECT_EQ(VerdictTexts(), Six{});  // no verdict for a check that was not made
  EXPECT_TRUE(InAnsweringState());
  EXPECT_EQ(ReadBytes(link.target), target);
  EXPECT_EQ(FileBytes(kRegisterFileName), registerBytes);
  EXPECT_EQ(std::filesystem::is_symlink(journal), !link.hardLink);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, JournalLinkTest,
    ::testing::Values(JournalLinkCase{"ToThePasswordFile", "ortan-server.password", false},
                      JournalLinkCase{"ToTheRegister", "Spisok.dat", false},
                      JournalLinkCase{"OutsideTheFolder", "../outside.txt", false},
                      JournalLinkCase{"SecondNameOfThePasswordFile", "ortan-server.password", true},
                      JournalLinkCase{"SecondNameOfTheRegister", "Spisok.dat", true}),
    [](const ::testing::TestParamInfo<JournalLinkCase>& param) { return param.param.name; });

}  // namespace
}  // namespace ortan::testing
