#include "server/student/codes_beside_register.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>
#include <vector>

#include "access/access_code_file.h"
#include "access/code_issue.h"
#include "access/private_state.h"
#include "access/secret_hash.h"
#include "server/guards/code_guess_limits.h"
#include "server/instructor/instructor_codes.h"
#include "server/service_fixture.h"

namespace ortan::testing {
namespace {

class CodesBesideRegisterTest : public ServiceFixture {
 protected:
  HttpResponse CheckInThroughService(Service& service, const std::string& code) {
    HttpRequest request;
    request.method = "POST";
    request.target = "/api/v2/check-in";
    request.contentType = "application/json";
    request.body = R"({"group":1,"number":1,"topic":7,"code":")" + code + "\"}";
    request.clientAddress = "203.0.113.5";
    return service.Handle(request);
  }

  // The service on an ephemeral loopback port, checking codes beside its register.
  void StartServerWithCodes() {
    StudentApiSettings settings;
    settings.codes = std::make_shared<CodesBesideRegister>(kPlace_, state_);
    service_ = std::make_unique<Service>(Served(), std::move(settings));
    server_ = std::make_unique<HttpServer>(HttpServerOptions{}, [this](const HttpRequest& request) {
      return service_->Handle(request);
    });
    port_ = server_->Port();
    thread_ = std::thread([this] { server_->Run(); });
  }

  const RegisterPlace kPlace_{registerFile_, KeyGenerator::kDefaultStartState};
  const std::filesystem::path codesFile_ = folder_ / "Spisok.codes";
  const std::shared_ptr<const PrivateState> state_ =
      std::make_shared<const PrivateState>(folder_ / "private");
};

TEST_F(CodesBesideRegisterTest, TheIssuedCodeAsTypedAndNothingElse) {
  CodesBesideRegister codes(kPlace_, state_);
  const Identification ivanov{1, 1, kTopic};
  EXPECT_FALSE(codes.Matches(ivanov, "ABCD-EFGH-JKMN")) << "no codes issued yet";

  const auto issued = IssueCodes(registerFile_, KeyGenerator::kDefaultStartState, *state_);
  ASSERT_EQ(issued.size(), 2u);  // the two named places
  const std::string& code = issued[0].code;
  std::string typed;
  for (const char c : code) typed += c == '-' ? ' ' : static_cast<char>(std::tolower(c));
  EXPECT_TRUE(codes.Matches(ivanov, code));
  EXPECT_TRUE(codes.Matches(ivanov, typed)) << typed;
  EXPECT_FALSE(codes.Matches(ivanov, issued[1].code));
  EXPECT_FALSE(codes.Matches({1, 2, kTopic}, code)) << "an unnamed place has no code";
  EXPECT_FALSE(codes.Matches(ivanov, ""));
}

TEST_F(CodesBesideRegisterTest, TheServiceChecksInWithTheIssuedCode) {
  const auto issued = IssueCodes(registerFile_, KeyGenerator::kDefaultStartState, *state_);
  StudentApiSettings settings;
  settings.codes = std::make_shared<CodesBesideRegister>(kPlace_, state_);
  Service service(Served(), std::move(settings));
  EXPECT_EQ(CheckInThroughService(service, "WRONG-CODE-0000").status, 401);
  EXPECT_EQ(CheckInThroughService(service, issued[0].code).status, 200);
}

// A code issued before the keyed hashes still lets its student in, and is kept keyed from then
// on; the other lines stay as they were.
TEST_F(CodesBesideRegisterTest, AnArgon2idCodeMatchesAndIsRehashed) {
  const std::string argon2id = HashSecret("ABCDEFGHJKMN");
  WriteAccessCodes(codesFile_, {{{1, 1}, argon2id}, {{2, 5}, "$argon2id$kept"}});
  CodesBesideRegister codes(kPlace_, state_);
  EXPECT_FALSE(codes.Matches({1, 1, kTopic}, "ABCD-EFGH-JKMP"));
  EXPECT_EQ(ReadAccessCodes(codesFile_).at({1, 1}), argon2id) << "a wrong code changes nothing";

  EXPECT_TRUE(codes.Matches({1, 1, kTopic}, "abcd-efgh-jkmn"));
  const AccessCodes after = ReadAccessCodes(codesFile_);
  EXPECT_EQ(FormOf(after.at({1, 1})), CodeHashForm::Keyed) << after.at({1, 1});
  EXPECT_EQ(after.at({2, 5}), "$argon2id$kept");
  EXPECT_TRUE(codes.Matches({1, 1, kTopic}, "ABCD-EFGH-JKMN")) << "and matches keyed";
}

// A codes file that cannot be told is no student's wrong code: the check-in is answered 503
// with a box of its own, and once the file is mended the right code gets in at once, as no
// place or address was counted against.
TEST_F(CodesBesideRegisterTest, ADamagedCodesFileTurnsNobodyAwayForGood) {
  const auto issued = IssueCodes(registerFile_, KeyGenerator::kDefaultStartState, *state_);
  const std::string good = ReadBytes(codesFile_);
  StudentApiSettings settings;
  settings.codes = std::make_shared<CodesBesideRegister>(kPlace_, state_);
  Service service(Served(), std::move(settings));
  std::string garbled = good;
  for (std::size_t at = garbled.find("$blake2b-keyed$"); at != std::string::npos;
       at = garbled.find("$blake2b-keyed$", at + 1)) {
    garbled[at + 1] = 'X';  // every hash of no form of ours
  }
  const std::vector<std::string> damages = {
      garbled,
      good + "1 2 not-a-hash\n",
      good + "garbage\n",
      std::string(kLargestCodesFile + 1, '#'),
  };
  for (const std::string& damaged : damages) {
    WriteBytes(codesFile_, damaged);
    for (int i = 0; i < CodeGuessLimits::kPerPlace.freeFailures + 2; ++i) {
      const HttpResponse response = CheckInThroughService(service, issued[0].code);
      EXPECT_EQ(response.status, 503) << response.body;
      EXPECT_NE(response.body.find("\"codes_unavailable\""), std::string::npos) << response.body;
    }
  }
  std::filesystem::remove(codesFile_);
  std::filesystem::create_directory_symlink(folder_ / "private", codesFile_);
  EXPECT_EQ(CheckInThroughService(service, issued[0].code).status, 503) << "a link in its place";
  std::filesystem::remove(codesFile_);

  WriteBytes(codesFile_, good);
  EXPECT_EQ(CheckInThroughService(service, issued[0].code).status, 200);
}

// A sheet is not drawn over a codes file that cannot be read whole: the lines it could not read
// would lose their codes.
TEST_F(CodesBesideRegisterTest, NoSheetIsIssuedOverADamagedCodesFile) {
  WriteBytes(codesFile_, "1 1 damaged\n");
  const HttpResponse sheet =
      CodeSheet(CoursePrefix(), Served().registerPlace, 1, "http://127.0.0.1/", *state_);
  EXPECT_EQ(sheet.status, 503);
  EXPECT_NE(sheet.body.find("Spisok.codes"), std::string::npos) << sheet.body;
  EXPECT_EQ(ReadBytes(codesFile_), "1 1 damaged\n");
}

// A group's crowd pressing check-in at once: every right code gets in, none is told to wait.
TEST_F(CodesBesideRegisterTest, TwoHundredCheckInsAtOnceAllGetIn) {
  constexpr int kStudents = 200;
  for (int i = 0; i < kStudents; ++i) {
    PutStudent(registerFile_, keys_, i / 40 + 1, i % 40 + 1, "Студент " + std::to_string(i), kTopic,
               {});
  }
  const auto issued = IssueCodes(registerFile_, KeyGenerator::kDefaultStartState, *state_);
  ASSERT_EQ(issued.size(), std::size_t{kStudents});
  StartServerWithCodes();

  std::latch start(kStudents);
  std::vector<int> statuses(kStudents);
  std::vector<std::thread> students;
  for (int i = 0; i < kStudents; ++i) {
    students.emplace_back([&, i] {
      const IssuedCode& code = issued[static_cast<std::size_t>(i)];
      start.arrive_and_wait();
      statuses[static_cast<std::size_t>(i)] =
          CheckIn(code.group, code.number, kTopic, ",\"code\":\"" + code.code + "\"").status;
    });
  }
  for (std::thread& student : students) student.join();
  for (int i = 0; i < kStudents; ++i) {
    EXPECT_EQ(statuses[static_cast<std::size_t>(i)], 200) << "student " << i;
  }
}

}  // namespace
}  // namespace ortan::testing
