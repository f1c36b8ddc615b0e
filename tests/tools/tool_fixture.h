#pragma once

#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "register/key_table.h"
#include "support/environment.h"
#include "support/scratch_dir.h"
#include "tools/tool.h"

namespace ortan {

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline ToolRun RunToolWith(const std::vector<std::string>& args, Language language) {
  std::ostringstream out;
  std::ostringstream err;
  const int status = RunTool(args, out, err, language);
  return {status, out.str(), err.str()};
}

// A scratch directory with a class list and a register file name in it. ORTAN_KEY_SEED is
// cleared for the test and put back afterwards. The tool speaks `language`, English unless the
// test says otherwise.
class ToolTest : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* seed = ::getenv(kKeySeedVariable)) savedSeed_ = seed;
    UnsetEnvironment(kKeySeedVariable);
  }
  void TearDown() override {
    if (savedSeed_) SetEnvironment(kKeySeedVariable, savedSeed_->c_str());
  }

  ToolRun Run(const std::vector<std::string>& args) { return RunToolWith(args, language); }

  // Writes the class list and makes a register from it.
  ToolRun Init(const std::string& classList) {
    WriteBytes(classListFile, classList);
    return Run({"init", registerFile, "--from", classListFile});
  }

  // The names in the scratch directory, to show that nothing was left behind.
  std::vector<std::string> DirectoryEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  Language language = Language::English;
  ScratchDir dir;
  const std::string registerFile = (dir / "Spisok.dat").string();
  const std::string classListFile = (dir / "class.csv").string();

 private:
  std::optional<std::string> savedSeed_;
};

inline bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace ortan
