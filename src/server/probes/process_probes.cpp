#include "server/probes/process_probes.h"

#include <fstream>
#include <stdexcept>
#include <utility>

#include "access/private_state.h"

namespace ortan {

namespace {

HttpResponse PlainText(int status, std::string body) {
  // A probe's answer is of this moment: no cache may keep it.
  return {.status = status,
          .contentType = "text/plain; charset=utf-8",
          .body = std::move(body),
          .headers = {{"Cache-Control", "no-store"}}};
}

// Opening for reading and writing at once, without changing a byte, tells both rights.
bool ReadableAndWritable(const std::filesystem::path& file) {
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  return stream.is_open();
}

// What keeps the course from taking checks, empty when nothing does. Names no path: the answer
// may reach whoever can reach the service.
std::string Failing(const ProbedCourse& course) {
  std::string failing;
  std::error_code error;
  if (!std::filesystem::is_regular_file(course.registerFile, error)) {
    failing = "the register is missing";
  } else if (!ReadableAndWritable(course.registerFile)) {
    failing = "the register cannot be read and written";
  }
  try {
    const PrivateState usable(course.state);
  } catch (const std::runtime_error&) {
    failing += failing.empty() ? "" : "; ";
    failing += "the private state is unusable";
  }
  return failing;
}

}  // namespace

ProcessProbes::ProcessProbes(std::vector<ProbedCourse> courses) : courses_(std::move(courses)) {}

std::optional<HttpResponse> ProcessProbes::Answer(const HttpRequest& request) const {
  const std::string_view target = request.target;
  const std::string_view path = target.substr(0, target.find('?'));
  if (path != "/healthz" && path != "/readyz") return std::nullopt;
  if (request.method != "GET") {
    HttpResponse refused = PlainText(405, "method not allowed\n");
    refused.headers.emplace_back("Allow", "GET, HEAD");
    return refused;
  }
  if (path == "/healthz") return PlainText(200, "ok\n");
  return Readiness();
}

HttpResponse ProcessProbes::Readiness() const {
  std::string failures;
  for (const ProbedCourse& course : courses_) {
    const std::string failing = Failing(course);
    if (!failing.empty()) failures += "course " + course.name + ": " + failing + "\n";
  }
  return failures.empty() ? PlainText(200, "ready\n") : PlainText(503, failures);
}

}  // namespace ortan
