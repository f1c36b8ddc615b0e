// The real conversion of typical typed answers; a field is converted on every keystroke, so a
// conversion must stay far below anything a user could notice (well under a microsecond).
#include <array>
#include <string>
#include <string_view>

#include <benchmark/benchmark.h>

#include "number_text/conversion.h"

namespace ortan {
namespace {

constexpr std::array<std::string_view, 5> kTypicalAnswers = {
    "123.45", "-0.5", "1e3", "2.718281828459045", "12345678901234567890e-10"};

void BM_TextToReal(benchmark::State& state) {
  const auto text = kTypicalAnswers[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(text));
  for (auto _ : state) {
    benchmark::DoNotOptimize(TextToReal(text));
  }
}
BENCHMARK(BM_TextToReal)->DenseRange(0, kTypicalAnswers.size() - 1);

// Texts whose exponent needs the exact scaling beyond the exactly representable powers of ten.
constexpr std::array<std::string_view, 4> kLargeExponents = {"1.602176634e-19", "6.62607015e-34",
                                                             "1.5e-300", "1e4000"};

void BM_TextToRealLargeExponent(benchmark::State& state) {
  const auto text = kLargeExponents[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(std::string(text));
  for (auto _ : state) {
    benchmark::DoNotOptimize(TextToReal(text));
  }
}
BENCHMARK(BM_TextToRealLargeExponent)->DenseRange(0, kLargeExponents.size() - 1);

}  // namespace
}  // namespace ortan
