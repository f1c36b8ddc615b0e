// The settings file and the service's address it holds: what is taken, and what is refused
// with a message rather than left out.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "client/client_settings.h"

namespace ortan {
namespace {

// Feeds tables of texts to ParseServiceAddress and ReadClientSettings, comparing the parts of
// those that are taken and the messages of those that are refused. Both functions refuse by
// throwing std::invalid_argument, whose text is meant for the user. The settings reader puts the
// line number before the reason, also for a bad address found in the file. Neither needs a file on
// disk, since both take the text itself.
struct AddressCase {
  std::string text;
  bool tls;
  // Without the brackets of an IPv6 address, and with upper and lower case kept as typed.
  std::string host;
  // When the text names no port, 80 for http and 443 for https.
  int port;
  // Has no slash at the end, so a request path beginning with one can be appended: "/c/ortan" and
  // "/api/v2/check" join without doubling it.
  std::string basePath;
};

TEST(ServiceAddress, IsTakenApart) {
  const AddressCase cases[] = {
      {"http://10.0.0.5:8080/", false, "10.0.0.5", 8080, ""},
      {"http://ortan", false, "ortan", 80, ""},
      {"HTTPS://Ortan.Example.edu", true, "Ortan.Example.edu", 443, ""},
      {"  https://ortan.example.edu:8443/c/math/  ", true, "ortan.example.edu", 8443, "/c/math"},
      {"https://ortan.example.edu/c/physics-2", true, "ortan.example.edu", 443, "/c/physics-2"},
      {"http://[::1]:9000", false, "::1", 9000, ""},
      {"https://[fe80::1]/", true, "fe80::1", 443, ""},
      {"http://host:65535//", false, "host", 65535, ""},
  };
  for (const AddressCase& c : cases) {
    SCOPED_TRACE(c.text);
    const ServiceAddress address = ParseServiceAddress(c.text);
    EXPECT_EQ(address.tls, c.tls);
    EXPECT_EQ(address.host, c.host);
    EXPECT_EQ(address.port, c.port);
    EXPECT_EQ(address.basePath, c.basePath);
  }
}

// Ports 0 and 65536 lie just outside the range, whose upper end 65535 is taken above, and "80a"
// shows that the whole port must be digits. After the host only "/c/" and one course name may
// follow: "physics-2" is taken above, but capitals, underscores, dots, further segments and an
// overlong name are not.
TEST(ServiceAddress, RefusesWhatIsNotOne) {
  for (const std::string text :
       {"", "ortan.example.edu", "ftp://host/", "http://", "http://:8080/", "http://host:0/",
        "http://host:65536/", "http://host:80a/", "http://host:/", "http://user@host/",
        "http://[::1/", "http://[]/", "http://[::1]x/", "http://хост/", "http://host/a b",
        "http://host/?q=1", "http://host/#x", "http://host name/",
        // Only a course's address may follow the host.
        "http://host/checks/", "http://host/c/", "http://host/c//", "http://host/c/Math",
        "http://host/c/math/api", "http://host/c/..", "http://host/c/math/..", "http://host/c/../x",
        "http://host/c/math?x=1", "http://host/c/math#top", "http://host/c/math_1",
        "http://host/c/aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(ParseServiceAddress(text), std::invalid_argument);
  }
}

// The message names the first character that does not fit, as a whole character with its code
// point and not as a single UTF-8 byte: "хост" is reported by its first letter, U+0445. A space is
// named by a word and a tab by its code, since neither would be visible in quotes.
TEST(ServiceAddress, NamesTheCharacterItRefuses) {
  struct Case {
    std::string text;
    std::string says;
  };
  const Case cases[] = {
      {"http://хост/", "а в нём «х» (U+0445)"},
      {"http://host name/", "а в нём пробел"},
      {"http://host/a\tb", "а в нём управляющий символ U+0009"},
      {"http://host/?q=1", "а в нём «?» (U+003F)"},
      {"http://host/ёж", "а в нём «ё» (U+0451)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ParseServiceAddress(c.text);
      // Reached only when nothing was thrown. It does not stop the test, so the remaining cases
      // still run.
      ADD_FAILURE() << "taken";
    } catch (const std::invalid_argument& refusal) {
      EXPECT_NE(std::string(refusal.what()).find(c.says), std::string::npos) << refusal.what();
    }
  }
}

// One text with what editors and people put into such a file: a byte order mark, both kinds of
// line ending, both comment signs, capitals in the section and key, and spaces around the value.
TEST(ClientSettings, ReadsTheServiceSection) {
  const ClientSettings settings = ReadClientSettings(
      "\xEF\xBB\xBF; the lab's service\r\n"
      "[Service]\r\n"
      "  Address = https://ortan.example.edu:8443/  \r\n"
      "# a minute for slow links\n"
      "timeout=60\n");
  EXPECT_TRUE(settings.service.tls);
  EXPECT_EQ(settings.service.host, "ortan.example.edu");
  EXPECT_EQ(settings.service.port, 8443);
  EXPECT_EQ(settings.timeout, std::chrono::seconds(60));
  // Without a timeout line the wait is 20 seconds.
  EXPECT_EQ(ReadClientSettings("[service]\naddress=http://h\n").timeout, std::chrono::seconds(20));
}

// Lines count from 1, section headers included. A missing address belongs to no line, so its
// message names none.
TEST(ClientSettings, RefusesWithTheLineAndTheReason) {
  struct Case {
    std::string text;
    std::string says;
  };
  // The timeout must be a whole number from 1 to 300, and 0 and 301 sit just outside. 99999999999,
  // too large for 32 bits, gets the same refusal. A repeated key is refused at its second line
  // even when the value is the same, as with the two timeouts of 5.
  const Case cases[] = {
      {"", "не задан адрес сервера"},
      {"[service]\n", "не задан адрес сервера"},
      {"; only a comment\n", "не задан адрес сервера"},
      {"address = http://h\n", "строка 1: параметр стоит вне раздела"},
      {"[server]\naddress = http://h\n", "строка 1: неизвестный раздел [server]"},
      {"[service\naddress = http://h\n", "строка 1: нет закрывающей скобки"},
      {"[service]\nadress = http://h\n", "строка 2: неизвестный параметр «adress»"},
      {"[service]\naddress http://h\n",
       "строка 2: ожидалась строка вида «параметр = значение», а не «address http://h»"},
      {"[service]\naddress = h\n", "строка 2: адрес сервера «h» неверен"},
      {"[service]\naddress =\n", "строка 2: адрес сервера «» неверен"},
      {"[service]\naddress = http://a\naddress = http://b\n", "строка 3: адрес сервера (address)"},
      {"[service]\naddress = http://h\ntimeout = 0\n", "строка 3: время ожидания"},
      {"[service]\naddress = http://h\ntimeout = 301\n", "строка 3: время ожидания"},
      {"[service]\naddress = http://h\ntimeout = 5s\n",
       "строка 3: время ожидания (timeout) должно быть целым числом секунд от 1 до 300, а не «5s»"},
      {"[service]\naddress = http://h\ntimeout = -1\n", "строка 3: время ожидания"},
      {"[service]\naddress = http://h\ntimeout = 99999999999\n", "строка 3: время ожидания"},
      {"[service]\ntimeout = 5\ntimeout = 5\naddress = http://h\n", "строка 3: время ожидания"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      ReadClientSettings(c.text);
      ADD_FAILURE() << "taken";
    } catch (const std::invalid_argument& refusal) {
      // Compares only a part, so the rest of a message may change without breaking the test. The
      // full text is printed when the part is not found.
      EXPECT_NE(std::string(refusal.what()).find(c.says), std::string::npos) << refusal.what();
    }
  }
}

}  // namespace
}  // namespace ortan
