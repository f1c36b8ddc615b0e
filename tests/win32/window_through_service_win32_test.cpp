// The Win32 window set up by a settings file to check through the real service:
// tests/service/windows_client_test.py starts it, writes the settings files and names them in
// ORTAN_TEST_SETTINGS (over HTTP), ORTAN_TEST_UNTRUSTED_SETTINGS (over HTTPS with a certificate
// wine does not trust), ORTAN_TEST_WRONG_SETTINGS (an address nothing answers at) and
// ORTAN_TEST_STOPPABLE_SETTINGS (a service it stops when the file ORTAN_TEST_STOP_REQUEST
// appears, then makes that file's name with ".done"), with the reference answers of group 1,
// number 1, topic 1 in ORTAN_TEST_ANSWERS (comma-separated); it then finds the check in the
// service's register and journal, and nothing in the stopped one's. Without them (a plain run of
// the Windows tests) the cases are skipped.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "client/register_choice.h"
#include "win32/win32_fixture.h"

namespace ortan::testing {
namespace {

using WindowThroughServiceWin32Test = Win32WindowTest;

std::vector<std::string> CommaSeparated(const std::string& text) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, ',');) parts.push_back(part);
  return parts;
}

TEST_F(WindowThroughServiceWin32Test, ChecksInAndChecksIntoTheServicesRegister) {
  const char* settings = std::getenv("ORTAN_TEST_SETTINGS");
  const char* answers = std::getenv("ORTAN_TEST_ANSWERS");
  if (settings == nullptr || answers == nullptr) {
    GTEST_SKIP() << "ORTAN_TEST_SETTINGS and ORTAN_TEST_ANSWERS are not set (no service)";
  }
  const std::vector<std::string> right = CommaSeparated(answers);
  ASSERT_EQ(right.size(), 6u) << answers;

  OpenWindow(win32::ScreenScaling(),
             RegisterChosenBySettings(std::filesystem::path(Utf8ToWide(settings)),
                                      std::filesystem::current_path()));
  ASSERT_EQ(boxes_, Texts{});
  CheckIn(1, 1, 1);
  EXPECT_EQ(boxes_, Texts{kConfirmText});
  EXPECT_NE(Text("Edit4"), "");
  EXPECT_EQ(Text("abcRotLabel6"), "ОТВЕТЫ: попыток 0");
  ASSERT_TRUE(InAnsweringState());

  // Three right answers, a wrong one (ten times the right one) and two left empty.
  SetText("Edit5", right[0]);
  SetText("Edit6", right[1]);
  SetText("Edit7", right[2]);
  SetText("Edit8", right[3] + "0");
  Click("Button3");

  const char* const labels[] = {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"};
  const char* const verdicts[] = {"ВЕРНО", "ВЕРНО", "ВЕРНО", "ОШИБКА", "", ""};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Text(labels[i]), verdicts[i]) << labels[i];
  EXPECT_EQ(boxes_, Texts{kConfirmText});
  EXPECT_TRUE(InIdentificationState());

  // The next check-in counts the check and locks the answers found right.
  CheckIn(1, 1, 1);
  EXPECT_EQ(Text("abcRotLabel6"), "ОТВЕТЫ: попыток 1");
  const char* const fields[] = {"Edit5", "Edit6", "Edit7", "Edit8", "Edit9", "Edit10"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(Enabled(fields[i]), i >= 3) << fields[i];
}

// A service the window cannot reach ends the check-in with a box that says why, and no name.
TEST_F(WindowThroughServiceWin32Test, AServiceNotReachedEndsTheCheckInWithItsBox) {
  struct Case {
    const char* settingsVariable;
    std::string says;
  };
  const Case cases[] = {
      {"ORTAN_TEST_UNTRUSTED_SETTINGS", "сертификат не принят"},
      {"ORTAN_TEST_WRONG_SETTINGS", "недоступен"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.settingsVariable);
    const char* settings = std::getenv(c.settingsVariable);
    if (settings == nullptr) GTEST_SKIP() << c.settingsVariable << " is not set (no service)";
    boxes_.clear();
    OpenWindow(win32::ScreenScaling(),
               RegisterChosenBySettings(std::filesystem::path(Utf8ToWide(settings)),
                                        std::filesystem::current_path()));
    CheckIn(1, 1, 1);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_NE(boxes_[0].find(c.says), std::string::npos) << boxes_[0];
    EXPECT_EQ(Text("Edit4"), "");
    EXPECT_TRUE(InIdentificationState());
  }
}

TEST_F(WindowThroughServiceWin32Test, AServiceStoppedAfterTheCheckInEndsTheCheckWithItsBox) {
  const char* settings = std::getenv("ORTAN_TEST_STOPPABLE_SETTINGS");
  const char* stopRequest = std::getenv("ORTAN_TEST_STOP_REQUEST");
  const char* answers = std::getenv("ORTAN_TEST_ANSWERS");
  if (settings == nullptr || stopRequest == nullptr || answers == nullptr) {
    GTEST_SKIP() << "ORTAN_TEST_STOPPABLE_SETTINGS and the others are not set (no service)";
  }
  OpenWindow(win32::ScreenScaling(),
             RegisterChosenBySettings(std::filesystem::path(Utf8ToWide(settings)),
                                      std::filesystem::current_path()));
  CheckIn(1, 1, 1);
  ASSERT_TRUE(InAnsweringState());
  SetText("Edit5", CommaSeparated(answers)[0]);

  const std::filesystem::path request(Utf8ToWide(stopRequest));
  std::ofstream(request).put('\n');
  std::filesystem::path done = request;
  done += L".done";
  for (int wait = 0; wait < 200 && !std::filesystem::exists(done); ++wait) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  ASSERT_TRUE(std::filesystem::exists(done)) << "the service was not stopped";

  Click("Button3");
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_NE(boxes_[1].find("недоступен"), std::string::npos) << boxes_[1];
  EXPECT_TRUE(InIdentificationState());
  EXPECT_EQ(Text("Label1"), "");
}

}  // namespace
}  // namespace ortan::testing
