/*
 * Wraps the service's request handler so that each answer leaves its trace in the log. A request
 * passes through Answer, which gives the handler a copy with an event collector, turns the outcome
 * into lines and sends them through Write. Refusals with status 429 or 503 and no event are only
 * counted in the shared summary, as are those told by Rejected. Write adds the summaries that are
 * due to whatever it is given, so ordinary traffic also drives them out. The mutex guards the
 * summary alone and is released before the settings' write function runs.
 */
#include "server/logs/request_log.h"

#include <cstdio>
#include <utility>

#include "server/guards/random_token.h"
#include "server/http/address_group.h"
#include "server/logs/log_line.h"

namespace ortan {

namespace {

constexpr std::string_view kCourses = "/c/";

// The path of a target, without its query.
std::string_view PathOf(std::string_view target) {
  // Without a '?' find gives npos, and substr then takes the whole target.
  return target.substr(0, target.find('?'));
}

// The course a path is addressed to ("" for the one at the root) and the route within it.
std::pair<std::string_view, std::string_view> CourseAndRoute(std::string_view path) {
  // "/c/algebra/check" gives {"algebra", "/check"}, "/c/algebra" gives {"algebra", "/"}, and
  // "/check" gives {"", "/check"}.
  if (!path.starts_with(kCourses)) return {{}, path};
  const std::string_view rest = path.substr(kCourses.size());
  const std::size_t end = rest.find('/');
  if (end == std::string_view::npos) return {rest, "/"};
  return {rest.substr(0, end), rest.substr(end)};
}

// The guards' refusals, which a flood brings (the framing's come by Rejected).
bool Refused(int status) {
  return status == 429 || status == 503;
}

std::string Milliseconds(std::chrono::steady_clock::duration taken) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f",
                std::chrono::duration<double, std::milli>(taken).count());
  return text;
}

}  // namespace

std::string NewRequestId() {
  return RandomToken().substr(0, 16);
}

RequestLog::RequestLog(RequestLogSettings settings)
    : settings_(std::move(settings)),
      summary_(settings_.summaryInterval, settings_.summaryGroups) {}

RequestHandler RequestLog::Logging(RequestHandler handler) {
  // The returned handler keeps a pointer to this log, so the log must outlive whatever calls it.
  return [this, handler = std::move(handler)](const HttpRequest& request) {
    return Answer(handler, request);
  };
}

HttpResponse RequestLog::Answer(const RequestHandler& handler, const HttpRequest& request) {
  const std::string id = NewRequestId();
  std::vector<LoggedEvent> events;
  // The request is const, so the collector goes into a copy. It refers to the local `events`, so
  // it may be called only while this call runs.
  HttpRequest logged = request;
  logged.logEvent = [&events](LoggedEvent event) { events.push_back(std::move(event)); };
  const auto started = std::chrono::steady_clock::now();
  // Both are views into request.target, which stays alive for the whole call.
  const auto [course, route] = CourseAndRoute(PathOf(request.target));
  const auto line = [&](std::string_view level, std::string_view event) {
    LogLine text(settings_.now(), level, event);
    text.Add("id", id);
    if (!course.empty()) text.Add("course", course);
    return text;
  };
  const auto requestLine = [&](int status) {
    return line(status >= 500 ? "error" : "info", "request")
        .Add("method", request.method)
        .Add("route", route)
        .Add("status", status)
        .Add("ms", Milliseconds(std::chrono::steady_clock::now() - started))
        .Add("client", request.clientAddress)
        .Text();
  };
  HttpResponse response;
  try {
    response = handler(logged);
  } catch (...) {
    // The server answers 500 for a handler that failed.
    Write(requestLine(500));
    // Rethrown after logging, so that the caller still sees the failure.
    throw;
  }
  response.headers.emplace_back("X-Request-Id", id);
  std::string lines;
  for (const LoggedEvent& event : events) {
    LogLine text = line("notice", event.name);
    text.Add("route", route).Add("client", request.clientAddress);
    for (const auto& [key, value] : event.details) text.Add(key, value);
    lines += text.Text();
  }
  // A refusal that brings a security event is written in full; one without joins the summary.
  if (Refused(response.status) && events.empty()) {
    const std::lock_guard lock(mutex_);
    summary_.Count(ClientKey(request.clientAddress), response.status, settings_.now());
  } else {
    lines += requestLine(response.status);
  }
  // Write locks the mutex itself, and std::mutex is not recursive: the lock above must have ended
  // by here.
  Write(std::move(lines));
  return response;
}

void RequestLog::Rejected(std::string_view clientAddress, int status) {
  {
    const std::lock_guard lock(mutex_);
    summary_.Count(ClientKey(clientAddress), status, settings_.now());
  }
  Write({});
}

void RequestLog::WriteDue() {
  Write({});
}

void RequestLog::WriteAll() {
  std::string lines;
  {
    // All is asked instead of Due, so that an interval not yet over is told too.
    const std::lock_guard lock(mutex_);
    for (std::string& summary : summary_.All(settings_.now())) lines += summary;
  }
  if (!lines.empty()) settings_.write(lines);
}

void RequestLog::Write(std::string lines) {
  {
    const std::lock_guard lock(mutex_);
    for (std::string& summary : summary_.Due(settings_.now())) lines += summary;
  }
  if (!lines.empty()) settings_.write(lines);
}

}  // namespace ortan
