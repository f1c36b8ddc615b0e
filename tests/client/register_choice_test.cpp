// The register the window works on, as its settings file says: without the file the register file
// in the folder the program names (its working folder at start-up); with a file that cannot be read
// or says nothing usable, a box naming the file and the reason, and the window ends instead of
// falling back to a local register.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "client/register_choice.h"
#include "register/key_table.h"
#include "register/register_file.h"
#include "support/environment.h"
#include "support/scratch_dir.h"
#include "support/test_register.h"
#include "window/fake_view.h"
#include "window/form1.h"

namespace ortan::testing {
namespace {

class RegisterChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previousDir_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.path());  // no register here
  }
  void TearDown() override { std::filesystem::current_path(previousDir_); }

  // Opens the window on the register in `registerFolder` (by default the working folder, which has
  // none); returns the one box its start-up showed ("" for none).
  std::string StartWith(std::optional<std::filesystem::path> settingsFile,
                        const std::filesystem::path& registerFolder = {}) {
    TForm1 form(view_,
                RegisterChosenBySettings(std::move(settingsFile),
                                         registerFolder.empty() ? folder_.path() : registerFolder));
    form.FormCreate();
    terminated_ = form.TerminationRequested();
    EXPECT_LE(view_.boxes.size(), 1u);
    return view_.boxes.empty() ? "" : view_.boxes.front();
  }

  const ScratchDir folder_;
  const std::filesystem::path settings_ = folder_.path() / kSettingsFileName;
  FakeView view_;
  bool terminated_ = false;

 private:
  std::filesystem::path previousDir_;
};

TEST_F(RegisterChoiceTest, WithoutSettingsTheWindowWorksOnTheRegisterFileInItsFolder) {
  EXPECT_EQ(StartWith(std::nullopt), "Файл Spisok.dat отсутствует, создайте его");
  EXPECT_TRUE(terminated_);

  const std::filesystem::path lab = folder_.path() / "lab";
  std::filesystem::create_directory(lab);
  CreateRegister(lab / kRegisterFileName, BuildKeyTable());
  view_.boxes.clear();
  EXPECT_EQ(StartWith(std::nullopt, lab), "");
  EXPECT_FALSE(terminated_);
}

TEST_F(RegisterChoiceTest, WithoutSettingsAnUnusableKeySeedIsReportedAndEndsTheWindow) {
  SetEnvironment(kKeySeedVariable, "seven");
  const std::string box = StartWith(std::nullopt);
  UnsetEnvironment(kKeySeedVariable);
  EXPECT_EQ(box.rfind("ORTAN_KEY_SEED", 0), 0u) << box;
  EXPECT_TRUE(terminated_);
  EXPECT_EQ(view_.terminations, 1);
}

TEST_F(RegisterChoiceTest, WithTheServicesAddressNoLocalRegisterIsLookedFor) {
  std::ofstream(settings_) << "[service]\naddress = http://127.0.0.1:9/\n";
  EXPECT_EQ(StartWith(settings_), "");
  EXPECT_FALSE(terminated_);
}

TEST_F(RegisterChoiceTest, SettingsThatCannotBeUsedEndTheWindowWithTheFileAndTheReason) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    std::string says;
  };
  const Case cases[] = {
      {"no address", [](const auto& file) { std::ofstream(file) << "[service]\ntimeout = 5\n"; },
       "не задан адрес сервера"},
      {"a bad address",
       [](const auto& file) { std::ofstream(file) << "[service]\naddress = 10.0.0.5:8080\n"; },
       "строка 2: адрес сервера «10.0.0.5:8080» неверен"},
      {"a folder of that name", [](const auto& file) { std::filesystem::create_directory(file); },
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(settings_);
    view_.boxes.clear();
    c.make(settings_);
    const std::string box = StartWith(settings_);
    EXPECT_TRUE(box.starts_with("Файл настроек " + settings_.string() + ": ")) << box;
    EXPECT_NE(box.find(c.says), std::string::npos) << box;
    EXPECT_TRUE(terminated_);
  }
}

}  // namespace
}  // namespace ortan::testing
