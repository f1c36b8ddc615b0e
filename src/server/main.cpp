// ortan-server: serves one register folder to the students' browsers and the instructor.
#include <sys/resource.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "access/instructor_password.h"
#include "access/private_state.h"
#include "instructor/class_list.h"
#include "instructor/new_register.h"
#include "numeric/fp_state.h"
#include "platform/io_error.h"
#include "platform/private_files.h"
#include "register/key_table.h"
#include "register/register_file.h"
#include "register/register_place.h"
#include "server/http/http_server.h"
#include "server/http/listen_address.h"
#include "server/instructor/public_address.h"
#include "server/service.h"
#include "server/student/codes_beside_register.h"
#include "server/student/lab_networks.h"

namespace fs = std::filesystem;
using namespace ortan;

namespace {

constexpr const char* kDemoFolder = "demo";

struct Settings {
  std::string folder;
  std::string listen = "127.0.0.1:8080";
  std::string tlsCertificate;
  std::string tlsKey;
  std::vector<std::string> labNetworks;
  bool allowWideLabNetwork = false;
  std::string publicAddress;
  std::string state;
  std::size_t connectionsPerAddress = HttpLimits{}.connectionsPerAddress;
};

// What the service lets in without a code and names on the code slips, for the operator to see
// at each start.
std::string StartLines(const LabNetworks& networks, const std::string& publicAddress) {
  std::string lines = "ortan-server: ";
  if (networks.Empty()) {
    lines += "no lab network: every check-in needs its code";
  } else {
    lines += "lab networks (check-ins without a code):";
    for (const std::string& name : networks.Names()) lines += " " + name;
  }
  lines += publicAddress.empty()
               ? "\nortan-server: no --public-address: the code slips name no address\n"
               : "\nortan-server: the code slips name " + publicAddress + "\n";
  return lines;
}

// With no folder named, the demo folder of a source tree, its register made from its class list
// the first time.
void PrepareDemo() {
  const fs::path demo(kDemoFolder);
  if (fs::exists(demo / kRegisterFileName) || !fs::exists(demo / "class.csv")) return;
  // Its messages speak English, as the service's own do.
  WriteNewRegister(
      demo / kRegisterFileName,
      NewRegisterRecords(ReadClassList(demo / "class.csv", Language::English), BuildKeyTable()),
      Language::English);
  std::cerr << "ortan-server: prepared the demo register " << (demo / kRegisterFileName).string()
            << " from demo/class.csv\n";
}

// Idle connections each hold a file descriptor; the soft limit (often 1024) goes up to the hard
// one.
void RaiseOpenFileLimit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

void WarnIfShared(const fs::path& folder) {
  struct stat status {};
  if (::stat(folder.c_str(), &status) == 0 && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    std::cerr << "ortan-server: warning: others than the service's user may use " << folder.string()
              << "; the register's folder should be the service's alone "
              << "(chmod 700)\n";
  }
}

int Serve(const Settings& settings) {
  const auto listen = ParseListenAddress(settings.listen);
  if (!listen) {
    std::cerr << "ortan-server: --listen takes ADDRESS:PORT, e.g. 127.0.0.1:8080 or [::1]:8080\n";
    return 2;
  }
  StudentApiSettings students;
  const WideNetworks wide =
      settings.allowWideLabNetwork ? WideNetworks::kAllowed : WideNetworks::kRefused;
  for (const std::string& network : settings.labNetworks) {
    if (network.empty()) continue;  // an empty setting names no network
    switch (students.labNetworks.Add(network, wide)) {
      case LabNetworkAdded::kAdded:
        break;
      case LabNetworkAdded::kMalformed:
        std::cerr << "ortan-server: --lab-network takes a network such as 10.1.2.0/24, not "
                  << network << "\n";
        return 2;
      case LabNetworkAdded::kTooWide:
        std::cerr << "ortan-server: --lab-network " << network
                  << " is wider than a lab's network (IPv4 /" << LabNetworks::kWidestIPv4Prefix
                  << ", IPv6 /" << LabNetworks::kWidestIPv6Prefix
                  << " at most): every client there would check in without a code; "
                     "--allow-wide-lab-network confirms it\n";
        return 2;
    }
  }
  InstructorSettings instructor;
  if (!settings.publicAddress.empty()) {
    const auto publicAddress = ParsePublicAddress(settings.publicAddress);
    if (!publicAddress) {
      std::cerr << "ortan-server: --public-address takes the address students open, such as "
                   "https://ortan.example.edu:8443/, not "
                << settings.publicAddress << "\n";
      return 2;
    }
    instructor.publicAddress = *publicAddress;
  }
  if (settings.tlsCertificate.empty() != settings.tlsKey.empty()) {
    std::cerr << "ortan-server: HTTPS needs both --tls-cert and --tls-key\n";
    return 2;
  }

  std::string folder = settings.folder;
  fs::path stateFolder = settings.state;
  if (folder.empty()) {
    PrepareDemo();
    folder = kDemoFolder;
    // Kept within the demo folder rather than beside it, in the source tree.
    if (stateFolder.empty()) stateFolder = fs::path(kDemoFolder) / "private";
  }
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    std::cerr << "ortan-server: " << folder << " is not a folder\n";
    return 2;
  }
  HttpServerOptions options;
  options.address = listen->address;
  options.port = listen->port;
  options.limits.connectionsPerAddress = settings.connectionsPerAddress;
  options.exemptFromAddressLimits = [lab = students.labNetworks](std::string_view address) {
    return lab.Contains(address);
  };
  if (!settings.tlsCertificate.empty()) {
    options.tls = TlsFiles{fs::absolute(settings.tlsCertificate).string(),
                           fs::absolute(settings.tlsKey).string()};
  }
  const fs::path absoluteFolder = fs::absolute(folder);
  const RegisterPlace place = RegisterPlaceIn(absoluteFolder, KeySeedFromEnvironment());
  std::shared_ptr<const PrivateState> state;
  try {
    state = std::make_shared<const PrivateState>(
        stateFolder.empty() ? DefaultPrivateState(absoluteFolder) : fs::absolute(stateFolder));
  } catch (const NotPrivate& refused) {
    std::cerr << "ortan-server: the private state " << refused.what()
              << "; it must be a folder of the service's user that nobody else may write "
                 "(chmod 700)\n";
    return 2;
  } catch (const IoError& failure) {
    std::cerr << "ortan-server: cannot use the private state "
              << (stateFolder.empty() ? DefaultPrivateState(absoluteFolder) : stateFolder).string()
              << ": " << failure.what() << "\n";
    return 2;
  }
  WarnIfShared(absoluteFolder);
  if (!fs::exists(place.file)) {
    std::cerr << "ortan-server: warning: " << absoluteFolder.string()
              << " has no register Spisok.dat yet; check-ins fail until it has\n";
  }
  RaiseOpenFileLimit();

  students.codes = std::make_shared<CodesBesideRegister>(place, state);
  instructor.privateState = state;
  const std::string startLines = StartLines(students.labNetworks, instructor.publicAddress);
  instructor.passwordMatches = [served = absoluteFolder](std::string_view password) {
    return InstructorPasswordMatches(served, password);
  };
  instructor.passwordSet = [served = absoluteFolder] { return InstructorPasswordSet(served); };
  Service service(ServiceSettings{.registerPlace = place}, std::move(students),
                  std::move(instructor));
  options.takesLargeBody = [&service](std::string_view target, std::string_view cookie) {
    return service.TakesLargeBody(target, cookie);
  };
  HttpServer server(options,
                    [&service](const HttpRequest& request) { return service.Handle(request); });
  // The port actually bound, so that --listen 127.0.0.1:0 tells which one it got.
  const std::string host = listen->address.find(':') == std::string::npos
                               ? listen->address
                               : "[" + listen->address + "]";
  std::cerr << startLines << "ortan-server: serving " << absoluteFolder.string() << " at "
            << (options.tls ? "https" : "http") << "://" << host << ":" << server.Port() << "/"
            << std::endl;
  server.Run(true);
  std::cerr << "ortan-server: stopped\n";
  return 0;
}

// One line from standard input; typed twice, unseen, when it is a terminal.
std::optional<std::string> ReadNewPassword() {
  if (!::isatty(STDIN_FILENO)) {
    std::string line;
    if (!std::getline(std::cin, line)) return std::nullopt;
    return line;
  }
  termios shown{};
  ::tcgetattr(STDIN_FILENO, &shown);
  termios hidden = shown;
  hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
  std::string first, second;
  std::cerr << "New password for the instructor's pages: " << std::flush;
  std::getline(std::cin, first);
  std::cerr << "\nThe same again: " << std::flush;
  std::getline(std::cin, second);
  std::cerr << "\n";
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &shown);
  if (first != second) {
    std::cerr << "ortan-server: the two passwords differ; nothing changed\n";
    return std::nullopt;
  }
  return first;
}

int SetPassword(const std::string& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) {
    std::cerr << "ortan-server: " << folder << " is not a folder\n";
    return 2;
  }
  const auto password = ReadNewPassword();
  if (!password) return 1;
  try {
    StoreInstructorPassword(folder, *password);
  } catch (const PasswordTooShort& failure) {
    std::cerr << "ortan-server: " << failure.what() << "; nothing changed\n";
    return 1;
  }
  std::cerr << "ortan-server: the instructor's password is set (only its hash is kept, in "
            << PasswordFileIn(folder).string() << ")\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  SetExtendedArithmetic();
  // Files the service makes (journal, codes, temporary copies) are its user's alone.
  ::umask(077);

  CLI::App app{
      "ortan-server: students check their answers from a browser, against the "
      "register in DIR"};
  Settings settings;
  app.add_option("DIR", settings.folder, "The register's folder (default: demo)");
  app.add_option("--listen", settings.listen, "ADDRESS:PORT to listen on")->capture_default_str();
  app.add_option("--tls-cert", settings.tlsCertificate,
                 "Serve HTTPS with this certificate chain "
                 "(PEM)");
  app.add_option("--tls-key", settings.tlsKey, "The certificate's private key (PEM)");
  app.add_option("--lab-network", settings.labNetworks,
                 "A network (CIDR) whose clients check in without a code; repeatable");
  app.add_flag("--allow-wide-lab-network", settings.allowWideLabNetwork,
               "Allow a --lab-network wider than an IPv4 /8 or an IPv6 /32");
  app.add_option("--public-address", settings.publicAddress,
                 "The URL students open (https://HOST[:PORT]/), printed on the code slips");
  app.add_option("--state", settings.state,
                 "The service's private folder of keys, its user's alone (default: private "
                 "beside DIR; created 0700)");
  app.add_option("--connections-per-address", settings.connectionsPerAddress,
                 "Connections open at once from one address outside the lab networks (IPv6: "
                 "from one /64)")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  std::string passwordFolder;
  CLI::App* password = app.add_subcommand(
      "password",
      "Set the instructor's password (read from standard input), kept as a hash in DIR");
  password->add_option("DIR", passwordFolder, "The register's folder")->required();
  CLI11_PARSE(app, argc, argv);
  try {
    if (password->parsed()) return SetPassword(passwordFolder);
    return Serve(settings);
  } catch (const std::exception& failure) {
    std::cerr << "ortan-server: " << failure.what() << "\n";
    return 1;
  }
}
