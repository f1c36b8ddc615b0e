#pragma once

#include <string_view>

namespace ortan {

// The controls whose text or state the window's behaviour sets or reads. Each has one entry in the
// window's design (form1_design.h), which gives its design name (in the comment, and from
// ControlName), by which tests and scripts find it in a front end.
enum class Control {
  GroupField,    // Edit1
  NumberField,   // Edit2
  TopicField,    // Edit3
  NameField,     // Edit4
  AnswerField1,  // Edit5 .. Edit10
  AnswerField2,
  AnswerField3,
  AnswerField4,
  AnswerField5,
  AnswerField6,
  VerdictLabel1,  // Label1 .. Label6
  VerdictLabel2,
  VerdictLabel3,
  VerdictLabel4,
  VerdictLabel5,
  VerdictLabel6,
  AnswersHeading,  // abcRotLabel6, which shows the check count after a check-in
  CheckInButton,   // Button2
  CheckButton,     // Button3
  CancelButton,    // Button4
};

inline constexpr int kControlCount = static_cast<int>(Control::CancelButton) + 1;

// Answer field i and verdict label i, i = 0..5, in the order of the six reference answers.
constexpr Control AnswerField(int i) {
  return static_cast<Control>(static_cast<int>(Control::AnswerField1) + i);
}
constexpr Control VerdictLabel(int i) {
  return static_cast<Control>(static_cast<int>(Control::VerdictLabel1) + i);
}

// "Edit1", "Label3", "Button2", ...: the name in the control's design.
std::string_view ControlName(Control control);

}  // namespace ortan
