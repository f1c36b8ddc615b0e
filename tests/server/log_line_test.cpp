// The log's lines: values that a client sends are quoted and escaped so that no value can end a
// line or pass for a key of its own.
#include "server/logs/log_line.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace ortan {
namespace {

using namespace std::chrono_literals;

struct ValueCase {
  std::string value;
  std::string written;
};

TEST(LogValue, IsBareOnlyForPrintableAsciiElseQuotedAndEscaped) {
  const ValueCase cases[] = {
      {"/api/v2/check", "/api/v2/check"},
      {"203.0.113.7", "203.0.113.7"},
      {"2001:db8::1", "2001:db8::1"},
      {"a=b", "a=b"},
      {"", "\"\""},
      {"two words", "\"two words\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"back\\slash", "\"back\\\\slash\""},
      // A forged line: the newline is escaped, so the "event=login" stays inside the value.
      {"/x\ntime=2027-01-01T00:00:00.000Z level=info event=login",
       "\"/x\\ntime=2027-01-01T00:00:00.000Z level=info event=login\""},
      {"cr\rtab\t", "\"cr\\rtab\\t\""},
      {std::string("nul\0bell\a", 9), "\"nul\\x00bell\\x07\""},
      {"del\x7f", "\"del\\x7f\""},
      // Names stay readable; what is no shown character of well-formed UTF-8 is escaped: U+2028
      // and NEL (U+0085) break lines in some viewers.
      {"Иванова А. Б.", "\"Иванова А. Б.\""},
      {"Ω€😀", "\"Ω€😀\""},
      {"\xe2\x80\xa8", "\"\\xe2\\x80\\xa8\""},
      {"\xc2\x85", "\"\\xc2\\x85\""},
      {"\xff", "\"\\xff\""},
      {"\xc0\x8a", "\"\\xc0\\x8a\""},           // an overlong newline
      {"\xed\xa0\x80", "\"\\xed\\xa0\\x80\""},  // a surrogate
      {"\xd0", "\"\\xd0\""},                    // cut short
      {"\x80Я", "\"\\x80Я\""},                  // a lone continuation byte
  };
  for (const auto& [value, written] : cases) {
    EXPECT_EQ(LogValue(value), written) << value;
  }
}

TEST(LogTime, IsUtcWithMilliseconds) {
  const std::chrono::sys_days day = std::chrono::year{2027} / 1 / 4;
  EXPECT_EQ(LogTime(day + 7h + 15min + 32s + 123ms), "2027-01-04T07:15:32.123Z");
  EXPECT_EQ(LogTime(day + 999us), "2027-01-04T00:00:00.000Z");
  EXPECT_EQ(LogTime(std::chrono::sys_days(std::chrono::year{1999} / 12 / 31) + 23h + 59min + 59s +
                    999ms + 999us),
            "1999-12-31T23:59:59.999Z");
}

TEST(LogLine, StartsWithTimeLevelAndEventThenTheKeysInOrderAndEndsTheLine) {
  const std::chrono::sys_days day = std::chrono::year{2027} / 1 / 4;
  LogLine line(day + 1s, "info", "request");
  line.Add("route", "/a b").Add("status", 200);
  EXPECT_EQ(line.Text(),
            "time=2027-01-04T00:00:01.000Z level=info event=request route=\"/a b\" status=200\n");
}

}  // namespace
}  // namespace ortan
