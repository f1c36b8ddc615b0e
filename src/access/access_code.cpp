/*
 * Draws access codes, turns them into stored strings and checks typed codes against those strings.
 * A stored string's prefix tells its form; for the keyed form, checking takes the salt back out of
 * the string, computes the MAC again and compares. Issuing and checking share NormalisedAccessCode
 * and KeyedMac, so a change to what either yields stops keyed hashes already stored from matching.
 */
#include "access/access_code.h"

#include <sodium.h>

#include <cstdint>
#include <optional>

#include "access/private_state.h"
#include "access/secret_hash.h"
#include "access/sodium_ready.h"

namespace ortan {

namespace {

constexpr int kGroupLength = 4;

// HashAccessCode writes this prefix and ParsedKeyed requires it in full; it ends in '$', so the
// salt starts right after it.
constexpr std::string_view kKeyedPrefix = "$blake2b-keyed$v=1$";
constexpr std::string_view kArgon2idPrefix = "$argon2id$";
constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kMacBytes = 32;
constexpr int kBase64 = sodium_base64_VARIANT_URLSAFE_NO_PADDING;

using Salt = std::array<unsigned char, kSaltBytes>;
using Mac = std::array<unsigned char, kMacBytes>;

// The encoded length counts the terminating NUL: 16 bytes need 23 characters, of which 22 are
// returned, and 32 bytes give 43.
std::string Base64(const unsigned char* bytes, std::size_t size) {
  std::string text(sodium_base64_encoded_len(size, kBase64), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes, size, kBase64);
  text.pop_back();  // the terminating NUL
  return text;
}

// Exactly the bytes of one array from base64 text, or nothing.
template <std::size_t kSize>
std::optional<std::array<unsigned char, kSize>> FromBase64(std::string_view text) {
  std::array<unsigned char, kSize> bytes{};
  std::size_t size = 0;
  const char* end = nullptr;
  // Given an end pointer, the decoder stops at the first character outside the alphabet and still
  // reports success, so `end` must be compared with the end of the text. The size check refuses
  // text that decodes to too few bytes.
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &size, &end,
                        kBase64) != 0 ||
      size != kSize || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return bytes;
}

struct KeyedHash {
  Salt salt;
  Mac mac;
};

// Only the first '$' after the prefix separates salt from MAC. A further one stays in the MAC's
// text and fails decoding there, so nothing can follow the MAC.
std::optional<KeyedHash> ParsedKeyed(std::string_view stored) {
  if (!stored.starts_with(kKeyedPrefix)) return std::nullopt;
  stored.remove_prefix(kKeyedPrefix.size());
  const std::size_t dollar = stored.find('$');
  if (dollar == std::string_view::npos) return std::nullopt;
  const auto salt = FromBase64<kSaltBytes>(stored.substr(0, dollar));
  const auto mac = FromBase64<kMacBytes>(stored.substr(dollar + 1));
  if (!salt || !mac) return std::nullopt;
  return KeyedHash{*salt, *mac};
}

// The hash runs over the salt (16 bytes), the place (2 bytes) and then the code. The first two
// have fixed lengths, so the parts need no separators; their order is part of the stored format.
Mac KeyedMac(const AccessCodeKey& key, const Salt& salt, PlaceId place,
             std::string_view normalised) {
  RequireSodium();
  crypto_generichash_state state;
  crypto_generichash_init(&state, key.bytes.data(), key.bytes.size(), kMacBytes);
  crypto_generichash_update(&state, salt.data(), salt.size());
  // The place as two bytes: groups and list numbers are below 256.
  const unsigned char where[] = {static_cast<unsigned char>(place.group),
                                 static_cast<unsigned char>(place.number)};
  crypto_generichash_update(&state, where, sizeof where);
  crypto_generichash_update(&state, reinterpret_cast<const unsigned char*>(normalised.data()),
                            normalised.size());
  Mac mac{};
  crypto_generichash_final(&state, mac.data(), mac.size());
  return mac;
}

}  // namespace

std::string NewAccessCode() {
  RequireSodium();
  std::string code;
  for (int i = 0; i < kAccessCodeLength; ++i) {
    // The dash goes before characters 4 and 8, counted from 0, so 12 characters make a string of
    // 14.
    if (i > 0 && i % kGroupLength == 0) code += '-';
    // randombytes_uniform draws without the bias of a plain modulo.
    code += kAccessCodeAlphabet[randombytes_uniform(
        static_cast<std::uint32_t>(kAccessCodeAlphabet.size()))];
  }
  return code;
}

// Characters other than spaces, dashes and a to z pass through unchanged, so a mistyped sign stays
// in the code and makes it differ.
std::string NormalisedAccessCode(std::string_view typed) {
  std::string code;
  for (const char c : typed) {
    if (c == ' ' || c == '-') continue;
    code += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  return code;
}

AccessCodeKey AccessCodeKeyOf(const PrivateState& state) {
  AccessCodeKey key;
  // The copy takes every byte returned, so Key must give no more than the 32 asked for.
  const std::string bytes = state.Key(kAccessCodeKeyFile, key.bytes.size());
  std::copy(bytes.begin(), bytes.end(), key.bytes.begin());
  return key;
}

// A keyed hash has to decode completely to count as Keyed, so one with a cut MAC is Unknown. An
// Argon2id hash is told by its prefix alone.
CodeHashForm FormOf(std::string_view storedHash) {
  if (ParsedKeyed(storedHash)) return CodeHashForm::Keyed;
  if (storedHash.starts_with(kArgon2idPrefix)) return CodeHashForm::Argon2id;
  return CodeHashForm::Unknown;
}

std::string HashAccessCode(const AccessCodeKey& key, PlaceId place, std::string_view code) {
  RequireSodium();
  Salt salt{};
  // With a new salt each time, hashing the same code twice for one place gives two different
  // strings, so stored strings cannot be compared to tell whether codes are equal.
  randombytes_buf(salt.data(), salt.size());
  const Mac mac = KeyedMac(key, salt, place, NormalisedAccessCode(code));
  return std::string(kKeyedPrefix) + Base64(salt.data(), salt.size()) + '$' +
         Base64(mac.data(), mac.size());
}

bool AccessCodeMatches(const AccessCodeKey& key, PlaceId place, std::string_view storedHash,
                       std::string_view typed) {
  if (const std::optional<KeyedHash> kept = ParsedKeyed(storedHash)) {
    const Mac mac = KeyedMac(key, kept->salt, place, NormalisedAccessCode(typed));
    return sodium_memcmp(mac.data(), kept->mac.data(), mac.size()) == 0;
  }
  if (storedHash.starts_with(kArgon2idPrefix)) {
    // This form uses neither `key` nor `place`: the stored string and the normalised code are all
    // it needs.
    return SecretMatches(storedHash, NormalisedAccessCode(typed));
  }
  return false;
}

}  // namespace ortan
