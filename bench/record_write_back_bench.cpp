// The floor under ortan-server's checks: the answer check with no service around it (lock the
// record, read, judge, write back, flush, append and flush the journal's line, close), from one
// thread and from several at once on different records, as the server's workers run them.
// scripts/bench-server compares the server's rate of checks with this one.
#include <cstdint>
#include <memory>
#include <span>

#include <benchmark/benchmark.h>

#include "checker/answer_check.h"
#include "checker/identification.h"
#include "numeric/fp_guard.h"
#include "register/key_table.h"
#include "scratch_register.h"
#include "topics/dispatch.h"

namespace ortan {
namespace {

// Each run checks a register of its own, so that no topic reaches its 13 checks.
std::unique_ptr<ScratchRegister> theRegister;

void MakeRegister(const benchmark::State&) {
  theRegister = std::make_unique<ScratchRegister>(BuildKeyTable(0));
}
void RemoveRegister(const benchmark::State&) {
  theRegister.reset();
}

// Thread t of n checks the places t, t + n, t + 2n, ..., topic by topic, so that threads never
// wait for each other's records.
void BM_CheckWriteBack(benchmark::State& state) {
  const int places = IdFieldMaximum(IdField::Group) * IdFieldMaximum(IdField::Number);
  const std::span<const int> topics = ImplementedTopics();
  const int ownPlaces = (places - state.thread_index() + state.threads() - 1) / state.threads();
  CheckInput input;
  input.answers = {"1.5", "-2", "3e2", "0.001", "42", "7"};
  long i = 0;
  std::int64_t written = 0;
  for (auto _ : state) {
    const long pair = i++;
    const int place = state.thread_index() + state.threads() * static_cast<int>(pair % ownPlaces);
    const int topic = topics[static_cast<std::size_t>(pair / ownPlaces) % topics.size()];
    input.place = {place / IdFieldMaximum(IdField::Number) + 1,
                   place % IdFieldMaximum(IdField::Number) + 1, topic};
    try {
      const CheckResult result =
          CheckAnswers(theRegister->file(), 0, input, [](const Verdicts&) {});
      if (result.outcome != CheckOutcome::Checked) {
        state.SkipWithError("a check was not written back");
        break;
      }
      ++written;
    } catch (const FloatingPointError&) {
      // A few variants fault in their solver (topic 14), as in the window: nothing is written.
    }
  }
  state.SetItemsProcessed(written);
}
BENCHMARK(BM_CheckWriteBack)
    ->Setup(MakeRegister)
    ->Teardown(RemoveRegister)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime()
    ->MinTime(2.0)
    ->Threads(1)
    ->Threads(4)
    ->Threads(16);

}  // namespace
}  // namespace ortan
