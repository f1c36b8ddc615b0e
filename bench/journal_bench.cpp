// The instructor's tool over a long journal: about 50 MB, 348,000 lines, two terms of a large
// course, made when the benchmark starts. history and report read it a piece at a time; target
// under 1 s each (and under 50 MB of memory, measured with /usr/bin/time -v on the tool).
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <system_error>

#include <benchmark/benchmark.h>

#include "checker/journal_recorder.h"
#include "instructor/new_register.h"
#include "register/key_table.h"
#include "tools/tool.h"

namespace ortan {
namespace {

constexpr int kJournalLines = 348000;

// An output that only counts what it is given.
class CountingOutput : public std::streambuf {
 public:
  std::size_t count = 0;

 protected:
  int_type overflow(int_type c) override {
    ++count;
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char*, std::streamsize size) override {
    count += static_cast<std::size_t>(size);
    return size;
  }
};

// A register and its long journal in a directory of their own, removed afterwards.
class LongJournal {
 public:
  LongJournal() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ortan-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    WriteNewRegister(file(), NewRegisterRecords({}, BuildKeyTable(0)), Language::English);
    std::ofstream journal(JournalFileFor(file()), std::ios::binary);
    journal << JournalHeader();
    JournalEntry entry;
    entry.registerName = "Spisok.dat";
    for (int i = 0; i < kJournalLines; ++i) {
      entry.time = "2026-12-16T09:05:00Z";
      entry.computer = "LAB-PC-" + std::to_string(i % 30);
      entry.user = "student" + std::to_string(i % 480);
      entry.group = i % 12 + 1;
      entry.number = i / 12 % 40 + 1;
      entry.topic = i / 480 % 30 + 1;
      entry.check = i / 14400 % 13 + 1;
      // Half the answers locked as found correct earlier: neither typed nor judged.
      for (std::size_t k = 0; k < entry.answers.size(); ++k) {
        const int n = i + static_cast<int>(k);
        const bool locked = n % 2 == 0;
        entry.answers[k] =
            locked ? "" : std::to_string(i % 1000) + "." + std::to_string(k * 1234 + 5678);
        entry.verdicts[k] = locked ? "" : n % 3 == 0 ? "ВЕРНО" : "ОШИБКА";
      }
      journal << FormatJournalLine(entry);
    }
  }
  ~LongJournal() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  LongJournal(const LongJournal&) = delete;
  LongJournal& operator=(const LongJournal&) = delete;

  std::string file() const { return (dir_ / "Spisok.dat").string(); }
  std::uintmax_t journalBytes() const { return std::filesystem::file_size(JournalFileFor(file())); }

 private:
  std::filesystem::path dir_;
};

const LongJournal& TheJournal() {
  static const LongJournal journal;
  return journal;
}

void RunOverTheJournal(benchmark::State& state, std::vector<std::string> args) {
  const LongJournal& journal = TheJournal();
  args.insert(args.begin() + 1, journal.file());
  for (auto _ : state) {
    CountingOutput counted;
    std::ostream out(&counted);
    std::ostream err(&counted);
    if (RunTool(args, out, err, Language::English) != kExitDone)
      state.SkipWithError("the command failed");
    benchmark::DoNotOptimize(counted.count);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(journal.journalBytes()));
}

void BM_HistoryOfALongJournal(benchmark::State& state) {
  RunOverTheJournal(state, {"history"});
}
BENCHMARK(BM_HistoryOfALongJournal)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HistoryTableOfALongJournal(benchmark::State& state) {
  RunOverTheJournal(state, {"history", "--format", "table"});
}
BENCHMARK(BM_HistoryTableOfALongJournal)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReportWithALongJournal(benchmark::State& state) {
  RunOverTheJournal(state, {"report"});
}
BENCHMARK(BM_ReportWithALongJournal)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace ortan
