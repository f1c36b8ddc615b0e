// ortan-server: serves register folders (courses) to the students' browsers and the instructor.
#include <sys/resource.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <thread>

#include "access/instructor_accounts.h"
#include "access/private_state.h"
#include "access/service_presence.h"
#include "instructor/class_list.h"
#include "instructor/course_backup.h"
#include "instructor/course_restore.h"
#include "instructor/new_register.h"
#include "instructor/student_ids.h"
#include "numeric/fp_state.h"
#include "platform/heap_use.h"
#include "platform/io_error.h"
#include "platform/private_files.h"
#include "platform/program_version.h"
#include "platform/utf8_path.h"
#include "platform/whole_file.h"
#include "register/key_table.h"
#include "register/register_file.h"
#include "register/register_place.h"
#include "server/course_routes.h"
#include "server/courses/course_name.h"
#include "server/courses/course_settings.h"
#include "server/courses/service_configuration.h"
#include "server/courses/setting_lines.h"
#include "server/courses/time_zone_name.h"
#include "server/deadlines/course_zone.h"
#include "server/deadlines/late_checks.h"
#include "server/http/http_server.h"
#include "server/http/listen_address.h"
#include "server/instructor/public_address.h"
#include "server/instructor_commands.h"
#include "server/kept/periodic_task.h"
#include "server/logs/request_log.h"
#include "server/metrics/metrics_address.h"
#include "server/metrics/service_metrics.h"
#include "server/probes/process_probes.h"
#include "server/served_course.h"
#include "server/service.h"
#include "server/student/lab_networks.h"

namespace fs = std::filesystem;
using namespace ortan;

namespace {

// A relative path: the demo is looked for in the directory the program is started from.
constexpr const char* kDemoFolder = "demo";

// What the command line gives, bound field by field to the options in main. An empty string or
// list means "not given", which is how Serve knows that the configuration file may fill it in.
struct Settings {
  std::string folder;
  std::string listen = "127.0.0.1:8080";
  std::string tlsCertificate;
  std::string tlsKey;
  std::vector<std::string> labNetworks;
  bool allowWideLabNetwork = false;
  std::string publicAddress;
  std::string state;
  // Taken from HttpLimits, so that the help text and the server share one default.
  std::size_t connectionsPerAddress = HttpLimits{}.connectionsPerAddress;
  std::string configuration;         // --config FILE
  std::vector<std::string> courses;  // --course NAME=DIR
  // The service-wide settings given on the command line, which win over the configuration's.
  bool listenGiven = false;
  // The listen address and the connection limit start with usable defaults, so their values cannot
  // show whether the operator gave them. These two flags, set in main after parsing, do.
  bool connectionsGiven = false;
  // The course at /'s time zone and late checks, where the command line gives them.
  std::string timeZone;
  // Kept as typed until Serve parses it. Empty leaves the choice to the course's course.conf.
  std::string lateChecks;
  // The metrics' own listener, none when empty.
  std::string metricsListen;
  bool allowPublicMetrics = false;
};

// A course's counts as the events its service tells.
CourseEvents EventsOf(CourseMetrics& metrics) {
  // The caller passes what AddCourse returned, so each course's events reach counts of its own.
  return {.students = metrics.StudentEvents(), .logIns = metrics.LogInEvents()};
}

// The address of a listener, for the operator and the tests.
std::string ListenerBase(const ListenAddress& listen, unsigned short port, bool secure) {
  const std::string host =
      listen.address.find(':') == std::string::npos ? listen.address : "[" + listen.address + "]";
  return std::string(secure ? "https" : "http") + "://" + host + ":" + std::to_string(port);
}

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
  // The first line has no end yet: both strings begin with the newline that closes it.
  lines += publicAddress.empty()
               ? "\nortan-server: no --public-address: the code slips name no address\n"
               : "\nortan-server: the code slips name " + publicAddress + "\n";
  return lines;
}

// With no folder named, the demo folder of a source tree, its register made from its class list
// the first time.
void PrepareDemo() {
  const fs::path demo(kDemoFolder);
  // An existing register is never made anew, so a demo in use keeps its records. Without class.csv
  // there is nothing to make it from, and nothing is done.
  if (fs::exists(demo / kRegisterFileName) || !fs::exists(demo / "class.csv")) return;
  // Its messages speak English, as the service's own do.
  const std::vector<ClassListEntry> entries = ReadClassList(demo / "class.csv", Language::English);
  // The student ids are written from the same entries as the register and after it. A failure in
  // either throws past Serve to main, which ends with status 1.
  WriteNewRegister(demo / kRegisterFileName, NewRegisterRecords(entries, BuildKeyTable()),
                   Language::English);
  WriteStudentIds(demo / kRegisterFileName, entries, Language::English);
  std::cerr << "ortan-server: prepared the demo register " << (demo / kRegisterFileName).string()
            << " from demo/class.csv\n";
}

// Idle connections each hold a file descriptor; the soft limit (often 1024) goes up to the hard
// one.
void RaiseOpenFileLimit() {
  rlimit limit{};
  // Raising the soft limit up to the hard one needs no privilege. A failure of either call is
  // passed over: the service then runs with the limit it was started with.
  if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
  }
}

void WarnIfShared(const fs::path& folder) {
  struct stat status {};
  // The mask is the group's and the others' nine-bit share, 077: mode 0750 leaves 050 and warns,
  // mode 0700 leaves 0 and does not. A folder that stat cannot read brings no warning.
  if (::stat(folder.c_str(), &status) == 0 && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    std::cerr << "ortan-server: warning: others than the service's user may use " << folder.string()
              << "; the register's folder should be the service's alone "
              << "(chmod 700)\n";
  }
}

// A named course's lines at the start: where it is served from, and its lab networks and the
// address of its code slips.
std::string NamedCourseLines(const std::string& name, const ServedCourse& course) {
  // Name, folder and settings share one line per course, so the text is joined with "; " where
  // StartLines starts a new line.
  std::string lines = "ortan-server: course " + name + ": " + course.folder.string() + " at " +
                      course.prefix.Of("/") + "; ";
  const LabNetworks& networks = course.settings.labNetworks;
  if (networks.Empty()) {
    lines += "no lab network: every check-in needs its code";
  } else {
    lines += "lab networks (check-ins without a code):";
    for (const std::string& network : networks.Names()) lines += " " + network;
  }
  lines += course.settings.publicAddress.empty()
               ? "; no public-address: the code slips name no address\n"
               : "; the code slips name " + course.settings.publicAddress + "\n";
  return lines;
}

// The configuration file's settings: the one named by --config, else the default one where
// neither a folder nor a course is named on the command line and it exists. Throws
// SettingsError, IoError.
std::optional<ServiceConfiguration> ReadConfiguration(const Settings& settings) {
  fs::path file = settings.configuration;
  if (file.empty()) {
    // The overload with an error code makes a default file that cannot be looked up count as
    // absent instead of throwing. A file named by --config skips this test, so that its absence is
    // an error when it is read.
    std::error_code error;
    if (!settings.folder.empty() || !settings.courses.empty() ||
        !fs::exists(kDefaultConfigurationFile, error)) {
      return std::nullopt;
    }
    file = kDefaultConfigurationFile;
  }
  // The parser gets the file's folder besides its text. Made absolute first, a bare name such as
  // "my.conf" has the current directory as its parent instead of an empty path.
  const fs::path absolute = fs::absolute(file);
  return ParseServiceConfiguration(ReadWholeFile(absolute), absolute.parent_path());
}

// `--course NAME=DIR` as a course; nothing, with the reason told, for anything else.
std::optional<NamedCourse> CourseOption(const std::string& option) {
  // Split at the first '=', so the folder may hold others: "algebra=/srv/a=b" gives the name
  // "algebra" and the folder "/srv/a=b".
  const std::size_t equals = option.find('=');
  const std::string name = option.substr(0, equals);
  // Tested before the name is used: without '=' the name would be the whole option, and "algebra="
  // names no folder.
  if (equals == std::string::npos || equals + 1 == option.size()) {
    std::cerr << "ortan-server: --course takes NAME=DIR, not " << option << "\n";
    return std::nullopt;
  }
  if (!IsCourseName(name)) {
    std::cerr << "ortan-server: a course's name is " << kCourseNameRule << ", not " << name << "\n";
    return std::nullopt;
  }
  return NamedCourse{name, option.substr(equals + 1)};
}

// The course's own settings from its course.conf; nothing, with the reason told, where that file
// cannot be taken.
std::optional<CourseSettings> CourseSettingsIn(const fs::path& folder, WideNetworks wide) {
  try {
    return ReadCourseSettings(folder, wide, fs::path(kZoneFolder));
  } catch (const SettingsError& refused) {
    std::cerr << "ortan-server: " << (folder / kCourseSettingsFile).string();
    if (refused.line() > 0) std::cerr << " line " << refused.line();
    std::cerr << ": " << refused.what() << "\n";
    return std::nullopt;
  }
}

// Whether the course's private state can be used; the reason told where not. Warns of a folder
// others may use and of a register not there yet.
bool CourseFolderUsable(const ServedCourse& course) {
  try {
    // Built only for the checks its constructor makes, and dropped at once; HoldPresence opens the
    // state again.
    const PrivateState checked(course.state);
  } catch (const NotPrivate& refused) {
    std::cerr << "ortan-server: the private state " << refused.what()
              << "; it must be a folder of the service's user that nobody else may write "
                 "(chmod 700)\n";
    return false;
  } catch (const IoError& failure) {
    std::cerr << "ortan-server: cannot use the private state " << course.state.string() << ": "
              << failure.what() << "\n";
    return false;
  }
  // From here on things are only warned of: the course is still served, since the permissions or
  // the register may be put right while the service runs.
  WarnIfShared(course.folder);
  if (!fs::exists(course.folder / kRegisterFileName)) {
    std::cerr << "ortan-server: warning: " << course.folder.string()
              << " has no register Spisok.dat yet; check-ins fail until it has\n";
  }
  return true;
}

// Holds the course's presence while the process serves it, so that a restore refuses a running
// course. A second service on the course, or one started during a restore, only draws a
// warning: the other still holds it.
void HoldPresence(const ServedCourse& course, std::vector<ServicePresence>& held) {
  // The presence is moved into the caller's vector, because it has to outlive this call and last
  // as long as the course is served.
  if (auto presence = ServicePresence::TryTake(PrivateState(course.state))) {
    held.push_back(std::move(*presence));
    return;
  }
  std::cerr << "ortan-server: warning: another service or a restore holds "
            << course.folder.string() << " already\n";
}

// Runs the service from settings to shutdown: merges the configuration file into the command line,
// checks each setting, prepares the courses, builds the servers and blocks until the main one
// stops. Everything the operator can get wrong is checked before a listener is made. Returns 2
// with the reason told for a refused setting or course and 0 after an orderly stop; other
// exceptions go on to main.
int Serve(const Settings& given) {
  // A copy, because the file's values are filled into it below.
  Settings settings = given;
  std::optional<ServiceConfiguration> configuration;
  try {
    configuration = ReadConfiguration(settings);
  } catch (const SettingsError& refused) {
    std::cerr << "ortan-server: "
              << (settings.configuration.empty() ? std::string(kDefaultConfigurationFile)
                                                 : settings.configuration)
              << " line " << refused.line() << ": " << refused.what() << "\n";
    return 2;
  } catch (const IoError& failure) {
    std::cerr << "ortan-server: cannot read the configuration: " << failure.what() << "\n";
    return 2;
  }
  std::vector<NamedCourse> named;
  if (configuration) {
    // The command line wins over the file.
    if (!settings.listenGiven && configuration->listen) settings.listen = *configuration->listen;
    // Certificate and key are filled in separately, so one may come from the command line and the
    // other from the file. The check that both are there therefore has to wait until after the
    // merge.
    if (settings.tlsCertificate.empty() && configuration->tlsCertificate)
      settings.tlsCertificate = *configuration->tlsCertificate;
    if (settings.tlsKey.empty() && configuration->tlsKey) settings.tlsKey = *configuration->tlsKey;
    if (!settings.connectionsGiven && configuration->connectionsPerAddress)
      settings.connectionsPerAddress = *configuration->connectionsPerAddress;
    // A flag left off looks the same as one not given, so the file may still turn it on; the same
    // goes for the public metrics below.
    if (!settings.allowWideLabNetwork && configuration->allowWideLabNetwork)
      settings.allowWideLabNetwork = *configuration->allowWideLabNetwork;
    if (settings.folder.empty() && configuration->folder)
      settings.folder = configuration->folder->string();
    if (settings.state.empty() && configuration->state)
      settings.state = configuration->state->string();
    // The file's courses come first and those of --course are added after them, so both sources
    // together make up the list.
    named = configuration->courses;
    if (settings.metricsListen.empty() && configuration->metricsListen)
      settings.metricsListen = *configuration->metricsListen;
    if (!settings.allowPublicMetrics && configuration->allowPublicMetrics)
      settings.allowPublicMetrics = *configuration->allowPublicMetrics;
  }
  for (const std::string& option : settings.courses) {
    const auto course = CourseOption(option);
    if (!course) return 2;
    // Names must be unique because each one is a path, /c/NAME/. An option is compared with the
    // file's courses and with the options before it, so a --course cannot replace a course of the
    // file: it is refused.
    if (std::ranges::any_of(named, [&](const NamedCourse& c) { return c.name == course->name; })) {
      std::cerr << "ortan-server: the course " << course->name << " is named twice\n";
      return 2;
    }
    named.push_back(*course);
  }

  const auto listen = ParseListenAddress(settings.listen);
  if (!listen) {
    std::cerr << "ortan-server: --listen takes ADDRESS:PORT, e.g. 127.0.0.1:8080 or [::1]:8080\n";
    return 2;
  }
  // Stays empty when no metrics address is set, and the later steps take that as "no metrics
  // server".
  std::optional<ListenAddress> metricsListen;
  if (!settings.metricsListen.empty()) {
    metricsListen = ParseListenAddress(settings.metricsListen);
    if (!metricsListen) {
      std::cerr << "ortan-server: --metrics-listen takes ADDRESS:PORT, e.g. 127.0.0.1:9464\n";
      return 2;
    }
    // The counts tell how busy each course is and how its codes are guessed: for the machine's
    // own collector unless the operator says otherwise.
    if (!IsLoopbackAddress(metricsListen->address) && !settings.allowPublicMetrics) {
      std::cerr << "ortan-server: --metrics-listen " << settings.metricsListen
                << " is not a loopback address: anybody who reaches it reads the metrics; "
                   "--allow-public-metrics confirms it\n";
      return 2;
    }
  }
  // One choice for the whole service: it governs the networks of --lab-network and those in the
  // course.conf of each course.
  const WideNetworks wide =
      settings.allowWideLabNetwork ? WideNetworks::kAllowed : WideNetworks::kRefused;
  // The command line's networks and public address are the course's at "/".
  LabNetworks rootNetworks;
  for (const std::string& network : settings.labNetworks) {
    if (network.empty()) continue;  // an empty setting names no network
    // Add reports what it made of the network, and the first one refused ends the start. A /7 in
    // IPv4, for instance, is wider than the /8 the help names and needs --allow-wide-lab-network.
    switch (rootNetworks.Add(network, wide)) {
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
  // An optional, so that "not given" stays apart from an explicit "mark": only a given value
  // overrides course.conf below.
  std::optional<LateChecks> rootLateChecks;
  if (!settings.lateChecks.empty()) {
    rootLateChecks = LateChecksNamed(settings.lateChecks);
    if (!rootLateChecks) {
      std::cerr << "ortan-server: --late-checks takes mark or refuse, not " << settings.lateChecks
                << "\n";
      return 2;
    }
  }
  if (!settings.timeZone.empty()) {
    try {
      // Built only to see whether it throws, and dropped. A misspelt zone thus stops the start
      // here with the option named.
      CourseZone{settings.timeZone};
    } catch (const std::runtime_error& failure) {
      std::cerr << "ortan-server: --time-zone takes a zone of the tz database such as "
                   "Europe/Moscow, not "
                << settings.timeZone << " (" << failure.what() << ")\n";
      return 2;
    }
  }
  std::string rootPublicAddress;
  if (!settings.publicAddress.empty()) {
    const auto publicAddress = ParsePublicAddress(settings.publicAddress);
    if (!publicAddress) {
      std::cerr << "ortan-server: --public-address takes the address students open, such as "
                   "https://ortan.example.edu:8443/, not "
                << settings.publicAddress << "\n";
      return 2;
    }
    // The parsed form is kept, not the text as typed, so that what goes on the code slips is what
    // the check accepted.
    rootPublicAddress = *publicAddress;
  }
  // True when exactly one of the two is empty. Both empty means plain HTTP, both set means HTTPS.
  if (settings.tlsCertificate.empty() != settings.tlsKey.empty()) {
    std::cerr << "ortan-server: HTTPS needs both --tls-cert and --tls-key\n";
    return 2;
  }

  std::string folder = settings.folder;
  fs::path stateFolder = settings.state;
  // The demo stands in only when neither the command line nor the file names a course, which is
  // why this comes after the merge.
  if (folder.empty() && named.empty()) {
    PrepareDemo();
    folder = kDemoFolder;
    // Kept within the demo folder rather than beside it, in the source tree.
    if (stateFolder.empty()) stateFolder = fs::path(kDemoFolder) / "private";
  }
  // With named courses only, there is no course at / for these settings to apply to. They are
  // refused rather than dropped, so that an operator does not believe a lab network or a zone is
  // in force when it is not. The state folder may also have come from the configuration file.
  if (folder.empty() && (!rootNetworks.Empty() || !rootPublicAddress.empty() ||
                         !stateFolder.empty() || !settings.timeZone.empty() || rootLateChecks)) {
    std::cerr << "ortan-server: --lab-network, --public-address, --state, --time-zone and "
                 "--late-checks belong to the course "
                 "served at / (DIR); a named course's are in its "
              << kCourseSettingsFile << "\n";
    return 2;
  }

  // Read once and handed to each course's service, so that all of them work with the same seed.
  const std::uint32_t keySeed = KeySeedFromEnvironment();
  std::optional<ServedCourse> root;
  if (!folder.empty()) {
    const fs::path absoluteFolder = fs::absolute(folder);
    std::error_code error;
    if (!fs::is_directory(absoluteFolder, error)) {
      std::cerr << "ortan-server: " << folder << " is not a folder\n";
      return 2;
    }
    auto own = CourseSettingsIn(absoluteFolder, wide);
    if (!own) return 2;
    // Networks add to those of course.conf, while the public address, the zone and the late checks
    // replace what it says. The result of Add needs no look: these names passed the same width
    // rule above.
    for (const std::string& network : rootNetworks.Names()) own->labNetworks.Add(network, wide);
    if (!rootPublicAddress.empty()) own->publicAddress = rootPublicAddress;
    if (!settings.timeZone.empty()) own->timeZone = settings.timeZone;
    if (rootLateChecks) own->lateChecks = *rootLateChecks;
    // The paths are made absolute, so that they do not depend on the working directory later. The
    // course at / takes the given state folder or the default for its folder; named courses below
    // have only their own default.
    root = ServedCourse{.folder = absoluteFolder,
                        .state = stateFolder.empty() ? DefaultPrivateState(absoluteFolder)
                                                     : fs::absolute(stateFolder),
                        .prefix = CoursePrefix(),
                        .settings = std::move(*own)};
    if (!CourseFolderUsable(*root)) return 2;
  }
  std::vector<std::pair<std::string, ServedCourse>> courses;
  for (const NamedCourse& course : named) {
    const fs::path absoluteFolder = fs::absolute(course.folder);
    std::error_code error;
    // The error code keeps a path that cannot be examined from throwing; it then counts as no
    // folder.
    if (!fs::is_directory(absoluteFolder, error)) {
      std::cerr << "ortan-server: the course " << course.name << "'s " << course.folder.string()
                << " is not a folder\n";
      return 2;
    }
    // Two courses on one register would count each other's checks and share each other's codes.
    const auto same = [&](const ServedCourse& other) {
      // Compares the folders themselves, not their spelling, so a symbolic link or a path with
      // ".." to the same folder is found. A comparison that fails gives false.
      return fs::equivalent(other.folder, absoluteFolder, error);
    };
    // Each course is compared with the one at / and with the named ones already accepted, so by
    // the end of the loop each pair has been compared once.
    if ((root && same(*root)) ||
        std::ranges::any_of(courses, [&](const auto& other) { return same(other.second); })) {
      std::cerr << "ortan-server: the course " << course.name << "'s " << course.folder.string()
                << " is another course's folder\n";
      return 2;
    }
    auto own = CourseSettingsIn(absoluteFolder, wide);
    if (!own) return 2;
    courses.emplace_back(course.name,
                         ServedCourse{.folder = absoluteFolder,
                                      .state = DefaultNamedCourseState(absoluteFolder),
                                      .prefix = CoursePrefix(CourseRoutes::PrefixOf(course.name)),
                                      .settings = std::move(*own)});
    // Checked after it is added, since the check needs the finished ServedCourse; a refusal ends
    // the start, so the list is not used further.
    if (!CourseFolderUsable(courses.back().second)) return 2;
  }

  // Declared before the servers, so it is destroyed after them: the courses stay held until
  // nothing serves them any more. Taken only once all courses have passed, so a refused start
  // holds none.
  std::vector<ServicePresence> presences;
  if (root) HoldPresence(*root, presences);
  for (const auto& [name, course] : courses) HoldPresence(course, presences);

  HttpServerOptions options;
  options.address = listen->address;
  options.port = listen->port;
  options.limits.connectionsPerAddress = settings.connectionsPerAddress;
  // Connections are the process's: a lab of any course is exempt from the limits per address.
  std::vector<LabNetworks> labs;
  if (root) labs.push_back(root->settings.labNetworks);
  for (const auto& [name, course] : courses) labs.push_back(course.settings.labNetworks);
  // The networks are captured by value: the callback carries its own copy and does not depend on
  // the vector's lifetime.
  options.exemptFromAddressLimits = [labs](std::string_view address) {
    return std::ranges::any_of(labs, [&](const LabNetworks& lab) { return lab.Contains(address); });
  };
  // Testing the certificate alone is enough, since a lone certificate or key was refused above.
  // Without this, options.tls stays unset and the server speaks plain HTTP.
  if (!settings.tlsCertificate.empty()) {
    options.tls = TlsFiles{fs::absolute(settings.tlsCertificate).string(),
                           fs::absolute(settings.tlsKey).string()};
  }
  // Before the servers are made, so that the higher limit holds from the first connection.
  RaiseOpenFileLimit();

  std::string startLines;
  // The callbacks below refer to routes, metrics, probes and the log. These are declared before
  // the server, so that, as locals go in reverse order, the server is destroyed first and no
  // callback is left with a dangling reference.
  CourseRoutes routes;
  ServiceMetrics metrics;
  if (root) {
    startLines += StartLines(root->settings.labNetworks, root->settings.publicAddress);
    // The metrics know this course as "/", which cannot clash with a named course, as a name holds
    // only a-z, 0-9 and "-".
    routes.ServeAtRoot(MakeCourseService(*root, keySeed, EventsOf(metrics.AddCourse("/"))));
  }
  for (const auto& [name, course] : courses) {
    startLines += NamedCourseLines(name, course);
    routes.Add(name, MakeCourseService(course, keySeed, EventsOf(metrics.AddCourse(name))));
  }
  options.takesLargeBody = [&routes](std::string_view target, std::string_view cookie) {
    return routes.TakesLargeBody(target, cookie);
  };
  std::vector<ProbedCourse> probed;
  // The probes use the same labels as the metrics, "/" or the course's name, and look at the
  // register and the private state of each.
  if (root) probed.push_back({"/", root->folder / kRegisterFileName, root->state});
  for (const auto& [name, course] : courses)
    probed.push_back({name, course.folder / kRegisterFileName, course.state});
  const ProcessProbes probes(std::move(probed));
  const std::function<HttpResponse(const HttpRequest&)> routed =
      [&routes](const HttpRequest& request) { return routes.Handle(request); };
  // Each write is one whole string, so that the lines of several workers never interleave.
  RequestLog log({.write = [](std::string_view lines) { std::cerr << lines; }});
  // Must be set before the server is made from these options. It covers requests that never reach
  // the handler, which Logging therefore cannot see.
  options.rejected = [&log](std::string_view client, int status) { log.Rejected(client, status); };
  // The layers from outside in: the log, the probes, the metrics, the routes. A probe is thus
  // logged like other requests but leaves before Measured, so frequent probing does not colour the
  // courses' figures.
  HttpServer server(options, log.Logging([&routed, &probes, &metrics](const HttpRequest& request) {
    if (auto probe = probes.Answer(request)) return std::move(*probe);
    return metrics.Measured(request, routed);
  }));
  std::unique_ptr<HttpServer> metricsServer;
  if (metricsListen) {
    HttpServerOptions metricsOptions;
    metricsOptions.address = metricsListen->address;
    metricsOptions.port = metricsListen->port;
    // One thread of each kind is enough for a collector that asks now and then, and it leaves the
    // main server's threads alone.
    metricsOptions.ioThreads = 1;
    metricsOptions.workers = 1;
    // Its handler reads the main server's open connections, so it is declared after that server
    // and destroyed before it. It has a listener of its own, so the metrics are not reachable
    // through the students' address.
    metricsServer = std::make_unique<HttpServer>(
        metricsOptions, [&metrics, &server](const HttpRequest& request) {
          return MetricsAnswer(request, [&] { return metrics.Scrape(server.OpenConnections()); });
        });
    startLines += "ortan-server: metrics at " +
                  ListenerBase(*metricsListen, metricsServer->Port(), false) + "/metrics\n";
  }
  // The port actually bound, so that --listen 127.0.0.1:0 tells which one it got.
  const std::string host = listen->address.find(':') == std::string::npos
                               ? listen->address
                               : "[" + listen->address + "]";
  // The scheme follows the TLS options in use, so the address told is one that can be opened as it
  // stands.
  const std::string base = std::string(options.tls ? "https" : "http") + "://" + host + ":" +
                           std::to_string(server.Port());
  std::string serving;
  if (root) serving = root->folder.string() + " at " + base + "/";
  if (!courses.empty()) {
    // With a course at / and two named ones this reads "DIR at BASE/ and the courses a b at
    // BASE/c/NAME/"; without a course at / it starts with "the courses".
    serving += root ? " and the courses" : "the courses";
    for (const auto& [name, course] : courses) serving += " " + name;
    serving += " at " + base + "/c/NAME/";
  }
  // Written only when both servers exist and their ports are known, and in one go before other
  // threads can write to the log.
  std::cerr << startLines << "ortan-server: serving " << serving << std::endl;
  // Empty unless there is a metrics server: Run blocks, so the second server needs a thread of its
  // own while the main one runs on this thread.
  std::thread metricsThread;
  if (metricsServer) metricsThread = std::thread([&metricsServer] { metricsServer->Run(); });
  {
    // Looks each second for summaries due, against a default interval of ten seconds. The block
    // ends this task before the last summaries are written below.
    const PeriodicTask summaries(std::chrono::seconds(1), [&log] { log.WriteDue(); });
    server.Run(true);
  }
  if (metricsServer) {
    // Stop makes Run return, and join waits for that. Without the join, destroying a running
    // std::thread would end the program with std::terminate.
    metricsServer->Stop();
    metricsThread.join();
  }
  // After the server has stopped, so that the refusals of its last moments are counted in what is
  // written.
  log.WriteAll();
  std::cerr << "ortan-server: stopped\n";
  return 0;
}

// One line from standard input; typed twice, unseen, when it is a terminal.
std::optional<std::string> ReadNewPassword(std::string_view name) {
  // Input from a pipe or file is read once, with no prompt and no repetition, so that scripts can
  // set a password. Nothing is returned only when there is no line at all; an empty line comes
  // back as an empty string.
  if (!::isatty(STDIN_FILENO)) {
    std::string line;
    if (!std::getline(std::cin, line)) return std::nullopt;
    return line;
  }
  // The terminal's modes as found, kept so that they can be put back after the two lines are read.
  termios shown{};
  ::tcgetattr(STDIN_FILENO, &shown);
  termios hidden = shown;
  // Clears only the echo; line editing still works. TCSAFLUSH also discards what was typed before
  // the prompt, so stray keys do not become part of the password.
  hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
  std::string first, second;
  std::cerr << "New password of the instructor " << name << ": " << std::flush;
  std::getline(std::cin, first);
  std::cerr << "\nThe same again: " << std::flush;
  std::getline(std::cin, second);
  // With echo off the user's Enter does not show, so the line is ended here.
  std::cerr << "\n";
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &shown);
  // Compared only after the modes are restored, so that both ways out leave the terminal echoing
  // again.
  if (first != second) {
    std::cerr << "ortan-server: the two passwords differ; nothing changed\n";
    return std::nullopt;
  }
  return first;
}

// The course an instructor's command names: a folder (DIR) with --state or the private state of
// the course at / beside it, or a named course of --course or the configuration file (COURSE)
// with its own private state, as the service keeps it. Nothing, with the reason told, for
// anything else.
struct CommandCourse {
  fs::path folder;
  std::string state;
};
// A folder wins over a course's name: with a folder "algebra" in the current directory, "algebra"
// means that folder even if a course is called so. Errors in the configuration file are not caught
// here and reach main.
std::optional<CommandCourse> CommandCourseOf(const Settings& settings, const std::string& given) {
  std::error_code error;
  const fs::path folder = PathFromUtf8(given);
  // Text that cannot be a course's name, such as "/srv/algebra", is passed on as a folder even if
  // none is there. The state is handed on as given and may be empty, which leaves the default to
  // the caller.
  if (fs::is_directory(folder, error) || !IsCourseName(given)) {
    return CommandCourse{folder, settings.state};
  }
  std::vector<NamedCourse> named;
  for (const std::string& option : settings.courses) {
    const auto course = CourseOption(option);
    if (!course) return std::nullopt;
    named.push_back(*course);
  }
  fs::path file = settings.configuration;
  // Unlike ReadConfiguration, this reads the default file even when --course is given, so a
  // command finds the courses of both.
  if (file.empty() && fs::exists(kDefaultConfigurationFile, error))
    file = kDefaultConfigurationFile;
  if (!file.empty()) {
    const fs::path absolute = fs::absolute(file);
    const ServiceConfiguration configuration =
        ParseServiceConfiguration(ReadWholeFile(absolute), absolute.parent_path());
    // The file's courses go after those of --course, and the search below takes the first match,
    // so for a name in both the command line's folder is used.
    named.insert(named.end(), configuration.courses.begin(), configuration.courses.end());
  }
  const auto course = std::ranges::find(named, given, &NamedCourse::name);
  if (course == named.end()) {
    std::cerr << "ortan-server: " << given
              << " is neither a folder nor a course of --course or the configuration file\n";
    return std::nullopt;
  }
  const fs::path courseFolder = fs::absolute(course->folder);
  // For a named course the state is always filled in here, because its default comes from another
  // function than that of a plain folder. An explicit --state wins in both cases.
  return CommandCourse{courseFolder, settings.state.empty()
                                         ? PathToUtf8(DefaultNamedCourseState(courseFolder))
                                         : settings.state};
}

int SetPassword(const std::string& folder, const std::string& state, std::string_view name) {
  // The password is read through a callback, so the prompt appears only if and when
  // SetInstructorAccount asks for it.
  return SetInstructorAccount(
      PathFromUtf8(folder), state, name, [name] { return ReadNewPassword(name); }, std::cerr);
}

}  // namespace

// Declares the command line, then runs the one subcommand given or, without one, the service.
// Returns 2 for input refused with a reason, 1 for an exception that got this far, and otherwise
// what the command or Serve returns.
int main(int argc, char** argv) {
  SetExtendedArithmetic();
  ShareHeapArenas();
  // Files the service makes (journal, codes, temporary copies) are its user's alone.
  ::umask(077);

  CLI::App app{
      "ortan-server: students check their answers from a browser, against the "
      "register in DIR (served at /) and those of the named courses (at /c/NAME/)"};
  app.set_version_flag("--version", std::string("ortan-server ") + kProgramVersion);
  // The options below write straight into this object while parsing, so it has to exist before
  // them and stay in place.
  Settings settings;
  app.add_option("DIR", settings.folder, "The register's folder (default: demo)");
  // Kept for its count after parsing, the only way to tell a given --listen from the default
  // already in the setting.
  CLI::Option* listenOption =
      app.add_option("--listen", settings.listen, "ADDRESS:PORT to listen on")
          ->capture_default_str();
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
  // Kept for its count, like the --listen option. The check refuses zero and negative numbers at
  // parsing, so the server never gets a limit that admits nobody.
  CLI::Option* connectionsOption =
      app.add_option("--connections-per-address", settings.connectionsPerAddress,
                     "Connections open at once from one address outside the lab networks (IPv6: "
                     "from one /64)")
          ->capture_default_str()
          ->check(CLI::PositiveNumber);
  app.add_option("--config", settings.configuration,
                 "The service's configuration file (default: /etc/ortan/ortan-server.conf where "
                 "it exists and the command line names neither DIR nor a --course)");
  app.add_option("--course", settings.courses,
                 "NAME=DIR: the course in DIR served at /c/NAME/ (NAME: 1 to 32 of a-z, 0-9 and "
                 "-); repeatable");
  app.add_option("--time-zone", settings.timeZone,
                 "The tz database zone the deadlines' times are in, of the course at / (default: "
                 "its course.conf's, or the server's)");
  app.add_option("--late-checks", settings.lateChecks,
                 "A check after its topic's deadline at the course at /: mark (checked, its "
                 "journal line marked late) or refuse (default: its course.conf's, or mark)");
  app.add_option("--metrics-listen", settings.metricsListen,
                 "ADDRESS:PORT of a listener of its own that serves the metrics at /metrics in "
                 "Prometheus' text format (default: none)");
  app.add_flag("--allow-public-metrics", settings.allowPublicMetrics,
               "Allow a --metrics-listen address other than loopback");
  // A subcommand's DIR may also come before it (ortan-server DIR password), where the service's
  // own DIR is read; its options may follow it.
  app.fallthrough();
  // Shared by all subcommands as the course they work on.
  std::string commandFolder;
  CLI::App* password = app.add_subcommand(
      "password", "Set the password of the instructor " + std::string(kFirstInstructor) +
                      " (read from standard input), kept as a hash in the private state");
  password->add_option("DIR", commandFolder, "The register's folder");
  // Does nothing by itself: exactly one of add, remove and list must follow.
  CLI::App* instructors =
      app.add_subcommand("instructor",
                         "The instructors' accounts of the pages, in the private "
                         "state")
          ->require_subcommand(1);
  std::string name;
  CLI::App* add = instructors->add_subcommand(
      "add", "Add an instructor, or set their password (read from standard input)");
  CLI::App* remove = instructors->add_subcommand("remove", "Remove an instructor's account");
  CLI::App* list = instructors->add_subcommand("list", "The instructors' names, one a line");
  for (CLI::App* command : {add, remove, list}) {
    // An option the subcommand does not know goes to its parent, so --state or --config may stand
    // after "instructor add".
    command->fallthrough();
    command
        ->add_option("DIR", commandFolder,
                     "The course: its register's folder, or a named course's NAME (of --course or "
                     "the configuration file)")
        ->required();
  }
  // DIR was declared first and positionals fill in that order, so the line reads "instructor add
  // DIR NAME". List takes no name.
  for (CLI::App* command : {add, remove}) {
    command->add_option("NAME", name, "The instructor's name (UTF-8, up to 64 characters)")
        ->required();
  }
  // The target folder OUT for a backup, the source folder BACKUP for a restore.
  std::string backupFolder;
  CLI::App* backup = app.add_subcommand(
      "backup",
      "Copy a course, its register, journal and other files and its private state, into the new "
      "folder OUT while it is served: every record read whole, every counted check's line kept");
  CLI::App* restore = app.add_subcommand(
      "restore",
      "Put a backup in the place of a course: only into a new folder or a stopped course, which "
      "no service serves and no check uses");
  const std::string courseHelp =
      "The course: its register's folder, or a named course's NAME (of --course or the "
      "configuration file)";
  backup->fallthrough();
  backup->add_option("COURSE", commandFolder, courseHelp)->required();
  backup->add_option("OUT", backupFolder, "The backup's folder, made new")->required();
  restore->fallthrough();
  // Source before target, as in backup: "backup COURSE OUT" but "restore BACKUP COURSE". The order
  // of these two declarations makes it so.
  restore->add_option("BACKUP", backupFolder, "The folder that backup made")->required();
  restore->add_option("COURSE", commandFolder, courseHelp)->required();
  // Returns from main by itself for --help, --version and a line it cannot parse, so what follows
  // works on parsed settings only.
  CLI11_PARSE(app, argc, argv);
  try {
    if (password->parsed()) {
      // "ortan-server password DIR" fills commandFolder, "ortan-server DIR password" fills
      // settings.folder; the one after the subcommand wins. There is no demo fallback, and the
      // text is taken as a folder, never as a course's name.
      const std::string& folder = commandFolder.empty() ? settings.folder : commandFolder;
      if (folder.empty()) {
        std::cerr << "ortan-server: password needs the register's folder: ortan-server password "
                     "DIR\n";
        return 2;
      }
      return SetPassword(folder, settings.state, kFirstInstructor);
    }
    // Counted before Serve is called, which needs both to rank the command line above the file.
    settings.listenGiven = listenOption->count() > 0;
    settings.connectionsGiven = connectionsOption->count() > 0;
    if (add->parsed() || remove->parsed() || list->parsed()) {
      const auto course = CommandCourseOf(settings, commandFolder);
      if (!course) return 2;
      if (add->parsed()) return SetPassword(PathToUtf8(course->folder), course->state, name);
      if (remove->parsed()) {
        return RemoveInstructorAccount(course->folder, course->state, name, std::cerr);
      }
      // The names go to standard output and complaints to standard error, so that a script can
      // read the list alone.
      return ListInstructorAccounts(course->folder, course->state, std::cout, std::cerr);
    }
    if (backup->parsed() || restore->parsed()) {
      const auto course = CommandCourseOf(settings, commandFolder);
      if (!course) return 2;
      const fs::path folder = fs::absolute(course->folder);
      const RegisterPlace place = RegisterPlaceIn(folder, KeySeedFromEnvironment());
      // Empty only for a course given as a folder without --state, as CommandCourseOf fills in a
      // named course's. The default is then the same as for the course served at /, so the command
      // works on the state the service uses.
      const fs::path state = course->state.empty() ? DefaultPrivateState(folder)
                                                   : fs::absolute(PathFromUtf8(course->state));
      if (backup->parsed()) {
        BackUpCourse(place, state, PathFromUtf8(backupFolder), Language::English);
      } else {
        // The arguments turn round: a backup goes from the course to the folder, a restore from
        // the folder to the course. Both report failure by throwing, so reaching the return below
        // means success.
        RestoreCourse(PathFromUtf8(backupFolder), place, state, Language::English);
      }
      return 0;
    }
    return Serve(settings);
  } catch (const std::exception& failure) {
    // By now the stack is unwound and the locals of Serve are gone, its held presences among them.
    std::cerr << "ortan-server: " << failure.what() << "\n";
    return 1;
  }
}
