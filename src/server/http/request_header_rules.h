#pragma once

#include <boost/beast/http/message.hpp>
#include <optional>
#include <string_view>

namespace ortan {

// What makes a request's header unfit to be served, read strictly: where two readers of a lax
// header could find different requests in the same bytes, it is refused.
enum class HeaderFault {
  MissingHost,  // HTTP/1.1 names its host, once
  RepeatedHost,
  UnknownTransferCoding,  // anything but exactly "chunked"
  UnknownExpectation,     // an Expect other than 100-continue
};

std::optional<HeaderFault> FaultOf(const boost::beast::http::request_header<>& header);

// The client waits for "100 Continue" before it sends the body.
bool ExpectsContinue(const boost::beast::http::request_header<>& header);

// `headerBytes` (the request line and headers as received, or as much of them as arrived) folds a
// header onto the next line, which the parser would join silently.
bool HasFoldedLine(std::string_view headerBytes);

}  // namespace ortan
