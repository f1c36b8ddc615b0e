// The class run from the instructor's pages, over real sockets: a new term from a class list,
// a student added or renamed, code slips and renewed codes, a place's guessing delay lifted, and
// the instructor's log of those changes.
#include <gtest/gtest.h>

#include <atomic>
#include <regex>
#include <thread>

// First: its ::testing is the one its fixtures name, before ortan::testing is declared.
#include "server/instructor_fixture.h"

#include "checker/csv_field.h"
#include "instructor/html_text.h"
#include "server/http/http_server.h"
#include "server/http_client.h"
#include "server/instructor/instructor_class.h"
#include "server/student/codes_beside_register.h"

namespace ortan {
namespace {

namespace fs = std::filesystem;
using testing::HttpCall;
using testing::HttpReply;

// Clients outside the lab's networks, which need a code; and the lab's PC.
constexpr const char* kStudentAddress = "127.0.0.20";
constexpr const char* kGuesser = "127.0.0.21";
constexpr const char* kLabPc = "127.0.0.200";

std::string ListOf(int places) {
  std::string list = "group,number,name\n";
  for (int r = 0; r < places; ++r) {
    list += std::to_string(r / kPlacesPerGroup + 1) + "," +
            std::to_string(r % kPlacesPerGroup + 1) + ",Студентова А. К. " +
            std::to_string(r % 10) + "\n";
  }
  return list;
}

// The codes of a sheet, in its order.
std::vector<std::string> CodesOn(const std::string& sheet) {
  static const std::regex code("[A-Z0-9]{4}-[A-Z0-9]{4}-[A-Z0-9]{4}");
  std::vector<std::string> codes;
  for (auto match = std::sregex_iterator(sheet.begin(), sheet.end(), code);
       match != std::sregex_iterator(); ++match) {
    codes.push_back(match->str());
  }
  return codes;
}

class InstructorClassTest : public InstructorTest {
 protected:
  void SetUp() override {
    InstructorTest::SetUp();
    // The service with the codes beside its register, the lab's one PC free of them.
    const InstructorSettings instructor = Settings();
    StudentApiSettings students;
    ASSERT_EQ(students.labNetworks.Add(std::string(kLabPc) + "/32"), LabNetworkAdded::kAdded);
    students.codes =
        std::make_shared<CodesBesideRegister>(Served().registerPlace, instructor.privateState);
    students.now = instructor.now;  // the limits on wrong codes are on one clock for both sides
    service_.emplace(Served(), std::move(students), instructor);
    HttpServerOptions options;
    options.port = 0;
    options.takesLargeBody = [this](std::string_view target, std::string_view cookie) {
      return service_->TakesLargeBody(target, cookie);
    };
    server_.emplace(options,
                    [this](const HttpRequest& request) { return service_->Handle(request); });
    port_ = server_->Port();
    thread_ = std::thread([this] { server_->Run(); });
    formToken_ = LogInOverSocket();
    ASSERT_FALSE(formToken_.empty());
  }
  void TearDown() override {
    server_->Stop();
    thread_.join();
    server_.reset();
    InstructorTest::TearDown();
  }

  // A request of this test's browser, its cookies sent and kept; a POST is a form of this
  // server's own page.
  HttpReply Browse(const std::string& method, const std::string& target,
                   const std::string& body = "") {
    HttpCall call{.method = method, .target = target, .body = body, .headers = {}};
    std::string cookie;
    for (const auto& [name, value] : jar_)
      cookie += (cookie.empty() ? "" : "; ") + name + "=" + value;
    if (!cookie.empty()) call.headers.emplace_back("Cookie", cookie);
    if (method == "POST") {
      call.headers.emplace_back("Content-Type", "application/x-www-form-urlencoded");
      call.headers.emplace_back("Origin", "http://127.0.0.1:" + std::to_string(port_));
    }
    HttpReply reply = testing::Send(port_, call);
    for (const std::string& set : reply.setCookies) {
      const std::string pair = set.substr(0, set.find(';'));
      const std::string name = pair.substr(0, pair.find('='));
      if (Contains(set, "Max-Age=0")) {
        jar_.erase(name);
      } else {
        jar_[name] = pair.substr(pair.find('=') + 1);
      }
    }
    return reply;
  }

  std::string LogInOverSocket() {
    const HttpReply form = Browse("GET", "/instructor");
    const HttpReply loggedIn =
        Browse("POST", "/instructor/login",
               "csrf=" + FormToken(form.body) + "&name=" + FormEncoded(kInstructor) +
                   "&password=" + FormEncoded(kPassword));
    EXPECT_EQ(loggedIn.status, 303);
    return FormToken(Browse("GET", "/instructor").body);
  }

  HttpReply Form(const std::string& target, const std::string& fields) {
    return Browse("POST", target, "csrf=" + formToken_ + "&" + fields);
  }

  HttpReply NewTerm(const std::string& list) {
    return Form("/instructor/term", "list=" + FormEncoded(list));
  }

  HttpReply StudentChange(const std::string& change, int group, int number,
                          const std::string& name) {
    return Form("/instructor/student", "group=" + std::to_string(group) +
                                           "&number=" + std::to_string(number) +
                                           "&name=" + FormEncoded(name) + "&change=" + change);
  }

  HttpReply CheckIn(int group, int number, const std::string& code,
                    const std::string& from = kStudentAddress) {
    const std::string body = "{\"group\":" + std::to_string(group) +
                             ",\"number\":" + std::to_string(number) + ",\"topic\":1,\"code\":\"" +
                             code + "\"}";
    return testing::Send(port_, {.method = "POST",
                                 .target = "/api/v2/check-in",
                                 .body = body,
                                 .headers = {{"Content-Type", "application/json"}},
                                 .from = from});
  }

  // The log's lines after its header, each split into its fields.
  std::vector<std::vector<std::string>> ChangeLog() const {
    std::vector<std::vector<std::string>> lines;
    std::istringstream log(ReadBytes(dir / "Spisok.changes.csv"));
    std::string line;
    std::getline(log, line);
    EXPECT_EQ(line, "time,computer,instructor,change,group,number");
    while (std::getline(log, line)) lines.push_back(*SplitCsvLine(line));
    return lines;
  }

  std::string NameAt(int group, int number) const {
    return PlaceName(Served().registerPlace, group, number);
  }

  std::optional<HttpServer> server_;
  std::thread thread_;
  unsigned short port_ = 0;
  std::map<std::string, std::string> jar_;
  std::string formToken_;
};

TEST_F(InstructorClassTest, ANewTermArchivesTheOldOneWholeAndStartsFromTheList) {
  // The old term has a journal and codes.
  ASSERT_EQ(Form("/instructor/correct", "group=1&number=1&topic=2&count=5&answers=keep").status,
            303);
  ASSERT_EQ(Form("/instructor/codes", "group=1").status, 200);
  const std::string oldRegister = RegisterBytes();
  const std::string oldJournal = JournalBytes();
  const std::string oldCodes = ReadBytes(dir / "Spisok.codes");

  const HttpReply started = NewTerm("group,number,name\n2,1,Петров П. П.\n2,2,Сидорова А. А.\n");
  ASSERT_EQ(started.status, 303) << started.body;
  const std::string location = started.Header("location");
  const std::smatch archive = [&] {
    std::smatch match;
    static const std::regex pattern(
        R"(^/instructor/class\?done=term&archive=(\d{4}-\d\d-\d\dT\d{4}Z)$)");
    EXPECT_TRUE(std::regex_match(location, match, pattern)) << location;
    return match;
  }();
  const fs::path kept = dir / "archive" / archive[1].str();
  EXPECT_EQ(ReadBytes(kept / "Spisok.dat"), oldRegister);
  EXPECT_EQ(ReadBytes(kept / "Spisok.journal.csv"), oldJournal);
  EXPECT_EQ(ReadBytes(kept / "Spisok.codes"), oldCodes);
  EXPECT_EQ(fs::status(kept).permissions() & fs::perms::all, fs::perms::owner_all);

  // The new register holds the list and no check; the old journal and codes are gone with it.
  EXPECT_EQ(RegisterBytes().size(), kRegisterSize);
  EXPECT_EQ(NameAt(2, 1), "Петров П. П.");
  EXPECT_EQ(NameAt(2, 2), "Сидорова А. А.");
  EXPECT_EQ(NameAt(1, 1), "");
  EXPECT_EQ(TopicProgress(1, 1, 2).count, 0);
  EXPECT_FALSE(fs::exists(dir / "Spisok.journal.csv"));
  EXPECT_FALSE(fs::exists(dir / "Spisok.codes"));

  const HttpReply page = Browse("GET", location);
  EXPECT_EQ(page.status, 200);
  EXPECT_TRUE(Contains(page.body,
                       "role=\"status\">Новый семестр начат; прежний семестр — в папке "
                       "archive/" +
                           archive[1].str()))
      << page.body;
  // The archive is listed with the old class's two students.
  EXPECT_TRUE(std::regex_search(page.body, std::regex("<tr><td>archive/" + archive[1].str() +
                                                      "</td><td>[^<]+</td><td>2</td>")))
      << page.body;

  // A second term within the minute gets an archive of its own; the first stays as it was.
  const HttpReply again = NewTerm("group,number,name\n3,3,Кузнецов К. К.\n");
  ASSERT_EQ(again.status, 303);
  EXPECT_TRUE(Contains(again.Header("location"), archive[1].str() + "-2"))
      << again.Header("location");
  EXPECT_EQ(ReadBytes(kept / "Spisok.dat"), oldRegister);
  EXPECT_EQ(ReadBytes(kept / "Spisok.journal.csv"), oldJournal);

  const auto log = ChangeLog();
  ASSERT_EQ(log.size(), 3u);  // the codes of group 1, two new terms
  EXPECT_EQ(log[0][3], "codes_issued");
  EXPECT_EQ(log[0][4], "1");
  for (const std::size_t i : {1u, 2u}) {
    EXPECT_EQ(log[i][1], "127.0.0.1");
    EXPECT_EQ(log[i][2], kInstructor);  // the session's instructor
    EXPECT_EQ(log[i][3], "new_term");
    EXPECT_EQ(log[i][4], "");
  }
}

TEST_F(InstructorClassTest, ABadListShowsEveryFaultWithItsLineAndChangesNothing) {
  const std::string list =
      "group,number,name\n"
      "1,1,Хороший Х. Х.\n"
      "13,1,Тринадцатая Г. Г.\n"
      "1,2,Weiß W.\n"
      "1,1,Снова Первый\n"
      "1,3,\n";
  const std::string before = RegisterBytes();
  const HttpReply refused = NewTerm(list);
  EXPECT_EQ(refused.status, 400);
  EXPECT_TRUE(Contains(refused.body, "role=\"alert\"")) << refused.body;
  for (const char* line : {"строка 3", "строка 4", "строка 5", "строка 6"}) {
    EXPECT_TRUE(Contains(refused.body, std::string("<li>Список, ") + line)) << line;
  }
  EXPECT_FALSE(Contains(refused.body, "<li>Список, строка 2"));
  // The list comes back in its field as it was sent.
  EXPECT_TRUE(Contains(refused.body, "required>\n" + list + "</textarea>")) << refused.body;

  EXPECT_EQ(RegisterBytes(), before);
  EXPECT_FALSE(fs::exists(dir / "archive"));
  EXPECT_FALSE(fs::exists(dir / "Spisok.changes.csv"));
}

// A service started before its first term leads from the progress page to the class page, where
// the first term starts with nothing to archive.
TEST_F(InstructorClassTest, TheFirstTermStartsOnTheClassPage) {
  fs::remove(dir / "Spisok.dat");
  const HttpReply progress = Browse("GET", "/instructor");
  EXPECT_EQ(progress.status, 503);
  EXPECT_TRUE(Contains(progress.body, "<a href=\"/instructor/class\">«Группа и семестр»</a>"))
      << progress.body;
  EXPECT_EQ(Browse("GET", "/instructor/class").status, 200);
  const HttpReply started = NewTerm("group,number,name\n4,4,Первая П. П.\n");
  EXPECT_EQ(started.Header("location"), "/instructor/class?done=term");
  EXPECT_EQ(NameAt(4, 4), "Первая П. П.");
  EXPECT_FALSE(fs::exists(dir / "archive"));
  EXPECT_EQ(Browse("GET", "/instructor").status, 200);
}

// A whole class is more than any other request may send: only the logged-in instructor's new
// term may.
TEST_F(InstructorClassTest, AWholeClassListIsTakenFromTheSessionAlone) {
  const std::string body = "list=" + FormEncoded(ListOf(kRecordCount));
  ASSERT_GT(body.size(), 2 * HttpLimits{}.bodyBytes);
  const std::string cookies = jar_.at("ortan_session");
  jar_.clear();
  EXPECT_EQ(Browse("POST", "/instructor/term", "csrf=" + formToken_ + "&" + body).status, 413);
  jar_["ortan_session"] = cookies;
  EXPECT_EQ(Browse("POST", "/instructor/term", "csrf=" + formToken_ + "&" + body).status, 303);
  EXPECT_EQ(NameAt(12, 40), "Студентова А. К. 9");
}

TEST_F(InstructorClassTest, AStudentIsAddedToAnEmptyPlaceOrRenamed) {
  struct Case {
    const char* change;
    int number;
    std::string name;
    int status;
    std::string said;  // in the confirmation or the refusal
  } cases[] = {
      {"add", 5, "Новикова Н. Н.", 303, "Студент добавлен: группа 1, № 5 — Новикова Н. Н."},
      {"add", 1, "Другой Д. Д.", 400, "Место занято (группа 1, № 1): Иванов И. И."},
      {"rename", 7, "Никто Н. Н.", 400, "Место свободно (группа 1, № 7): переименовывать некого"},
      {"rename", 1, "  Иванова И. И. ", 303, "Имя исправлено: группа 1, № 1 — Иванова И. И."},
      {"add", 6, "Weiß W.", 400, "Символ «ß» нельзя сохранить в кодировке Windows-1251"},
      {"add", 6, "Смайлик 😀", 400, "Символ «😀» нельзя"},
      {"add", 6, "Ива\xFFнов", 400, "Символ «\\xFF» нельзя"},
      {"add", 6, "Табу\tляция", 400, "Имя содержит управляющий символ \\x09"},
      {"add", 6, std::string(31, 'A'), 400, "В имени 31 символов, а помещается не больше 30"},
      {"add", 6, "  ", 400, "Имя пустое"},
      {"delete", 6, "Кто-то", 400, "выберите «добавить» или «переименовать»"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string before = RegisterBytes();
    const HttpReply reply = StudentChange(c.change, 1, c.number, c.name);
    EXPECT_EQ(reply.status, c.status);
    if (c.status == 303) {
      const HttpReply page = Browse("GET", reply.Header("location"));
      EXPECT_TRUE(Contains(page.body, "role=\"status\">" + c.said)) << page.body;
      EXPECT_NE(RegisterBytes(), before);
      continue;
    }
    EXPECT_TRUE(Contains(reply.body, c.said)) << reply.body;
    EXPECT_TRUE(Contains(reply.body, "Ничего не изменено."));
    // The form comes back as it was sent.
    EXPECT_TRUE(
        Contains(reply.body, "name=\"name\" type=\"text\" value=\"" + HtmlEscaped(c.name) + "\""));
    EXPECT_TRUE(Contains(reply.body, "value=\"" + std::to_string(c.number) + "\" required"));
    EXPECT_EQ(RegisterBytes(), before);
  }
  EXPECT_EQ(NameAt(1, 5), "Новикова Н. Н.");
  EXPECT_EQ(NameAt(1, 1), "Иванова И. И.");
  const auto log = ChangeLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ((std::vector<std::string>(log[0].begin() + 3, log[0].end())),
            (std::vector<std::string>{"student_added", "1", "5"}));
  EXPECT_EQ((std::vector<std::string>(log[1].begin() + 3, log[1].end())),
            (std::vector<std::string>{"student_renamed", "1", "1"}));
}

// The log's own name is never followed: a link in its place refuses the change, which is not
// made unlogged.
TEST_F(InstructorClassTest, AChangeThatCannotBeLoggedIsNotMade) {
  fs::create_symlink(dir / "elsewhere.csv", dir / "Spisok.changes.csv");
  const std::string before = RegisterBytes();
  const HttpReply refused = StudentChange("add", 1, 5, "Новикова Н. Н.");
  EXPECT_EQ(refused.status, 503);
  EXPECT_EQ(RegisterBytes(), before);
  EXPECT_FALSE(fs::exists(dir / "elsewhere.csv"));
  EXPECT_EQ(NewTerm("group,number,name\n2,1,Петров П. П.\n").status, 503);
  EXPECT_EQ(RegisterBytes(), before);
  EXPECT_FALSE(fs::exists(dir / "archive"));
}

TEST_F(InstructorClassTest, ASlipRenewsOneCodeAndTheOldOneNoLongerLetsIn) {
  const std::vector<std::string> sheet = CodesOn(Form("/instructor/codes", "group=1").body);
  ASSERT_EQ(sheet.size(), 2u);
  EXPECT_EQ(CheckIn(1, 1, sheet[0]).status, 200);

  const HttpReply slip = Form("/instructor/slip", "group=1&number=1");
  EXPECT_EQ(slip.status, 200);
  EXPECT_TRUE(Contains(slip.body, "Иванов И. И."));
  const std::vector<std::string> renewed = CodesOn(slip.body);
  ASSERT_EQ(renewed.size(), 1u);
  EXPECT_NE(renewed[0], sheet[0]);
  EXPECT_EQ(CheckIn(1, 1, sheet[0]).Json()["error"], "wrong_code");
  EXPECT_EQ(CheckIn(1, 1, renewed[0]).status, 200);
  EXPECT_EQ(CheckIn(1, 2, sheet[1]).status, 200);  // the other place keeps its code

  // A place without a name gets no code.
  const std::string codes = ReadBytes(dir / "Spisok.codes");
  EXPECT_EQ(Form("/instructor/slip", "group=1&number=9").status, 400);
  EXPECT_EQ(ReadBytes(dir / "Spisok.codes"), codes);

  // The whole group anew: every old code stops.
  const std::vector<std::string> group =
      CodesOn(Form("/instructor/codes", "group=1&renew=group").body);
  ASSERT_EQ(group.size(), 2u);
  EXPECT_EQ(CheckIn(1, 1, renewed[0]).Json()["error"], "wrong_code");
  EXPECT_EQ(CheckIn(1, 2, sheet[1]).Json()["error"], "wrong_code");
  EXPECT_EQ(CheckIn(1, 2, group[1]).status, 200);

  const auto log = ChangeLog();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[1][3], "code_renewed");
  EXPECT_EQ(log[1][5], "1");
  EXPECT_EQ(log[2][3], "codes_renewed");
  // The page says that a code is shown once, and a reprint is a new code.
  EXPECT_TRUE(
      Contains(Browse("GET", "/instructor/codes").body, "повторная печать выдаёт новый код"));
}

TEST_F(InstructorClassTest, ALiftedDelayLetsTheLockedOutStudentIn) {
  const std::vector<std::string> sheet = CodesOn(Form("/instructor/codes", "group=1").body);
  ASSERT_EQ(sheet.size(), 2u);
  // The student mistypes once; someone else guesses at the place until it is held.
  EXPECT_EQ(CheckIn(1, 1, "AAAA-AAAA-AAAA").Json()["error"], "wrong_code");
  for (int guess = 0; guess < CodeGuessLimits::kPerPlace.freeFailures; ++guess) {
    CheckIn(1, 1, "BBBB-BBBB-BBBB", kGuesser);
  }
  EXPECT_EQ(CheckIn(1, 1, sheet[0]).Json()["error"], "place_locked");

  const HttpReply lifted = Form("/instructor/lift-delay", "group=1&number=1");
  ASSERT_EQ(lifted.status, 303);
  EXPECT_TRUE(Contains(Browse("GET", lifted.Header("location")).body,
                       "role=\"status\">Задержка снята: группа 1, № 1"));
  EXPECT_EQ(CheckIn(1, 1, sheet[0]).status, 200);

  // A place without a delay is told so.
  const HttpReply none = Form("/instructor/lift-delay", "group=1&number=2");
  EXPECT_TRUE(
      Contains(Browse("GET", none.Header("location")).body, "Задержки не было (группа 1, № 2)"));
  const auto log = ChangeLog();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[1][3], "delay_lifted");
  EXPECT_EQ(log[1][4], "1");
  EXPECT_EQ(log[1][5], "1");
}

// Every change is a form of the live session: without one the class page leads to the log-in and
// a change is refused, as it is with a form token other than the session's.
TEST_F(InstructorClassTest, EveryChangeNeedsTheSessionAndItsFormToken) {
  const char* changes[][2] = {
      {"/instructor/term", "list=group%2Cnumber%2Cname%0A2%2C1%2CX"},
      {"/instructor/student", "group=1&number=5&name=X&change=add"},
      {"/instructor/lift-delay", "group=1&number=1"},
      {"/instructor/slip", "group=1&number=1"},
      {"/instructor/codes", "group=1&renew=group"},
  };
  const std::string before = RegisterBytes();
  for (const auto& [target, fields] : changes) {
    SCOPED_TRACE(target);
    const HttpReply stale =
        Browse("POST", target, "csrf=" + std::string(43, 'A') + "&" + std::string(fields));
    EXPECT_EQ(stale.status, 403);
    EXPECT_TRUE(Contains(stale.body, "Форма устарела"));
  }
  const auto session = jar_;
  jar_.clear();
  const HttpReply page = Browse("GET", "/instructor/class");
  EXPECT_EQ(page.status, 303);
  EXPECT_EQ(page.Header("location"), "/instructor");
  for (const auto& [target, fields] : changes) {
    SCOPED_TRACE(target);
    const HttpReply refused =
        Browse("POST", target, "csrf=" + formToken_ + "&" + std::string(fields));
    EXPECT_EQ(refused.status, 403);
    EXPECT_TRUE(Contains(refused.body, "Войдите снова"));
  }
  EXPECT_EQ(RegisterBytes(), before);
  EXPECT_FALSE(fs::exists(dir / "Spisok.codes"));
  EXPECT_FALSE(fs::exists(dir / "Spisok.changes.csv"));
  jar_ = session;
  EXPECT_EQ(Browse("GET", "/instructor/class").status, 200);
}

// A check-in of the old class checks nothing in the new one: its token is void, and a new
// check-in names the new class's student.
TEST_F(InstructorClassTest, ANewTermVoidsTheOldClassCheckIns) {
  const auto labCall = [&](const std::string& target, const std::string& body) {
    return testing::Send(port_, {.method = "POST",
                                 .target = target,
                                 .body = body,
                                 .headers = {{"Content-Type", "application/json"}},
                                 .from = kLabPc});
  };
  const std::string checkIn = R"({"group":1,"number":2,"topic":3})";
  const std::string check = R"(","answers":["1","","","","",""]})";
  const std::string token = labCall("/api/v2/check-in", checkIn).Json()["token"];
  ASSERT_EQ(NewTerm("group,number,name\n1,2,Новая Н. Н.\n").status, 303);
  EXPECT_EQ(labCall("/api/v2/check", R"({"token":")" + token + check).Json()["error"],
            "token_expired");
  EXPECT_FALSE(fs::exists(dir / "Spisok.journal.csv"));
  const HttpReply again = labCall("/api/v2/check-in", checkIn);
  EXPECT_EQ(again.Json()["name"], "Новая Н. Н.");
  EXPECT_EQ(
      labCall("/api/v2/check", R"({"token":")" + again.Json()["token"].get<std::string>() + check)
          .Json()["outcome"],
      "checked");
}

// A new term while a lab PC keeps checking: each check is in the term whose journal holds its
// line, so the archived and the new register each count exactly the lines of their own journal
// (the PC's check-ins of the old class void, it checks in anew).
TEST_F(InstructorClassTest, ANewTermWhileChecksRunKeepsEachCheckWithItsTerm) {
  std::atomic<bool> termStarted = false;
  std::atomic<int> checksAfter = 0;
  std::atomic<bool> labDone = false;
  std::thread lab([&] {
    for (int topic = 1; topic <= kTopicCount && checksAfter < 20; ++topic) {
      const std::string checkIn =
          "{\"group\":1,\"number\":1,\"topic\":" + std::to_string(topic) + "}";
      const HttpReply in = testing::Send(port_, {.method = "POST",
                                                 .target = "/api/v2/check-in",
                                                 .body = checkIn,
                                                 .headers = {{"Content-Type", "application/json"}},
                                                 .from = kLabPc});
      if (in.status != 200) continue;
      const std::string token = in.Json()["token"];
      for (int check = 0; check < kMaxChecks && checksAfter < 20; ++check) {
        const bool after = termStarted;
        const HttpReply made = testing::Send(
            port_,
            {.method = "POST",
             .target = "/api/v2/check",
             .body = "{\"token\":\"" + token + "\",\"answers\":[\"1\",\"\",\"\",\"\",\"\",\"\"]}",
             .headers = {{"Content-Type", "application/json"}},
             .from = kLabPc});
        if (after && made.status == 200) ++checksAfter;
      }
    }
    labDone = true;
  });
  // Once a few checks are on record.
  while (Journal().size() < 10 && !labDone) std::this_thread::yield();
  const HttpReply started = NewTerm("group,number,name\n1,1,Иванов И. И.\n");
  termStarted = true;
  lab.join();
  ASSERT_EQ(started.status, 303) << started.body;
  const std::string archive =
      started.Header("location").substr(started.Header("location").rfind('=') + 1);

  const auto counted = [](const fs::path& file) {
    std::ostringstream warnings;
    const RegisterProgress progress =
        ReadRegisterProgress(file, BuildKeyTable(), 1, warnings, Language::English);
    int checks = 0;
    for (const Progress& topic : progress.places.front().topics) checks += topic.count;
    return checks;
  };
  const auto lines = [](const fs::path& journal) {
    return static_cast<int>(ParseJournal(ReadBytes(journal)).size());
  };
  const fs::path kept = dir / "archive" / archive;
  EXPECT_GE(lines(kept / "Spisok.journal.csv"), 10);
  EXPECT_EQ(counted(kept / "Spisok.dat"), lines(kept / "Spisok.journal.csv"));
  EXPECT_GE(lines(dir / "Spisok.journal.csv"), 1);
  EXPECT_EQ(counted(dir / "Spisok.dat"), lines(dir / "Spisok.journal.csv"));
}

}  // namespace
}  // namespace ortan
