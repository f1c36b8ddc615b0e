// The filters of the identification and answer fields, run on every change of a field's text.
#include "window/window_fixture.h"

namespace ortan::testing {
namespace {

using IdentificationFilterTest = WindowTest;
using AnswerFilterTest = WindowTest;

// Type appends to what the field holds, so the field is emptied first. The filter sees 1, then 13,
// which exceeds 12 and wipes the field; the next keystroke starts from empty text.
TEST_F(IdentificationFilterTest, KeystrokeThatLeavesTheRangeWipesTheField) {
  OpenWindow();
  Change(Control::GroupField, "");
  Type(Control::GroupField, "1");
  EXPECT_EQ(view_.Text(Control::GroupField), "1");
  Type(Control::GroupField, "3");
  EXPECT_EQ(view_.Text(Control::GroupField), "");
  Type(Control::GroupField, "1 ");
  EXPECT_EQ(view_.Text(Control::GroupField), "");
}

// Whole texts, as a paste or an insertion before digits already typed would give them; each
// field keeps to its own range.
TEST_F(IdentificationFilterTest, KeepsOnlyNumbersInTheFieldsRange) {
  // Numbers may be written in hexadecimal: $C is 12 and passes for a group, $D is 13 and fails,
  // and x28 is 40, the last list number. A leading space or plus is accepted, a trailing space is
  // not. Accepted text stays as entered, so 05 is not shortened to 5.
  OpenWindow();
  const struct {
    Control field;
    const char* text;
    bool kept;
  } cases[] = {
      {Control::GroupField, "0", false},   {Control::GroupField, "05", true},
      {Control::GroupField, "$C", true},   {Control::GroupField, "1 ", false},
      {Control::GroupField, "$D", false},  {Control::GroupField, "-", false},
      {Control::GroupField, " 7", true},   {Control::GroupField, "+12", true},
      {Control::GroupField, "1.0", false}, {Control::GroupField, "13", false},
      {Control::NumberField, "40", true},  {Control::NumberField, "41", false},
      {Control::NumberField, "x28", true}, {Control::NumberField, "0", false},
      {Control::TopicField, "30", true},   {Control::TopicField, "31", false},
      {Control::TopicField, "16", true},   {Control::TopicField, "0", false},
  };
  for (const auto& c : cases) {
    Change(c.field, c.text);
    EXPECT_EQ(view_.Text(c.field), c.kept ? c.text : "")
        << ControlName(c.field) << " \"" << c.text << '"';
  }
}

// A wipe does not stop the typing, so later characters can survive. For 1,5 the field goes from 1
// to empty at the comma and ends as 5; for a space and 3 the space is wiped and 3 remains.
TEST_F(AnswerFilterTest, KeystrokeThatMakesTheTextInvalidWipesTheField) {
  OpenWindow();
  const struct {
    const char* typed;
    const char* kept;
  } cases[] = {
      {"-", "-"},   {"-1.5", "-1.5"}, {"1,5", "5"}, {"1.", "1."},     {".", "."},
      {"-.", "-."}, {"1.2.", ""},     {"1e", ""},   {"12a", ""},      {"+", ""},
      {" 3", "3"},  {"3 ", ""},       {"--", ""},   {"0.02", "0.02"},
  };
  for (int i = 0; i < 6; ++i) {
    for (const auto& c : cases) {
      Change(AnswerField(i), "");
      Type(AnswerField(i), c.typed);
      EXPECT_EQ(view_.Text(AnswerField(i)), c.kept)
          << ControlName(AnswerField(i)) << " \"" << c.typed << '"';
    }
  }
}

// Typed in order, 1e5 is lost at 1e, which is invalid by itself. Inserting the e into 15 never
// passes through that text, and the minus is then inserted the same way.
TEST_F(AnswerFilterTest, ExponentIsTypedBetweenDigits) {
  OpenWindow();
  Type(Control::AnswerField4, "15");
  Change(Control::AnswerField4, "1e5");
  EXPECT_EQ(view_.Text(Control::AnswerField4), "1e5");
  Change(Control::AnswerField4, "1e-5");
  EXPECT_EQ(view_.Text(Control::AnswerField4), "1e-5");
}

}  // namespace
}  // namespace ortan::testing
