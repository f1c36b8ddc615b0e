#pragma once

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <boost/asio/async_result.hpp>
#include <boost/asio/compose.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/buffers_prefix.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/core/error.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <cstddef>
#include <memory>
#include <string>

namespace ortan {

// The server's side of a TLS connection over a Beast TCP stream (whose time limits hold for it).
// OpenSSL's records pass through buffers that exist only while they hold bytes, so an idle
// connection keeps OpenSSL's state and little more (asio's TLS stream keeps 68 KB of buffers for
// each connection as long as it lives). One operation at a time: the server reads a request,
// then writes its answer.
class TlsOverTcp {
 public:
  using executor_type = boost::beast::tcp_stream::executor_type;

  TlsOverTcp(boost::asio::ip::tcp::socket socket, SSL_CTX* context);
  ~TlsOverTcp();
  TlsOverTcp(const TlsOverTcp&) = delete;
  TlsOverTcp& operator=(const TlsOverTcp&) = delete;

  executor_type get_executor() { return next_.get_executor(); }
  boost::beast::tcp_stream& next_layer() { return next_; }

  template <class Token>
  auto async_handshake(Token&& token) {
    return Pump([](SSL* ssl, std::size_t&) { return SSL_do_handshake(ssl); },
                std::forward<Token>(token));
  }

  template <class Buffers, class Token>
  auto async_read_some(const Buffers& buffers, Token&& token) {
    const boost::asio::mutable_buffer into = boost::beast::buffers_front(buffers);
    return Pump(
        [into](SSL* ssl, std::size_t& read) {
          return into.size() == 0 ? 1 : SSL_read_ex(ssl, into.data(), into.size(), &read);
        },
        std::forward<Token>(token));
  }

  template <class Buffers, class Token>
  auto async_write_some(const Buffers& buffers, Token&& token) {
    // One record's worth at a time, copied: a retried write must offer the same bytes.
    auto bytes = std::make_shared<std::string>(
        boost::beast::buffers_to_string(boost::beast::buffers_prefix(kRecordBytes, buffers)));
    return Pump(
        [bytes](SSL* ssl, std::size_t& written) {
          return bytes->empty() ? 1 : SSL_write_ex(ssl, bytes->data(), bytes->size(), &written);
        },
        std::forward<Token>(token));
  }

  // Sends the close_notify; the client's own is not waited for.
  template <class Token>
  auto async_shutdown(Token&& token) {
    return Pump(
        [](SSL* ssl, std::size_t&) {
          const int result = SSL_shutdown(ssl);
          return result >= 0 ? 1 : result;
        },
        std::forward<Token>(token));
  }

 private:
  static constexpr std::size_t kRecordBytes = 16 * 1024;
  static constexpr std::size_t kReadBytes = 4 * 1024;  // asked of the socket at a time

  // Runs `step` (an OpenSSL call: 1 done, else see SSL_get_error) until it is done, sending what
  // OpenSSL wrote and receiving what it wants to read.
  template <class Step>
  struct PumpOp {
    enum class Phase { Start, Sent, Received };
    PumpOp(TlsOverTcp& pumped, Step made) : stream(pumped), step(std::move(made)) {}
    TlsOverTcp& stream;
    Step step;
    Phase phase = Phase::Start;
    bool done = false;
    boost::beast::error_code outcome;
    std::size_t transferred = 0;
    std::unique_ptr<char[]> chunk;

    template <class Self>
    void operator()(Self& self, boost::beast::error_code error = {}, std::size_t size = 0) {
      if (phase == Phase::Sent) {
        stream.outgoing_.clear();
        stream.outgoing_.shrink_to_fit();
      }
      if (phase == Phase::Received) {
        stream.incoming_.append(chunk.get(), size);
        chunk.reset();
      }
      if (error) return self.complete(error, 0);
      if (!done) Run();
      if (!stream.outgoing_.empty()) {
        phase = Phase::Sent;
        return boost::asio::async_write(stream.next_, boost::asio::buffer(stream.outgoing_),
                                        std::move(self));
      }
      if (done) return self.complete(outcome, transferred);
      phase = Phase::Received;
      chunk = std::make_unique<char[]>(kReadBytes);
      stream.next_.async_read_some(boost::asio::buffer(chunk.get(), kReadBytes), std::move(self));
    }

    void Run() {
      ERR_clear_error();
      const int result = step(stream.ssl_, transferred);
      if (result > 0) {
        done = true;
        return;
      }
      const int reason = SSL_get_error(stream.ssl_, result);
      if (reason == SSL_ERROR_WANT_READ) return;  // after what was written is sent
      done = true;
      outcome = TlsOverTcp::ErrorOf(reason);
    }
  };

  template <class Step, class Token>
  auto Pump(Step step, Token&& token) {
    return boost::asio::async_compose<Token, void(boost::beast::error_code, std::size_t)>(
        PumpOp<Step>(*this, std::move(step)), token, next_);
  }

  static boost::beast::error_code ErrorOf(int reason);
  static int BioWrite(BIO* bio, const char* bytes, int size);
  static int BioRead(BIO* bio, char* bytes, int size);
  static long BioControl(BIO* bio, int command, long number, void* pointer);
  static BIO_METHOD* BioMethod();

  boost::beast::tcp_stream next_;
  SSL* ssl_;
  std::string incoming_;  // received, not yet taken by OpenSSL
  std::string outgoing_;  // written by OpenSSL, not yet sent
};

}  // namespace ortan
