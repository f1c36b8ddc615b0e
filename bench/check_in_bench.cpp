// The service's check-in as its API answers it (the place's record read under its lock, the name,
// the count, a check token issued), without the socket: with the tokens in memory only and with
// them kept in a private state (each appended to its log as issued, the log flushed and rewritten
// by its upkeep thread meanwhile), from 1 and 4 threads. Every place of the register is named, and
// the check-ins come from the lab's network, one address after another, as a lab's PCs send them.
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <benchmark/benchmark.h>

#include "access/private_state.h"
#include "instructor/new_register.h"
#include "numeric/fp_state.h"
#include "register/key_table.h"
#include "server/service.h"

namespace ortan {
namespace {

constexpr int kGroups = 12;
constexpr int kPlaces = 40;
constexpr int kTopics = 30;

// A named register and the service on it, in a folder of its own that is removed afterwards.
class Served {
 public:
  explicit Served(bool kept) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ortan-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    std::vector<ClassListEntry> names;
    for (int group = 1; group <= kGroups; ++group) {
      for (int number = 1; number <= kPlaces; ++number) names.push_back({group, number, "Name"});
    }
    WriteNewRegister(dir_ / "Spisok.dat", NewRegisterRecords(names, BuildKeyTable(0)),
                     Language::English);
    StudentApiSettings students;
    students.labNetworks.Add("10.0.0.0/8");
    if (kept) students.kept.state = std::make_shared<const PrivateState>(dir_ / "private");
    service.emplace(ServiceSettings{.registerPlace = {dir_ / "Spisok.dat", 0}},
                    std::move(students));
  }
  ~Served() {
    service.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  std::optional<Service> service;

 private:
  std::filesystem::path dir_;
};

std::unique_ptr<Served> served;
std::atomic<long> next{0};

void InMemory(const benchmark::State&) {
  served = std::make_unique<Served>(false);
}
void Kept(const benchmark::State&) {
  served = std::make_unique<Served>(true);
}
void Remove(const benchmark::State&) {
  served.reset();
}

void BM_CheckIn(benchmark::State& state) {
  SetExtendedArithmetic();
  HttpRequest request;
  request.method = "POST";
  request.target = "/api/v2/check-in";
  request.contentType = "application/json";
  for (auto _ : state) {
    const long i = next++;
    request.body = "{\"group\":" + std::to_string(i % kGroups + 1) +
                   ",\"number\":" + std::to_string(i / kGroups % kPlaces + 1) +
                   ",\"topic\":" + std::to_string(i / (kGroups * kPlaces) % kTopics + 1) + "}";
    // A lab PC's address of its own for each check-in: none reaches the lab's rate limit.
    request.clientAddress = "10." + std::to_string(i / 65536 % 256) + "." +
                            std::to_string(i / 256 % 256) + "." + std::to_string(i % 256);
    const HttpResponse response = served->service->Handle(request);
    if (response.status != 200) {
      state.SkipWithError(
          ("check-in answered " + std::to_string(response.status) + ": " + response.body).c_str());
      break;
    }
  }
}
BENCHMARK(BM_CheckIn)
    ->Name("CheckIn/in_memory")
    ->Setup(InMemory)
    ->Teardown(Remove)
    ->Threads(1)
    ->Threads(4)
    ->UseRealTime();
BENCHMARK(BM_CheckIn)
    ->Name("CheckIn/kept")
    ->Setup(Kept)
    ->Teardown(Remove)
    ->Threads(1)
    ->Threads(4)
    ->UseRealTime();

}  // namespace
}  // namespace ortan
