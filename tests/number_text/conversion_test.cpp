#include "number_text/conversion.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace ortan {
namespace {

struct IntCase {
  const char* text;
  std::optional<std::int32_t> value;
};

TEST(TextToInt, AcceptsDecimalAndHexadecimalForms) {
  const IntCase cases[] = {
      {"1", 1},
      {"05", 5},
      {"  12", 12},
      {"+7", 7},
      {"-3", -3},
      {"$C", 12},
      {"$c", 12},
      {"xA", 10},
      {"X1f", 31},
      {"0x10", 16},
      {"0XfF", 255},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"$FFFFFFFF", -1},
      {"$80000000", INT32_MIN},
      {"0", 0},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"+", std::nullopt},
      {"-", std::nullopt},
      {"1 ", std::nullopt},
      {"1a", std::nullopt},
      {"-$1", std::nullopt},
      {"+0x1", std::nullopt},
      {"$", std::nullopt},
      {"0x", std::nullopt},
      {"$100000000", std::nullopt},
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"\t1", std::nullopt},
      {"1.0", std::nullopt},
      {"$G", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextToInt(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(TextToIntChecked, NamesTheTextThatFailed) {
  EXPECT_EQ(TextToIntChecked("$C"), 12);
  try {
    TextToIntChecked("1x");
    FAIL() << "no error";
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "'1x' is not a valid integer value");
  }
}

struct RealCase {
  const char* text;
  std::optional<Extended> value;
};

TEST(TextToReal, AcceptsThePointFormOnly) {
  const RealCase cases[] = {
      {"1.5", 1.5L},
      {"  -2.25", -2.25L},
      {"+3", 3.0L},
      {"1e3", 1000.0L},
      {"1E+3", 1000.0L},
      {"25e-1", 2.5L},
      {"5.", 5.0L},
      {".5", 0.5L},
      {".", 0.0L},
      {"-.", 0.0L},
      {"e5", 0.0L},
      {"-0", 0.0L},
      {"0.1", 0.1L},
      {"123456.789", 123456.789L},
      {"", std::nullopt},
      {"-", std::nullopt},
      {"+", std::nullopt},
      {"1,5", std::nullopt},
      {"1.5.", std::nullopt},
      {"1e", std::nullopt},
      {"1e+", std::nullopt},
      {"1 ", std::nullopt},
      {"a", std::nullopt},
      {"$1", std::nullopt},
      {"1e5000", std::nullopt},
      {"-1e99999999999", std::nullopt},
      {"1.5 e3", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextToReal(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(TextToReal, OrdinaryAnswersConvertCorrectlyRounded) {
  // Digits accumulate exactly up to 19 digits and one exact power of ten scales them, so the
  // result is the extended value nearest to the decimal.
  EXPECT_EQ(TextToReal("0.02"), 0.02L);
  EXPECT_EQ(TextToReal("-1019.99"), -1019.99L);
  EXPECT_EQ(TextToReal("3.14159265358979"), 3.14159265358979L);
  EXPECT_EQ(TextToReal("6283.1853"), 6283.1853L);
}

// The digits accumulated as they are, then scaled by the power of ten with one rounding: the
// values come from reference/conversion_values.py, computed there with exact fractions.
TEST(TextToReal, ScalesWithOneRoundingAtEveryExponent) {
  const RealCase cases[] = {
#include "number_text/reference/conversion_values.inc"
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextToReal(c.text), c.value) << '"' << c.text << '"';
  }
}

// Below half the smallest denormal a value is 0, not a failure; a zero mantissa stays 0 at any
// exponent; the digit and exponent counts never stop short of the text.
TEST(TextToReal, CountsEveryDigitAndExponent) {
  const std::string zeros(100010, '0');
  const std::pair<std::string, std::optional<Extended>> cases[] = {
      {"1e-5000", 0.0L},
      {"-1e-5000", 0.0L},
      {"1e-99999999999999999999999", 0.0L},
      {"1e99999999999999999999999", std::nullopt},
      {"0e99999", 0.0L},
      {"0e99999999999999999999999", 0.0L},
      {"0." + zeros + "1e100015", 10000.0L},
      {"0." + zeros + "1e100010", 0.1L},
      {"0." + zeros + "1e100000", 1e-11L},
      {"0." + zeros + "1e99999999999999999999999", std::nullopt},
      {"0." + zeros + "1e-99999999999999999999999", 0.0L},
      {"." + zeros + "e99999999999999999999999", 0.0L},
  };
  for (const auto& [text, value] : cases) {
    EXPECT_EQ(TextToReal(text), value) << '"' << text.substr(0, 40) << '"';
  }
}

}  // namespace
}  // namespace ortan
