// The flows of tests/data/window_flows.tsv, which the page runs too: through the session as the
// service calls it, and through TForm1 on a fake view as a student at the window.
#include <chrono>
#include <memory>

#include "window/checker_session.h"
#include "window/fake_view.h"
#include "window/form1.h"
#include "window/register_beside_program.h"
#include "window/window_fixture.h"
#include "window/window_flows.h"

namespace ortan::testing {
namespace {

constexpr std::chrono::milliseconds kFlowLockTimeout{50};

// The label put on each failure, so that it points to the row of the table and not just to the
// shared loop.
std::string Trace(const WindowFlow& flow) {
  return "window_flows.tsv line " + std::to_string(flow.line) + ": " + flow.name;
}

char VerdictMark(Verdict verdict) {
  switch (verdict) {
    case Verdict::Correct:
      return '+';
    case Verdict::Wrong:
      return 'x';
    case Verdict::Unchanged:
      break;
  }
  return '-';
}

// Any other text fails the expectation but still yields a mark, so the marks stay aligned with the
// labels.
char LabelMark(const std::string& label) {
  if (label == "ВЕРНО") return '+';
  if (label == "ОШИБКА") return 'x';
  EXPECT_EQ(label, "");
  return '-';
}

std::string Marks(const std::array<bool, kAnswerCount>& on) {
  std::string marks;
  for (const bool mark : on) marks += mark ? '+' : '-';
  return marks;
}

// GoogleTest builds a new fixture for each test, so each one reads the table afresh.
class WindowFlowTable : public ::testing::Test {
 protected:
  const std::vector<WindowFlow> flows_ = ReadWindowFlows();
  const KeyTable keys_ = BuildKeyTable(KeyGenerator::kDefaultStartState);
};

// As the service runs it: the register's presence, the check-in, and the check once confirmed,
// with nothing typed where an answer was found before.
TEST_F(WindowFlowTable, EveryFlowThroughTheSession) {
  // Without this, a table that yielded no rows would let the loop pass having tested nothing.
  EXPECT_GE(flows_.size(), 10u);
  for (const WindowFlow& flow : flows_) {
    SCOPED_TRACE(Trace(flow));
    // A new folder for each flow, so that no register is carried over to the next one.
    const ScratchDir dir;
    MakeFlowRegister(flow, dir.path(), keys_);
    const std::vector<char> before = FileBytes(dir / kRegisterFileName);
    const CheckerSession session(RegisterPlaceIn(dir.path(), KeyGenerator::kDefaultStartState),
                                 kFlowLockTimeout);

    std::vector<std::string> boxes;
    // These starting values are what the table must hold for a flow that stops before the answers:
    // count "-" and "------" for both the locked fields and the verdicts.
    std::string count = "-";
    std::array<bool, kAnswerCount> locked{};
    std::string verdicts(kAnswerCount, '-');
    // A stop may come without a box, and then nothing is recorded.
    const auto show = [&](const std::optional<SessionStop>& stop) {
      if (stop && stop->box) boxes.push_back(stop->box->text);
    };
    const std::optional<SessionStop> missing = session.MissingRegister();
    show(missing);
    const CheckInOutcome checkIn = missing ? CheckInOutcome{} : session.CheckIn(flow.typed);
    show(checkIn.stop);
    if (!missing && !checkIn.stop) {
      EXPECT_EQ(checkIn.record.name, flow.placeName);
      // The session only returns outcomes, so the test adds the confirmation itself at the point
      // where the window would show it. Both tests can then be held to the same boxes column.
      boxes.push_back(ConfirmInputBox().text);
    }
    if (!missing && !checkIn.stop && flow.confirm) {
      count = std::to_string(checkIn.record.progress.count);
      CheckInput input{.place = flow.typed};
      for (int i = 0; i < kAnswerCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        locked[k] = (checkIn.record.progress.mask & (1u << i)) != 0;
        if (locked[k]) verdicts[k] = '+';
        if (!locked[k]) input.answers[k] = flow.answers[k];
      }
      const AnswerCheckOutcome check = session.Check(input);
      show(check.stop);
      for (std::size_t k = 0; check.verdicts && k < kAnswerCount; ++k) {
        // An unchanged answer keeps the mark set from the record: with "+-----" before and the
        // second answer now correct, the result is "++----".
        if ((*check.verdicts)[k] != Verdict::Unchanged)
          verdicts[k] = VerdictMark((*check.verdicts)[k]);
      }
      if (!check.stop) {
        // A check that goes through must therefore have a word in its "after" column; "same" would
        // fail here.
        EXPECT_EQ(WordText(check.progress), flow.after);
      }
    }
    // The state column is left to the window test, since the session has no buttons to read it
    // from.
    EXPECT_EQ(boxes, flow.boxes);
    EXPECT_EQ(count, flow.count);
    EXPECT_EQ(Marks(locked), flow.locked);
    EXPECT_EQ(verdicts, flow.verdicts);
    ExpectRegisterAfter(flow, dir.path(), keys_, before);
  }
}

// As a student at the window: each field typed key by key, the confirmation answered, the open
// answer fields typed and the check pressed; a window whose start-up ended it goes no further.
TEST_F(WindowFlowTable, EveryFlowThroughTheWindow) {
  for (const WindowFlow& flow : flows_) {
    SCOPED_TRACE(Trace(flow));
    const ScratchDir dir;
    MakeFlowRegister(flow, dir.path(), keys_);
    const std::vector<char> before = FileBytes(dir / kRegisterFileName);
    FakeView view;
    view.answers[kConfirmText] = flow.confirm ? BoxAnswer::Yes : BoxAnswer::No;
    TForm1 form(
        view, std::make_unique<RegisterBesideProgram>(
                  RegisterPlaceIn(dir.path(), KeyGenerator::kDefaultStartState), kFlowLockTimeout));
    form.FormCreate();
    // The filter runs on each growing prefix: "12" is set as "1", then as "12". Each step sets the
    // field from the flow's text, not from what the filter left there. An empty text runs no
    // filter at all.
    const auto type = [&](Control field, const std::string& text, void (TForm1::*filter)()) {
      for (std::size_t n = 1; n <= text.size(); ++n) {
        view.SetText(field, text.substr(0, n));
        (form.*filter)();
      }
    };
    if (!form.TerminationRequested()) {
      type(Control::GroupField, std::to_string(flow.typed.group), &TForm1::Edit1Change);
      type(Control::NumberField, std::to_string(flow.typed.number), &TForm1::Edit2Change);
      type(Control::TopicField, std::to_string(flow.typed.topic), &TForm1::Edit3Change);
      form.Button2Click();
    }
    // The enabled check button is the sign that check-in succeeded and was confirmed; otherwise
    // there are no answers to type.
    if (view.Enabled(Control::CheckButton)) {
      // In the order of the answer fields, so that entry k is the filter of AnswerField(k).
      constexpr std::array<void (TForm1::*)(), kAnswerCount> kFilters = {
          &TForm1::Edit5Change, &TForm1::Edit6Change, &TForm1::Edit7Change,
          &TForm1::Edit8Change, &TForm1::Edit9Change, &TForm1::Edit10Change};
      for (int i = 0; i < kAnswerCount; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (view.Enabled(AnswerField(i))) type(AnswerField(i), flow.answers[k], kFilters[k]);
      }
      form.Button3Click();
    }

    const std::string heading = view.Text(Control::AnswersHeading);
    const std::string prefix = "ОТВЕТЫ: попыток ";
    EXPECT_EQ(view.boxes, flow.boxes);
    // "ОТВЕТЫ: попыток 3" gives "3", and a heading without the prefix gives "-". Everything after
    // the prefix is compared, so a deadline in the heading would not match a bare count.
    EXPECT_EQ(heading.starts_with(prefix) ? heading.substr(prefix.size()) : "-", flow.count);
    std::array<bool, kAnswerCount> locked{};
    std::string verdicts;
    for (int i = 0; i < kAnswerCount; ++i) {
      // Read after the check, so a field that the check itself disabled would count as locked too.
      locked[static_cast<std::size_t>(i)] = !view.Enabled(AnswerField(i));
      verdicts += LabelMark(view.Text(VerdictLabel(i)));
    }
    EXPECT_EQ(Marks(locked), flow.locked);
    EXPECT_EQ(verdicts, flow.verdicts);
    const bool answering = view.Enabled(Control::CheckButton);
    // Tells whether the window stayed with the answers or went back to identification once the
    // flow ended.
    EXPECT_EQ(answering ? "answering" : "identification", flow.state);
    ExpectRegisterAfter(flow, dir.path(), keys_, before);
  }
}

}  // namespace
}  // namespace ortan::testing
