// The window on the service's side of the register, with the service's answers scripted: what the
// window shows of them, what it sends, and how each fault on the way ends.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "client/service_register.h"
#include "window/captions.h"
#include "window/fake_view.h"
#include "window/form1.h"

namespace ortan::testing {
namespace {

using nlohmann::json;

// Runs TForm1 on a real ServiceRegister whose transport is a queue of scripted steps, so a button
// click goes through the register's own encoding, decoding and fault handling without a network. A
// test queues its steps first and then clicks. Each request is recorded in a list the test owns
// and takes one step from the front, so steps must be queued in the order the requests will come.
// The assertions then compare the recorded requests, the boxes and the state of the controls. One
// test leaves the window out and reads the register's typed outcomes directly.
struct SentRequest {
  std::string target;
  json body;
};

// Answers each request with the next scripted answer, or throws the next scripted fault.
class ScriptedTransport : public HttpTransport {
 public:
  // Exactly one of the two is to be set: PostJson looks at the fault first and otherwise
  // dereferences the answer without a check.
  struct Step {
    std::optional<HttpAnswer> answer;
    std::optional<WireFault> fault;
  };

  // Keeps a reference, so the list must outlive the transport. The register takes ownership of the
  // transport, while the record of requests stays with the test.
  explicit ScriptedTransport(std::vector<SentRequest>& sent) : sent_(sent) {}

  HttpAnswer PostJson(const std::string& target, const std::string& body) override {
    // Recorded before the step is looked at, so a request that ends in a fault still counts in the
    // list. A body that is not JSON makes the parse throw here.
    sent_.push_back({target, json::parse(body)});
    // A request nobody scripted looks like an unreachable service instead of reading an empty
    // queue. A test that expects Unreachable for another reason must therefore also check that its
    // steps were used up.
    if (steps.empty()) throw WireError(WireFault::Unreachable, "nothing scripted");
    // A copy, because pop_front destroys the element before its answer is returned.
    const Step step = steps.front();
    steps.pop_front();
    if (step.fault) throw WireError(*step.fault, "scripted fault");
    return *step.answer;
  }

  // Public, so that tests can refill it through a plain pointer or reference after the transport
  // has been handed to the register.
  std::deque<Step> steps;

 private:
  std::vector<SentRequest>& sent_;
};

// The content type carries a charset parameter, so the tests with good answers also show that the
// register accepts it. The type matters as much as the body: the same JSON sent as text/plain is
// refused further down.
HttpAnswer Json(int status, const json& body) {
  return {status, "application/json; charset=utf-8", body.dump()};
}

// Wraps an answer for the case tables, where answers and faults stand in one column. The empty
// braces leave the fault unset.
ScriptedTransport::Step Answer(HttpAnswer answer) {
  return {std::move(answer), {}};
}
ScriptedTransport::Step Fault(WireFault fault) {
  return {{}, fault};
}

// A check-in with three attempts used and the second answer already found. The true at index 1
// becomes progress mask 0b000010 and, in the window, a locked second field with its verdict.
const HttpAnswer kCheckedIn = Json(200, {{"name", "Иванов И. И."},
                                         {"count", 3},
                                         {"found", {false, true, false, false, false, false}},
                                         {"confirm", {{"title", "Information"}, {"text", "?"}}},
                                         {"token", "T0KEN"}});

// Continues kCheckedIn by one attempt, from 3 to 4. Verdicts go by position and null means no new
// verdict: the second answer is null here though found is true, because it was found earlier.
// Answers 0 and 4 are new, so found holds 0, 1 and 4.
const HttpAnswer kChecked =
    Json(200, {{"outcome", "checked"},
               {"verdicts", {"correct", nullptr, "wrong", nullptr, "correct", nullptr}},
               {"count", 4},
               {"found", {true, true, false, false, true, false}}});

// The shape of the service's own errors: a code for the program, and the same text both as the
// message and in a box for the user.
HttpAnswer ServiceError(int status, const std::string& code, const std::string& text) {
  return Json(status,
              {{"error", code}, {"message", text}, {"box", {{"title", "Error"}, {"text", text}}}});
}

// Each test starts with a created form and the place 1, 1, 7 typed, but not yet checked in.
class ServiceWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto transport = std::make_unique<ScriptedTransport>(sent_);
    // The plain pointer is taken before the move below empties the unique_ptr. It stays valid as
    // long as the form, and the register in it, live.
    transport_ = transport.get();
    ServiceAddress address{.tls = false,
                           .host = "10.0.0.5",
                           .port = 8080,
                           .basePath = "/c/ortan",
                           .text = "http://10.0.0.5:8080/c/ortan"};
    // The address is built by hand and not parsed, so these tests do not depend on the address
    // parser. Its basePath is what the expected request targets start with.
    form_ = std::make_unique<TForm1>(
        view_, std::make_unique<ServiceRegister>(address, std::move(transport)));
    form_->FormCreate();
    view_.SetText(Control::GroupField, "1");
    view_.SetText(Control::NumberField, "1");
    view_.SetText(Control::TopicField, "7");
  }

  // Three overloads let a test queue an answer, a fault or a ready step from a case table in the
  // same way. Each adds to the end, so calls stand in the order of the requests.
  void Script(HttpAnswer answer) { transport_->steps.push_back({std::move(answer), {}}); }
  void Script(WireFault fault) { transport_->steps.push_back({{}, fault}); }
  void Script(const ScriptedTransport::Step& step) { transport_->steps.push_back(step); }

  // Checked in and ready to check, with the answers typed.
  void CheckInAndType(const std::array<std::string, kAnswerCount>& answers) {
    // The check-in takes this step itself, so a step for the check is to be scripted after this
    // helper returns. Queued earlier, it would answer the check-in instead.
    Script(kCheckedIn);
    form_->Button2Click();
    // A fatal assertion leaves only this helper, not the calling test. After a failed check-in the
    // fields stay untyped and the test goes on to its own assertions.
    ASSERT_TRUE(view_.Enabled(Control::CheckButton));
    // Writes all the fields, the locked one included, so nothing typed by an earlier case of a
    // loop stays behind.
    for (int i = 0; i < kAnswerCount; ++i) {
      view_.SetText(AnswerField(i), answers[static_cast<std::size_t>(i)]);
    }
  }

  // Inside the fixture and its tests this name hides the type Verdicts, which is why they write
  // the array type out in full.
  std::array<std::string, kAnswerCount> Verdicts() const {
    std::array<std::string, kAnswerCount> labels;
    for (int i = 0; i < kAnswerCount; ++i) {
      labels[static_cast<std::size_t>(i)] = view_.Text(VerdictLabel(i));
    }
    return labels;
  }

  // All three buttons are compared, so a window left halfway, with both check-in and check
  // enabled, does not pass for the identification state.
  bool InIdentificationState() const {
    return view_.Enabled(Control::CheckInButton) && !view_.Enabled(Control::CheckButton) &&
           !view_.Enabled(Control::CancelButton);
  }

  // Without a box this gives an empty string, so a search for an expected text fails as an
  // ordinary assertion instead of calling back() on an empty list.
  std::string LastBox() const { return view_.boxes.empty() ? "" : view_.boxes.back(); }

  // The form works on this view and its transport on sent_. Both are declared before form_, so
  // they are destroyed after it.
  FakeView view_;
  std::vector<SentRequest> sent_;
  // Not owned: it points into the register that form_ holds, and must not be used once form_ is
  // reset.
  ScriptedTransport* transport_ = nullptr;
  std::unique_ptr<TForm1> form_;
};

// SetUp has already run FormCreate, so an empty list here means that creating the window sends no
// request.
TEST_F(ServiceWindowTest, StartsWithoutAskingTheService) {
  EXPECT_TRUE(view_.boxes.empty());
  EXPECT_EQ(view_.terminations, 0);
  EXPECT_TRUE(sent_.empty());
}

// The full path: one request for the check-in, one for the check, and the labels put together from
// both answers.
TEST_F(ServiceWindowTest, ChecksInAndChecksThroughTheService) {
  // The texts are chosen to show that answers travel as typed: "1e3" is not turned into 1000, nor
  // the comma in "-2,5" into a point.
  CheckInAndType({"649", "", "1e3", "", "-2,5", ""});
  ASSERT_EQ(sent_.size(), 1u);
  EXPECT_EQ(sent_[0].target, "/c/ortan/api/v2/check-in");
  // Group, number and topic go as JSON numbers although the fields hold text. A string "1" would
  // not compare equal to 1.
  EXPECT_EQ(sent_[0].body, json({{"group", 1}, {"number", 1}, {"topic", 7}}));
  EXPECT_EQ(view_.Text(Control::NameField), "Иванов И. И.");
  EXPECT_EQ(view_.Text(Control::AnswersHeading), std::string(kCountCaptionPrefix) + "3");
  EXPECT_FALSE(view_.Enabled(AnswerField(1)));  // found before: locked with its verdict
  EXPECT_EQ(view_.Text(VerdictLabel(1)), kCorrectCaption);

  Script(kChecked);
  form_->Button3Click();
  ASSERT_EQ(sent_.size(), 2u);
  EXPECT_EQ(sent_[1].target, "/c/ortan/api/v2/check");
  // The body holds no place, only the token from the check-in. The answers keep their six
  // positions, with empty fields sent as empty strings, so a verdict can be matched by index.
  EXPECT_EQ(sent_[1].body,
            json({{"token", "T0KEN"}, {"answers", {"649", "", "1e3", "", "-2,5", ""}}}));
  // The second label keeps its verdict from the check-in, since the check's null there changes
  // nothing. The fourth and sixth were never found and stay blank.
  EXPECT_EQ(Verdicts(),
            (std::array<std::string, kAnswerCount>{"ВЕРНО", "ВЕРНО", "ОШИБКА", "", "ВЕРНО", ""}));
  EXPECT_TRUE(InIdentificationState());
}

// The service's answers read back into the session's outcomes, as the file's side gives them.
TEST(ServiceRegisterOutcomes, AreTheSessionsTypedOutcomes) {
  std::vector<SentRequest> sent;
  auto owned = std::make_unique<ScriptedTransport>(sent);
  // Taken before the unique_ptr is moved into the service, which then keeps the object alive for
  // the rest of the test.
  ScriptedTransport& transport = *owned;
  ServiceRegister service({.tls = false, .host = "h", .port = 80, .basePath = "", .text = "h"},
                          std::move(owned));
  const CheckInput input{.place = {1, 1, 7}, .answers = {"649", "", "", "", "", ""}};

  // Only two steps for two calls: Check finds the place already checked in and sends no check-in
  // of its own. Were it to send one, it would get kChecked as the answer to it.
  transport.steps = {Answer(kCheckedIn), Answer(kChecked)};
  const CheckInOutcome checkIn = service.CheckIn(input.place);
  ASSERT_FALSE(checkIn.stop);
  EXPECT_EQ(checkIn.record.name, "Иванов И. И.");
  // Bit i of the mask stands for found[i], so true at index 1 alone gives 0b000010.
  EXPECT_EQ(checkIn.record.progress, (Progress{.mask = 0b000010, .count = 3}));
  const AnswerCheckOutcome checked = service.Check(input);
  ASSERT_FALSE(checked.stop);
  using enum Verdict;
  EXPECT_EQ(checked.verdicts, (Verdicts{Correct, Unchanged, Wrong, Unchanged, Correct, Unchanged}));
  // Found at 0, 1 and 4 gives 1 + 2 + 16, that is 0b010011.
  EXPECT_EQ(checked.progress, (Progress{.mask = 0b010011, .count = 4}));

  struct Case {
    const char* what;
    ScriptedTransport::Step answer;
    StopKind kind;
    std::optional<FloatingPointFault> fault;
    // False for the outcomes that come with status 200, after which the check-in still stands;
    // true for error answers and for a fault on the way.
    bool givenUp;
  };
  const Case cases[] = {
      {"refused", Answer(Json(200, {{"outcome", "refused"}})), StopKind::Refused, {}, false},
      {"no topic",
       Answer(Json(200, {{"outcome", "missing_topic"}})),
       StopKind::MissingTopic,
       {},
       false},
      {"a lone minus",
       Answer(Json(200, {{"outcome", "unconverted_answer"}})),
       StopKind::UnconvertedAnswer,
       {},
       false},
      {"late",
       Answer(Json(200, {{"outcome", "late"}, {"deadline", "2027-01-15T18:00:00+03:00"}})),
       StopKind::Late,
       {},
       false},
      {"busy", Answer(ServiceError(503, "record_busy", "занята")), StopKind::RecordBusy, {}, true},
      {"journal",
       Answer(ServiceError(503, "journal_unavailable", "журнал")),
       StopKind::JournalUnavailable,
       {},
       true},
      {"no register",
       Answer(ServiceError(503, "register_missing", "нет")),
       StopKind::MissingRegister,
       {},
       true},
      {"solver",
       Answer(Json(422, {{"error", "solver_fault"},
                         {"fault", "overflow"},
                         {"box", {{"title", "Error"}, {"text", "Floating point overflow"}}}})),
       StopKind::SolverFault, FloatingPointFault::Overflow, true},
      {"token expired",
       Answer(ServiceError(401, "token_expired", "истекло")),
       StopKind::Error,
       {},
       true},
      {"unreachable", Fault(WireFault::Unreachable), StopKind::Unreachable, {}, true},
  };
  // Raised before use, so the first case gets place 2, 2, 7, which differs from the 1, 1, 7
  // checked in above.
  int number = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Another place each time: a check of the place checked in last would need no check-in.
    transport.steps = {Answer(kCheckedIn), c.answer};
    const AnswerCheckOutcome outcome = service.Check({.place = {2, ++number, 7}});
    ASSERT_TRUE(outcome.stop);
    EXPECT_EQ(outcome.stop->kind, c.kind);
    EXPECT_EQ(outcome.stop->fault, c.fault);
    EXPECT_EQ(outcome.stop->checkInGivenUp, c.givenUp);
    EXPECT_FALSE(outcome.verdicts);
    // Each case queues a check-in and its answer. An empty queue shows that both were asked for,
    // and that an Unreachable came from the script and not from a queue that had run dry.
    EXPECT_TRUE(transport.steps.empty()) << "a check-in before the check";
  }
  // A fault's name the window does not know is no answer of the service.
  transport.steps = {Answer(kCheckedIn),
                     Answer(Json(422, {{"error", "solver_fault"},
                                       {"fault", "underflow"},
                                       {"box", {{"title", "Error"}, {"text", "x"}}}}))};
  // An answer that cannot be understood ends as the same kind as no answer at all. The place is
  // new again, so the check-in step is used first.
  EXPECT_EQ(service.Check({.place = {3, 1, 7}}).stop->kind, StopKind::Unreachable);
  // Needed because an empty queue also gives Unreachable: this shows that the answer with the
  // unknown fault was really read.
  EXPECT_TRUE(transport.steps.empty());
  // Nor is a late check without the deadline that passed.
  transport.steps = {Answer(kCheckedIn), Answer(Json(200, {{"outcome", "late"}}))};
  EXPECT_EQ(service.Check({.place = {3, 2, 7}}).stop->kind, StopKind::Unreachable);
}

// The service's box says "t" and "x" in every case, and neither is expected on screen: for these
// outcomes the window chooses its own words, or shows no box at all.
TEST_F(ServiceWindowTest, ShowsTheServiceOutcomesAsTheFileWould) {
  struct Case {
    const char* outcome;
    std::string box;
    // Refused and unconverted answers leave the window ready for another check. A missing topic or
    // a passed deadline sends it back to identification.
    bool backToIdentification;
  };
  const Case cases[] = {
      {"refused", "Число попыток проверки больше 12", false},
      {"missing_topic", "Тема отсутствует", true},
      {"unconverted_answer", "", false},
      // The window's own box, with the deadline the service names.
      {"late", "Срок сдачи темы истёк 15.01.2027 18:00.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.outcome);
    view_.boxes.clear();
    CheckInAndType({"1", "", "", "", "", ""});
    Script(Json(200, {{"outcome", c.outcome},
                      {"box", {{"title", "t"}, {"text", "x"}}},
                      {"deadline", "2027-01-15T18:00:00+03:00"}}));
    // Counted after the check-in, which may show a box of its own. Only a box added by the check
    // is compared, so "no box" is not mistaken for the earlier one.
    const std::size_t boxesBefore = view_.boxes.size();
    form_->Button3Click();
    EXPECT_EQ(view_.boxes.size() > boxesBefore ? LastBox() : "", c.box);
    EXPECT_EQ(InIdentificationState(), c.backToIdentification);
    EXPECT_EQ(view_.Text(VerdictLabel(0)), "");
  }
}

// A deadline is taken with a full date, a time on the whole minute and an offset. It is shown with
// the clock time as written: 03:00 at -02:30 stays 03:00 and is not converted. A missing offset,
// seconds of 30, month 13 or another date format spoils the whole check-in, not just the heading.
TEST_F(ServiceWindowTest, TheHeadingNamesTheTopicsDeadlineWhereTheServiceGivesOne) {
  struct Case {
    std::optional<std::string> deadline;
    std::string heading;  // empty: the answer is not the service's
  };
  const Case cases[] = {
      {std::nullopt, "ОТВЕТЫ: попыток 3"},
      {"2027-01-15T18:00:00+03:00", "ОТВЕТЫ: попыток 3, срок 15.01.2027 18:00"},
      {"2027-03-28T03:00:00-02:30", "ОТВЕТЫ: попыток 3, срок 28.03.2027 03:00"},
      {"2027-01-15T18:00:00", ""},
      {"2027-01-15T18:00:30+03:00", ""},
      {"15.01.2027 18:00", ""},
      {"2027-13-15T18:00:00+03:00", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deadline.value_or("none"));
    // A case that was taken leaves the window checked in, so each round goes back first. The
    // heading is then set by hand, so a refused answer can be seen to leave it alone.
    form_->Button4Click();
    view_.SetText(Control::AnswersHeading, "ОТВЕТЫ");
    // Works on a fresh copy of the body, so the deadline of one case does not reach the next or
    // the shared constant.
    json answer = json::parse(kCheckedIn.body);
    // Without a deadline the key is left out altogether, not sent as null.
    if (c.deadline) answer["deadline"] = *c.deadline;
    Script(Json(200, answer));
    form_->Button2Click();
    if (c.heading.empty()) {
      EXPECT_TRUE(InIdentificationState());
      EXPECT_EQ(view_.Text(Control::AnswersHeading), "ОТВЕТЫ");
    } else {
      EXPECT_EQ(view_.Text(Control::AnswersHeading), c.heading);
    }
  }
}

// A check request names no place, only a token, so after the number changes from 1 to 2 the old
// check-in cannot serve. The window checks in for number 2 and then checks, all on one click.
TEST_F(ServiceWindowTest, ChecksInAgainWhenTheFieldsChangedSinceTheCheckIn) {
  CheckInAndType({"1", "", "", "", "", ""});
  view_.SetText(Control::NumberField, "2");
  // Order matters: the first step answers the new check-in, the second the check that follows it.
  Script(kCheckedIn);
  Script(kChecked);
  form_->Button3Click();
  ASSERT_EQ(sent_.size(), 3u);
  EXPECT_EQ(sent_[1].body, json({{"group", 1}, {"number", 2}, {"topic", 7}}));
  EXPECT_EQ(sent_[2].target, "/c/ortan/api/v2/check");
}

TEST_F(ServiceWindowTest, EmptyIdentificationSendsNothing) {
  CheckInAndType({"1", "", "", "", "", ""});
  view_.SetText(Control::TopicField, "");
  form_->Button3Click();
  // Still only the check-in. A request sent by mistake would be counted even though nothing is
  // scripted for it.
  EXPECT_EQ(sent_.size(), 1u);
  EXPECT_TRUE(view_.Enabled(Control::CheckButton));
}

// Each fault ends the check with a box saying what happened, back in the identification state,
// and no verdict but those the check-in showed.
TEST_F(ServiceWindowTest, AFaultOnTheWayEndsTheCheckWithItsBox) {
  struct Case {
    const char* what;
    ScriptedTransport::Step script;
    // A part of the box's text is enough. For a foreign answer it may include the status, as in
    // 502, which helps to tell a proxy from the service.
    std::string says;
  };
  // The answers that are nearly right matter most here: one wrong verdict word, five verdicts in
  // place of six, or missing progress make the whole answer unusable, and nothing of it is shown.
  // A verdict must be the service's word; the caption shown on screen is not accepted in its
  // place. For the service's own busy and expired errors, the box's text comes from the answer.
  const Case cases[] = {
      {"unreachable", Fault(WireFault::Unreachable), "недоступен"},
      {"time-out", Fault(WireFault::TimedOut), "Проверка могла быть записана"},
      {"TLS", Fault(WireFault::Tls), "сертификат"},
      {"broken", Fault(WireFault::Broken), "прервалась"},
      {"a proxy's page", Answer(HttpAnswer{502, "text/html", "<html>Bad gateway</html>"}),
       "не сервер проверки (ответ 502)"},
      {"JSON of another kind", Answer(Json(200, {{"ok", true}})), "не сервер проверки (ответ 200)"},
      {"unknown verdict",
       Answer(Json(200, {{"outcome", "checked"},
                         {"verdicts", {"yes", nullptr, nullptr, nullptr, nullptr, nullptr}},
                         {"count", 4},
                         {"found", {false, true, false, false, false, false}}})),
       "не сервер проверки"},
      {"a caption for a verdict",
       Answer(Json(200, {{"outcome", "checked"},
                         {"verdicts", {"ВЕРНО", nullptr, nullptr, nullptr, nullptr, nullptr}},
                         {"count", 4},
                         {"found", {false, true, false, false, false, false}}})),
       "не сервер проверки"},
      {"five verdicts",
       Answer(Json(200, {{"outcome", "checked"},
                         {"verdicts", {nullptr, nullptr, nullptr, nullptr, nullptr}},
                         {"count", 4},
                         {"found", {false, true, false, false, false, false}}})),
       "не сервер проверки"},
      {"verdicts without the progress",
       Answer(Json(200, {{"outcome", "checked"},
                         {"verdicts", {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}}})),
       "не сервер проверки"},
      {"unknown outcome", Answer(Json(200, {{"outcome", "maybe"}})), "не сервер проверки"},
      {"not JSON though said so", Answer(HttpAnswer{200, "application/json", "{\"outcome\":"}),
       "не сервер проверки"},
      {"JSON said to be text", Answer(HttpAnswer{200, "text/plain", kChecked.body}),
       "не сервер проверки"},
      {"the service's own error",
       Answer(Json(503, {{"error", "record_busy"},
                         {"message", "busy"},
                         {"box", {{"title", "Error"}, {"text", "Запись занята"}}}})),
       "Запись занята"},
      {"token expired",
       Answer(Json(401, {{"error", "token_expired"},
                         {"box", {{"title", "ОРТАН5"}, {"text", "Время проверки истекло"}}}})),
       "Время проверки истекло"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view_.boxes.clear();
    CheckInAndType({"649", "", "1e3", "", "", ""});
    // Queued only now, because the check-in above has to take its own step first.
    Script(c.script);
    form_->Button3Click();
    EXPECT_NE(LastBox().find(c.says), std::string::npos) << LastBox();
    EXPECT_TRUE(InIdentificationState());
    // Only the second label is set, and it comes from the check-in. The answer with an unknown
    // verdict also claims progress, but that leaves no trace.
    EXPECT_EQ(Verdicts(), (std::array<std::string, kAnswerCount>{"", "ВЕРНО", "", "", "", ""}));
  }
}

// The same faults one step earlier, where there is no check to lose. When a code is required, the
// window uses its own wording and not the text of the service's box.
TEST_F(ServiceWindowTest, AFaultAtTheCheckInShowsNoNameAndStaysInIdentification) {
  struct Case {
    ScriptedTransport::Step script;
    std::string says;
  };
  const Case cases[] = {
      {Fault(WireFault::Unreachable), "Сервер проверки недоступен."},
      {Fault(WireFault::TimedOut), "не ответил вовремя"},
      {Answer(Json(401, {{"error", "code_required"},
                         {"box", {{"title", "ОРТАН5"}, {"text", "Введите код доступа"}}}})),
       "требует код доступа"},
      {Answer(Json(200, {{"name", "X"}, {"count", 300}, {"found", json::array()}})),
       "не сервер проверки"},
      {Answer(Json(200, {{"name", "X"},
                         {"count", 1},
                         {"found", {false, false, false, false, false, false}},
                         {"token", ""}})),
       "не сервер проверки"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.says);
    view_.boxes.clear();
    view_.SetText(Control::NameField, "");
    Script(c.script);
    form_->Button2Click();
    EXPECT_NE(LastBox().find(c.says), std::string::npos) << LastBox();
    // An accepted check-in may bring a confirmation, so the count shows that the fault's box is
    // the only one and no question followed it.
    EXPECT_EQ(view_.boxes.size(), 1u);  // no confirmation asked
    EXPECT_EQ(view_.Text(Control::NameField), "");
    EXPECT_TRUE(InIdentificationState());
  }
  EXPECT_NE(LastBox().find("отвечает не сервер проверки"), std::string::npos);
  // A time-out at the check-in cannot have made a check.
  EXPECT_EQ(std::string(view_.boxes.front()).find("могла быть записана"), std::string::npos);
}

}  // namespace
}  // namespace ortan::testing
