// The workbook is made with libxlsxwriter, which only the Linux build has.
#include "instructor/gradebook_workbook.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "instructor/gradebook_fixture.h"
#include "instructor/gradebook_formats.h"
#include "support/environment.h"

namespace ortan {
namespace {

std::uint32_t Little(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

struct ZipEntry {
  std::string name;
  std::uint32_t dosTime = 0;  // time in the low half, date in the high half
};

// The entries of a zip file by their local headers, in order.
std::vector<ZipEntry> ZipEntries(const std::string& zip) {
  std::vector<ZipEntry> entries;
  std::size_t at = 0;
  while (at + 30 <= zip.size() && Little(zip, at, 4) == 0x04034b50) {
    const std::uint32_t compressed = Little(zip, at + 18, 4);
    const std::uint32_t nameLength = Little(zip, at + 26, 2);
    const std::uint32_t extraLength = Little(zip, at + 28, 2);
    entries.push_back({zip.substr(at + 30, nameLength), Little(zip, at + 10, 4)});
    at += 30 + nameLength + extraLength + compressed;
  }
  return entries;
}

// Waits until the clock has moved to its next second.
void NextSecond() {
  const std::time_t start = std::time(nullptr);
  while (std::time(nullptr) == start) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TEST_F(GradebookTest, TheWorkbookIsTheSameBytesASecondLaterWithFixedEntryTimes) {
  Student(1, 1, "Иванов И.И.", 1, {0x3F, 3});
  Line(1, 1, 1, {0x1F, 2}, {0x3F, 3}, true);
  const Gradebook gradebook = Read();
  const std::string first = GradebookWorkbook(gradebook);
  NextSecond();
  EXPECT_EQ(GradebookWorkbook(gradebook), first);

  const std::vector<ZipEntry> entries = ZipEntries(first);
  ASSERT_GE(entries.size(), 5u);
  for (const ZipEntry& entry : entries) {
    // 1980-01-01 00:00, the earliest time a zip entry can tell, not the time it was made.
    EXPECT_EQ(entry.dosTime, 0x00210000u) << entry.name;
  }
  EXPECT_TRUE(std::ranges::any_of(
      entries, [](const ZipEntry& entry) { return entry.name == "xl/worksheets/sheet1.xml"; }));
  EXPECT_EQ(GradebookFile(gradebook, GradebookFormat::Workbook), first);
}

TEST_F(GradebookTest, TheWorkbookLeavesNothingInTheTemporaryFolder) {
  // A temporary folder of the test's own: others' tests come and go in the shared one.
  const std::filesystem::path temporary = dir / "tmp";
  std::filesystem::create_directory(temporary);
  const char* shared = std::getenv("TMPDIR");
  const std::optional<std::string> saved =
      shared ? std::optional<std::string>(shared) : std::nullopt;
  SetEnvironment("TMPDIR", temporary.c_str());
  const std::string workbook = GradebookWorkbook(Read());
  if (saved) {
    SetEnvironment("TMPDIR", saved->c_str());
  } else {
    UnsetEnvironment("TMPDIR");
  }
  EXPECT_TRUE(workbook.starts_with("PK"));
  EXPECT_TRUE(std::filesystem::is_empty(temporary));
}

}  // namespace
}  // namespace ortan
