#pragma once

#include <cstdint>
#include <filesystem>

#include "register/key_table.h"

namespace ortan {

// Where one register lives and how its records are scrambled: the value every side that reads or
// writes a register is handed, so that one process can serve several registers and none depends
// on the working folder. Its journal, codes and other companions are named after `file`.
struct RegisterPlace {
  std::filesystem::path file;  // absolute
  std::uint32_t keySeed = KeyGenerator::kDefaultStartState;

  std::filesystem::path Folder() const { return file.parent_path(); }
};

// The register file kRegisterFileName of `folder` (made absolute against the working folder
// now, once, at start-up).
RegisterPlace RegisterPlaceIn(const std::filesystem::path& folder, std::uint32_t keySeed);

}  // namespace ortan
