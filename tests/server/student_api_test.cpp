// The student's check-in and check over a real socket, through /api/v2: the data the page and the
// windows render.
#include <gtest/gtest.h>

#include "checker/journal_line.h"
#include "numeric/fp_guard.h"
#include "server/service_fixture.h"
#include "window/boxes.h"

namespace ortan::testing {
namespace {

using StudentApiTest = ServiceFixture;

TEST_F(StudentApiTest, CheckInShowsTheNameCountAndFoundAnswers) {
  // Bit 0 of the mask stands for answer 1, so 0b000101 means that answers 1 and 3 are found, which
  // the reply gives as true at indexes 0 and 2.
  PutStudent(registerFile_, keys_, 1, 1, "Иванов И. И.", kTopic, {.mask = 0b000101, .count = 3});
  StartServer("127.0.0.0/8");
  const HttpReply reply = CheckIn(1, 1);
  ASSERT_EQ(reply.status, 200) << reply.body;
  const auto body = reply.Json();
  EXPECT_EQ(body["name"], "Иванов И. И.");
  EXPECT_EQ(body["count"], 3);
  EXPECT_EQ(body["found"], nlohmann::json({true, false, true, false, false, false}));
  EXPECT_EQ(body["confirm"]["text"], ConfirmInputBox().text);
  EXPECT_EQ(body["confirm"]["title"], ConfirmInputBox().title);
  EXPECT_EQ(body["token"].get<std::string>().size(), 43u);
  EXPECT_EQ(body.size(), 5u) << "no heading: the page makes it from the count";
  EXPECT_EQ(reply.Header("cache-control"), "no-store");
}

TEST_F(StudentApiTest, ThreeRightAndOneWrongAreJudgedWrittenAndJournaled) {
  StartServer("127.0.0.0/8");
  const std::string token = CheckIn(1, 1).Json()["token"];
  std::array<std::string, 6> answers = RightAnswers(1, 1);
  // Answers 1 to 3 stay right, the fourth is made wrong and the last two are blank. A blank gets
  // null instead of a verdict, and the whole request counts as one check.
  answers[3] = "123456";
  answers[4] = answers[5] = "";
  const HttpReply reply = Check(token, answers);
  ASSERT_EQ(reply.status, 200) << reply.body;
  EXPECT_EQ(reply.Json(), nlohmann::json::parse(R"({"outcome":"checked","verdicts":
      ["correct","correct","correct","wrong",null,null],"count":1,
      "found":[true,true,true,false,false,false]})"));
  EXPECT_EQ(StoredProgress(1, 1).count, 1);
  EXPECT_EQ(StoredProgress(1, 1).mask, 0b000111);
  // The journal line names the client's address where the window names its computer, no user,
  // and that the lab's network let it in.
  const std::vector<JournalEntry> journal = ParseJournal(Journal());
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].computer, "127.0.0.1");
  EXPECT_EQ(journal[0].user, "");
  EXPECT_EQ(journal[0].origin, CheckOrigin::LabNetwork);
  // No reference answer in the reply: only verdicts.
  EXPECT_EQ(reply.body.find(RightAnswers(1, 1)[4]), std::string::npos);
}

TEST_F(StudentApiTest, TheFourteenthCheckIsRefusedAndWritesNothing) {
  // With 12 checks stored, the next one is the thirteenth and still passes; the one after it is
  // refused.
  PutStudent(registerFile_, keys_, 1, 1, "Иванов И. И.", kTopic, {.mask = 0, .count = 12});
  StartServer("127.0.0.0/8");
  const std::string token = CheckIn(1, 1).Json()["token"];
  EXPECT_EQ(Check(token, {"1", "", "", "", "", ""}).Json()["outcome"], "checked");
  // Taken after the thirteenth check, which does write, so that the comparison covers the refused
  // one alone.
  const auto before = FileBytes(registerFile_);
  const HttpReply refused = Check(token, {"1", "", "", "", "", ""});
  EXPECT_EQ(refused.Json()["outcome"], "refused");
  EXPECT_EQ(refused.Json()["box"]["text"], RefusedBox().text);
  EXPECT_EQ(refused.Json()["box"]["title"], RefusedBox().title);
  EXPECT_EQ(FileBytes(registerFile_), before);
}

TEST_F(StudentApiTest, OutcomesWithoutAWriteFollowTheWindow) {
  StartServer("127.0.0.0/8");
  // One snapshot serves the whole test, so the check-ins must leave the register unchanged as
  // well.
  const auto before = FileBytes(registerFile_);
  // Topic 15 has no solver: the window's box.
  const std::string noSolver = CheckIn(1, 1, 15).Json()["token"];
  // The check-in for the topic succeeds and gives a token; the missing solver shows only at the
  // check.
  const HttpReply missing = Check(noSolver, {"1", "", "", "", "", ""});
  EXPECT_EQ(missing.Json()["outcome"], "missing_topic");
  EXPECT_EQ(missing.Json()["box"]["text"], MissingTopicBox().text);
  // A lone minus sign: nothing happens.
  const std::string token = CheckIn(1, 1).Json()["token"];
  // This is an ordinary outcome, unlike the letters below, which make the request itself invalid
  // and give status 400.
  EXPECT_EQ(Check(token, {"-", "", "", "", "", ""}).Json()["outcome"], "unconverted_answer");
  // What the answer filter would clear is refused.
  const HttpReply letters = Check(token, {"", "", "abc", "", "", ""});
  EXPECT_EQ(letters.status, 400);
  // The message counts from 1, so the text at index 2 is answer 3.
  EXPECT_EQ(letters.Json()["message"], "Ответ 3 не является числом");
  EXPECT_EQ(FileBytes(registerFile_), before);
}

// Variant 40 of group 1 makes topic 14's solver take the square root of a negative number.
TEST_F(StudentApiTest, ASolverFaultIsTheWindowsErrorBoxWithItsFault) {
  StartServer("127.0.0.0/8");
  const auto before = FileBytes(registerFile_);
  const std::string token = CheckIn(1, 40, 14).Json()["token"];
  const HttpReply reply = Check(token, {"1", "", "", "", "", ""});
  EXPECT_EQ(reply.status, 422);
  EXPECT_EQ(reply.Json()["error"], "solver_fault");
  EXPECT_EQ(reply.Json()["fault"], "invalid_operation");
  EXPECT_EQ(reply.Json()["box"]["text"], ErrorBox(kInvalidOperationMessage).text);
  EXPECT_EQ(reply.Json()["box"]["title"], ErrorBox(kInvalidOperationMessage).title);
  // An unchanged file also means that the fault did not cost the student a check.
  EXPECT_EQ(FileBytes(registerFile_), before);
}

// The captions are the page's and the window's to show: in v2 they are only ever box texts.
TEST_F(StudentApiTest, NoAnswerHoldsAVerdictCaptionOutsideABox) {
  // With 12 checks stored, the same request sent twice gives both a judged and a refused reply.
  // Answer 1 is already found, so its field is sent blank below.
  PutStudent(registerFile_, keys_, 1, 1, "Иванов И. И.", kTopic, {.mask = 0b000001, .count = 12});
  StartServer("127.0.0.0/8");
  const HttpReply checkIn = CheckIn(1, 1);
  const std::string token = checkIn.Json()["token"];
  std::array<std::string, 6> answers = RightAnswers(1, 1);
  answers[0] = "";
  answers[2] = "0";
  // A braced list is evaluated from left to right, so the check that is judged comes before the
  // one that is refused. The last reply is for a token nobody was given.
  const std::vector<HttpReply> replies = {checkIn, Check(token, answers), Check(token, answers),
                                          Check(std::string(43, 'A'), answers)};
  for (const HttpReply& reply : replies) {
    nlohmann::json body = reply.Json();
    // Erasing a key that the object does not have does nothing, so replies without a box go
    // through the same steps.
    body.erase("box");
    body.erase("confirm");
    for (const char* caption : {"ВЕРНО", "ОШИБКА", "ОТВЕТЫ"}) {
      // dump leaves Cyrillic as UTF-8 by default, so the captions can be searched for as they are
      // written here.
      EXPECT_EQ(body.dump().find(caption), std::string::npos) << reply.body;
    }
  }
  // Makes sure that the loop above saw both kinds of reply.
  EXPECT_EQ(replies[1].Json()["outcome"], "checked");
  EXPECT_EQ(replies[2].Json()["outcome"], "refused");
}

TEST_F(StudentApiTest, AnswersAtFoundPlacesAreIgnoredAsTheLockedFieldsIgnoreTyping) {
  PutStudent(registerFile_, keys_, 1, 1, "Иванов И. И.", kTopic, {.mask = 0b000001, .count = 1});
  StartServer("127.0.0.0/8");
  const std::string token = CheckIn(1, 1).Json()["token"];
  // A wrong value at the found place neither gets a verdict nor clears the bit, but the check
  // itself still counts: 1 becomes 2.
  const HttpReply reply = Check(token, {"999999", "", "", "", "", ""});
  EXPECT_EQ(reply.Json()["verdicts"][0], nullptr);
  EXPECT_EQ(reply.Json()["found"][0], true);
  EXPECT_EQ(StoredProgress(1, 1).mask, 0b000001);
  EXPECT_EQ(StoredProgress(1, 1).count, 2);
}

TEST_F(StudentApiTest, TheCodeIsAskedOutsideTheLabNetworks) {
  StartServer();
  // A missing code and a wrong one give different errors, so the client can tell asking from
  // refusing.
  EXPECT_EQ(CheckIn(1, 1).Json()["error"], "code_required");
  EXPECT_EQ(CheckIn(1, 1, kTopic, R"(,"code":"WRONG-CODE-0000")").Json()["error"], "wrong_code");
  const HttpReply right = CheckIn(1, 1, kTopic, R"(,"code":"ABCD-EFGH-JKMN")");
  EXPECT_EQ(right.status, 200) << right.body;
  // A place with no code issued takes none.
  EXPECT_EQ(CheckIn(2, 5, kTopic, R"(,"code":"ABCD-EFGH-JKMN")").status, 401);
  // The check the code let in is journaled so.
  ASSERT_EQ(Check(right.Json()["token"], {"1", "", "", "", "", ""}).status, 200);
  const std::vector<JournalEntry> journal = ParseJournal(Journal());
  ASSERT_EQ(journal.size(), 1u);
  EXPECT_EQ(journal[0].origin, CheckOrigin::AccessCode);
  EXPECT_EQ(journal[0].user, "");
}

TEST_F(StudentApiTest, WrongCodesAtAPlaceMakeTheirSenderWait) {
  // The clock stands still, so the wait can't run out on a slow machine and the seconds left are
  // exact.
  clock_ = [] { return std::chrono::steady_clock::time_point(std::chrono::hours(1000)); };
  StartServer();
  // The bound is inclusive, so this sends freeFailures + 1 wrong codes. The last of them is still
  // answered 401 but starts the wait.
  for (int i = 0; i <= CodeGuessLimits::kPerPlace.freeFailures; ++i) {
    EXPECT_EQ(CheckIn(1, 1, kTopic, R"(,"code":"WRONG")").status, 401);
  }
  // Even the right code is refused during the wait.
  const HttpReply waits = CheckIn(1, 1, kTopic, R"(,"code":"ABCD-EFGH-JKMN")");
  EXPECT_EQ(waits.status, 429);
  EXPECT_EQ(waits.Json()["error"], "place_locked");
  EXPECT_EQ(waits.Header("retry-after"), "1");
  EXPECT_EQ(waits.Json()["message"],
            "Слишком много неверных кодов для этого места: повторите через 1 с");
  // Another place is not held up.
  codes_->Set(2, 5, "2222-3333-4444");
  EXPECT_EQ(CheckIn(2, 5, kTopic, R"(,"code":"2222-3333-4444")").status, 200);
}

TEST_F(StudentApiTest, OneAddressGuessingAtManyPlacesIsStopped) {
  clock_ = [] { return std::chrono::steady_clock::time_point(std::chrono::hours(1000)); };
  StartServer();
  int refused = 0;
  for (int number = 1; number <= 30; ++number) {
    // The place changes each time, so no place collects more than one failure and only the limit
    // on the address can act.
    const HttpReply reply = CheckIn(3, number, kTopic, R"(,"code":"GUESS")");
    if (reply.status == 429) {
      EXPECT_EQ(reply.Json()["error"], "too_many_requests");
      EXPECT_EQ(reply.Header("retry-after"), "1");
      ++refused;
    }
  }
  // The first freeFailures + 1 guesses are not held up, and the rest are. If freeFailures were 20,
  // for example, 21 guesses would pass to the code check and 9 of the 30 would be refused.
  EXPECT_EQ(refused, 30 - (CodeGuessLimits::kPerClient.freeFailures + 1));
}

TEST_F(StudentApiTest, ALabPcChecksInInBurstsThenAtARate) {
  // With the clock stopped no allowance grows back, so exactly kLabCheckInBurst check-ins pass and
  // the next is refused, however long the loop takes.
  clock_ = [] { return std::chrono::steady_clock::time_point(std::chrono::hours(1000)); };
  StartServer("127.0.0.0/8");
  for (int i = 0; i < StudentApi::kLabCheckInBurst; ++i) {
    ASSERT_EQ(CheckIn(1, 1).status, 200) << i;
  }
  const HttpReply limited = CheckIn(1, 1);
  EXPECT_EQ(limited.status, 429);
  EXPECT_EQ(limited.Json()["error"], "too_many_requests");
  EXPECT_EQ(limited.Header("retry-after"), "1");
}

TEST_F(StudentApiTest, AnUnknownTokenChecksNothing) {
  StartServer("127.0.0.0/8");
  const auto before = FileBytes(registerFile_);
  // The text has the length of a real token, 43 characters, so its length alone does not give it
  // away.
  const HttpReply reply = Check(std::string(43, 'A'), {"1", "", "", "", "", ""});
  EXPECT_EQ(reply.status, 401);
  EXPECT_EQ(reply.Json()["error"], "token_expired");
  EXPECT_EQ(FileBytes(registerFile_), before);
}

TEST_F(StudentApiTest, AMissingRegisterGivesTheWindowsBox) {
  StartServer("127.0.0.0/8");
  // The file goes after the server has started, so the check-in itself has to notice that it is
  // missing.
  std::filesystem::remove(registerFile_);
  const HttpReply reply = CheckIn(1, 1);
  EXPECT_EQ(reply.status, 503);
  EXPECT_EQ(reply.Json()["error"], "register_missing");
  EXPECT_EQ(reply.Json()["box"]["text"], MissingRegisterBox().text);
}

}  // namespace
}  // namespace ortan::testing
