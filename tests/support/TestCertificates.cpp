/*
 * Builds two unrelated self-signed CAs and one server certificate signed by the first, all in
 * memory, then writes them out as PEM. Each certificate gets its own fresh P-256 key, and only the
 * server's key reaches the disk; the CA keys are dropped when makeTestCertificates() returns. The
 * checked steps go through certCheck(), which turns a failure into an exception while the smart
 * pointers free the OpenSSL objects.
 */
#include "support/TestCertificates.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace gx::test {
namespace {

using CertKeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using CertPtr = std::unique_ptr<X509, decltype(&X509_free)>;

void certCheck(bool ok, const char* what) {
  if (!ok) throw std::runtime_error(std::string("test certificates: ") + what);
}

CertKeyPtr certNewKey() {
  CertKeyPtr key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
  certCheck(key != nullptr, "key generation");
  return key;
}

void certAddExtension(X509* cert, X509* issuer, int nid, const char* value) {
  X509V3_CTX ctx;
  X509V3_set_ctx_nodb(&ctx);
  // The context gives OpenSSL the issuer and subject certificates for extension values that refer
  // to them; a self-signed certificate is passed as both.
  X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
  X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
  certCheck(ext != nullptr, "extension");
  X509_add_ext(cert, ext, -1);
  // X509_add_ext stored a copy, so this one is still ours to free.
  X509_EXTENSION_free(ext);
}

// Signed by `issuerKey` under `issuer`'s name, or self-signed when issuer is null.
CertPtr certMake(EVP_PKEY* key, const char* commonName, X509* issuer, EVP_PKEY* issuerKey, long serial,
                 bool isCa) {
  CertPtr cert(X509_new(), &X509_free);
  certCheck(cert != nullptr, "X509_new");
  // The field counts from zero: 2 means X.509 v3, the version that allows extensions.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), serial);
  // Valid from an hour ago, which tolerates a slightly slow clock, until seven days from now.
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 7L * 24 * 3600);
  X509_set_pubkey(cert.get(), key);
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1,
                             -1, 0);
  // Must equal the signer's subject name, since verification finds the issuer by it. The subject
  // is therefore filled in first for the self-signed case.
  X509_set_issuer_name(cert.get(), issuer ? X509_get_subject_name(issuer) : name);
  X509* signer = issuer ? issuer : cert.get();
  if (isCa) {
    certAddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE");
    certAddExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  } else {
    certAddExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE");
    certAddExtension(cert.get(), signer, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost");
    certAddExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth");
  }
  // Signing comes last because the signature covers every field and extension set above.
  certCheck(X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()) > 0, "signing");
  return cert;
}

void certWrite(const std::string& path, X509* cert, EVP_PKEY* key) {
  FILE* f = std::fopen(path.c_str(), "w");
  certCheck(f != nullptr, "writing a PEM file");
  bool ok = PEM_write_X509(f, cert) == 1;
  // Appended after the certificate, so one file serves as both chain and key. The null cipher
  // leaves the key unencrypted and loading asks for no passphrase.
  if (key) ok = ok && PEM_write_PrivateKey(f, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
  std::fclose(f);
  certCheck(ok, "PEM output");
}

}  // namespace

TestCertificates makeTestCertificates(const std::string& folder) {
  // "certs" becomes "certs/", while an empty folder stays empty and gives paths relative to the
  // working directory.
  std::string base = folder.empty() || folder.back() == '/' ? folder : folder + "/";
  CertKeyPtr caKey = certNewKey();
  CertPtr ca = certMake(caKey.get(), "Tolvik Test CA", nullptr, nullptr, 1, true);
  CertKeyPtr leafKey = certNewKey();
  CertPtr leaf = certMake(leafKey.get(), "127.0.0.1", ca.get(), caKey.get(), 2, false);
  CertKeyPtr otherKey = certNewKey();
  CertPtr other = certMake(otherKey.get(), "Tolvik Other CA", nullptr, nullptr, 3, true);

  TestCertificates out;
  out.caFile = base + "test-ca.pem";
  out.serverFile = base + "test-server.pem";
  out.untrustedCa = base + "test-other-ca.pem";
  certWrite(out.caFile, ca.get(), nullptr);
  certWrite(out.serverFile, leaf.get(), leafKey.get());
  certWrite(out.untrustedCa, other.get(), nullptr);
  return out;
}

}  // namespace gx::test
