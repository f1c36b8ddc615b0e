// A journal that cannot take a check's line, through the service: no check is made, the student
// gets the window's box and the service's log names the journal.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <streambuf>

#include "checker/journal_recorder.h"
#include "register/journal_file.h"
#include "server/service_fixture.h"
#include "window/boxes.h"

namespace ortan::testing {
namespace {

// The target is kept as written, not made absolute, because a relative link is resolved from the
// folder that holds it.
struct JournalLinkCase {
  const char* name;
  const char* target;  // from the service's folder
};

// The service's folder is a folder of its own, so that a target outside it is the test's too.
class JournalUnavailableTest : public ServiceFixture,
                               public ::testing::WithParamInterface<JournalLinkCase> {
 protected:
  // The base SetUp leaves the register at registerFile_; it is moved into a subfolder here, so
  // that path names nothing afterwards and the tests use served_ instead. The password file and
  // outside.txt are targets for the links and need bytes of their own to be compared later.
  void SetUp() override {
    ServiceFixture::SetUp();
    const std::filesystem::path served = folder_ / "served";
    std::filesystem::create_directory(served);
    std::filesystem::rename(registerFile_, served / "Spisok.dat");
    WriteBytes(served / "ortan-server.password", "$argon2id$v=19$m=65536,t=3,p=1$secret\n");
    WriteBytes(folder_ / "outside.txt", "a file outside the folder\n");
    journal_ = served / "Spisok.journal.csv";
    served_ = served / "Spisok.dat";
    servedRegister_ = served_;
  }

  // std::cerr outlives the fixture and log_ does not, so the old buffer must be back before log_
  // is destroyed. The base is torn down first, so what is logged meanwhile still goes to log_.
  void TearDown() override {
    ServiceFixture::TearDown();
    std::cerr.rdbuf(stderr_);
  }

  // What the service writes on its standard error from now on.
  const std::stringstream& CaptureLog() {
    stderr_ = std::cerr.rdbuf(log_.rdbuf());
    return log_;
  }

  std::filesystem::path journal_;
  std::filesystem::path served_;  // the register

 private:
  std::stringstream log_;
  // Starts as the buffer in use when the fixture is built, so that TearDown has one to put back
  // even when a test stops before CaptureLog() is called.
  std::streambuf* stderr_ = std::cerr.rdbuf();
};

TEST_P(JournalUnavailableTest, ALinkInTheJournalsPlaceStopsTheCheckWithTheWindowsBox) {
  std::filesystem::create_symlink(GetParam().target, journal_);
  // The same path that the link leads to: "../outside.txt" taken from served comes to outside.txt
  // in folder_.
  const std::filesystem::path targetFile = journal_.parent_path() / GetParam().target;
  const std::string target = ReadBytes(targetFile);
  StartServer("127.0.0.0/8");
  const std::string token = CheckIn(1, 1).Json()["token"];
  const auto before = FileBytes(served_);
  const std::stringstream& log = CaptureLog();

  const HttpReply reply = Check(token, RightAnswers(1, 1));
  EXPECT_EQ(reply.status, 503);
  EXPECT_EQ(reply.Json()["error"], "journal_unavailable");
  EXPECT_EQ(reply.Json()["box"]["text"], JournalUnavailableBox().text);
  EXPECT_EQ(reply.Json()["box"]["title"], JournalUnavailableBox().title);
  EXPECT_EQ(reply.Json().count("verdicts"), 0u);
  EXPECT_EQ(FileBytes(served_), before);
  // An append that followed the link would change the target's bytes, and one that replaced the
  // link would leave a plain file in its place; this line and the next rule out both.
  EXPECT_EQ(ReadBytes(targetFile), target);
  EXPECT_TRUE(std::filesystem::is_symlink(journal_));
  EXPECT_NE(log.str().find(journal_.string()), std::string::npos) << log.str();
}

// Each case's name becomes the end of its test's name, so the names must differ and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Targets, JournalUnavailableTest,
    ::testing::Values(JournalLinkCase{"ToThePasswordFile", "ortan-server.password"},
                      JournalLinkCase{"ToTheRegister", "Spisok.dat"},
                      JournalLinkCase{"OutsideTheFolder", "../outside.txt"}),
    [](const ::testing::TestParamInfo<JournalLinkCase>& param) { return param.param.name; });

using JournalBusyTest = ServiceFixture;

TEST_F(JournalBusyTest, AJournalHeldByAnotherAppenderIsRecordBusyAndNothingIsWritten) {
  StartServer("127.0.0.0/8", {}, std::chrono::milliseconds(200));
  const std::string token = CheckIn(1, 1).Json()["token"];
  OpenFile other = OpenFile::OpenOrCreate(JournalFileFor(registerFile_));
  // Held through a separate open file until the test ends, so the append lock is still taken when
  // the check comes in.
  ASSERT_TRUE(other.TryLock(kJournalAppendLockOffset, 1, LockKind::Exclusive));
  const auto before = FileBytes(registerFile_);
  const HttpReply reply = Check(token, RightAnswers(1, 1));
  EXPECT_EQ(reply.status, 503);
  EXPECT_EQ(reply.Json()["error"], "record_busy");
  EXPECT_EQ(reply.Json()["box"]["text"], kRecordBusyMessage);
  EXPECT_EQ(FileBytes(registerFile_), before);
  // The journal was opened or created by the test itself; a size of zero after the check shows
  // that not even part of a line was added.
  EXPECT_EQ(other.Size(), 0u);
}

}  // namespace
}  // namespace ortan::testing
