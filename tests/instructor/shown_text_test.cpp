// Text that lab PCs can write (names in the register, fields of the journal) is shown to the
// instructor's terminal with its controls escaped, and named in messages by its start only.
#include "instructor/shown_text.h"

#include <string>

#include <gtest/gtest.h>

namespace ortan {
namespace {

struct ShownCase {
  const char* text;
  const char* shown;
};

class TerminalTextOf : public testing::TestWithParam<ShownCase> {};

TEST_P(TerminalTextOf, ShowsControlsAndBrokenBytesEscaped) {
  EXPECT_EQ(TerminalText(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, TerminalTextOf,
                         testing::Values(ShownCase{"Иванов И.И.", "Иванов И.И."},
                                         ShownCase{"\x1B]2;owned\x07", "\\x1B]2;owned\\x07"},
                                         ShownCase{"a\tb\r\n", "a\\x09b\\x0D\\x0A"},
                                         ShownCase{"\x7F", "\\x7F"},
                                         ShownCase{"\xC2\x9B"
                                                   "31m",
                                                   "\\xC2\\x9B31m"},  // U+009B, the one-byte CSI
                                         ShownCase{"\x9B"
                                                   "31m",
                                                   "\\x9B31m"},         // a lone byte, not UTF-8
                                         ShownCase{"\xD0", "\\xD0"}));  // a sequence cut short

TEST(ShortPrefix, CutsLongTextAfterSixtyCharacters) {
  EXPECT_EQ(ShortPrefix("short"), "short");
  const std::string cyrillic(200, 'x');
  EXPECT_EQ(ShortPrefix(cyrillic), std::string(60, 'x') + "…");
  std::string letters;
  for (int i = 0; i < 70; ++i) letters += "ж";
  std::string sixty;
  for (int i = 0; i < 60; ++i) sixty += "ж";
  EXPECT_EQ(ShortPrefix(letters), sixty + "…");
}

}  // namespace
}  // namespace ortan
