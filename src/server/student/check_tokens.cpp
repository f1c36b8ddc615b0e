/*
 * Holds the live check-in tokens in a table keyed by digest, with two lists of digests beside it,
 * by client and by place and topic, which serve the caps. With a private state, each issue and
 * voiding is also appended to a log, which the constructor replays into the table. The public
 * calls that touch the table take mutex_, and the private helpers rely on their caller for it;
 * during construction no other thread is there yet. A digest is listed exactly while it is in the
 * table, which Enter, Erase and Clear must keep true.
 */
#include "server/student/check_tokens.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "access/private_state.h"
#include "access/token_digests.h"
#include "server/guards/random_token.h"

namespace ortan {

CheckTokens::CheckTokens(const KeptStateSettings& kept, std::function<Clock::time_point()> now)
    : now_(std::move(now)), wallNow_(kept.wallNow) {
  if (!kept.state) return;
  const std::filesystem::path file = kept.state->folder() / kCheckTokensFile;
  // One reading serves the whole replay, so all records are judged by the same moment.
  const ClockReading clocks = Clocks();
  const auto fault = ReadRecordLog(file, kCheckTokensLog,
                                   [&](std::string_view record) { return Replay(record, clocks); });
  // A fault in the file is reported but does not stop the start: what was replayed is used.
  if (fault) std::cerr << "ortan-server: " + *fault + "\n";
  kept_.emplace(file, kCheckTokensLog, LiveRecords(clocks));
  // Started last, since its thread uses the log set up above. A period of zero starts none.
  if (kept.upkeepEach.count() > 0) upkeep_.emplace(kept.upkeepEach, [this] { Upkeep(); });
}

CheckTokens::PlaceTopic CheckTokens::PlaceTopicOf(const Identification& place) {
  return {place.group, place.number, place.topic};
}

// Expiry in memory runs on the steady clock, whose readings mean nothing after a restart; the wall
// clock read beside it lets a moment be carried through the file.
ClockReading CheckTokens::Clocks() const {
  return {now_(), wallNow_()};
}

std::string CheckTokens::Issue(const Identification& place, const std::string& client,
                               Clock::time_point now) {
  // Token and digest are made before the lock, which keeps other calls waiting for less time.
  std::string token = RandomToken();
  const std::string digest = KeptTokenDigest(token);
  const std::lock_guard lock(mutex_);
  const std::vector<std::string> voided = Enter(digest, {place, client, now + kLifetime}, now);
  if (kept_) {
    // Appended under the same lock as the table's change, voided ones first, so the file has the
    // order in which the table changed.
    for (const std::string& old : voided) kept_->Append(TokenRecordText(VoidedToken{old}));
    const ClockReading clocks{now, wallNow_()};
    kept_->Append(
        TokenRecordText(IssuedToken{digest, KeptMoment(now + kLifetime, clocks), place, client}));
  }
  return token;
}

std::vector<std::string> CheckTokens::Enter(const std::string& digest, Entry entry,
                                            Clock::time_point now) {
  const PlaceTopic placeTopic = PlaceTopicOf(entry.place);
  // Expired tokens go first, so that they neither count towards a cap nor cost a live token its
  // place.
  DropExpired(byClient_[entry.client], now);
  DropExpired(byPlace_[placeTopic], now);
  std::vector<std::string> voided;
  if (const auto& mine = byClient_[entry.client]; mine.size() >= kPerClient) {
    // Copied before erasing: Erase changes the list that front() refers into.
    voided.push_back(mine.front());
    Erase(voided.back());
  }
  // Counted after the client's cap has been served. If the token voided there was also at this
  // place, 8 have become 7 and no second one is voided.
  if (const auto& there = byPlace_[placeTopic]; there.size() >= kPerPlace) {
    voided.push_back(OldestOf(there, entry.client));
    Erase(voided.back());
  }
  byClient_[entry.client].push_back(digest);
  byPlace_[placeTopic].push_back(digest);
  // The entry is moved last, as the line for the client's list still needs its client.
  tokens_[digest] = std::move(entry);
  return voided;
}

std::optional<Identification> CheckTokens::Find(const std::string& token, Clock::time_point now) {
  const std::string digest = KeptTokenDigest(token);
  const std::lock_guard lock(mutex_);
  const auto found = tokens_.find(digest);
  if (found == tokens_.end()) return std::nullopt;
  // The end is exclusive: a token issued at 10:00 is gone at 12:00 exactly. Finding a token does
  // not prolong it.
  if (found->second.expires <= now) {
    Erase(digest);  // its record tells its expiry: nothing to keep
    return std::nullopt;
  }
  return found->second.place;
}

std::size_t CheckTokens::Size() {
  const std::lock_guard lock(mutex_);
  return tokens_.size();
}

void CheckTokens::Upkeep() {
  if (!kept_) return;
  // Both callbacks read the table, so they are handed over together with its mutex, which is not
  // taken here.
  kept_->Upkeep(
      mutex_, [this] { return tokens_.size(); }, [this] { return LiveRecords(Clocks()); });
}

bool CheckTokens::Replay(std::string_view text, const ClockReading& clocks) {
  const auto record = ReadTokenRecord(text);
  // False is kept for text that cannot be read; a record that has expired is well read and merely
  // not entered.
  if (!record) return false;
  if (const auto* voided = std::get_if<VoidedToken>(&*record)) {
    // The digest may be absent by now, its issue having expired before the replay; Erase then does
    // nothing.
    Erase(voided->digest);
    return true;
  }
  const auto& issued = std::get<IssuedToken>(*record);
  // A wall clock set back since gives no token more than its lifetime.
  const Clock::time_point expires =
      std::min(SteadyMoment(issued.expires, clocks), clocks.steady + kLifetime);
  // A digest entered twice would stand twice in both lists and count double towards the caps.
  if (expires > clocks.steady && !tokens_.contains(issued.digest)) {
    Enter(issued.digest, {issued.place, issued.client, expires}, clocks.steady);
  }
  return true;
}

std::vector<std::string> CheckTokens::LiveRecords(const ClockReading& clocks) {
  std::vector<std::pair<Clock::time_point, std::string>> live;
  // Gathered first and erased after the loop, as erasing the current element would break the
  // iteration.
  std::vector<std::string> expired;
  for (const auto& [digest, entry] : tokens_) {
    if (entry.expires <= clocks.steady) {
      expired.push_back(digest);
      continue;
    }
    live.emplace_back(entry.expires,
                      TokenRecordText(IssuedToken{digest, KeptMoment(entry.expires, clocks),
                                                  entry.place, entry.client}));
  }
  for (const std::string& digest : expired) Erase(digest);
  // Every token lives as long, so the order of expiry is the order of issue, which the caps
  // count by.
  std::ranges::sort(live, {}, &decltype(live)::value_type::first);
  std::vector<std::string> records;
  records.reserve(live.size());
  for (auto& [expires, record] : live) records.push_back(std::move(record));
  return records;
}

void CheckTokens::Clear() {
  const std::lock_guard lock(mutex_);
  // Voided in the kept file too, lest a restart bring the old class's check-ins back.
  if (kept_) {
    for (const auto& [digest, entry] : tokens_) kept_->Append(TokenRecordText(VoidedToken{digest}));
  }
  // The table and both lists are emptied together, so that no list names a digest the table lacks.
  tokens_.clear();
  byClient_.clear();
  byPlace_.clear();
}

// Needs a list that is not empty. The lists run oldest first, so the first match is the client's
// oldest: with tokens of A, B, A in that order, B gets the second and a client C the first.
const std::string& CheckTokens::OldestOf(const std::vector<std::string>& digests,
                                         const std::string& client) {
  const auto mine = std::ranges::find_if(
      digests, [&](const std::string& digest) { return tokens_.at(digest).client == client; });
  return mine == digests.end() ? digests.front() : *mine;
}

void CheckTokens::DropExpired(const std::vector<std::string>& digests, Clock::time_point now) {
  std::vector<std::string> expired;
  for (const std::string& digest : digests) {
    if (tokens_.at(digest).expires <= now) expired.push_back(digest);
  }
  // Works from copies, because Erase shrinks the list passed in and removes it altogether once it
  // is empty.
  for (const std::string& digest : expired) Erase(digest);
}

// `digest` must not refer into one of the lists, since it is compared while their elements shift.
void CheckTokens::Erase(const std::string& digest) {
  const auto found = tokens_.find(digest);
  if (found == tokens_.end()) return;
  const auto unlist = [&digest](auto& lists, const auto& key) {
    const auto list = lists.find(key);
    if (list == lists.end()) return;
    std::erase(list->second, digest);
    // Empty lists are removed, so clients and places without tokens leave nothing behind.
    if (list->second.empty()) lists.erase(list);
  };
  unlist(byClient_, found->second.client);
  unlist(byPlace_, PlaceTopicOf(found->second.place));
  // Last, because the two lines above still read the client and place from this entry.
  tokens_.erase(found);
}

}  // namespace ortan
