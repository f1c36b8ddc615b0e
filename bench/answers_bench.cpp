// The whole answer key: every implemented topic for all 480 variants; target at most 20 ms.
#include <sstream>

#include <benchmark/benchmark.h>

#include "tools/answer_key.h"
#include "topics/dispatch.h"

namespace ortan {
namespace {

void BM_ComputeAnswerKey(benchmark::State& state) {
  for (auto _ : state) {
    auto rows = ComputeAnswerKey({}, Language::English);
    benchmark::DoNotOptimize(rows.data());
  }
  state.SetItemsProcessed(state.iterations() *
                          static_cast<std::int64_t>(ImplementedTopics().size()) * 480);
  state.counters["topics"] = static_cast<double>(ImplementedTopics().size());
}
BENCHMARK(BM_ComputeAnswerKey)->Unit(benchmark::kMillisecond);

// The same with the CSV text that `ortan-register answers` prints.
void BM_AnswerKeyCsv(benchmark::State& state) {
  for (auto _ : state) {
    std::ostringstream out;
    WriteAnswersCsv(out, ComputeAnswerKey({}, Language::English));
    benchmark::DoNotOptimize(out.tellp());
  }
}
BENCHMARK(BM_AnswerKeyCsv)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ortan
