// The boxes of faults on the way to the service: the main text speaks to the student, the address
// and the system's own words stand in the second line, for whoever mends it.
#include <gtest/gtest.h>

#include <string>

#include "client/service_boxes.h"

namespace ortan {
namespace {

TEST(ServiceBoxesTest, TheCauseOfAFaultStandsInTheSecondLine) {
  const ServiceAddress address = ParseServiceAddress("http://10.0.0.5:8080/c/ortan");
  const struct {
    WireFault fault;
    bool checkSent;
    std::string text;  // the start of the main text
  } cases[] = {
      {WireFault::Unreachable, false,
       "Сервер проверки недоступен. Проверьте подключение к сети или обратитесь к "
       "преподавателю."},
      {WireFault::Unreachable, true,
       "Сервер проверки недоступен. Проверьте подключение к сети или обратитесь к "
       "преподавателю."},
      {WireFault::Tls, false, "Защищённое соединение с сервером http://10.0.0.5:8080/c/ortan"},
      {WireFault::TimedOut, true,
       "Сервер проверки http://10.0.0.5:8080/c/ortan не ответил вовремя."},
      {WireFault::Broken, false, "Связь с сервером http://10.0.0.5:8080/c/ortan прервалась."},
  };
  for (const auto& c : cases) {
    const Box box =
        WireFaultBox(address, WireError(c.fault, "connect: Connection refused"), c.checkSent);
    SCOPED_TRACE(box.text);
    EXPECT_TRUE(box.text.starts_with(c.text));
    EXPECT_EQ(box.text.find("Connection refused"), std::string::npos);
    EXPECT_NE(box.detail.find("connect: Connection refused"), std::string::npos) << box.detail;
    EXPECT_EQ(box.title, "Нет связи с сервером проверки");
    EXPECT_EQ(box.buttons, BoxButtons::Ok);
  }
  // The student is not asked to read an address: it stands in the second line.
  const Box unreachable = WireFaultBox(
      address, WireError(WireFault::Unreachable, "connect: Connection refused"), false);
  EXPECT_EQ(unreachable.text,
            "Сервер проверки недоступен. Проверьте подключение к сети или обратитесь к "
            "преподавателю.");
  EXPECT_EQ(unreachable.detail, "http://10.0.0.5:8080/c/ortan: connect: Connection refused");
}

}  // namespace
}  // namespace ortan
