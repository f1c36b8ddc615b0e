/*
 * Checks the log beneath the kept tables: records are appended one by one, and when the log has
 * outgrown its table it is rewritten from the live records. BeginRewrite() must come before
 * Rewrite(), as it marks the point from which appended records are carried over.
 */
#include "server/kept/kept_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scratch_dir.h"

namespace ortan {
namespace {

constexpr RecordLogKind kKind{"ortan test records 1", "test records"};

std::vector<std::string> Records(const std::filesystem::path& file) {
  std::vector<std::string> records;
  EXPECT_FALSE(ReadRecordLog(file, kKind, [&](std::string_view record) {
    records.emplace_back(record);
    return true;
  }));
  return records;
}

TEST(KeptLog, WhatIsAppendedDuringARewriteIsInTheRewrittenLog) {
  const ScratchDir dir;
  KeptLog log(dir / "test.log", kKind, {"a"});
  log.Append("b");
  EXPECT_FALSE(log.RewriteDue(1));
  // The table's live records are taken, then the table goes on while the rewrite is written.
  log.BeginRewrite();
  log.Append("c");
  // Replaces "a" and "b" by "b" alone; "c" came after BeginRewrite() and so follows it.
  log.Rewrite({"b"});
  log.Append("d");
  log.Flush();
  EXPECT_EQ(Records(dir / "test.log"), (std::vector<std::string>{"b", "c", "d"}));
}

TEST(KeptLog, IsDueARewriteOnceItHasGrownWellPastTheTable) {
  const ScratchDir dir;
  KeptLog log(dir / "test.log", kKind, std::vector<std::string>(10, "live"));
  // 10 records at the start and the slack plus 10 more make 2 * 10 plus the slack, the largest
  // size not yet due.
  for (std::size_t i = 0; i < KeptLog::kRewriteSlack + 10; ++i) log.Append("more");
  EXPECT_FALSE(log.RewriteDue(10)) << "twice the table and the slack, not more";
  log.Append("more");
  EXPECT_TRUE(log.RewriteDue(10));
}

}  // namespace
}  // namespace ortan
