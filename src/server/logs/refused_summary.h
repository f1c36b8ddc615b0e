#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace ortan {

// The refused requests (429, 503, 400 of framing) of each client group, counted over an interval
// and told in one line per group when it ends, so that a flood costs a few lines rather than one
// per request. It keeps at most `groupsKept` groups an interval; the refusals of further groups
// are counted together under "others".
class RefusedSummary {
 public:
  using Clock = std::chrono::system_clock;

  RefusedSummary(std::chrono::seconds interval, std::size_t groupsKept);

  // Counts one refusal of `group` (ClientKey) with `status`. Not thread-safe.
  void Count(const std::string& group, int status, Clock::time_point now);
  // The summary lines of the interval, once it has ended by `now`; empty before, or when nothing
  // was refused. The counting starts over.
  std::vector<std::string> Due(Clock::time_point now);
  // The summary lines of the interval so far, ended or not (when the service stops).
  std::vector<std::string> All(Clock::time_point now);

 private:
  struct Refusals {
    long long count = 0;
    std::map<int, long long> byStatus;
  };

  const std::chrono::seconds interval_;
  const std::size_t groupsKept_;
  Clock::time_point start_{};
  std::map<std::string, Refusals> groups_;
  Refusals others_;
};

}  // namespace ortan
