/*
 * Covers three functions that judge the same typed group, number and topic: a filter that looks at
 * one field alone and keeps an empty text, a reader that yields three integers or names the field
 * to clear, and a stricter reader for the check that throws on a text that is no integer. The
 * upper bounds tried are 12 for the group, 40 for the number and 30 for the topic.
 */
#include "checker/identification.h"

#include <gtest/gtest.h>

#include "number_text/conversion.h"

namespace ortan {
namespace {

TEST(IdentificationFilter, KeepsEmptyOrInRangeTexts) {
  // "$C" and "x1E" are hexadecimal for 12 and 30. A leading blank or plus sign is accepted, but a
  // trailing blank is not, so "1 " fails although 1 is in range.
  const struct {
    IdField field;
    const char* text;
    bool keeps;
  } cases[] = {
      {IdField::Group, "", true},    {IdField::Group, "1", true},   {IdField::Group, "13", false},
      {IdField::Group, "0", false},  {IdField::Group, "05", true},  {IdField::Group, "$C", true},
      {IdField::Group, "$D", false}, {IdField::Group, "1 ", false}, {IdField::Group, "-", false},
      {IdField::Group, " 12", true}, {IdField::Number, "40", true}, {IdField::Number, "41", false},
      {IdField::Topic, "30", true},  {IdField::Topic, "31", false}, {IdField::Topic, "x1E", true},
      {IdField::Topic, "+16", true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IdentificationFilterKeeps(c.field, c.text), c.keeps) << '"' << c.text << '"';
  }
}

TEST(ReadIdentification, StopsAtTheFirstEmptyOrOutOfRangeField) {
  const auto ok = ReadIdentification({"$C", "05", "30"});
  ASSERT_TRUE(ok.values.has_value());
  EXPECT_EQ(ok.values->group, 12);
  EXPECT_EQ(ok.values->number, 5);
  EXPECT_EQ(ok.values->topic, 30);

  // The empty number ends the reading before topic 99 is judged, so no field is named.
  const auto empty = ReadIdentification({"1", "", "99"});
  EXPECT_FALSE(empty.values.has_value());
  EXPECT_FALSE(empty.fieldToClear.has_value());

  const auto outOfRange = ReadIdentification({"1", "41", ""});
  EXPECT_FALSE(outOfRange.values.has_value());
  EXPECT_EQ(outOfRange.fieldToClear, IdField::Number);

  // A text that is no integer is treated here like one out of range, without an exception.
  EXPECT_EQ(ReadIdentification({"1", "1", "abc"}).fieldToClear, IdField::Topic);
}

// The check reads the fields again: an empty one means nothing happens, and one that is not an
// integer (the filters keep such a text out) is an error.
TEST(ReadCheckIdentification, NothingForAnEmptyFieldAndAnErrorForANonInteger) {
  EXPECT_EQ(ReadCheckIdentification({"3", "7", "1"}), (Identification{3, 7, 1}));
  EXPECT_EQ(ReadCheckIdentification({"", "7", "1"}), std::nullopt);
  EXPECT_EQ(ReadCheckIdentification({"3", "7", ""}), std::nullopt);
  try {
    ReadCheckIdentification({"3", "x", "1"});
    FAIL() << "no error";
  } catch (const ConversionError& e) {
    EXPECT_STREQ(e.what(), "'x' is not a valid integer value");
  }
}

}  // namespace
}  // namespace ortan
