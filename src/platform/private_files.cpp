/*
 * Words the NotPrivate error as path plus fault, such as "keys is a link", while the exception
 * also keeps both parts for callers.
 */
#include "platform/private_files.h"

namespace ortan {

namespace {

std::string Described(PrivacyFault fault) {
  switch (fault) {
    case PrivacyFault::Link:
      return "is a link";
    case PrivacyFault::NotAFolder:
      return "is not a folder";
    case PrivacyFault::NotAFile:
      return "is not a regular file";
    case PrivacyFault::OtherOwner:
      return "belongs to another user";
    case PrivacyFault::OthersMayWrite:
      return "may be written by other users";
    case PrivacyFault::OthersMayRead:
      return "may be read by other users";
  }
  // Reached only by a value outside the enumeration, as each enumerator returns above.
  return "is not private";
}

}  // namespace

NotPrivate::NotPrivate(const std::filesystem::path& where, PrivacyFault fault)
    : std::runtime_error(where.string() + " " + Described(fault)), where_(where), fault_(fault) {}

}  // namespace ortan
