/*
 * A small blocking HTTP client for the tests. Send turns a call into one request on a fresh
 * connection, reads the whole answer and hands it back as a plain reply with lower-case header
 * names; PostJson is a short form of it for JSON bodies. Failures to connect, shake hands or read
 * are thrown as exceptions, not returned as a status.
 */
#pragma once

#include <boost/asio.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace ortan::testing {

struct HttpReply {
  int status = 0;
  // A header sent more than once keeps only its last value here, which is why cookies have a list
  // of their own.
  std::map<std::string, std::string> headers;  // names in lower case
  std::string body;
  std::vector<std::string> setCookies;  // every Set-Cookie header, in order

  // Parses anew on each call and throws when the body is not JSON.
  nlohmann::json Json() const { return nlohmann::json::parse(body); }
  // The name must be given in lower case. A missing header and an empty one both give "".
  std::string Header(const std::string& name) const {
    const auto found = headers.find(name);
    return found == headers.end() ? "" : found->second;
  }
};

struct HttpCall {
  std::string method = "GET";
  std::string target = "/";
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string from = "127.0.0.1";  // the client's address, any of 127.0.0.0/8
};

// One request over a connection of its own from call.from to 127.0.0.1:port; over TLS when `tls` is
// given (the server's certificate must verify against it).
inline HttpReply Send(unsigned short port, const HttpCall& call,
                      boost::asio::ssl::context* tls = nullptr) {
  namespace asio = boost::asio;
  namespace beast = boost::beast;
  namespace http = beast::http;
  asio::io_context io;
  asio::ip::tcp::socket socket(io);
  socket.open(asio::ip::tcp::v4());
  // Binding before connecting sets the address the server sees, so one machine can play several
  // clients. Port 0 lets the system choose a free port.
  socket.bind({asio::ip::make_address(call.from), 0});
  socket.connect({asio::ip::make_address("127.0.0.1"), port});

  http::request<http::string_body> request(http::string_to_verb(call.method), call.target, 11);
  request.set(http::field::host, "127.0.0.1:" + std::to_string(port));
  // set replaces a field of the same name: a call can override Host, but cannot send one header
  // twice.
  for (const auto& [name, value] : call.headers) request.set(name, value);
  request.body() = call.body;
  // Works out Content-Length from the body, so it has to follow the line that sets it.
  request.prepare_payload();

  beast::flat_buffer buffer;
  http::response_parser<http::string_body> parser;
  parser.skip(call.method == "HEAD");  // the answer's length is that of GET, with no body
  if (tls) {
    beast::ssl_stream<asio::ip::tcp::socket&> stream(socket, *tls);
    // The connection goes to an IP address, so the name the certificate is checked against has to
    // be given by hand.
    SSL_set_tlsext_host_name(stream.native_handle(), "localhost");
    stream.set_verify_callback(asio::ssl::rfc2818_verification("localhost"));
    stream.handshake(asio::ssl::stream_base::client);
    http::write(stream, request);
    http::read(stream, buffer, parser);
  } else {
    http::write(socket, request);
    http::read(socket, buffer, parser);
  }
  const auto& response = parser.get();
  HttpReply reply{static_cast<int>(response.result_int()), {}, response.body(), {}};
  for (const auto& field : response) {
    std::string name(field.name_string());
    // The cast to unsigned char is needed because tolower is undefined for negative values.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    reply.headers[name] = std::string(field.value());
    if (name == "set-cookie") reply.setCookies.emplace_back(field.value());
  }
  return reply;
}

inline HttpReply PostJson(unsigned short port, const std::string& target, const std::string& body,
                          boost::asio::ssl::context* tls = nullptr) {
  return Send(port, {"POST", target, body, {{"Content-Type", "application/json"}}}, tls);
}

}  // namespace ortan::testing
