#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "register/journal_file.h"

namespace ortan::testing {

inline constexpr std::string_view kJournalHeader = "writer,line,padding\n";

// A line long enough that two unlocked appends at one end would overwrite each other.
inline std::string JournalLine(int writer, int line) {
  return std::to_string(writer) + ',' + std::to_string(line) + ',' + std::string(3000, 'x') + '\n';
}

// Appends `lines` lines of writer `writer`, as one lab PC would.
inline void AppendLines(const std::filesystem::path& journal, int writer, int lines) {
  for (int i = 0; i < lines; ++i)
    AppendJournalLine(journal, kJournalHeader, JournalLine(writer, i));
}

// After `writers` processes appended `lines` lines each at once: the header once, then every
// line whole and each writer's lines in its own order.
inline void ExpectWholeLines(const std::filesystem::path& journal, int writers, int lines) {
  std::string text = ReadJournalText(journal);
  ASSERT_EQ(text.rfind(kJournalHeader, 0), 0u);
  text.erase(0, kJournalHeader.size());
  std::map<int, int> nextLine;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    ASSERT_NE(end, std::string::npos);
    const std::string line = text.substr(start, end - start + 1);
    const int writer = std::stoi(line);
    ASSERT_EQ(line, JournalLine(writer, nextLine[writer]++));
    start = end + 1;
  }
  for (int w = 0; w < writers; ++w) EXPECT_EQ(nextLine[w], lines) << w;
}

}  // namespace ortan::testing
