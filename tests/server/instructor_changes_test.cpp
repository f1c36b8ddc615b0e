/*
 * Posts corrections and code-sheet requests as a logged-in instructor and checks both the reply
 * and what reached the register, the journal and the codes file. Set-up logs in once and keeps the
 * session's form token, which the tests send back, alter or leave out. Refusals are told apart by
 * status: 403 for the session, token or origin, 400 for the fields, 415 for the form's type and
 * 503 for an unusable journal. The refusal tests also check that the register, the journal or the
 * topic's progress is as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "access/access_code_file.h"
#include "register/student_rec.h"
#include "server/instructor_fixture.h"

namespace ortan {
namespace {

class InstructorChanges : public InstructorTest {
 protected:
  void SetUp() override {
    InstructorTest::SetUp();
    formToken_ = LoggedIn();
  }

  // Takes the token as an argument so that a test can send one from another session. The rest is a
  // valid correction, so a refusal comes from what the test changed around it.
  static std::string Correction(const std::string& formToken) {
    return "csrf=" + formToken + "&group=1&number=1&topic=2&count=5&answers=set&found=1&found=3";
  }

  // Goes with the session cookie in cookies_: a request needs both from the same log-in.
  std::string formToken_;
};

TEST_F(InstructorChanges, CorrectionIsWrittenJournaledAndShown) {
  const HttpResponse corrected = Post("/instructor/correct", Correction(formToken_));
  EXPECT_EQ(corrected.status, 303);
  EXPECT_EQ(Header(corrected, "Location"), "/instructor/history?group=1&number=1&corrected=2");

  const Progress progress = TopicProgress(1, 1, 2);
  EXPECT_EQ(progress.count, 5);
  // Answer n is bit n - 1, so found=1 and found=3 give 1 + 4 = 5, shown on the pages as +-+---.
  EXPECT_EQ(progress.mask, 0x05);

  const std::vector<JournalEntry> journal = Journal();
  ASSERT_EQ(journal.size(), 1u);
  const JournalEntry& line = journal.front();
  EXPECT_EQ(line.event, JournalEvent::Correction);
  EXPECT_EQ(line.computer, kAddress);
  EXPECT_EQ(line.user, "") << "the service's own user typed nothing";
  EXPECT_EQ(line.instructor, kInstructor);
  EXPECT_EQ(line.origin, CheckOrigin::Instructor);
  EXPECT_EQ(line.group, 1);
  EXPECT_EQ(line.number, 1);
  EXPECT_EQ(line.topic, 2);
  // For a correction this field holds the count that was set, not the number of a check made.
  EXPECT_EQ(line.check, 5);
  // Both are optional, so the test has to stop here before the lines below dereference them.
  ASSERT_TRUE(line.before && line.after);
  EXPECT_EQ(line.before->count, 0);
  EXPECT_EQ(line.after->mask, 0x05);

  const HttpResponse history = Get("/instructor/history?group=1&number=1");
  EXPECT_EQ(history.status, 200);
  // Topic 2 followed directly by 5 picks the journal's row; the progress table has the marks in
  // its second cell.
  const std::string row = Between(history.body, "<tr><td>2</td><td>5</td>", "</tr>");
  EXPECT_TRUE(Contains(row, "<td>" + std::string(kAddress) + "</td>")) << row;
  EXPECT_TRUE(Contains(row, "исправление: Петрова А. В.")) << row;
  EXPECT_TRUE(Contains(row, "ответы ------ → +-+---, проверок 0 → 5")) << row;
  EXPECT_TRUE(Contains(history.body, "<tr><td>2</td><td class=\"marks\">+-+---</td><td>5</td>"));
  // The confirmation depends on corrected= in the address, so the plain history page must not show
  // it.
  EXPECT_FALSE(Contains(history.body, "role=\"status\""));

  // The page the correction leads to tells what was set.
  const HttpResponse confirmed = Get(Header(corrected, "Location"));
  EXPECT_EQ(confirmed.status, 200);
  EXPECT_TRUE(Contains(confirmed.body,
                       "<p class=\"message\" role=\"status\">Тема 2 исправлена: "
                       "проверок 5, ответы +-+---.</p>"))
      << confirmed.body;
}

// A refused correction comes back on the place's history page, the form filled in as it was sent
// and the reason beside it; nothing is written.
TEST_F(InstructorChanges, RefusedCorrectionReturnsToItsFilledForm) {
  // Only count=999 is out of range. The other fields are valid and must survive the round trip
  // with it.
  const HttpResponse refused = Post(
      "/instructor/correct",
      "csrf=" + formToken_ + "&group=1&number=2&topic=2&count=999&answers=set&found=2&found=6");
  EXPECT_EQ(refused.status, 400);
  EXPECT_TRUE(Contains(refused.body, "<h1>Группа 1, № 2")) << refused.body;
  EXPECT_TRUE(Contains(refused.body, "<p class=\"error\" role=\"alert\">Исправление: тема от 1"));
  EXPECT_TRUE(Contains(refused.body, "name=\"topic\" type=\"number\" min=\"1\" max=\"" +
                                         std::to_string(kTopicCount) + "\" value=\"2\""));
  EXPECT_TRUE(Contains(refused.body, "value=\"999\" required"));
  EXPECT_TRUE(Contains(refused.body, "value=\"set\" checked>"));
  // The tag closes right after the value, so these boxes are unticked; only the answers sent, 2
  // and 6, come back ticked.
  for (const char* answer : {"1", "3", "4", "5"}) {
    EXPECT_TRUE(Contains(refused.body, std::string("value=\"") + answer + "\"><label")) << answer;
  }
  for (const char* answer : {"2", "6"}) {
    EXPECT_TRUE(Contains(refused.body, std::string("value=\"") + answer + "\" checked><label"))
        << answer;
  }
  EXPECT_TRUE(Contains(refused.body, "action=\"/instructor/logout\""));
  EXPECT_EQ(JournalBytes(), "");

  // A typed text comes back escaped.
  const HttpResponse typed =
      Post("/instructor/correct", "csrf=" + formToken_ + "&group=1&number=2&topic=%22%3E&count=1");
  EXPECT_EQ(typed.status, 400);
  // The topic sent, %22%3E, decodes to a quote and a bracket, which unescaped would end the
  // attribute and its tag.
  EXPECT_TRUE(Contains(typed.body, "value=\"&quot;&gt;\" required")) << typed.body;
}

TEST_F(InstructorChanges, CorrectionWithoutItsJournalLineIsNotMade) {
  WriteBytes(dir / "elsewhere.txt", "kept\n");
  // The link's target exists and is an ordinary file, so it is the link in the journal's place
  // that causes the refusal.
  std::filesystem::create_symlink("elsewhere.txt", dir / "Spisok.journal.csv");
  const std::string before = RegisterBytes();
  const HttpResponse refused = Post("/instructor/correct", Correction(formToken_));
  EXPECT_EQ(refused.status, 503);
  EXPECT_TRUE(Contains(refused.body, "Журнал проверок недоступен")) << refused.body;
  EXPECT_TRUE(Contains(refused.body, "Spisok.journal.csv")) << refused.body;
  EXPECT_EQ(RegisterBytes(), before);
  // The journal line must not have been written through the link either.
  EXPECT_EQ(ReadBytes(dir / "elsewhere.txt"), "kept\n");
}

TEST_F(InstructorChanges, CorrectionMayKeepTheAnswers) {
  ASSERT_EQ(Post("/instructor/correct", Correction(formToken_)).status, 303);
  ASSERT_EQ(Post("/instructor/correct",
                 "csrf=" + formToken_ + "&group=1&number=1&topic=2&count=0&answers=keep")
                .status,
            303);
  // The second post sets the count to 0 with answers=keep, so the mask of the first one stays:
  // count and answers are corrected independently.
  const Progress progress = TopicProgress(1, 1, 2);
  EXPECT_EQ(progress.count, 0);
  EXPECT_EQ(progress.mask, 0x05);
  // Both corrections are on record; the later one doesn't replace the earlier one's line.
  EXPECT_EQ(Journal().size(), 2u);
}

TEST_F(InstructorChanges, ChangeWithoutTheSessionsFormTokenIsRefusedUnchanged) {
  const std::string registerBefore = RegisterBytes();
  const std::string fields = "group=1&number=1&topic=2&count=5&answers=set&found=1";
  // No token, an empty one, one character too many, one too few, and the right token sent twice: a
  // repeated field is refused even when both values match.
  for (const std::string& body : {fields, "csrf=&" + fields, "csrf=" + formToken_ + "x&" + fields,
                                  "csrf=" + formToken_.substr(1) + "&" + fields,
                                  "csrf=" + formToken_ + "&csrf=" + formToken_ + "&" + fields}) {
    const HttpResponse refused = Post("/instructor/correct", body);
    EXPECT_EQ(refused.status, 403) << body;
    EXPECT_TRUE(Contains(refused.body, "ничего не изменено")) << body;
  }
  EXPECT_EQ(RegisterBytes(), registerBefore);
  EXPECT_EQ(JournalBytes(), "");
  // Logging out is a change too and needs the token; refused, it must leave the session alive.
  EXPECT_EQ(Post("/instructor/logout", "group=1").status, 403);
  EXPECT_FALSE(LoginShown(Get("/instructor"))) << "the session goes on";
}

TEST_F(InstructorChanges, FormTokenOfAnotherSessionIsRefused) {
  // Keeps the first session's cookie, logs in anew for a second token, then puts the cookie back.
  // Both sessions belong to the same instructor, so the token is bound to the session and not to
  // the person.
  const std::string mine = cookies_["ortan_session"];
  cookies_.clear();
  const std::string othersToken = LoggedIn();
  cookies_["ortan_session"] = mine;
  EXPECT_EQ(Post("/instructor/correct", Correction(othersToken)).status, 403);
  EXPECT_EQ(TopicProgress(1, 1, 2).count, 0);
}

TEST_F(InstructorChanges, ChangeFromAnotherOriginIsRefusedUnchanged) {
  const std::string registerBefore = RegisterBytes();
  // The last three name the host ortan.example and vary the scheme or the port, so comparing hosts
  // alone would not refuse them. The token is valid in each request, which leaves the origin as
  // the reason.
  for (const std::string origin : {"http://evil.example", "null", "https://ortan.example:8080",
                                   "http://ortan.example:8081", "http://ortan.example"}) {
    const HttpResponse refused =
        Send(PostRequest("/instructor/correct", "application/x-www-form-urlencoded",
                         Correction(formToken_), origin));
    EXPECT_EQ(refused.status, 403) << origin;
  }
  EXPECT_EQ(RegisterBytes(), registerBefore);
  EXPECT_EQ(JournalBytes(), "");
}

TEST_F(InstructorChanges, ChangeWithoutAnOriginNeedsTheFormTokenOnly) {
  // The empty last argument leaves the origin out. That alone is no ground for refusal, and the
  // token still decides.
  const HttpResponse corrected = Send(PostRequest(
      "/instructor/correct", "application/x-www-form-urlencoded", Correction(formToken_), ""));
  EXPECT_EQ(corrected.status, 303);
  EXPECT_EQ(TopicProgress(1, 1, 2).count, 5);
}

TEST_F(InstructorChanges, ChangeAfterLogOutIsRefused) {
  ASSERT_EQ(Post("/instructor/logout", "csrf=" + formToken_).status, 303);
  // The same token was accepted by the log-out just before; it ends with its session.
  const HttpResponse refused = Post("/instructor/correct", Correction(formToken_));
  EXPECT_EQ(refused.status, 403);
  EXPECT_EQ(TopicProgress(1, 1, 2).count, 0);
}

TEST_F(InstructorChanges, CorrectionOutOfRangeIsABadRequest) {
  const std::string registerBefore = RegisterBytes();
  // The token is valid throughout, so that the fields are what is refused, with 400 and not 403.
  const std::string token = "csrf=" + formToken_;
  // Each entry breaks one rule. First come values just outside the limits: 14 checks of at most
  // 13, topics 0 and 31 of 1 to 30, group 13 of 12, place 41 of 40, a negative count. Then come
  // missing fields, an unknown answers value, found beside keep, answer 7 of six, and repeated or
  // unknown fields. Only found may repeat, with different values.
  for (const std::string fields : {
           "&group=1&number=1&topic=2&count=14&answers=keep",
           "&group=1&number=1&topic=0&count=1&answers=keep",
           "&group=1&number=1&topic=31&count=1&answers=keep",
           "&group=13&number=1&topic=2&count=1&answers=keep",
           "&group=1&number=41&topic=2&count=1&answers=keep",
           "&group=1&number=1&topic=2&count=-1&answers=keep",
           "&group=1&number=1&topic=2&answers=keep",
           "&group=1&number=1&topic=2&count=1",
           "&group=1&number=1&topic=2&count=1&answers=all",
           "&group=1&number=1&topic=2&count=1&answers=keep&found=1",
           "&group=1&number=1&topic=2&count=1&answers=set&found=7",
           "&group=1&number=1&topic=2&count=1&answers=set&found=1&found=1",
           "&group=1&number=1&topic=2&count=1&answers=keep&mask=3",
           "&group=1&number=1&topic=2&topic=3&count=1&answers=keep",
       }) {
    EXPECT_EQ(Post("/instructor/correct", token + fields).status, 400) << fields;
  }
  // %ZZ is no percent escape, as Z is not a hex digit.
  EXPECT_EQ(Post("/instructor/correct", token + "&group=1&number=1&topic=%ZZ").status, 400);
  EXPECT_EQ(RegisterBytes(), registerBefore);
  EXPECT_EQ(JournalBytes(), "");
}

TEST_F(InstructorChanges, FormOfAnotherTypeIsRefused) {
  // The body is still the valid form text; the declared type alone causes the refusal.
  const HttpResponse refused =
      Send(PostRequest("/instructor/correct", "application/json", Correction(formToken_), ""));
  EXPECT_EQ(refused.status, 415);
  EXPECT_EQ(TopicProgress(1, 1, 2).count, 0);
}

TEST_F(InstructorChanges, CodeSheetIsAskedForAGroup) {
  const HttpResponse form = Get("/instructor/codes");
  EXPECT_EQ(form.status, 200);
  EXPECT_TRUE(Contains(form.body, "<label for=\"group\">Группа</label>"));
  // A session has one token for all its forms, so the correction page's token also works here.
  EXPECT_EQ(FormToken(form.body), formToken_);

  // Group 1's two named places get a code each; the sheet takes its style from the service.
  const HttpResponse sheet = Post("/instructor/codes", "csrf=" + formToken_ + "&group=1");
  EXPECT_EQ(sheet.status, 200);
  EXPECT_TRUE(Contains(sheet.body, "Иванов И. И."));
  EXPECT_EQ(std::count(sheet.body.begin(), sheet.body.end(), '$'), 0);  // no hash on the sheet
  EXPECT_TRUE(Contains(sheet.body, "href=\"/instructor/code-sheet.css\""));
  EXPECT_FALSE(Contains(sheet.body, "<style"));
  EXPECT_EQ(Get("/instructor/code-sheet.css").status, 200);
  EXPECT_EQ(ReadAccessCodes(dir / "Spisok.codes").size(), 2u);
  // Codes are issued once: a second sheet points to the slip that renews one.
  const HttpResponse again = Post("/instructor/codes", "csrf=" + formToken_ + "&group=1");
  EXPECT_TRUE(Contains(again.body, "уже есть код")) << again.body;
  EXPECT_TRUE(Contains(again.body, "листок одного студента")) << again.body;
  // A group without a named student is told so, not that everyone has a code.
  const HttpResponse empty = Post("/instructor/codes", "csrf=" + formToken_ + "&group=5");
  EXPECT_TRUE(Contains(empty.body, "нет ни одного студента")) << empty.body;
  EXPECT_FALSE(Contains(empty.body, "уже есть код")) << empty.body;
  // Group 13 is a fault in the fields, hence 400. The next request names a valid group but has no
  // token, hence 403.
  EXPECT_EQ(Post("/instructor/codes", "csrf=" + formToken_ + "&group=13").status, 400);
  EXPECT_EQ(Post("/instructor/codes", "group=3").status, 403);
}

}  // namespace
}  // namespace ortan
