/*
 * Turns the rows of a tab-separated table into WindowFlow values, and makes and checks the
 * register each row describes, so that different tests can run the same flows. A test reads the
 * rows, calls MakeFlowRegister on a fresh folder, keeps the register's bytes, runs the flow in its
 * own way and hands those bytes to ExpectRegisterAfter. The bytes must be taken after the register
 * is made and before the flow runs, or a "same" row is compared with the wrong state. A topic's
 * progress is written as a word such as "+-----/4", which WordOf parses and WordText produces.
 */
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "checker/answer_check.h"
#include "checker/identification.h"
#include "register/key_table.h"
#include "register/register_file.h"
#include "support/scratch_dir.h"
#include "support/test_register.h"

namespace ortan::testing {

// One flow of tests/data/window_flows.tsv, which the page's test reads too (see its header for the
// columns).
struct WindowFlow {
  int line = 0;
  std::string name{};
  std::string registerBefore{};  // a word "+-----/4", "none" or "short"
  std::string placeName{};
  Identification typed{};
  bool confirm = true;
  std::array<std::string, kAnswerCount> answers{};
  std::vector<std::string> boxes{};
  std::string count{};     // "-" where the heading was not set
  std::string locked{};    // "+-----"
  std::string verdicts{};  // "++x-+x"
  std::string state{};     // "identification" or "answering"
  std::string after{};     // a word, or "same"
};

// Empty parts are kept, so the result has one part more than there are separators: "7||2" gives
// "7", "" and "2", and an empty text gives one empty part. Blank answers thus keep their position.
inline std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (std::size_t at; (at = text.find(separator)) != std::string_view::npos;) {
    parts.emplace_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  parts.emplace_back(text);
  return parts;
}

inline std::vector<WindowFlow> ReadWindowFlows() {
  // Binary mode keeps line ends as stored; a file with CRLF ends would fail the header comparison
  // below.
  std::ifstream file(ORTAN_WINDOW_FLOWS_TSV, std::ios::binary);
  EXPECT_TRUE(file) << ORTAN_WINDOW_FLOWS_TSV;
  std::vector<WindowFlow> flows;
  std::string line;
  std::getline(file, line);
  EXPECT_EQ(line,
            "flow\tregister\tname\ttyped\tconfirm\tanswers\tboxes\tcount\tlocked\tverdicts\tstate"
            "\tafter");
  for (int number = 2; std::getline(file, line); ++number) {
    if (line.empty() || line.starts_with('#')) continue;
    const std::vector<std::string> cells = Split(line, '\t');
    // The cells are split before their count is checked, hence the guard against a short row.
    const std::vector<std::string> typed = Split(cells.size() > 3 ? cells[3] : "", ' ');
    const std::vector<std::string> answers = Split(cells.size() > 5 ? cells[5] : "", '|');
    EXPECT_EQ(cells.size(), 12u) << "line " << number;
    EXPECT_EQ(typed.size(), 3u) << "line " << number;
    EXPECT_EQ(answers.size(), static_cast<std::size_t>(kAnswerCount)) << "line " << number;
    // The expectations above report a malformed row but do not stop the function, so the row is
    // dropped here before its cells are indexed.
    if (cells.size() != 12 || typed.size() != 3 || answers.size() != kAnswerCount) continue;
    WindowFlow flow{.line = number,
                    .name = cells[0],
                    .registerBefore = cells[1],
                    .placeName = cells[2],
                    .typed = {std::stoi(typed[0]), std::stoi(typed[1]), std::stoi(typed[2])},
                    .confirm = cells[4] == "yes",
                    .boxes = Split(cells[6], '|'),
                    .count = cells[7],
                    .locked = cells[8],
                    .verdicts = cells[9],
                    .state = cells[10],
                    .after = cells[11]};
    for (std::size_t i = 0; i < answers.size(); ++i) flow.answers[i] = answers[i];
    flows.push_back(std::move(flow));
  }
  return flows;
}

// "+-----/4": the answers found, then the checks made.
inline std::string WordText(Progress word) {
  std::string text;
  // Bit i is character i: mask 5 with count 4 gives "+-+---/4".
  for (int i = 0; i < kAnswerCount; ++i) text += (word.mask & (1u << i)) != 0 ? '+' : '-';
  return text + '/' + std::to_string(word.count);
}

// The inverse of WordText: "+-----/4" gives mask 1 and, past the slash, count 4. The text must
// have that form, so "none" and "short" have to be dealt with before the call.
inline Progress WordOf(const std::string& text) {
  Progress word;
  for (int i = 0; i < kAnswerCount; ++i) {
    if (text[static_cast<std::size_t>(i)] == '+') word.mask |= static_cast<std::uint8_t>(1u << i);
  }
  word.count = static_cast<std::uint8_t>(std::stoi(text.substr(kAnswerCount + 1)));
  return word;
}

// The register of a flow in `folder`: the place named, with its topic's word; a register of group 1
// alone; or none.
inline void MakeFlowRegister(const WindowFlow& flow, const std::filesystem::path& folder,
                             const KeyTable& keys) {
  const std::filesystem::path file = folder / kRegisterFileName;
  if (flow.registerBefore == "none") return;
  CreateRegister(file, keys);
  if (flow.registerBefore == "short") {
    // Records of later groups now lie past the end of the file. No student is put in, as this row
    // holds no word to parse.
    std::filesystem::resize_file(file, kRecordSize * kPlacesPerGroup);
    return;
  }
  PutStudent(file, keys, flow.typed.group, flow.typed.number, flow.placeName, flow.typed.topic,
             WordOf(flow.registerBefore));
}

// The register after a flow, as the "after" column gives it.
inline void ExpectRegisterAfter(const WindowFlow& flow, const std::filesystem::path& folder,
                                const KeyTable& keys, const std::vector<char>& before) {
  const std::filesystem::path file = folder / kRegisterFileName;
  if (flow.after == "same") {
    EXPECT_EQ(FileBytes(file), before);
    // Also catches a register that the flow created where there was none.
    EXPECT_EQ(std::filesystem::exists(file), flow.registerBefore != "none");
  } else {
    // Only the word of the typed topic is compared here, not the rest of the file.
    EXPECT_EQ(
        WordText(ReadProgress(file, keys, flow.typed.group, flow.typed.number, flow.typed.topic)),
        flow.after);
  }
}

}  // namespace ortan::testing
