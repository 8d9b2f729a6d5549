#pragma once

#include <string>

namespace gx::test {

// A CA and a leaf certificate for 127.0.0.1 (and "localhost") signed by it, made
// fresh with OpenSSL and written as PEM files into `folder`.
struct TestCertificates {
  std::string caFile;       // the CA certificate
  std::string serverFile;   // the leaf certificate followed by its private key
  std::string untrustedCa;  // a second CA that signed nothing here
};

// Throws std::runtime_error when OpenSSL fails.
TestCertificates makeTestCertificates(const std::string& folder);

}  // namespace gx::test
