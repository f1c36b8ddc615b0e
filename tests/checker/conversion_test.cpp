/*
 * Pins down how typed text becomes an integer or an extended real. Both conversions skip leading
 * spaces but reject trailing ones, and report bad text as an empty optional; only TextToIntChecked
 * turns that into an exception naming the text. The real tests also cover rounding, large
 * exponents and the different treatment of overflow and underflow.
 */
#include "checker/conversion.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace ortan {
namespace {

struct IntCase {
  const char* text;
  std::optional<std::int32_t> value;
};

TEST(TextToInt, AcceptsDecimalAndHexadecimalForms) {
  // Hexadecimal digits fill the 32 bits as a pattern, so $FFFFFFFF is -1 and $80000000 the
  // smallest integer, while the decimal 2147483648 is out of range. A sign before a hexadecimal
  // prefix is refused, and a leading tab is not skipped as a space is.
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
  // Digits may be missing where a point or an exponent follows: ".", "-." and "e5" are all zero. A
  // sign alone, an exponent without digits, a decimal comma and a value too large for the type
  // give no value.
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

TEST(TextToReal, LargeExponentsScaleInSteps) {
  // Beyond 10^27 the scaling takes several steps and may miss by an ulp or so.
  for (const auto& [text, value] : {std::pair{"1.5e-30", 1.5e-30L}, std::pair{"7e4000", 7e4000L},
                                    std::pair{"-12345e-4100", -12345e-4100L}}) {
    const auto converted = TextToReal(text);
    ASSERT_TRUE(converted.has_value()) << text;
    // The division is done in extended precision because 7e4000 does not fit in a double.
    // Neighbours of 1.0 in double lie more than 1e-16 away, so the tolerance of 1e-17 requires the
    // quotient to round to exactly 1.0, which an error of a few extended ulps still does.
    EXPECT_NEAR(static_cast<double>(*converted / value), 1.0, 1e-17) << text;
  }
}

TEST(TextToReal, TinyValuesUnderflowQuietly) {
  const auto tiny = TextToReal("1e-5000");
  // Underflow gives the value zero, unlike "1e5000", which gives no value at all.
  ASSERT_TRUE(tiny.has_value());
  EXPECT_EQ(*tiny, 0.0L);
  // Zero digits stay zero whatever the exponent, so this must not be taken for an overflow.
  EXPECT_EQ(TextToReal("0e99999"), 0.0L);
}

}  // namespace
}  // namespace ortan
