#include "server/http/request_header_rules.h"

#include <boost/beast/core/string.hpp>
#include <boost/beast/http/field.hpp>
#include <iterator>

namespace ortan {

namespace beast = boost::beast;
namespace http = beast::http;

namespace {

beast::string_view Trimmed(beast::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The header has `field` once, and with `value` in any case.
bool IsOnly(const http::request_header<>& header, http::field field, beast::string_view value) {
  const auto [first, last] = header.equal_range(field);
  if (first == last || std::next(first) != last) return false;
  return beast::iequals(Trimmed(first->value()), value);
}

}  // namespace

std::optional<HeaderFault> FaultOf(const http::request_header<>& header) {
  const std::size_t hosts = header.count(http::field::host);
  if (hosts > 1) return HeaderFault::RepeatedHost;
  if (hosts == 0 && header.version() >= 11) return HeaderFault::MissingHost;
  // A body's end that this server and a proxy before it could see in different places.
  if (header.count(http::field::transfer_encoding) > 0 &&
      !IsOnly(header, http::field::transfer_encoding, "chunked")) {
    return HeaderFault::UnknownTransferCoding;
  }
  if (header.count(http::field::expect) > 0 &&
      !IsOnly(header, http::field::expect, "100-continue")) {
    return HeaderFault::UnknownExpectation;
  }
  return std::nullopt;
}

bool ExpectsContinue(const http::request_header<>& header) {
  // An HTTP/1.0 client does not wait for it.
  return header.version() >= 11 && IsOnly(header, http::field::expect, "100-continue");
}

bool HasFoldedLine(std::string_view headerBytes) {
  return headerBytes.find("\r\n ") != std::string_view::npos ||
         headerBytes.find("\r\n\t") != std::string_view::npos;
}

}  // namespace ortan
