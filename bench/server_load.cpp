// A load for ortan-server on this machine: N clients, each on a keep-alive connection, take
// (place, topic) pairs in turn, check in, then check with made-up answers until the topic is
// refused after 13 checks, and move on. Reports the rate and the latencies of the checks.
//   server_load --url http://127.0.0.1:8080 --clients 50 --seconds 10 [--pause MS]
//               [--class-list class.csv] [--insecure]
// Exits 1 on any error, or when the register has no checks left before the end.
#include <utility>  // before Asio: its awaitable uses std::exchange

#include <algorithm>
#include <atomic>
#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "checker/answer_check.h"
#include "checker/identification.h"
#include "topics/dispatch.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;
using nlohmann::json;
using ortan::Identification;

// A stalled server fails the request rather than the run.
constexpr std::chrono::seconds kRequestTimeout{30};
constexpr const char* kSolverFault = "solver_fault";

struct Settings {
  std::string url;
  int clients = 1;
  double seconds = 0;
  long checks = 0;
  int pauseMilliseconds = 0;  // a student's time to type the next answers
  bool insecure = false;
  std::string classList;
};

struct Target {
  bool tls = false;
  unsigned short port = 0;
};

// Only the loopback address: the load never leaves this machine.
std::optional<Target> ParseUrl(const std::string& url) {
  static const std::regex kLoopback(R"(^(http|https)://127\.0\.0\.1:([0-9]{1,5})/?$)");
  std::smatch match;
  if (!std::regex_match(url, match, kLoopback)) return std::nullopt;
  const int port = std::stoi(match[2]);
  if (port < 1 || port > 65535) return std::nullopt;
  return Target{match[1] == "https", static_cast<unsigned short>(port)};
}

// The places to check: every place of the register, or those of a class list (CSV with the
// header group,number,name).
std::vector<std::pair<int, int>> Places(const std::string& classList) {
  std::vector<std::pair<int, int>> places;
  if (classList.empty()) {
    for (int group = 1; group <= ortan::IdFieldMaximum(ortan::IdField::Group); ++group) {
      for (int number = 1; number <= ortan::IdFieldMaximum(ortan::IdField::Number); ++number) {
        places.emplace_back(group, number);
      }
    }
    return places;
  }
  std::ifstream file(classList);
  if (!file) throw std::runtime_error("cannot read " + classList);
  std::string line;
  std::getline(file, line);  // the header
  while (std::getline(file, line)) {
    int group = 0;
    int number = 0;
    if (std::sscanf(line.c_str(), "%d,%d,", &group, &number) == 2) {
      places.emplace_back(group, number);
    }
  }
  return places;
}

// The (place, topic) pairs that clients take in turn, topic by topic, so that clients next to
// each other in the queue work on different records.
class PairQueue {
 public:
  explicit PairQueue(const std::vector<std::pair<int, int>>& places) {
    for (const int topic : ortan::ImplementedTopics()) {
      for (const auto& [group, number] : places) pairs_.push_back({group, number, topic});
    }
  }
  std::optional<Identification> Take() {
    const std::size_t i = next_++;
    if (i >= pairs_.size()) return std::nullopt;
    return pairs_[i];
  }

 private:
  std::vector<Identification> pairs_;
  std::size_t next_ = 0;  // clients share one thread
};

// When the run ends: at a time, after a number of checks, or both.
class Budget {
 public:
  Budget(Clock::time_point deadline, long checks) : deadline_(deadline), checksLeft_(checks) {}
  // Takes one check; false once the run is over.
  bool TakeCheck() {
    if (Clock::now() >= deadline_) return false;
    if (checksLeft_ == 0) return false;
    if (checksLeft_ > 0) --checksLeft_;
    return true;
  }
  bool Over() const { return Clock::now() >= deadline_ || checksLeft_ == 0; }

 private:
  Clock::time_point deadline_;
  long checksLeft_;  // negative: no limit
};

struct Tally {
  std::vector<double> checkMilliseconds;
  std::map<std::string, long> outcomes;  // of the checks answered, and solver faults
  std::map<std::string, long> errors;    // error codes, HTTP statuses, transport failures
  long checkIns = 0;
  bool ranOut = false;  // no pair left before the end
};

struct Reply {
  unsigned status = 0;
  json body;
};

// One client's keep-alive connection, made again when the server closes it or the client moves
// to another source address.
class Connection {
 public:
  Connection(asio::any_io_executor executor, ssl::context* tls, const Target& target,
             asio::ip::address_v4 source)
      : executor_(std::move(executor)), tls_(tls), target_(target), source_(source) {}

  // The next request goes on a new connection from `source`.
  void MoveTo(asio::ip::address_v4 source) {
    source_ = source;
    open_ = false;
  }

  asio::awaitable<Reply> Post(const char* path, const json& body) {
    if (!open_) co_await Open();
    http::request<http::string_body> request{http::verb::post, path, 11};
    request.set(http::field::host, "127.0.0.1");
    request.set(http::field::content_type, "application/json");
    request.keep_alive(true);
    request.body() = body.dump();
    request.prepare_payload();
    http::response<http::string_body> response;
    try {
      Lowest().expires_after(kRequestTimeout);
      if (tls_) {
        co_await http::async_write(*secure_, request, asio::use_awaitable);
        co_await http::async_read(*secure_, buffer_, response, asio::use_awaitable);
      } else {
        co_await http::async_write(*plain_, request, asio::use_awaitable);
        co_await http::async_read(*plain_, buffer_, response, asio::use_awaitable);
      }
    } catch (...) {
      open_ = false;
      throw;
    }
    if (!response.keep_alive()) open_ = false;
    Reply reply{response.result_int(), json::parse(response.body(), nullptr, false)};
    co_return reply;
  }

 private:
  beast::tcp_stream& Lowest() { return tls_ ? beast::get_lowest_layer(*secure_) : *plain_; }

  asio::awaitable<void> Open() {
    const tcp::endpoint server(asio::ip::make_address_v4("127.0.0.1"), target_.port);
    buffer_.clear();
    if (tls_) {
      secure_.emplace(executor_, *tls_);
    } else {
      plain_.emplace(executor_);
    }
    Lowest().socket().open(tcp::v4());
    Lowest().socket().bind(tcp::endpoint(source_, 0));
    Lowest().expires_after(kRequestTimeout);
    co_await Lowest().async_connect(server, asio::use_awaitable);
    if (tls_) co_await secure_->async_handshake(ssl::stream_base::client, asio::use_awaitable);
    open_ = true;
  }

  asio::any_io_executor executor_;
  ssl::context* tls_;
  Target target_;
  asio::ip::address_v4 source_;
  bool open_ = false;
  std::optional<beast::tcp_stream> plain_;
  std::optional<beast::ssl_stream<beast::tcp_stream>> secure_;
  beast::flat_buffer buffer_;
};

// A client's pauses before its checks: from none to twice the mean, drawn anew each time, so that
// clients started together do not stay in step.
class Pauses {
 public:
  Pauses(int meanMilliseconds, unsigned seed) : mean_(meanMilliseconds), random_(seed) {}
  std::chrono::milliseconds Next() {
    if (mean_ == 0) return std::chrono::milliseconds(0);
    return std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 2 * mean_)(random_));
  }

 private:
  int mean_;
  std::minstd_rand random_;
};

std::string ErrorName(const Reply& reply) {
  if (reply.body.is_object() && reply.body.contains("error") && reply.body["error"].is_string()) {
    return reply.body["error"].get<std::string>();
  }
  return "HTTP " + std::to_string(reply.status);
}

// Answers with six numbers that change from check to check: they are judged, seldom correct.
json Answers(int check) {
  json answers = json::array();
  for (int i = 0; i < ortan::kAnswerCount; ++i) {
    answers.push_back(std::to_string(check * 7 + i) + ".25");
  }
  return answers;
}

// Checks one place and topic from its check-in up to its refusal; false when the run is over.
asio::awaitable<bool> CheckPair(Connection& connection, const Identification& pair, Pauses& pauses,
                                Budget& budget, Tally& tally) {
  // Bodies are made before co_await: GCC 12 cannot keep a braced temporary across it.
  json checkInBody = json::object();
  checkInBody["group"] = pair.group;
  checkInBody["number"] = pair.number;
  checkInBody["topic"] = pair.topic;
  const Reply checkIn = co_await connection.Post("/api/v2/check-in", checkInBody);
  ++tally.checkIns;
  if (checkIn.status != 200 || !checkIn.body.contains("token")) {
    ++tally.errors["check-in: " + ErrorName(checkIn)];
    co_return !budget.Over();
  }
  const json token = checkIn.body["token"];
  for (int check = checkIn.body.value("count", 0);; ++check) {
    if (const auto pause = pauses.Next(); pause.count() > 0) {
      asio::steady_timer timer(co_await asio::this_coro::executor, pause);
      co_await timer.async_wait(asio::use_awaitable);
    }
    if (!budget.TakeCheck()) co_return false;
    const auto start = Clock::now();
    json checkBody = json::object();
    checkBody["token"] = token;
    checkBody["answers"] = Answers(check);
    const Reply reply = co_await connection.Post("/api/v2/check", checkBody);
    tally.checkMilliseconds.push_back(
        std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (reply.status != 200) {
      // A solver that faults on this variant faults every time, as in the window: an answer of
      // the service, not a failure of the load.
      if (ErrorName(reply) == kSolverFault) {
        ++tally.outcomes[kSolverFault];
      } else {
        ++tally.errors["check: " + ErrorName(reply)];
      }
      co_return true;
    }
    if (!reply.body.is_object()) {
      ++tally.errors["check: not JSON"];
      co_return true;
    }
    const std::string outcome = reply.body.value("outcome", std::string("?"));
    ++tally.outcomes[outcome];
    if (outcome != "checked" || check + 1 >= ortan::kMaxChecks) co_return true;
  }
}

// The service limits check-ins per client address, as a lab's PCs each have their own: client
// `index` of `clients` comes from loopback addresses of its own (127.0.0.1 is the service's),
// a new one after every kCheckInsPerSource check-ins, far below that limit.
constexpr int kCheckInsPerSource = 50;

asio::ip::address_v4 SourceAddress(int index, int clients, long moves) {
  constexpr long kLoopbackHosts = (1L << 24) - 2;
  const long host = (1 + index + moves * clients) % kLoopbackHosts + 1;
  return asio::ip::address_v4(asio::ip::address_v4::loopback().to_uint() - 1 +
                              static_cast<asio::ip::address_v4::uint_type>(host));
}

asio::awaitable<void> Client(ssl::context* tls, Target target, int index, int clients,
                             Pauses pauses, PairQueue& queue, Budget& budget, Tally& tally) {
  Connection connection(co_await asio::this_coro::executor, tls, target,
                        SourceAddress(index, clients, 0));
  for (long pairs = 0; !budget.Over(); ++pairs) {
    if (pairs > 0 && pairs % kCheckInsPerSource == 0) {
      connection.MoveTo(SourceAddress(index, clients, pairs / kCheckInsPerSource));
    }
    const std::optional<Identification> pair = queue.Take();
    if (!pair) {
      tally.ranOut = true;
      co_return;
    }
    try {
      if (!co_await CheckPair(connection, *pair, pauses, budget, tally)) co_return;
    } catch (const boost::system::system_error& failure) {
      ++tally.errors["transport: " + failure.code().message()];
    }
  }
}

double Percentile(const std::vector<double>& sorted, double share) {
  if (sorted.empty()) return 0;
  const auto rank = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5);
  return sorted[std::min(rank, sorted.size() - 1)];
}

long Total(const std::map<std::string, long>& counts) {
  long total = 0;
  for (const auto& [name, count] : counts) total += count;
  return total;
}

// The human part first, then one line of key=value for scripts.
void Report(const Settings& settings, Tally& tally, double seconds) {
  std::sort(tally.checkMilliseconds.begin(), tally.checkMilliseconds.end());
  const auto& latencies = tally.checkMilliseconds;
  const double rate = static_cast<double>(latencies.size()) / seconds;
  std::printf("%d clients, pause %d ms, %.1f s: %zu checks (%.1f/s), %ld check-ins\n",
              settings.clients, settings.pauseMilliseconds, seconds, latencies.size(), rate,
              tally.checkIns);
  std::printf("check latency ms: p50 %.2f  p90 %.2f  p99 %.2f  max %.2f\n",
              Percentile(latencies, 0.50), Percentile(latencies, 0.90), Percentile(latencies, 0.99),
              latencies.empty() ? 0.0 : latencies.back());
  for (const auto& [outcome, count] : tally.outcomes) {
    std::printf("  outcome %-20s %ld\n", outcome.c_str(), count);
  }
  for (const auto& [error, count] : tally.errors) {
    std::printf("  error   %-20s %ld\n", error.c_str(), count);
  }
  if (tally.ranOut) std::printf("the register has no checks left for these places\n");
  std::printf(
      "result clients=%d pause_ms=%d seconds=%.3f checks=%zu rate=%.1f p50_ms=%.3f p90_ms=%.3f "
      "p99_ms=%.3f max_ms=%.3f errors=%ld ran_out=%d\n",
      settings.clients, settings.pauseMilliseconds, seconds, latencies.size(), rate,
      Percentile(latencies, 0.50), Percentile(latencies, 0.90), Percentile(latencies, 0.99),
      latencies.empty() ? 0.0 : latencies.back(), Total(tally.errors), tally.ranOut ? 1 : 0);
}

int Run(const Settings& settings) {
  const std::optional<Target> target = ParseUrl(settings.url);
  if (!target) {
    std::cerr << "server_load: --url must be http://127.0.0.1:PORT or https://127.0.0.1:PORT\n";
    return 2;
  }
  std::optional<ssl::context> tls;
  if (target->tls) {
    tls.emplace(ssl::context::tls_client);
    if (settings.insecure) {
      tls->set_verify_mode(ssl::verify_none);
    } else {
      tls->set_default_verify_paths();
      tls->set_verify_mode(ssl::verify_peer);
      tls->set_verify_callback(ssl::host_name_verification("127.0.0.1"));
    }
  }
  PairQueue queue(Places(settings.classList));
  const double seconds = settings.seconds > 0 || settings.checks > 0 ? settings.seconds : 10;
  const auto start = Clock::now();
  const auto deadline = seconds > 0 ? start + std::chrono::duration_cast<Clock::duration>(
                                                  std::chrono::duration<double>(seconds))
                                    : Clock::time_point::max();
  Budget budget(deadline, settings.checks > 0 ? settings.checks : -1);

  asio::io_context io;
  std::vector<Tally> tallies(static_cast<std::size_t>(settings.clients));
  for (std::size_t i = 0; i < tallies.size(); ++i) {
    const Pauses pauses(settings.pauseMilliseconds, static_cast<unsigned>(i + 1));
    asio::co_spawn(io,
                   Client(tls ? &*tls : nullptr, *target, static_cast<int>(i), settings.clients,
                          pauses, queue, budget, tallies[i]),
                   asio::detached);
  }
  io.run();
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();

  Tally all;
  for (Tally& tally : tallies) {
    all.checkMilliseconds.insert(all.checkMilliseconds.end(), tally.checkMilliseconds.begin(),
                                 tally.checkMilliseconds.end());
    for (const auto& [name, count] : tally.outcomes) all.outcomes[name] += count;
    for (const auto& [name, count] : tally.errors) all.errors[name] += count;
    all.checkIns += tally.checkIns;
    all.ranOut = all.ranOut || tally.ranOut;
  }
  Report(settings, all, elapsed);
  return all.errors.empty() && !all.ranOut ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"server_load: checks against an ortan-server on this machine"};
  Settings settings;
  app.add_option("--url", settings.url, "http://127.0.0.1:PORT or https://127.0.0.1:PORT")
      ->required();
  app.add_option("--clients", settings.clients, "Clients at once, each on its own connection")
      ->check(CLI::Range(1, 2000))
      ->capture_default_str();
  app.add_option("--seconds", settings.seconds, "Run this long (default 10 s without --checks)")
      ->check(CLI::Range(0.1, 3600.0));
  app.add_option("--checks", settings.checks, "Stop after this many checks")
      ->check(CLI::Range(1L, 100000000L));
  app.add_option("--pause", settings.pauseMilliseconds,
                 "Mean milliseconds a client waits before each check, as a student types")
      ->check(CLI::Range(0, 600000));
  app.add_flag("--insecure", settings.insecure, "Accept any certificate (a test certificate)");
  app.add_option("--class-list", settings.classList,
                 "Check only the places of this class list (CSV: group,number,name)");
  CLI11_PARSE(app, argc, argv);
  try {
    return Run(settings);
  } catch (const std::exception& failure) {
    std::cerr << "server_load: " << failure.what() << "\n";
    return 1;
  }
}
