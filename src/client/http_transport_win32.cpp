#include <windows.h>
#include <winhttp.h>

#include <chrono>
#include <memory>
#include <string>

#include "client/http_transport.h"
#include "platform/utf16.h"

namespace ortan {

namespace {

constexpr const wchar_t* kUserAgent = L"ortan/1.0.0";
constexpr const wchar_t* kRequestHeaders =
    L"Content-Type: application/json\r\nAccept: application/json\r\n";

// A WinHTTP handle, closed when it goes.
struct HandleCloser {
  void operator()(HINTERNET handle) const { ::WinHttpCloseHandle(handle); }
};
using InternetHandle = std::unique_ptr<void, HandleCloser>;

// Where in the exchange a call failed: the same error means different things before the request
// is out (no connection) and after (a connection that broke or went silent).
enum class Stage { Opening, Sending, Answering };

bool IsCertificateError(DWORD error) {
  switch (error) {
    case ERROR_WINHTTP_SECURE_FAILURE:
    case ERROR_WINHTTP_SECURE_CHANNEL_ERROR:
    case ERROR_WINHTTP_SECURE_INVALID_CA:
    case ERROR_WINHTTP_SECURE_INVALID_CERT:
    case ERROR_WINHTTP_SECURE_CERT_CN_INVALID:
    case ERROR_WINHTTP_SECURE_CERT_DATE_INVALID:
    case ERROR_WINHTTP_SECURE_CERT_REV_FAILED:
    case ERROR_WINHTTP_SECURE_CERT_REVOKED:
    case ERROR_WINHTTP_SECURE_CERT_WRONG_USAGE:
    case ERROR_WINHTTP_CLIENT_AUTH_CERT_NEEDED:
      return true;
    default:
      return false;
  }
}

WireFault FaultOf(DWORD error, Stage stage) {
  if (IsCertificateError(error)) return WireFault::Tls;
  switch (error) {
    case ERROR_WINHTTP_NAME_NOT_RESOLVED:
    case ERROR_WINHTTP_CANNOT_CONNECT:
      return WireFault::Unreachable;
    case ERROR_WINHTTP_CONNECTION_ERROR:
      return stage == Stage::Answering ? WireFault::Broken : WireFault::Unreachable;
    case ERROR_WINHTTP_TIMEOUT:
    case WSAETIMEDOUT:  // wine's WinHTTP passes on its socket's error
      // Sending a request this small waits only for the connection to be accepted.
      return stage == Stage::Answering ? WireFault::TimedOut : WireFault::Unreachable;
    default:
      return stage == Stage::Answering ? WireFault::Broken : WireFault::Unreachable;
  }
}

[[noreturn]] void Fail(const char* call, Stage stage) {
  const DWORD error = ::GetLastError();
  throw WireError(FaultOf(error, stage), std::string(call) + " failed: WinHTTP error " +
                                             std::to_string(static_cast<unsigned long>(error)));
}

InternetHandle OpenSession(DWORD milliseconds) {
  // The automatic proxy (the system's settings, its script or discovery) is known from Windows
  // 8.1 on; older systems refuse it and take their configured proxy.
  InternetHandle session(::WinHttpOpen(kUserAgent, WINHTTP_ACCESS_TYPE_AUTOMATIC_PROXY,
                                       WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
  if (!session) {
    session.reset(::WinHttpOpen(kUserAgent, WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
                                WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
  }
  if (!session) Fail("WinHttpOpen", Stage::Opening);
  const int each = static_cast<int>(milliseconds);
  if (!::WinHttpSetTimeouts(session.get(), each, each, each, each)) {
    Fail("WinHttpSetTimeouts", Stage::Opening);
  }
  return session;
}

InternetHandle OpenConnection(HINTERNET session, const ServiceAddress& address) {
  std::wstring host = Utf8ToWide(address.host);
  if (address.host.find(':') != std::string::npos) host = L"[" + host + L"]";  // IPv6, as in a URL
  InternetHandle connection(::WinHttpConnect(session, host.c_str(), address.port, 0));
  if (!connection) Fail("WinHttpConnect", Stage::Opening);
  return connection;
}

void SetOption(HINTERNET handle, DWORD option, DWORD value) {
  if (!::WinHttpSetOption(handle, option, &value, sizeof(value))) {
    Fail("WinHttpSetOption", Stage::Opening);
  }
}

std::string ContentTypeOf(HINTERNET request) {
  DWORD bytes = 0;
  ::WinHttpQueryHeaders(request, WINHTTP_QUERY_CONTENT_TYPE, WINHTTP_HEADER_NAME_BY_INDEX,
                        WINHTTP_NO_OUTPUT_BUFFER, &bytes, WINHTTP_NO_HEADER_INDEX);
  if (::GetLastError() == ERROR_WINHTTP_HEADER_NOT_FOUND) return "";
  if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER) Fail("WinHttpQueryHeaders", Stage::Answering);
  std::wstring value(bytes / sizeof(wchar_t), L'\0');
  if (!::WinHttpQueryHeaders(request, WINHTTP_QUERY_CONTENT_TYPE, WINHTTP_HEADER_NAME_BY_INDEX,
                             value.data(), &bytes, WINHTTP_NO_HEADER_INDEX)) {
    Fail("WinHttpQueryHeaders", Stage::Answering);
  }
  value.resize(bytes / sizeof(wchar_t));
  return WideToUtf8(value);
}

int StatusOf(HINTERNET request) {
  DWORD status = 0;
  DWORD bytes = sizeof(status);
  if (!::WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                             WINHTTP_HEADER_NAME_BY_INDEX, &status, &bytes,
                             WINHTTP_NO_HEADER_INDEX)) {
    Fail("WinHttpQueryHeaders", Stage::Answering);
  }
  return static_cast<int>(status);
}

// WinHTTP's timeouts bound each wait; `deadline` bounds them all, against an answer that trickles.
// Each read takes what has come, so that the deadline is looked at as it comes.
std::string BodyOf(HINTERNET request, std::chrono::steady_clock::time_point deadline) {
  std::string body;
  for (;;) {
    DWORD available = 0;
    if (!::WinHttpQueryDataAvailable(request, &available)) {
      Fail("WinHttpQueryDataAvailable", Stage::Answering);
    }
    if (available == 0) return body;
    if (body.size() + available > kMaxAnswerBytes) {
      throw WireError(WireFault::Broken,
                      "the answer is longer than " + std::to_string(kMaxAnswerBytes) + " bytes");
    }
    const std::size_t start = body.size();
    body.resize(start + available);
    DWORD read = 0;
    if (!::WinHttpReadData(request, body.data() + start, available, &read)) {
      Fail("WinHttpReadData", Stage::Answering);
    }
    body.resize(start + read);
    if (std::chrono::steady_clock::now() > deadline) {
      throw WireError(WireFault::TimedOut, "the answer did not come whole in time");
    }
  }
}

class WinHttpTransport : public HttpTransport {
 public:
  WinHttpTransport(const ServiceAddress& address, std::chrono::seconds timeout)
      : tls_(address.tls),
        timeout_(timeout),
        milliseconds_(static_cast<DWORD>(
            std::chrono::duration_cast<std::chrono::milliseconds>(timeout).count())),
        session_(OpenSession(milliseconds_)),
        connection_(OpenConnection(session_.get(), address)) {}

  HttpAnswer PostJson(const std::string& target, const std::string& body) override {
    const auto deadline = std::chrono::steady_clock::now() + timeout_;
    const InternetHandle request(::WinHttpOpenRequest(
        connection_.get(), L"POST", Utf8ToWide(target).c_str(), nullptr, WINHTTP_NO_REFERER,
        WINHTTP_DEFAULT_ACCEPT_TYPES, tls_ ? WINHTTP_FLAG_SECURE : 0));
    if (!request) Fail("WinHttpOpenRequest", Stage::Opening);
    // An API's answer is taken as it comes: a redirect (a captive portal's, say) is not followed.
    SetOption(request.get(), WINHTTP_OPTION_REDIRECT_POLICY, WINHTTP_OPTION_REDIRECT_POLICY_NEVER);
    // The answer's head has a limit of its own (90 s), apart from the session's timeouts.
    SetOption(request.get(), WINHTTP_OPTION_RECEIVE_RESPONSE_TIMEOUT, milliseconds_);
    const DWORD length = static_cast<DWORD>(body.size());
    if (!::WinHttpSendRequest(request.get(), kRequestHeaders, static_cast<DWORD>(-1L),
                              const_cast<char*>(body.data()), length, length, 0)) {
      Fail("WinHttpSendRequest", Stage::Sending);
    }
    if (!::WinHttpReceiveResponse(request.get(), nullptr)) {
      Fail("WinHttpReceiveResponse", Stage::Answering);
    }
    HttpAnswer answer;
    answer.status = StatusOf(request.get());
    answer.contentType = ContentTypeOf(request.get());
    answer.body = BodyOf(request.get(), deadline);
    return answer;
  }

 private:
  bool tls_;
  std::chrono::seconds timeout_;
  DWORD milliseconds_;
  InternetHandle session_;
  InternetHandle connection_;
};

}  // namespace

std::unique_ptr<HttpTransport> MakeHttpTransport(const ServiceAddress& address,
                                                 std::chrono::seconds timeout) {
  return std::make_unique<WinHttpTransport>(address, timeout);
}

}  // namespace ortan
