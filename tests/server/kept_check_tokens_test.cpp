/*
 * Checks that check-in tokens outlive the table that issued them: the fixture issues tokens,
 * destroys the table, builds another over the same private state and asks which tokens are still
 * found. Time is two clocks moved by hand. Within one table the steady clock alone can expire a
 * token, but across a restart only the wall clock links the two tables, so time that passes before
 * a restart has to be added to both. The last test needs no table and takes the text of single
 * records.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "access/private_state.h"
#include "server/student/check_tokens.h"
#include "server/student/kept_token_records.h"
#include "support/scratch_dir.h"

namespace ortan {
namespace {

using Clock = CheckTokens::Clock;
using Wall = std::chrono::system_clock;

constexpr Identification kPlace{.group = 3, .number = 12, .topic = 7};
constexpr const char* kHome = "198.51.100.7";
constexpr const char* kLab = "10.1.2.3";

std::string FolderBytes(const std::filesystem::path& folder) {
  std::string bytes;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) bytes += ReadBytes(entry.path());
  }
  return bytes;
}

// The service's tokens over its restarts: each Restart() ends the table and starts another on
// the same private state, whose steady clock starts anew while the wall clock goes on.
class KeptCheckTokensTest : public ::testing::Test {
 protected:
  KeptCheckTokensTest() { Restart(); }

  // The old table is destroyed before the new one is built, so that two never use the same file at
  // once. now_ goes back to seven hours plus downFor whatever it was before, so a steady time kept
  // on disk would be of no use to the next table. A negative downFor sets the wall clock back.
  void Restart(std::chrono::milliseconds downFor = {}) {
    tokens_.reset();
    wall_ += downFor;
    now_ = Clock::time_point(std::chrono::hours(7)) + downFor;  // another boot's clock
    // Both clocks are read through this at each call, so a test moves the table's time just by
    // changing wall_ and now_. The tests that need upkeep call Upkeep() themselves.
    tokens_.emplace(KeptStateSettings{.state = state_,
                                      .wallNow = [this] { return wall_; },
                                      .upkeepEach = std::chrono::milliseconds(0)},
                    [this] { return now_; });
  }
  std::string Issue(const Identification& place, const std::string& client) {
    return tokens_->Issue(place, client, now_);
  }
  std::optional<Identification> Find(const std::string& token) {
    return tokens_->Find(token, now_);
  }
  std::filesystem::path File() const { return dir_ / "private" / kCheckTokensFile; }

  // The order of the members matters: state_ is built from dir_, and tokens_ comes last so that it
  // is destroyed first, while the clocks and the folder it uses are still there.
  const ScratchDir dir_;
  const std::shared_ptr<const PrivateState> state_ =
      std::make_shared<const PrivateState>(dir_ / "private");
  Wall::time_point wall_ = Wall::time_point(std::chrono::hours(500000));
  Clock::time_point now_;
  std::optional<CheckTokens> tokens_;
};

TEST_F(KeptCheckTokensTest, ATokenChecksAfterARestartAndOnlyItsDigestIsKept) {
  const std::string token = Issue(kPlace, kHome);
  const std::string other = Issue({1, 1, 1}, kLab);
  Restart(std::chrono::minutes(5));
  EXPECT_EQ(Find(token), kPlace);
  EXPECT_EQ(Find(other), (Identification{1, 1, 1}));
  EXPECT_FALSE(Find("not-a-token-anyone-was-given"));

  tokens_->Upkeep();  // flushed, and the live ones rewritten once grown
  for (const std::string& given : {token, other}) {
    EXPECT_EQ(FolderBytes(dir_ / "private").find(given), std::string::npos);
  }
}

TEST_F(KeptCheckTokensTest, ATokenExpiresOnTheWallClockWhileTheServiceIsDown) {
  const std::string early = Issue(kPlace, kHome);
  now_ += std::chrono::minutes(30);
  wall_ += std::chrono::minutes(30);
  const std::string later = Issue(kPlace, kHome);
  // With a lifetime of two hours the service is down for 90 minutes. The early token is then 30 +
  // 90 = 120 minutes old and gone, as the lifetime's last instant is not included; the later one
  // is 90 minutes old and has exactly 30 left, which the steps below use up to the millisecond.
  Restart(CheckTokens::kLifetime - std::chrono::minutes(30));
  EXPECT_FALSE(Find(early)) << "two hours after its check-in";
  EXPECT_EQ(Find(later), kPlace);
  now_ += std::chrono::minutes(30) - std::chrono::milliseconds(1);
  EXPECT_EQ(Find(later), kPlace);
  now_ += std::chrono::milliseconds(1);
  EXPECT_FALSE(Find(later));
}

TEST_F(KeptCheckTokensTest, AWallClockSetBackGivesNoTokenMoreThanItsLifetime) {
  const std::string token = Issue(kPlace, kHome);
  // By the wall clock the token now seems to be issued five hours in the future. Counting from
  // that time would give it five hours too many, so what is left to it must be capped at one
  // lifetime from the restart.
  Restart(-std::chrono::hours(5));
  EXPECT_EQ(Find(token), kPlace);
  now_ += CheckTokens::kLifetime;
  EXPECT_FALSE(Find(token));
}

TEST_F(KeptCheckTokensTest, VoidedTokensStayVoidAndThePlacesOrderSurvives) {
  std::vector<std::string> lab;
  // Two more than a place may hold, so the first two are voided as the last two are issued. The
  // seconds between them give each its own time of issue.
  for (std::size_t i = 0; i < CheckTokens::kPerPlace + 2; ++i) {
    now_ += std::chrono::seconds(1);
    wall_ += std::chrono::seconds(1);
    lab.push_back(Issue(kPlace, kLab));
  }
  Restart(std::chrono::seconds(10));
  EXPECT_FALSE(Find(lab[0]));
  EXPECT_FALSE(Find(lab[1]));
  EXPECT_EQ(Find(lab[2]), kPlace);
  // The place is full: the next check-in there voids its oldest token, as before the restart.
  Issue(kPlace, kLab);
  EXPECT_FALSE(Find(lab[2]));
  EXPECT_EQ(Find(lab[3]), kPlace);
  EXPECT_EQ(tokens_->Size(), CheckTokens::kPerPlace);
}

TEST_F(KeptCheckTokensTest, ARewriteKeepsTheLiveTokensAndDropsTheExpiredAndVoided) {
  const std::string old = Issue({1, 1, 1}, kHome);
  now_ += std::chrono::minutes(90);
  wall_ += std::chrono::minutes(90);
  // A lab PC checking one place in again and again: each check-in past the cap voids one.
  std::vector<std::string> lab;
  // More check-ins than the slack, and nearly all of them also void a token, so the log grows far
  // past what the few live tokens account for and a rewrite is due.
  for (std::size_t i = 0; i < KeptLog::kRewriteSlack + 100; ++i) {
    now_ += std::chrono::milliseconds(1);
    wall_ += std::chrono::milliseconds(1);
    lab.push_back(Issue(kPlace, kLab));
  }
  // 90 + 31 minutes puts the first token past its two hours, while those of the lab are only about
  // half an hour old and leave the table by the cap alone.
  now_ += std::chrono::minutes(31);
  wall_ += std::chrono::minutes(31);
  const auto grown = std::filesystem::file_size(File());
  tokens_->Upkeep();
  EXPECT_LT(std::filesystem::file_size(File()), grown / 100);
  EXPECT_EQ(tokens_->Size(), CheckTokens::kPerPlace) << "the expired token left the table too";
  Restart();
  EXPECT_FALSE(Find(old));
  // The youngest of the voided tokens, just outside the live ones that the loop below goes
  // through.
  EXPECT_FALSE(Find(lab[lab.size() - CheckTokens::kPerPlace - 1]));
  for (std::size_t i = lab.size() - CheckTokens::kPerPlace; i < lab.size(); ++i) {
    EXPECT_EQ(Find(lab[i]), kPlace) << i;
  }
  // Rewritten oldest first: the next check-in there voids the oldest of them.
  Issue(kPlace, kLab);
  EXPECT_FALSE(Find(lab[lab.size() - CheckTokens::kPerPlace]));
  EXPECT_EQ(Find(lab.back()), kPlace);
}

TEST_F(KeptCheckTokensTest, TheTokensBeforeADamagedLineAreKept) {
  const std::string first = Issue(kPlace, kHome);
  const std::string second = Issue({1, 2, 3}, kHome);
  std::string bytes = ReadBytes(File());
  // The changed digit is the group's, and 4 is as good a group as 1, so the record still reads as
  // well formed and only the checksum can tell that it was altered.
  bytes[bytes.rfind(" 1 2 3 ") + 1] = '4';  // the second token's record: its checksum fails
  WriteBytes(File(), bytes);
  Restart();
  EXPECT_EQ(Find(first), kPlace);
  EXPECT_FALSE(Find(second));
  // Issued after the damage was met. Had the damaged line stayed in the file, reading would stop
  // there at the next start and this token would be lost.
  const std::string third = Issue(kPlace, kHome);
  Restart();
  EXPECT_EQ(Find(first), kPlace) << "the file was made whole again at the start";
  EXPECT_EQ(Find(third), kPlace);
}

TEST_F(KeptCheckTokensTest, AFileThatCannotBeReadOrWrittenLeavesTheTokensInMemory) {
  tokens_.reset();
  std::filesystem::remove(File());
  // A folder that is not empty stands at the file's path, so it can neither be read as a log nor
  // be replaced by a new file.
  std::filesystem::create_directories(File() / "in the way");
  Restart();
  const std::string token = Issue(kPlace, kHome);
  EXPECT_EQ(Find(token), kPlace);
  tokens_->Upkeep();  // tries again, and fails again, quietly
  EXPECT_EQ(Find(token), kPlace);

  std::filesystem::remove_all(File());
  // The token was issued while nothing could be written, so the rewrite has to take it from the
  // table in memory; the restart then proves that it reached the disk.
  tokens_->Upkeep();  // now the rewrite can put the file in place
  Restart();
  EXPECT_EQ(Find(token), kPlace);
}

TEST(TokenRecords, AreReadBackAsWrittenAndNothingElseIsTaken) {
  const std::string digest(64, 'a');
  const TokenRecord records[] = {
      IssuedToken{digest, 1767225600000, {12, 40, 30}, "2001:db8:1:2::/64"},
      IssuedToken{digest, 0, {1, 1, 1}, ""},
      VoidedToken{digest},
  };
  // The records are compared by their text, written once before and once after the reading.
  for (const TokenRecord& record : records) {
    const auto read = ReadTokenRecord(TokenRecordText(record));
    ASSERT_TRUE(read) << TokenRecordText(record);
    EXPECT_EQ(TokenRecordText(*read), TokenRecordText(record));
  }
  // Each text breaks one rule: a word too many, a group over 12, a number over 40, a topic over
  // 30, a zero, a negative time, capitals in the digest, a digest one character short, a space at
  // the end, an unknown word, nothing at all. The first record above sits exactly on the three
  // upper limits and is taken.
  for (const std::string& text :
       {"issued " + digest + " 5 1 1 1 c d", "issued " + digest + " 5 13 1 1 c",
        "issued " + digest + " 5 1 41 1 c", "issued " + digest + " 5 1 1 31 c",
        "issued " + digest + " 5 0 1 1 c", "issued " + digest + " -5 1 1 1 c",
        "issued " + std::string(64, 'A') + " 5 1 1 1 c", "voided " + digest.substr(1),
        "voided " + digest + " ", "used " + digest, std::string()}) {
    EXPECT_FALSE(ReadTokenRecord(text)) << text;
  }
}

}  // namespace
}  // namespace ortan
