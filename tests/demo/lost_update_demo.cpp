// Shows why a check locks its record: two processes update the same record the way a check does
// (read the whole record, change one topic's word, write the whole record back), once without
// and once with the record lock, and count the updates that were lost.
//
//   lost_update_demo [ROUNDS]
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "register/key_table.h"
#include "register/register_file.h"

using namespace ortan;

namespace {

constexpr int kRecord = 0;
// The first process takes topics 1 to 13, the second 14 to 26, so no two updates touch the same
// word.
constexpr int kTopicsPerProcess = 13;

// Updates are lost although the topics differ: the whole record is written back, so a process that
// read it before the other's write restores the other's old word.
void Update(const std::filesystem::path& file, const KeyTable& keys, int topic, bool lock) {
  RegisterFile register_file(file);
  // Taken before the read; a lock taken after it would protect a copy that may already be stale.
  if (lock) register_file.LockRecord(kRecord, LockKind::Exclusive);
  TStudentRec rec = register_file.ReadStudentRec(kRecord);
  Progress progress = DecodeProgress(rec, keys[kRecord], topic);
  ++progress.count;
  EncodeProgress(rec, keys[kRecord], topic, progress);
  register_file.WriteStudentRec(kRecord, rec);
}

int LostUpdates(const std::filesystem::path& file, const KeyTable& keys, int rounds, bool lock) {
  int lost = 0;
  for (int round = 0; round < rounds; ++round) {
    // Every round starts from a new file with default progress in each word, so one update per
    // topic must leave a count of 1.
    std::vector<TStudentRec> empty(kRecordCount);
    for (int r = 0; r < kRecordCount; ++r) {
      for (int t = 1; t <= kProgressWords; ++t) EncodeProgress(empty[r], keys[r], t, {});
    }
    std::FILE* out = std::fopen(file.c_str(), "wb");
    std::fwrite(empty.data(), kRecordSize, empty.size(), out);
    // Closed before the fork, so the children find the complete file.
    std::fclose(out);

    pid_t children[2];
    for (int half = 0; half < 2; ++half) {
      children[half] = fork();
      if (children[half] == 0) {
        for (int t = 1; t <= kTopicsPerProcess; ++t) {
          Update(file, keys, t + half * kTopicsPerProcess, lock);
        }
        // Unlike exit, _exit leaves inherited stdio buffers alone; otherwise a child could print
        // the parent's pending first result again.
        _exit(0);
      }
    }
    // Both have to be done before the record is counted.
    for (const pid_t child : children) waitpid(child, nullptr, 0);

    RegisterFile check(file);
    const TStudentRec rec = check.ReadStudentRec(kRecord);
    for (int t = 1; t <= 2 * kTopicsPerProcess; ++t) {
      // Each topic was updated once, so any other count marks a lost update.
      if (DecodeProgress(rec, keys[kRecord], t).count != 1) ++lost;
    }
  }
  return lost;
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 200;
  const auto file = std::filesystem::temp_directory_path() /
                    ("lost-update-demo-" + std::to_string(getpid()) + ".dat");
  const KeyTable keys = BuildKeyTable(KeyGenerator::kDefaultStartState);
  // With the default of 200 rounds this is 200 * 2 * 13 = 5200.
  const int updates = rounds * 2 * kTopicsPerProcess;
  std::printf("without the lock: %d of %d updates lost\n", LostUpdates(file, keys, rounds, false),
              updates);
  std::printf("with the lock:    %d of %d updates lost\n", LostUpdates(file, keys, rounds, true),
              updates);
  std::filesystem::remove(file);
}
