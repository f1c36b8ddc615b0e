#include "register/register_place.h"

#include "register/register_file.h"

namespace ortan {

RegisterPlace RegisterPlaceIn(const std::filesystem::path& folder, std::uint32_t keySeed) {
  return RegisterPlace{std::filesystem::absolute(folder) / kRegisterFileName, keySeed};
}

}  // namespace ortan
