/*
 * Builds a self-signed X.509 certificate in memory with OpenSSL and writes it and its private key
 * to two PEM files. The ASSERT macros return only from the helper, so a caller that must stop on
 * failure has to check for a fatal failure itself.
 */
#pragma once

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

namespace ortan::testing {

enum class KeyKind { EcP256, Rsa2048 };

// A self-signed certificate and its key, as PEM files. `altNames` is its subjectAltName as
// OpenSSL writes one: "DNS:localhost", "IP:127.0.0.1".
inline void MakeCertificate(const std::filesystem::path& certificate,
                            const std::filesystem::path& key, const std::string& altNames,
                            KeyKind kind = KeyKind::EcP256) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
      kind == KeyKind::EcP256 ? EVP_EC_gen("P-256") : EVP_RSA_gen(2048), EVP_PKEY_free);
  ASSERT_NE(pkey, nullptr);
  std::unique_ptr<X509, decltype(&X509_free)> x509(X509_new(), X509_free);
  // The encoded version counts from zero: 2 means X.509 v3, the version that permits extensions
  // such as subjectAltName.
  X509_set_version(x509.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(x509.get()), 1);
  // Validity starts a minute ago, so a slightly slow clock still accepts the certificate, and ends
  // an hour from now.
  X509_gmtime_adj(X509_getm_notBefore(x509.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(x509.get()), 3600);
  X509_set_pubkey(x509.get(), pkey.get());
  X509_NAME* name = X509_get_subject_name(x509.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("ortan test"), -1, -1, 0);
  X509_set_issuer_name(x509.get(), name);
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, x509.get(), x509.get(), nullptr, nullptr, 0);
  X509_EXTENSION* altName =
      X509V3_EXT_conf_nid(nullptr, &context, NID_subject_alt_name, altNames.c_str());
  ASSERT_NE(altName, nullptr) << altNames;
  // X509_add_ext stores a copy, so the extension made here still has to be freed.
  X509_add_ext(x509.get(), altName, -1);
  X509_EXTENSION_free(altName);
  // Signing comes last because the signature covers the fields and the extension set above.
  ASSERT_GT(X509_sign(x509.get(), pkey.get(), EVP_sha256()), 0);

  FILE* out = std::fopen(certificate.c_str(), "wb");
  ASSERT_NE(out, nullptr) << certificate;
  PEM_write_X509(out, x509.get());
  std::fclose(out);
  out = std::fopen(key.c_str(), "wb");
  ASSERT_NE(out, nullptr) << key;
  PEM_write_PrivateKey(out, pkey.get(), nullptr, nullptr, 0, nullptr, nullptr);
  std::fclose(out);
}

}  // namespace ortan::testing
