/*
 * Runs the answers command and compares its CSV and table output with what the solvers return when
 * called directly. Small helpers split the output into lines and fields, and SolveGuarded supplies
 * the expected values or the fault. Nothing is compared with stored numbers, so a changed solver
 * does not break these tests as long as the command prints the same result.
 */
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "numeric/fp_guard.h"
#include "tools/tool_fixture.h"
#include "topics/dispatch.h"

namespace ortan {
namespace {

// Ten columns: three for the place and topic, six answers and the error, which is why the tests
// below expect ten fields.
const std::string kCsvHeader =
    "group,number,topic,answer1,answer2,answer3,answer4,answer5,answer6,error";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// std::getline yields nothing after a final comma, so the empty last field is added by hand:
// "a,b," gives "a", "b" and "". Quotes get no special treatment, so a comma inside a field would
// split it.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
  if (!line.empty() && line.back() == ',') fields.emplace_back();
  return fields;
}

// The format needs the L length modifier to match an Extended argument. Text beyond 63 characters
// would be cut.
std::string Formatted(const char* format, Extended value) {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

using AnswersCommand = ToolTest;

TEST_F(AnswersCommand, CsvListsEveryImplementedTopicAndVariantInOrder) {
  const ToolRun run = Run({"answers"});
  ASSERT_EQ(run.status, kExitDone) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 1 + ImplementedTopics().size() * 480);
  EXPECT_EQ(lines[0], kCsvHeader);

  std::size_t line = 1;
  for (const int topic : ImplementedTopics()) {
    for (int g = 1; g <= 12; ++g) {
      for (int n = 1; n <= 40; ++n, ++line) {
        const std::vector<std::string> fields = Fields(lines[line]);
        ASSERT_EQ(fields.size(), 10u) << lines[line];
        ASSERT_EQ(std::tie(fields[0], fields[1], fields[2]),
                  std::tuple(std::to_string(g), std::to_string(n), std::to_string(topic)))
            << "line " << line;
      }
    }
  }
}

// Every answer is printed with enough digits to read back the very same extended value; a
// variant whose solver faults has no answers and the fault's message instead.
TEST_F(AnswersCommand, CsvAnswersReadBackExactlyAndFaultsAreReported) {
  const std::vector<std::string> lines = Lines(Run({"answers"}).out);
  ASSERT_GT(lines.size(), 1u);
  for (std::size_t line = 1; line < lines.size(); ++line) {
    const std::vector<std::string> fields = Fields(lines[line]);
    ASSERT_EQ(fields.size(), 10u) << lines[line];
    const int g = std::stoi(fields[0]);
    const int n = std::stoi(fields[1]);
    const int topic = std::stoi(fields[2]);
    // The solver decides which shape the row must have: six answers and an empty error, or six
    // empty answers and the fault's text.
    try {
      const TAnswers answers = SolveGuarded(FindSolver(topic), g, n);
      for (std::size_t k = 0; k < 6; ++k) {
        // Exact equality is intended here; a tolerance would hide digits lost in printing.
        EXPECT_EQ(std::strtold(fields[3 + k].c_str(), nullptr), answers[k]) << lines[line];
      }
      EXPECT_EQ(fields[9], "") << lines[line];
    } catch (const FloatingPointError& fault) {
      for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(fields[3 + k], "") << lines[line];
      EXPECT_EQ(fields[9], fault.what()) << lines[line];
    }
  }
}

// Twenty-one significant digits are enough to tell apart any two values with a 64-bit significand.
// One group gives 41 lines: the header and 40 numbers, so the number is also the line index.
TEST_F(AnswersCommand, CsvOfTopicOneUsesTwentyOneSignificantDigits) {
  const ToolRun run = Run({"answers", "--topic", "1", "--group", "2"});
  ASSERT_EQ(run.status, kExitDone) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 41u);
  for (int n = 1; n <= 40; ++n) {
    const TAnswers answers = SolveGuarded(FindSolver(1), 2, n);
    char place[32];
    std::snprintf(place, sizeof place, "2,%d,1", n);
    std::string expected = place;
    for (const Extended answer : answers) {
      expected += ',';
      expected += Formatted("%.21Lg", answer);
    }
    // The final comma stands before the empty error field.
    EXPECT_EQ(lines[static_cast<std::size_t>(n)], expected + ",");
  }
}

TEST_F(AnswersCommand, SelectsOneVariantOfEveryTopic) {
  const std::vector<std::string> lines =
      Lines(Run({"answers", "--group", "3", "--number", "7"}).out);
  ASSERT_EQ(lines.size(), 1 + ImplementedTopics().size());
  for (std::size_t i = 0; i < ImplementedTopics().size(); ++i) {
    // The comma after the topic keeps topic 1 from matching a row of topic 10.
    EXPECT_TRUE(lines[i + 1].starts_with("3,7," + std::to_string(ImplementedTopics()[i]) + ","))
        << lines[i + 1];
  }
}

TEST_F(AnswersCommand, TableAlignsAnswersToSixDigits) {
  const ToolRun run = Run({"answers", "--topic", "1", "--number", "9", "--format", "table"});
  ASSERT_EQ(run.status, kExitDone) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[0],
            "group number topic      answer1      answer2      answer3      answer4      answer5"
            "      answer6  error");
  for (int g = 1; g <= 12; ++g) {
    const TAnswers answers = SolveGuarded(FindSolver(1), g, 9);
    char place[32];
    // The widths 5, 6 and 5 line up with the words group, number and topic in the header, and each
    // answer column takes 13 characters. A row without a fault ends right after the sixth answer,
    // with no padding for the error column.
    std::snprintf(place, sizeof place, "%5d %6d %5d", g, 9, 1);
    std::string expected = place;
    for (const Extended answer : answers) {
      char column[32];
      std::snprintf(column, sizeof column, "%13s", Formatted("%.6Lg", answer).c_str());
      expected += column;
    }
    EXPECT_EQ(lines[static_cast<std::size_t>(g)], expected);
  }
}

}  // namespace
}  // namespace ortan
