/*
 * Gives the window a register whose kind is settled in Open: a service over HTTP when a settings
 * file was found, otherwise the register file in the given folder. The search for the settings
 * file runs when the object is made, but its text and the key seed are read in Open. From then on
 * each call is passed to the chosen register, so Open has to come first.
 */
#include "client/register_choice.h"

#include <stdexcept>
#include <string>
#include <system_error>

#include "client/client_settings.h"
#include "client/http_transport.h"
#include "client/service_register.h"
#include "platform/program_folders.h"
#include "platform/utf8_path.h"
#include "platform/whole_file.h"
#include "register/key_table.h"
#include "register/register_place.h"
#include "window/register_beside_program.h"

namespace ortan {

namespace {

// The settings file beside the program (the lab's), else the user's own.
std::optional<std::filesystem::path> FoundSettingsFile() {
  const std::filesystem::path userConfig = UserConfigFolder();
  std::error_code error;
  // An empty user folder is kept empty and skipped in the loop. Joined to "ortan" it would become
  // a relative path, looked up in the working folder.
  for (const std::filesystem::path& folder :
       {ProgramFolder(), userConfig.empty() ? userConfig : userConfig / "ortan"}) {
    if (folder.empty()) continue;
    const std::filesystem::path file = folder / kSettingsFileName;
    // With the error argument a folder that cannot be examined counts as having no file, and the
    // search goes on instead of throwing.
    if (std::filesystem::exists(file, error)) return file;
  }
  return std::nullopt;
}

class SettingsChosenRegister : public RegisterAccess {
 public:
  SettingsChosenRegister(std::optional<std::filesystem::path> settingsFile,
                         std::filesystem::path registerFolder)
      : settingsFile_(std::move(settingsFile)), registerFolder_(std::move(registerFolder)) {}

  void Open() override {
    chosen_ = settingsFile_ ? ServiceOfSettings(*settingsFile_)
                            : std::make_unique<RegisterBesideProgram>(
                                  RegisterPlaceIn(registerFolder_, KeySeedFromEnvironment()));
    chosen_->Open();
  }
  bool RegisterPresent() const override { return Chosen().RegisterPresent(); }
  CheckInOutcome CheckIn(const Identification& place) override { return Chosen().CheckIn(place); }
  AnswerCheckOutcome Check(const CheckInput& input) override { return Chosen().Check(input); }

 private:
  // A window whose start-up failed ends; until it has, it reaches no register.
  RegisterAccess& Chosen() const {
    if (!chosen_) throw std::logic_error("the register was not opened");
    return *chosen_;
  }

  static std::unique_ptr<RegisterAccess> ServiceOfSettings(const std::filesystem::path& file) {
    const std::string where = "Файл настроек " + PathToUtf8(file) + ": ";
    ClientSettings settings;
    try {
      // Reading and parsing share one try, so either failure reaches the window with the file's
      // path in front.
      settings = ReadClientSettings(ReadWholeFile(file));
    } catch (const std::exception& failure) {
      throw std::runtime_error(where + failure.what());
    }
    return std::make_unique<ServiceRegister>(settings.service,
                                             MakeHttpTransport(settings.service, settings.timeout));
  }

  std::optional<std::filesystem::path> settingsFile_;
  std::filesystem::path registerFolder_;
  // Null until Open has built the register; Chosen tests this before each forwarded call.
  std::unique_ptr<RegisterAccess> chosen_;
};

}  // namespace

std::unique_ptr<RegisterAccess> RegisterChosenBySettings(std::filesystem::path registerFolder) {
  return RegisterChosenBySettings(FoundSettingsFile(), std::move(registerFolder));
}

std::unique_ptr<RegisterAccess> RegisterChosenBySettings(
    std::optional<std::filesystem::path> settingsFile, std::filesystem::path registerFolder) {
  return std::make_unique<SettingsChosenRegister>(std::move(settingsFile),
                                                  std::move(registerFolder));
}

}  // namespace ortan
