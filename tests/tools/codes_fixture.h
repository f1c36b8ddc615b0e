#pragma once

#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "access/access_code.h"
#include "access/private_state.h"
#include "tools/register_commands_fixture.h"

namespace ortan {

// A slip of a sheet of codes as printed.
struct SlipCode {
  std::string group;
  std::string number;
  std::string code;
};

// The place and code of every slip on a sheet.
inline std::vector<SlipCode> SlipCodes(const std::string& sheet) {
  static const std::regex slip(
      "Группа: (\\d+)</p>\\n<p class=\"place\">Номер по списку: (\\d+)</p>\\n"
      "<p class=\"place\">Код доступа:</p>\\n<p class=\"code\">([A-Z0-9-]+)</p>");
  std::vector<SlipCode> codes;
  for (auto match = std::sregex_iterator(sheet.begin(), sheet.end(), slip);
       match != std::sregex_iterator(); ++match) {
    codes.push_back({(*match)[1], (*match)[2], (*match)[3]});
  }
  return codes;
}

// A register of the small class; `codes` runs with a private state in the test's folder.
class Codes : public RegisterCommands {
 protected:
  void SetUp() override {
    RegisterCommands::SetUp();
    ASSERT_EQ(Init(kSmallClass).status, kExitDone);
  }
  std::filesystem::path CodesFile() const { return dir / "Spisok.codes"; }
  // `codes` with these arguments and the test's own private state.
  ToolRun RunCodes(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "codes");
    arguments.insert(arguments.end(), {"--state", State().string()});
    return Run(arguments);
  }
  std::filesystem::path State() const { return dir / "private"; }
  AccessCodeKey Key() const { return AccessCodeKeyOf(PrivateState(State())); }
};

}  // namespace ortan
