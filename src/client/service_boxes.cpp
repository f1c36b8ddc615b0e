/*
 * Words the failures of an exchange with the service as error boxes in Russian. Faults of the
 * connection and answers foreign to the API share one title through FaultBox, while a missing
 * access code and the service's own errors bring their own.
 */
#include "client/service_boxes.h"

namespace ortan {

namespace {

constexpr const char* kTitle = "Нет связи с сервером проверки";
// Starts with a blank line to stand as its own paragraph. It is added only when a sent check timed
// out or broke off, the cases where the service may already have counted it.
constexpr const char* kUnknownResult =
    "\n\nПроверка могла быть записана: проверьте исходные данные ещё раз, чтобы увидеть число "
    "попыток.";

Box FaultBox(std::string text, std::string detail = {}) {
  return {.title = kTitle,
          .text = std::move(text),
          .detail = std::move(detail),
          .icon = BoxIcon::Error};
}

}  // namespace

// The main text tells the student what to do; the system's own words go to the box's second line.
Box WireFaultBox(const ServiceAddress& address, const WireError& error, bool checkSent) {
  const std::string where = "Сервер проверки " + address.text;
  const std::string cause = error.what();
  switch (error.fault()) {
    case WireFault::Unreachable:
      return FaultBox(
          "Сервер проверки недоступен. Проверьте подключение к сети или обратитесь к "
          "преподавателю.",
          address.text + ": " + cause);
    case WireFault::Tls:
      return FaultBox("Защищённое соединение с сервером " + address.text +
                          " не установлено: его сертификат не принят этим компьютером.",
                      cause);
    case WireFault::TimedOut:
      return FaultBox(where + " не ответил вовремя." + (checkSent ? kUnknownResult : ""), cause);
    // Leaves the switch for the return below, which also gives the function a result for a value
    // that no case names.
    case WireFault::Broken:
      break;
  }
  return FaultBox(
      "Связь с сервером " + address.text + " прервалась." + (checkSent ? kUnknownResult : ""),
      cause);
}

Box NotTheServiceBox(const ServiceAddress& address, int status) {
  // The status can be 200: ServiceRegister also comes here when the body of such an answer has the
  // wrong form.
  return FaultBox("По адресу " + address.text + " отвечает не сервер проверки (ответ " +
                  std::to_string(status) + "). Проверьте адрес сервера в файле ortan.ini.");
}

Box CodeRequiredBox(const ServiceAddress& address) {
  return {.title = "Нужен код доступа",
          .text =
              "Сервер проверки требует код доступа, а с этого компьютера проверка идёт без "
              "него. Проверяйте ответы на странице " +
              address.text + " в браузере.",
          .icon = BoxIcon::Error};
}

Box ServiceErrorBox(std::string title, std::string text) {
  return {.title = std::move(title), .text = std::move(text), .icon = BoxIcon::Error};
}

}  // namespace ortan
