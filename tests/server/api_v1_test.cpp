// The deprecated /api/v1, as the lab windows already installed speak it: every answer byte for byte
// as before the API spoke data, the verdicts as the labels' captions and the heading with its
// count.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "register/register_file.h"
#include "server/service_fixture.h"

namespace ortan::testing {
namespace {

class ApiV1Test : public ServiceFixture {
 protected:
  HttpReply OldCheckIn(int group, int number, int topic) {
    const nlohmann::json body = {{"group", group}, {"number", number}, {"topic", topic}};
    return PostJson(port_, "/api/v1/check-in", body.dump());
  }
  HttpReply OldCheck(const std::string& token, const std::array<std::string, 6>& answers) {
    const nlohmann::json body = {{"token", token}, {"answers", answers}};
    return PostJson(port_, "/api/v1/check", body.dump());
  }
  // The token of a v1 check-in, which the body shows as TOKEN.
  static std::string TokenOf(const HttpReply& checkIn) {
    return checkIn.Json().value("token", std::string());
  }
  static std::string Masked(const std::string& body) {
    return std::regex_replace(body, std::regex(R"("token":"[A-Za-z0-9_-]{43}")"),
                              R"("token":"TOKEN")");
  }
};

TEST_F(ApiV1Test, AnOldLabWindowsCheckInAndChecksGetTheirAnswersAsBefore) {
  PutStudent(registerFile_, keys_, 1, 1, "Иванов И. И.", kTopic, {.mask = 0b000001, .count = 11});
  StartServer("127.0.0.0/8");
  const HttpReply checkIn = OldCheckIn(1, 1, kTopic);
  EXPECT_EQ(checkIn.status, 200);
  EXPECT_EQ(Masked(checkIn.body),
            R"({"confirm":{"text":"Исходные данные введены верно?","title":"Information"},)"
            R"("count":11,"found":[true,false,false,false,false,false],)"
            R"("heading":"ОТВЕТЫ: попыток 11","name":"Иванов И. И.","token":"TOKEN"})");
  const std::string token = TokenOf(checkIn);

  // The answer found before shows its caption from the check-in, as the window's label did.
  std::array<std::string, 6> answers = RightAnswers(1, 1);
  answers[0] = "";
  answers[3] = "123456";
  answers[4] = answers[5] = "";
  const HttpReply checked = OldCheck(token, answers);
  EXPECT_EQ(checked.status, 200);
  EXPECT_EQ(checked.body,
            R"({"outcome":"checked","verdicts":["ВЕРНО","ВЕРНО","ВЕРНО","ОШИБКА","",""]})");

  const HttpReply unconverted = OldCheck(token, {"", "", "", "-", "", ""});
  EXPECT_EQ(unconverted.body, R"({"outcome":"unconverted_answer"})");
  ASSERT_EQ(OldCheck(token, {"", "", "", "", "", ""}).Json()["outcome"], "checked");
  const HttpReply refused = OldCheck(token, {"", "", "", "1", "", ""});
  EXPECT_EQ(refused.status, 200);
  EXPECT_EQ(refused.body, R"({"box":{"text":"Число попыток проверки больше 12",)"
                          R"("title":"Проверка ответов запрещена"},"outcome":"refused"})");
  EXPECT_EQ(StoredProgress(1, 1), (Progress{0b000111, 13}));
}

TEST_F(ApiV1Test, TheStopsAnOldWindowShowsAreAsBefore) {
  StartServer("127.0.0.0/8", {}, std::chrono::milliseconds(50));
  const HttpReply missingTopic = OldCheck(TokenOf(OldCheckIn(1, 1, 15)), {"1", "", "", "", "", ""});
  EXPECT_EQ(missingTopic.body,
            R"({"box":{"text":"Тема отсутствует","title":"Ошибка"},"outcome":"missing_topic"})");

  const HttpReply fault = OldCheck(TokenOf(OldCheckIn(1, 40, 14)), {"1", "", "", "", "", ""});
  EXPECT_EQ(fault.status, 422);
  EXPECT_EQ(fault.body, R"({"box":{"text":"Invalid floating point operation","title":"Error"},)"
                        R"("error":"solver_fault","message":"Invalid floating point operation"})");

  // Another PC checks the same place.
  const std::string token = TokenOf(OldCheckIn(1, 1, kTopic));
  RegisterFile holder(registerFile_);
  holder.LockRecord(RecordIndex(1, 1), LockKind::Exclusive);
  const HttpReply busyCheck = OldCheck(token, {"1", "", "", "", "", ""});
  EXPECT_EQ(busyCheck.status, 503);
  EXPECT_EQ(busyCheck.Header("retry-after"), "1");
  EXPECT_EQ(busyCheck.body, R"({"box":{"text":")" + std::string(kRecordBusyMessage) +
                                R"(","title":"Error"},"error":"record_busy","message":")" +
                                kRecordBusyMessage + R"("})");
  holder.Close();

  std::filesystem::remove(registerFile_);
  const HttpReply missing = OldCheckIn(1, 1, kTopic);
  EXPECT_EQ(missing.status, 503);
  EXPECT_EQ(missing.body,
            R"({"box":{"text":"Файл Spisok.dat отсутствует, создайте его","title":"Information"},)"
            R"("error":"register_missing","message":"Файл Spisok.dat отсутствует, создайте его"})");
}

// An old window knows nothing of deadlines: its check-in answers as before, and its late check is
// checked (and marked late in the journal) as any other.
TEST_F(ApiV1Test, ADeadlineLeavesTheOldAnswersAsTheyWere) {
  WriteBytes(folder_ / "Spisok.deadlines.conf", "7 = 01.09.2020 00:00\n");
  StartServer("127.0.0.0/8");
  const HttpReply checkIn = OldCheckIn(1, 1, kTopic);
  EXPECT_EQ(Masked(checkIn.body),
            R"({"confirm":{"text":"Исходные данные введены верно?","title":"Information"},)"
            R"("count":0,"found":[false,false,false,false,false,false],)"
            R"("heading":"ОТВЕТЫ: попыток 0","name":"Иванов И. И.","token":"TOKEN"})");
  const HttpReply checked = OldCheck(TokenOf(checkIn), {"1", "", "", "", "", ""});
  EXPECT_EQ(checked.body, R"({"outcome":"checked","verdicts":["ОШИБКА","","","","",""]})");
}

}  // namespace
}  // namespace ortan::testing
