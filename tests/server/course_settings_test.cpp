// The settings of courses as an operator writes them: the service's configuration file, each
// course's course.conf, the names of courses and of time zones; what is taken and what is
// refused with its line.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "access/private_state.h"
#include "server/courses/course_name.h"
#include "server/courses/course_settings.h"
#include "server/courses/service_configuration.h"
#include "server/courses/setting_lines.h"
#include "server/courses/time_zone_name.h"
#include "support/scratch_dir.h"

namespace ortan {
namespace {

namespace fs = std::filesystem;

// Follows settings from text to values: the names of courses and zones first, then the splitting
// of a text into numbered keys and values, then the reader of one course's settings and that of
// the whole service. A refusal is a SettingsError, and the tests compare its line() with the line
// at fault and search its what() for a phrase. The fixture of the zone names builds a small zone
// folder, which the fixture of the course settings inherits, so a zone is found or missed there
// whatever the machine has installed.
TEST(CourseName, IsLowerCaseLettersDigitsAndDashesUpTo32) {
  const std::vector<std::string> names = {"a", "math", "physics-2", "2027-spring",
                                          std::string(32, 'x')};
  for (const std::string& name : names) EXPECT_TRUE(IsCourseName(name)) << name;
  // Each of these breaks one rule: 33 characters are one more than the longest name taken above,
  // and the two letters of "ма" are Cyrillic, though they look much like Latin ones.
  const std::vector<std::string> others = {
      "", "Math", "math_1", "math.1", "ма", "a/b", "..", "a b", std::string(33, 'x')};
  for (const std::string& name : others) EXPECT_FALSE(IsCourseName(name)) << name;
}

// A zone folder of the test's own: Europe/Moscow a file, Europe a folder, a link out of it.
class TimeZoneNameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(zones_ / "Europe");
    // TZif is the mark a compiled zone file begins with. No rules of a zone follow it, so these
    // tests are about names and never about times.
    std::ofstream(zones_ / "Europe" / "Moscow") << "TZif";
    std::ofstream(zones_ / "UTC") << "TZif";
    // Lies beside the zone folder, so "../outside" leads to a regular file that does exist: it has
    // to be refused for leaving the folder, not for naming nothing.
    std::ofstream(scratch_.path() / "outside") << "TZif";
  }
  // Must stay above zones_, which is built from its path: members are initialised in the order
  // they are declared.
  const ScratchDir scratch_;
  const fs::path zones_ = scratch_.path() / "zoneinfo";
};

TEST_F(TimeZoneNameTest, NamesARegularFileOfTheZonesAndNothingElse) {
  EXPECT_TRUE(IsTimeZoneName("Europe/Moscow", zones_));
  EXPECT_TRUE(IsTimeZoneName("UTC", zones_));
  // "Europe/../UTC", "./UTC" and "Europe//Moscow" would all open a zone file if simply joined to
  // the folder, so it is their spelling that is refused. "Europe" exists too, but as a folder.
  for (const char* name : {"", "Europe", "Europe/", "Europe/Paris", "../outside", "Europe/../UTC",
                           "./UTC", "/UTC", "Europe//Moscow", "UTC\n", "Europe\\Moscow"}) {
    EXPECT_FALSE(IsTimeZoneName(name, zones_)) << name;
  }
}

TEST(SettingLines, TakeKeysAndValuesAndTellTheLineOfWhatIsNone) {
  // The comment and the empty line give no entry but are counted, so the first key has number 3.
  // Only the first '=' divides a line; the second stays in the value, while the spaces around it
  // and the '\r' go.
  const auto lines = ReadSettingLines("# a comment\n\n  key = value with = sign  \r\nother=\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].number, 3);
  EXPECT_EQ(lines[0].key, "key");
  EXPECT_EQ(lines[0].value, "value with = sign");
  EXPECT_EQ(lines[1].number, 4);
  EXPECT_EQ(lines[1].value, "");
  // The first text has a good line before the bad one and the third an empty line before its
  // control character, so a count that left either out would name the wrong line.
  for (const auto& [text, line] : std::vector<std::pair<std::string, int>>{
           {"a = 1\nno equals sign\n", 2}, {"= value\n", 1}, {"a = 1\n\nb = \x01\n", 3}}) {
    try {
      ReadSettingLines(text);
      // Reached only when nothing was thrown. The failure is recorded without ending the test, so
      // the texts after it are still tried.
      ADD_FAILURE() << text;
    } catch (const SettingsError& refused) {
      EXPECT_EQ(refused.line(), line) << text;
    }
  }
}

class CourseSettingsTest : public TimeZoneNameTest {
 protected:
  // Wide networks are refused unless a test asks for them, and zones are looked up in the
  // fixture's folder.
  CourseSettings Parse(const std::string& text, WideNetworks wide = WideNetworks::kRefused) {
    return ParseCourseSettings(text, wide, zones_);
  }
  // The line a refusal names, and that its reason says `said`.
  void ExpectRefused(const std::string& text, int line, const std::string& said) {
    SCOPED_TRACE(text);
    try {
      Parse(text);
      ADD_FAILURE() << "taken";
    } catch (const SettingsError& refused) {
      EXPECT_EQ(refused.line(), line);
      // A phrase is searched for instead of the whole reason, so the words around it can change
      // without breaking the tests.
      EXPECT_NE(std::string(refused.what()).find(said), std::string::npos) << refused.what();
    }
  }
};

TEST_F(CourseSettingsTest, TakesEveryKey) {
  const CourseSettings settings = Parse(
      "# math, spring\n"
      "lab-network = 10.1.2.0/24\n"
      "lab-network = 2001:db8::/48\n"
      "public-address = https://ortan.example.edu/c/math\n"
      "time-zone = Europe/Moscow\n"
      "late-checks = refuse\n");
  // A repeated lab-network adds a network, and the order of the lines is kept; a repeated
  // time-zone is refused as given twice.
  EXPECT_EQ(settings.labNetworks.Names(),
            (std::vector<std::string>{"10.1.2.0/24", "2001:db8::/48"}));
  EXPECT_EQ(settings.publicAddress, "https://ortan.example.edu/c/math");
  EXPECT_EQ(settings.timeZone, "Europe/Moscow");
  EXPECT_EQ(settings.lateChecks, LateChecks::Refuse);

  // An empty text is valid and shows the defaults, among them that late checks are marked and not
  // refused.
  const CourseSettings none = Parse("");
  EXPECT_TRUE(none.labNetworks.Empty());
  EXPECT_EQ(none.publicAddress, "");
  EXPECT_EQ(none.timeZone, "");
  EXPECT_EQ(none.lateChecks, LateChecks::Mark);
  EXPECT_EQ(Parse("late-checks = mark\n").lateChecks, LateChecks::Mark);
  // The same line is refused in the next test, where only the WideNetworks argument differs.
  EXPECT_EQ(Parse("lab-network = 0.0.0.0/0\n", WideNetworks::kAllowed).labNetworks.Names(),
            std::vector<std::string>{"0.0.0.0/0"});
}

TEST_F(CourseSettingsTest, RefusesWhatIsNoSettingWithItsLine) {
  ExpectRefused("lab-network = 10.1.2.0/24\nlab-network = 10.1.2/24\n", 2, "lab-network");
  ExpectRefused("lab-network = 0.0.0.0/0\n", 1, "--allow-wide-lab-network");
  ExpectRefused("public-address = ortan.example.edu\n", 1, "public-address");
  ExpectRefused("time-zone = Europe/Atlantis\n", 1, "time-zone");
  ExpectRefused("time-zone = ../outside\n", 1, "time-zone");
  ExpectRefused("late-checks = never\n", 1, "mark or refuse");
  ExpectRefused("time-zone = UTC\ntime-zone = UTC\n", 2, "twice");
  // listen is a key of the service's configuration, which a course's own file may not set.
  ExpectRefused("\n\nlisten = 0.0.0.0:8443\n", 3, "unknown setting listen");
}

TEST_F(CourseSettingsTest, AreReadFromTheCoursesFolderWhenItHasTheFile) {
  const fs::path folder = scratch_.path() / "math";
  fs::create_directory(folder);
  // Asked before the file is written: a folder without one gives the defaults and is no error.
  EXPECT_TRUE(ReadCourseSettings(folder, WideNetworks::kRefused, zones_).labNetworks.Empty());
  const fs::path file = folder / kCourseSettingsFile;
  // The stream is a temporary that closes at the end of this statement, so the text is on file
  // before the mode is set and the file read. The mode is set outright because the umask would
  // otherwise decide it.
  std::ofstream(file) << "lab-network = 10.1.2.0/24\n";
  ::chmod(file.c_str(), 0600);
  EXPECT_EQ(ReadCourseSettings(folder, WideNetworks::kRefused, zones_).labNetworks.Names(),
            std::vector<std::string>{"10.1.2.0/24"});
  // Its networks let clients in without a code: nobody but its owner may change it.
  ::chmod(file.c_str(), 0620);
  // Only the group's right to write was added since the read that succeeded; the text is the same.
  EXPECT_THROW(ReadCourseSettings(folder, WideNetworks::kRefused, zones_), SettingsError);
  // The link cannot be created while a file has its name.
  fs::remove(file);
  fs::create_symlink(scratch_.path() / "outside", file);
  EXPECT_THROW(ReadCourseSettings(folder, WideNetworks::kRefused, zones_), SettingsError);
}

TEST(ServiceConfiguration, TakesTheServiceWideSettingsAndTheCourses) {
  const ServiceConfiguration configuration = ParseServiceConfiguration(
      "listen = 0.0.0.0:8443\n"
      "tls-cert = /etc/ortan/cert.pem\n"
      "tls-key = key.pem\n"
      "connections-per-address = 64\n"
      "allow-wide-lab-network = no\n"
      "folder = /var/lib/ortan\n"
      "state = private\n"
      "course math = /var/lib/ortan/courses/math\n"
      "course  physics-2\t= courses/physics-2\n",
      "/etc/ortan");
  EXPECT_EQ(configuration.listen, "0.0.0.0:8443");
  // A full path stays as written, while a relative one is taken from the folder given as the
  // second argument: "key.pem" becomes "/etc/ortan/key.pem".
  EXPECT_EQ(configuration.tlsCertificate, "/etc/ortan/cert.pem");
  EXPECT_EQ(configuration.tlsKey, "/etc/ortan/key.pem");
  EXPECT_EQ(configuration.connectionsPerAddress, 64u);
  EXPECT_EQ(configuration.allowWideLabNetwork, false);
  EXPECT_EQ(configuration.folder, fs::path("/var/lib/ortan"));
  EXPECT_EQ(configuration.state, fs::path("/etc/ortan/private"));
  ASSERT_EQ(configuration.courses.size(), 2u);
  EXPECT_EQ(configuration.courses[0].name, "math");
  EXPECT_EQ(configuration.courses[0].folder, fs::path("/var/lib/ortan/courses/math"));
  // The two spaces before the name and the tab after it are no part of it.
  EXPECT_EQ(configuration.courses[1].name, "physics-2");
  EXPECT_EQ(configuration.courses[1].folder, fs::path("/etc/ortan/courses/physics-2"));

  const ServiceConfiguration empty = ParseServiceConfiguration("# nothing yet\n", "/etc/ortan");
  // A setting the file does not give stays unset, which can be told from one given with some
  // value.
  EXPECT_FALSE(empty.listen);
  EXPECT_FALSE(empty.folder);
  EXPECT_TRUE(empty.courses.empty());
}

TEST(ServiceConfiguration, RefusesWhatIsNoSettingWithItsLine) {
  const struct {
    std::string text;
    // Counted from 1 with comment lines included, so the last case expects 2.
    int line;
    std::string said;
  } cases[] = {
      {"course Math = /srv/math\n", 1, "lower-case"},
      {"course = /srv/math\n", 1, "course NAME = DIR"},
      {"course math = /srv/a\ncourse math = /srv/b\n", 2, "twice"},
      {"course math =\n", 1, "names no file"},
      {"course a/b = /srv/a\n", 1, "a course's name"},
      {"listen = a\nlisten = b\n", 2, "twice"},
      {"connections-per-address = 0\n", 1, "positive whole number"},
      {"connections-per-address = 12x\n", 1, "positive whole number"},
      {"allow-wide-lab-network = true\n", 1, "yes or no"},
      {"lab-network = 10.1.2.0/24\n", 1, "unknown setting lab-network"},
      // The environment file of earlier releases.
      {"# Settings\nORTAN_LISTEN=127.0.0.1:8080\n", 2, "earlier form"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseServiceConfiguration(c.text, "/etc/ortan");
      ADD_FAILURE() << "taken";
    } catch (const SettingsError& refused) {
      EXPECT_EQ(refused.line(), c.line);
      EXPECT_NE(std::string(refused.what()).find(c.said), std::string::npos) << refused.what();
    }
  }
}

TEST(NamedCourseState, IsBesideTheCoursesFolderNamedAfterIt) {
  EXPECT_EQ(DefaultNamedCourseState("/srv/courses/math"), fs::path("/srv/courses/math.private"));
  // Adding ".private" to this path as it stands would give "/srv/courses/math/.private", inside
  // the course's folder. The ending "/" or "/." has to go first, so that all three spellings give
  // one place.
  EXPECT_EQ(DefaultNamedCourseState("/srv/courses/math/"), fs::path("/srv/courses/math.private"));
  EXPECT_EQ(DefaultNamedCourseState("/srv/courses/math/."), fs::path("/srv/courses/math.private"));
}

}  // namespace
}  // namespace ortan
