/*
 * Tallies refusals per client group and status and turns the tally into log lines when an interval
 * is over. Count fills the groups until their limit is reached and then the shared remainder; Due
 * waits for the interval's end and hands over to All, which writes the lines and empties both.
 */
#include "server/logs/refused_summary.h"

#include "server/logs/log_line.h"

namespace ortan {

namespace {

// "429:50,400:7"
std::string StatusCounts(const std::map<int, long long>& byStatus) {
  std::string text;
  for (const auto& [status, count] : byStatus) {
    if (!text.empty()) text += ',';
    text += std::to_string(status) + ':' + std::to_string(count);
  }
  return text;
}

}  // namespace

RefusedSummary::RefusedSummary(std::chrono::seconds interval, std::size_t groupsKept)
    : interval_(interval), groupsKept_(groupsKept) {}

void RefusedSummary::Count(const std::string& group, int status, Clock::time_point now) {
  // The interval starts at the first refusal after a summary, not at the summary itself.
  if (groups_.empty() && others_.count == 0) start_ = now;
  auto kept = groups_.find(group);
  if (kept == groups_.end() && groups_.size() < groupsKept_) {
    kept = groups_.emplace(group, Refusals{}).first;
  }
  Refusals& refusals = kept != groups_.end() ? kept->second : others_;
  ++refusals.count;
  ++refusals.byStatus[status];
}

std::vector<std::string> RefusedSummary::Due(Clock::time_point now) {
  if (now - start_ < interval_) return {};
  return All(now);
}

std::vector<std::string> RefusedSummary::All(Clock::time_point now) {
  std::vector<std::string> lines;
  if (groups_.empty() && others_.count == 0) return lines;
  // Add returns a reference to the temporary line; the lambda returns by value and so copies the
  // line before the temporary is gone.
  const auto line = [&](std::string_view client, const Refusals& refusals) {
    return LogLine(now, "warn", "refused_summary")
        .Add("client", client)
        .Add("count", refusals.count)
        .Add("status", StatusCounts(refusals.byStatus))
        .Add("since", LogTime(start_));
  };
  for (const auto& [group, refusals] : groups_) lines.push_back(line(group, refusals).Text());
  if (others_.count > 0) lines.push_back(line("others", others_).Text());
  groups_.clear();
  others_ = {};
  return lines;
}

}  // namespace ortan
