// Start-up and the write-back of a check: the key table, one record's key, the register's existence
// test and one read-modify-write of a record.
#include <filesystem>

#include <benchmark/benchmark.h>

#include "checker/record_update.h"
#include "register/key_table.h"
#include "register/student_rec.h"
#include "scratch_register.h"

namespace ortan {
namespace {

// Built in full at every start before the window shows; target at most 0.5 ms.
void BM_BuildKeyTable(benchmark::State& state) {
  for (auto _ : state) {
    KeyTable table = BuildKeyTable(0);
    benchmark::DoNotOptimize(table.data());
  }
  state.SetBytesProcessed(state.iterations() * kRecordCount * kKeyLength);
}
BENCHMARK(BM_BuildKeyTable)->Unit(benchmark::kMicrosecond);

// One record's key, drawn at every check-in and check: the first record's and the last's.
void BM_RecordKey(benchmark::State& state) {
  const int r = static_cast<int>(state.range(0));
  for (auto _ : state) {
    KeyString key = RecordKey(0, r);
    benchmark::DoNotOptimize(key.data());
  }
}
BENCHMARK(BM_RecordKey)->ArgName("r")->Arg(0)->Arg(kRecordCount - 1);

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
