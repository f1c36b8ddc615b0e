// Arbitrary bytes as a register, read through `ortan-register show` for every place they cover
// and for the place just beyond.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "register/student_rec.h"
#include "tools/tool.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto file = std::filesystem::temp_directory_path() /
                           ("ortan-fuzz-" + std::to_string(::getpid()) + ".dat");
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  const int places =
      static_cast<int>(std::min<std::size_t>(size / ortan::kRecordSize + 1, ortan::kRecordCount));
  for (int r = 0; r < places; ++r) {
    std::ostringstream out, err;
    const int status = ortan::RunTool(
        {"show", file.string(), std::to_string(r / 40 + 1), std::to_string(r % 40 + 1)}, out, err,
        ortan::Language::English);
    const bool covered = static_cast<std::size_t>(r + 1) * ortan::kRecordSize <= size;
    // A covered place always shows; the place beyond fails with the run-time message.
    if (status != (covered ? 0 : 1)) std::abort();
    if (!covered && err.str().find("Read beyond end of file") == std::string::npos) std::abort();
  }
  return 0;
}
