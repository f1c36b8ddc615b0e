#include "server/student/check_tokens.h"

#include <algorithm>

#include "server/guards/random_token.h"

namespace ortan {

CheckTokens::PlaceTopic CheckTokens::PlaceTopicOf(const Identification& place) {
  return {place.group, place.number, place.topic};
}

std::string CheckTokens::Issue(const Identification& place, const std::string& client,
                               Clock::time_point now) {
  std::string token = RandomToken();
  const PlaceTopic placeTopic = PlaceTopicOf(place);
  const std::lock_guard lock(mutex_);
  DropExpired(byClient_[client], now);
  DropExpired(byPlace_[placeTopic], now);
  if (const auto& mine = byClient_[client]; mine.size() >= kPerClient) {
    Erase(std::string(mine.front()));
  }
  if (const auto& there = byPlace_[placeTopic]; there.size() >= kPerPlace) {
    Erase(std::string(OldestOf(there, client)));
  }
  tokens_[token] = {place, client, now + kLifetime};
  byClient_[client].push_back(token);
  byPlace_[placeTopic].push_back(token);
  return token;
}

std::optional<Identification> CheckTokens::Find(const std::string& token, Clock::time_point now) {
  const std::lock_guard lock(mutex_);
  const auto found = tokens_.find(token);
  if (found == tokens_.end()) return std::nullopt;
  if (found->second.expires <= now) {
    Erase(token);
    return std::nullopt;
  }
  return found->second.place;
}

std::size_t CheckTokens::Size() {
  const std::lock_guard lock(mutex_);
  return tokens_.size();
}

void CheckTokens::Clear() {
  const std::lock_guard lock(mutex_);
  tokens_.clear();
  byClient_.clear();
  byPlace_.clear();
}

const std::string& CheckTokens::OldestOf(const std::vector<std::string>& tokens,
                                         const std::string& client) {
  const auto mine = std::ranges::find_if(
      tokens, [&](const std::string& token) { return tokens_.at(token).client == client; });
  return mine == tokens.end() ? tokens.front() : *mine;
}

void CheckTokens::DropExpired(const std::vector<std::string>& tokens, Clock::time_point now) {
  std::vector<std::string> expired;
  for (const std::string& token : tokens) {
    if (tokens_.at(token).expires <= now) expired.push_back(token);
  }
  for (const std::string& token : expired) Erase(token);
}

void CheckTokens::Erase(const std::string& token) {
  const auto found = tokens_.find(token);
  if (found == tokens_.end()) return;
  const auto unlist = [&token](auto& lists, const auto& key) {
    const auto list = lists.find(key);
    if (list == lists.end()) return;
    std::erase(list->second, token);
    if (list->second.empty()) lists.erase(list);
  };
  unlist(byClient_, found->second.client);
  unlist(byPlace_, PlaceTopicOf(found->second.place));
  tokens_.erase(found);
}

}  // namespace ortan
