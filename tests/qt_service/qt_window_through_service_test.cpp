// The Qt window set up to check through the service, against the built ortan-server on a loopback
// port: the check-in and the check written to the service's register, and each way the service
// can fail to be reached.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "client/register_choice.h"
#include "client/test_certificate.h"
#include "qt/form1_window.h"
#include "qt/window_fixture.h"
#include "qt_service/server_process.h"
#include "server/service_fixture.h"

namespace ortan::testing {
namespace {

// Each test opens a window whose settings name the service's address, then drives it by keys and
// clicks. The port is known only once the service runs, so StartService comes before Address().
class QtWindowThroughServiceTest : public ServiceFixture {
 protected:
  static void SetUpTestSuite() { EnsureApplication(); }

  void TearDown() override {
    // The window goes before the service it talks to. Left to the destructors, the members would
    // go in reverse order of declaration, service first, and only after the base's TearDown.
    window_.reset();
    service_.reset();
    ServiceFixture::TearDown();
  }

  // The service on the fixture's register; from the lab's network unless `options` say otherwise.
  void StartService(std::vector<std::string> options = {"--lab-network", "127.0.0.0/8"}) {
    service_ =
        std::make_unique<ServerProcess>(folder_, settingsFolder_.path() / "service.log", options);
    port_ = service_->Port();
  }
  // The process object and port_ are kept, so Address() still names the port the service had.
  void StopService() { service_->Stop(); }

  // The window with a settings file of these lines.
  void OpenWindow(const std::string& settings) {
    const std::filesystem::path file = settingsFolder_.path() / kSettingsFileName;
    // The temporary stream closes at the end of this statement, so the settings are written out
    // before the window's register is chosen from them. Opening it also empties the file, so a
    // second window in one test gets only its own lines.
    std::ofstream(file) << settings;
    window_ = std::make_unique<Form1Window>(
        [this](const Box& box) {
          boxes_.push_back(box.text);
          return box.defaultButton;
        },
        RegisterChosenBySettings(file, folder_));
  }
  void OpenWindowOn(const std::string& address) {
    OpenWindow("[service]\naddress = " + address + "\ntimeout = 5\n");
  }
  std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  QLineEdit* Field(Control control) const { return window_->Find<QLineEdit>(ControlName(control)); }
  QPushButton* Button(Control control) const {
    return window_->Find<QPushButton>(ControlName(control));
  }
  std::string Verdict(int i) const {
    return window_->Find<QLabel>(ControlName(VerdictLabel(i)))->text().toStdString();
  }
  bool InIdentificationState() const {
    return Button(Control::CheckInButton)->isEnabled() &&
           !Button(Control::CheckButton)->isEnabled();
  }

  void TypeIdentification(int group, int number, int topic) {
    for (const auto& [field, value] : {std::pair{Control::GroupField, group},
                                       {Control::NumberField, number},
                                       {Control::TopicField, topic}}) {
      // Type() adds to what the field holds: typing 1 over an earlier 1 would make 11.
      Field(field)->clear();
      Type(Field(field), QString::number(value));
    }
  }
  // Types the answers into the fields left open and presses the check button.
  void CheckAnswers(const std::array<std::string, kAnswerCount>& answers) {
    for (int i = 0; i < kAnswerCount; ++i) {
      // Answers locked by an earlier check have disabled fields and are passed over. An empty
      // answer types nothing and leaves its field as it was.
      if (Field(AnswerField(i))->isEnabled()) {
        Type(Field(AnswerField(i)), QString::fromStdString(answers[static_cast<std::size_t>(i)]));
      }
    }
    Button(Control::CheckButton)->click();
  }

  // With no box shown this is empty, so a search in it fails the expectation instead of reading
  // the back of an empty vector.
  std::string LastBox() const { return boxes_.empty() ? "" : boxes_.back(); }

  // Declared before service_, so it is destroyed after it: the folder holds the service's log.
  const ScratchDir settingsFolder_;
  std::vector<std::string> boxes_;
  std::unique_ptr<Form1Window> window_;
  std::unique_ptr<ServerProcess> service_;
};

TEST_F(QtWindowThroughServiceTest, ChecksInAndChecksIntoTheServicesRegister) {
  StartService();
  OpenWindowOn(Address());
  ASSERT_TRUE(boxes_.empty());
  TypeIdentification(1, 1, kTopic);
  Button(Control::CheckInButton)->click();
  EXPECT_EQ(Field(Control::NameField)->text().toStdString(), "Иванов И. И.");
  ASSERT_FALSE(InIdentificationState());

  std::array<std::string, kAnswerCount> answers = RightAnswers(1, 1);
  // Answers 0 to 2 stay right, 3 is wrong, and 4 and 5 are left blank, which must give no verdict
  // instead of an error.
  answers[3] = "12345";
  answers[4] = answers[5] = "";
  CheckAnswers(answers);
  EXPECT_EQ(Verdict(0), "ВЕРНО");
  EXPECT_EQ(Verdict(1), "ВЕРНО");
  EXPECT_EQ(Verdict(2), "ВЕРНО");
  EXPECT_EQ(Verdict(3), "ОШИБКА");
  EXPECT_EQ(Verdict(4), "");
  EXPECT_TRUE(InIdentificationState());

  const Progress stored = StoredProgress(1, 1);
  EXPECT_EQ(stored.count, 1);
  // Bit i stands for answer i found right: 0, 1 and 2 set the low three bits, while the wrong and
  // the blank ones leave theirs clear.
  EXPECT_EQ(stored.mask, 0b000111);
  EXPECT_NE(Journal().find("127.0.0.1"), std::string::npos) << Journal();
}

TEST_F(QtWindowThroughServiceTest, ChecksThroughANamedCoursesAddress) {
  // The course math, a copy of the fixture's register whose lab is this machine's, beside the
  // fixture's own served at "/", where every check-in needs a code.
  const std::filesystem::path math = settingsFolder_.path() / "math";
  std::filesystem::create_directory(math);
  std::filesystem::copy_file(registerFile_, math / "Spisok.dat");
  std::ofstream(math / "course.conf") << "lab-network = 127.0.0.0/8\n";
  // permissions() replaces the whole mode by default, so the file ends as 0600 whatever the umask
  // gave it.
  std::filesystem::permissions(math / "course.conf", std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_write);
  // These options replace the default ones, so the course at "/" has no lab network and only
  // math's own file names one.
  StartService({"--course", "math=" + math.string()});
  OpenWindowOn(Address() + "c/math/");
  TypeIdentification(1, 1, kTopic);
  Button(Control::CheckInButton)->click();
  // The confirmation being the last box shows that no refusal followed it.
  EXPECT_EQ(LastBox(), "Исходные данные введены верно?");
  EXPECT_EQ(Field(Control::NameField)->text().toStdString(), "Иванов И. И.");
  CheckAnswers(RightAnswers(1, 1));
  EXPECT_EQ(Verdict(0), "ВЕРНО");
  EXPECT_EQ(ReadProgress(math / "Spisok.dat", keys_, 1, 1, kTopic).count, 1);
  // The fixture's register holds the same student, so an untouched record here proves that the
  // check went to math's copy.
  EXPECT_EQ(StoredProgress(1, 1), Progress{});
}

TEST_F(QtWindowThroughServiceTest, AServiceStoppedAfterTheCheckInEndsTheCheckAndChangesNothing) {
  StartService();
  OpenWindowOn(Address());
  TypeIdentification(1, 1, kTopic);
  Button(Control::CheckInButton)->click();
  ASSERT_FALSE(InIdentificationState());
  // Stopped between the check-in and the check, so the window is already taking answers when the
  // connection fails.
  StopService();

  CheckAnswers(RightAnswers(1, 1));
  EXPECT_NE(LastBox().find("недоступен"), std::string::npos) << LastBox();
  EXPECT_TRUE(InIdentificationState());
  for (int i = 0; i < kAnswerCount; ++i) EXPECT_EQ(Verdict(i), "") << i;
  EXPECT_EQ(StoredProgress(1, 1), Progress{});
  // The check-in had succeeded, so this also expects that a check-in alone leaves no journal
  // entry.
  EXPECT_EQ(Journal(), "");
}

TEST_F(QtWindowThroughServiceTest, AWrongAddressSaysSoAtTheCheckIn) {
  StartService();
  // Running the service once yields a port number that could be bound; after the stop a connection
  // to it is refused instead of timing out.
  const unsigned short free = port_;
  StopService();  // nothing listens there now
  OpenWindowOn("http://127.0.0.1:" + std::to_string(free) + "/");
  TypeIdentification(1, 1, kTopic);
  Button(Control::CheckInButton)->click();
  EXPECT_NE(LastBox().find("недоступен"), std::string::npos) << LastBox();
  EXPECT_EQ(Field(Control::NameField)->text().toStdString(), "");
  EXPECT_TRUE(InIdentificationState());
}

TEST_F(QtWindowThroughServiceTest, AServiceThatDoesNotAnswerInTimeEndsTheCheckIn) {
  // The kernel completes connections to a listening socket that nothing accepts from.
  const int silent = socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, so bind() picks a free one and getsockname() below reads it back, in
  // network byte order.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), length), 0);
  ASSERT_EQ(listen(silent, 4), 0);
  ASSERT_EQ(getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
  OpenWindow("[service]\naddress = http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) +
             "\ntimeout = 1\n");
  TypeIdentification(1, 1, kTopic);
  Button(Control::CheckInButton)->click();
  // Closed only after the click has returned: closing sooner could break the connection and give
  // another fault than the timeout.
  close(silent);
  EXPECT_NE(LastBox().find("не ответил вовремя"), std::string::npos) << LastBox();
  EXPECT_TRUE(InIdentificationState());
}

TEST_F(QtWindowThroughServiceTest, OverHttpsTheServicesCertificateMustBeTrusted) {
  const std::filesystem::path certificate = settingsFolder_.path() / "cert.pem";
  const std::filesystem::path key = settingsFolder_.path() / "key.pem";
  MakeCertificate(certificate, key, "DNS:localhost");
  StartService({"--lab-network", "127.0.0.0/8", "--tls-cert", certificate.string(), "--tls-key",
                key.string()});
  // The certificate is made out to the name localhost, so the address uses that name and not the
  // numeric one. The first refusal is then about trust, not about a mismatched name.
  const std::string address = "https://localhost:" + std::to_string(port_) + "/";

  OpenWindowOn(address);
  TypeIdentification(1, 1, kTopic);
  Button(Control::CheckInButton)->click();
  EXPECT_NE(LastBox().find("сертификат"), std::string::npos) << LastBox();
  EXPECT_TRUE(InIdentificationState());

  // Trusted, as a lab's own authority would be.
  boxes_.clear();
  // OpenSSL takes its trusted certificates from this variable. It is set only while the new window
  // is opened, so the trust has to be loaded by then, and later tests in this process do not
  // inherit it.
  setenv("SSL_CERT_FILE", certificate.c_str(), 1);
  OpenWindowOn(address);
  unsetenv("SSL_CERT_FILE");
  TypeIdentification(1, 1, kTopic);
  Button(Control::CheckInButton)->click();
  CheckAnswers(RightAnswers(1, 1));
  EXPECT_EQ(Verdict(0), "ВЕРНО");
  EXPECT_EQ(StoredProgress(1, 1).count, 1);
}

TEST_F(QtWindowThroughServiceTest, OutsideTheLabNetworkTheWindowSaysACodeIsNeeded) {
  // The empty braces pass an empty list, not the default argument, so no lab network is given and
  // even a loopback client counts as outside.
  StartService({});
  OpenWindowOn(Address());
  TypeIdentification(1, 1, kTopic);
  Button(Control::CheckInButton)->click();
  EXPECT_NE(LastBox().find("требует код доступа"), std::string::npos) << LastBox();
  EXPECT_TRUE(InIdentificationState());
}

TEST_F(QtWindowThroughServiceTest, ABadSettingsFileEndsTheWindowWithItsReason) {
  OpenWindow("[service]\naddress = ortan.example.edu\n");
  // The box comes while the window is being built, with no button pressed. The address is on the
  // second line of the settings, after the section name, hence the line number in the message.
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_NE(LastBox().find("ortan.ini: строка 2: адрес сервера «ortan.example.edu» неверен"),
            std::string::npos)
      << LastBox();
  EXPECT_TRUE(window_->form().TerminationRequested());
}

}  // namespace
}  // namespace ortan::testing
