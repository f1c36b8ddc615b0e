#pragma once

#include <boost/asio.hpp>
#include <chrono>
#include <functional>
#include <string>
#include <string_view>

namespace ortan::testing {

// A connection to 127.0.0.1:port from `from` (any address of 127.0.0.0/8, so that a test can be
// several clients), for bytes no well-behaved client would send. Every wait is bounded.
class RawConnection {
 public:
  explicit RawConnection(unsigned short port, const std::string& from = "127.0.0.1")
      : socket_(io_) {
    namespace asio = boost::asio;
    socket_.open(asio::ip::tcp::v4());
    socket_.bind({asio::ip::make_address(from), 0});
    socket_.connect({asio::ip::make_address("127.0.0.1"), port});
  }

  // False when the server has already closed or reset the connection.
  bool Send(std::string_view bytes) {
    boost::system::error_code error;
    boost::asio::write(socket_, boost::asio::buffer(bytes.data(), bytes.size()), error);
    return !error;
  }

  // Reads until the server closes the connection (true) or `bound` passes (false).
  bool ReadUntilClosed(std::chrono::milliseconds bound) { return ReadUntil({}, bound); }

  // Reads until `text` has arrived, or the server closes (false), or `bound` passes (false).
  bool ReadUntil(std::string_view text, std::chrono::milliseconds bound) {
    bool done = false;
    bool closed = false;
    const auto found = [&] { return !text.empty() && received_.find(text) != std::string::npos; };
    std::function<void()> readMore = [&] {
      if (found()) {
        done = true;
        return;
      }
      socket_.async_read_some(boost::asio::buffer(chunk_),
                              [&](boost::system::error_code error, std::size_t size) {
                                received_.append(chunk_, size);
                                if (error) {
                                  done = true;
                                  closed = error != boost::asio::error::operation_aborted;
                                  return;
                                }
                                readMore();
                              });
    };
    readMore();
    io_.restart();
    io_.run_for(bound);
    if (!done) {
      socket_.cancel();
      io_.restart();
      io_.run();
    }
    return text.empty() ? closed : found();
  }

  // Everything read so far.
  const std::string& Received() const { return received_; }
  boost::asio::ip::tcp::socket& Socket() { return socket_; }

 private:
  boost::asio::io_context io_;
  boost::asio::ip::tcp::socket socket_;
  char chunk_[4096];
  std::string received_;
};

}  // namespace ortan::testing
