// Start-up and the write-back of a check: the key table, the register's existence test and one
// read-modify-write of a record.
#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

#include <benchmark/benchmark.h>

#include "checker/record_update.h"
#include "register/key_table.h"
#include "register/student_rec.h"
#include "tools/new_register.h"

namespace ortan {
namespace {

// A complete register without names in a directory of its own, removed afterwards.
class ScratchRegister {
 public:
  explicit ScratchRegister(const KeyTable& keys) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ortan-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    WriteNewRegister(file(), NewRegisterRecords({}, keys));
  }
  ~ScratchRegister() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  ScratchRegister(const ScratchRegister&) = delete;
  ScratchRegister& operator=(const ScratchRegister&) = delete;

  std::filesystem::path file() const { return dir_ / "Spisok.dat"; }
  std::filesystem::path missing() const { return dir_ / "Missing.dat"; }

 private:
  std::filesystem::path dir_;
};

// Built in full at every start before the window shows; target at most 0.5 ms.
void BM_BuildKeyTable(benchmark::State& state) {
  for (auto _ : state) {
    KeyTable table = BuildKeyTable(0);
    benchmark::DoNotOptimize(table.data());
  }
  state.SetBytesProcessed(state.iterations() * kRecordCount * kKeyLength);
}
BENCHMARK(BM_BuildKeyTable)->Unit(benchmark::kMicrosecond);

// The start-up test that the register is there (a regular file), present and missing.
void BM_RegisterExists(benchmark::State& state) {
  const ScratchRegister scratch(BuildKeyTable(0));
  const std::filesystem::path file = state.range(0) ? scratch.file() : scratch.missing();
  for (auto _ : state) {
    std::error_code error;
    benchmark::DoNotOptimize(std::filesystem::is_regular_file(file, error));
  }
}
BENCHMARK(BM_RegisterExists)->ArgName("present")->Arg(1)->Arg(0);

// Open, read, change one progress word, write, flush to stable storage, append the journal's
// line, close.
void BM_ReadModifyWriteRecord(benchmark::State& state) {
  const KeyTable keys = BuildKeyTable(0);
  const ScratchRegister scratch(keys);
  const int r = RecordIndex(7, 21);
  for (auto _ : state) {
    const std::optional<ProgressChange> change = ChangeTopicProgress(
        scratch.file(), keys[static_cast<std::size_t>(r)], r, 5,
        [](Progress progress) -> std::optional<Progress> {
          progress.count = static_cast<std::uint8_t>((progress.count + 1) % 13);
          return progress;
        },
        [](const ProgressChange&) { return JournalEntry{}; });
    benchmark::DoNotOptimize(change);
  }
}
BENCHMARK(BM_ReadModifyWriteRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ortan
