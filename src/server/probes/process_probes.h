#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "server/http/http_types.h"

namespace ortan {

// What the readiness probe looks at of one course: its register and its private state.
struct ProbedCourse {
  std::string name;  // as the answer names it: "/" for the course at /, else its NAME
  std::filesystem::path registerFile;
  std::filesystem::path state;
};

// The process's own probes, answered before any course sees the request (so that /c/NAME/healthz
// is no probe): /healthz says the process serves, /readyz that every course can take checks.
class ProcessProbes {
 public:
  explicit ProcessProbes(std::vector<ProbedCourse> courses);

  // The probe's answer for /healthz and /readyz; nothing for every other target.
  std::optional<HttpResponse> Answer(const HttpRequest& request) const;

 private:
  HttpResponse Readiness() const;

  std::vector<ProbedCourse> courses_;
};

}  // namespace ortan
