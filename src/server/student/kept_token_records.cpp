/*
 * Turns token records into text for their log and back. TokenRecordText writes space-separated
 * fields led by a word for the kind; ReadTokenRecord accepts only that word with its exact field
 * count, then checks the fields. The writer checks no ranges, so values must already be within
 * what the reader takes.
 */
#include "server/student/kept_token_records.h"

#include "access/record_fields.h"
#include "access/token_digests.h"
#include "server/kept/kept_time.h"

namespace ortan {

namespace {

constexpr std::string_view kIssued = "issued";
constexpr std::string_view kVoided = "voided";

std::optional<std::int32_t> IdValue(std::string_view field, IdField which) {
  // Zero and negative values are refused, and the range is checked before the cast narrows the
  // value to 32 bits.
  const auto value = IntegerField(field, 1, IdFieldMaximum(which));
  if (!value) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

}  // namespace

std::string TokenRecordText(const TokenRecord& record) {
  if (const auto* voided = std::get_if<VoidedToken>(&record)) {
    return std::string(kVoided) + " " + voided->digest;
  }
  const auto& issued = std::get<IssuedToken>(record);
  // For example, `issued D 5000 3 12 4 C` holds digest D, expiry 5000, group 3, number 12, topic 4
  // and client C.
  return std::string(kIssued) + " " + issued.digest + " " + std::to_string(issued.expires) + " " +
         std::to_string(issued.place.group) + " " + std::to_string(issued.place.number) + " " +
         std::to_string(issued.place.topic) + " " + EscapedField(issued.client);
}

std::optional<TokenRecord> ReadTokenRecord(std::string_view text) {
  const std::vector<std::string_view> fields = RecordFields(text);
  if (fields.size() == 2 && fields[0] == kVoided && IsKeptTokenDigest(fields[1])) {
    return VoidedToken{std::string(fields[1])};
  }
  if (fields.size() != 7 || fields[0] != kIssued || !IsKeptTokenDigest(fields[1]))
    return std::nullopt;
  const auto expires = IntegerField(fields[2], 0, kLatestKeptMoment);
  const auto group = IdValue(fields[3], IdField::Group);
  const auto number = IdValue(fields[4], IdField::Number);
  const auto topic = IdValue(fields[5], IdField::Topic);
  auto client = UnescapedField(fields[6]);
  // One bad field drops the whole record, so no half-filled token comes back.
  if (!expires || !group || !number || !topic || !client) return std::nullopt;
  return IssuedToken{
      std::string(fields[1]), *expires, {*group, *number, *topic}, std::move(*client)};
}

}  // namespace ortan
