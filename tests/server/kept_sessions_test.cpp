/*
 * Checks that instructor sessions outlive the table that started them, by destroying the table and
 * building another on the same private state between a session's start and its next use. Two
 * limits are followed across restarts, one on idle time and one on the whole length of a session,
 * as are log-outs and sessions pushed out by newer ones. The record text is tested by itself at
 * the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "access/private_state.h"
#include "server/instructor/instructor_sessions.h"
#include "server/instructor/kept_session_records.h"
#include "support/scratch_dir.h"

namespace ortan {
namespace {

using Clock = InstructorSessions::Clock;
using Wall = std::chrono::system_clock;
using std::chrono::minutes;

// The instructor's sessions over the service's restarts (as KeptCheckTokensTest does for the
// tokens): the steady clock starts anew, the wall clock goes on.
class KeptSessionsTest : public ::testing::Test {
 protected:
  KeptSessionsTest() { Restart(); }

  // The old table must be gone before the next one opens the same state. now_ starts again from
  // three hours, so only wall_ carries the time between two tables.
  void Restart(std::chrono::milliseconds downFor = {}) {
    sessions_.reset();
    wall_ += downFor;
    now_ = Clock::time_point(std::chrono::hours(3)) + downFor;
    sessions_.emplace(KeptStateSettings{.state = state_,
                                        .wallNow = [this] { return wall_; },
                                        .upkeepEach = std::chrono::milliseconds(0)},
                      [this] { return now_; });
  }
  // Moves both clocks alike, as they would run in one service; a restart after moving only one
  // would find a session of the wrong age.
  void Pass(std::chrono::milliseconds time) {
    now_ += time;
    wall_ += time;
  }
  // The form token of the live session.
  std::optional<std::string> Use(const std::string& token) {
    // Asking is itself a use and starts the idle time again, so a test cannot look at a session
    // without prolonging it.
    const auto live = sessions_->Use(token, now_);
    if (!live) return std::nullopt;
    return live->formToken;
  }

  const ScratchDir dir_;
  const std::shared_ptr<const PrivateState> state_ =
      std::make_shared<const PrivateState>(dir_ / "private");
  Wall::time_point wall_ = Wall::time_point(std::chrono::hours(500000));
  Clock::time_point now_;
  std::optional<InstructorSessions> sessions_;
};

TEST_F(KeptSessionsTest, ASessionOutlastsARestartWithItsFormTokenAndNeitherIsOnDisk) {
  const auto started = sessions_->Start(now_, "Петрова А. В.");
  Restart(minutes(2));
  // The form token comes back the same although the loop below finds it in no file: it is derived
  // again from the session and the kept form key.
  EXPECT_EQ(Use(started.token), started.formToken);
  sessions_->Upkeep();
  for (const auto& entry : std::filesystem::directory_iterator(dir_ / "private")) {
    const std::string bytes = ReadBytes(entry.path());
    EXPECT_EQ(bytes.find(started.token), std::string::npos) << entry.path();
    EXPECT_EQ(bytes.find(started.formToken), std::string::npos) << entry.path();
  }
  EXPECT_NE(started.formToken, sessions_->Start(now_).formToken);
}

TEST_F(KeptSessionsTest, ALogOutStaysAfterARestart) {
  const auto ended = sessions_->Start(now_);
  const auto other = sessions_->Start(now_);
  sessions_->End(ended.token);
  Restart();
  EXPECT_FALSE(Use(ended.token));
  EXPECT_EQ(Use(other.token), other.formToken);
}

TEST_F(KeptSessionsTest, ASessionExpiresOnTheWallClockWhileTheServiceIsDown) {
  const auto idle = sessions_->Start(now_);
  const auto busy = sessions_->Start(now_);
  Pass(minutes(20));
  EXPECT_TRUE(Use(busy.token)) << "each use is kept";
  // Down for 10 minutes: the idle session reaches 30 minutes without a use and is gone, while the
  // busy one was used 10 minutes ago.
  Restart(InstructorSessions::kIdleLifetime - minutes(20));
  EXPECT_FALSE(Use(idle.token)) << "30 minutes idle";
  EXPECT_TRUE(Use(busy.token));
  // Each gap of 29 minutes stays below the idle limit. The session is 30 + 15 * 29 = 465 minutes
  // old after the loop, and 494 after one more gap, which is past the 480 of eight hours, so only
  // its whole length can end it.
  for (int i = 0; i < 15; ++i) {
    Restart(minutes(29));
    EXPECT_TRUE(Use(busy.token)) << i;
  }
  Restart(minutes(29));
  EXPECT_FALSE(Use(busy.token)) << "8 hours after the log-in, however busy";
}

TEST_F(KeptSessionsTest, TheSessionThatGaveWayToANewOneStaysGone) {
  const auto oldest = sessions_->Start(now_);
  // Starts at 1 because the oldest session already counts: the loop fills the table exactly, and
  // the next start has to push one out.
  for (std::size_t i = 1; i < InstructorSessions::kMaxSessions; ++i) {
    Pass(std::chrono::milliseconds(1));
    sessions_->Start(now_);
  }
  const auto newest = sessions_->Start(now_);
  Restart();
  EXPECT_FALSE(Use(oldest.token));
  EXPECT_EQ(Use(newest.token), newest.formToken);
}

TEST_F(KeptSessionsTest, WithoutItsFormKeyTheSessionsAreKeptInMemoryOnly) {
  const auto before = sessions_->Start(now_);
  sessions_.reset();
  // Written while no table is alive, so that the next one meets the bad key as it starts.
  WriteBytes(dir_ / "private" / InstructorSessions::kFormKeyFile, "short");  // not a key
  Restart();
  EXPECT_FALSE(Use(before.token)) << "its form token could not be derived";
  const auto started = sessions_->Start(now_);
  EXPECT_EQ(Use(started.token), started.formToken);
}

TEST(SessionRecords, AreReadBackAsWrittenAndNothingElseIsTaken) {
  const std::string digest(64, 'f');
  const SessionRecord records[] = {
      StartedSession{digest, 1767225600000, 1767225660000, "Петрова А. В."},
      StartedSession{digest, 0, 0, ""},
      UsedSession{digest, 1767225600000},
      EndedSession{digest},
  };
  for (const SessionRecord& record : records) {
    const auto read = ReadSessionRecord(SessionRecordText(record));
    ASSERT_TRUE(read) << SessionRecordText(record);
    EXPECT_EQ(SessionRecordText(*read), SessionRecordText(record));
  }
  // A name with spaces is read back above, yet a bare "a b" is refused: spaces inside a name have
  // to be written in another form, since a space parts the fields. Times must be plain digits, so
  // "1e3" is no time.
  for (const std::string& text :
       {"started " + digest + " 1 2", "started " + digest + " 1 2 a b", "used " + digest,
        "used " + digest + " 1e3", "ended " + digest + " 1", "ended " + digest.substr(2),
        "issued " + digest, std::string("ended")}) {
    EXPECT_FALSE(ReadSessionRecord(text)) << text;
  }
}

}  // namespace
}  // namespace ortan
