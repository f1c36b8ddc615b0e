#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "access/record_log.h"
#include "checker/identification.h"

namespace ortan {

// The check tokens' records in their log (record_log.h): a token issued, with its expiry in
// wall-clock milliseconds (kept_time.h), the place and topic its check-in was made for and the
// client it was issued to; a token voided before its time. A token is known by its digest
// (KeptTokenDigest) only.
inline constexpr RecordLogKind kCheckTokensLog{"ortan check tokens 1", "check tokens"};
inline constexpr std::string_view kCheckTokensFile = "check-tokens.log";

struct IssuedToken {
  std::string digest;
  std::int64_t expires = 0;
  Identification place;
  std::string client;
};
struct VoidedToken {
  std::string digest;
};
using TokenRecord = std::variant<IssuedToken, VoidedToken>;

std::string TokenRecordText(const TokenRecord& record);
// Nothing when `text` is no such record.
std::optional<TokenRecord> ReadTokenRecord(std::string_view text);

}  // namespace ortan
