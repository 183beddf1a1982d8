#pragma once
// The demo home's HTTPS identity: a certificate authority of its own and a
// server certificate for localhost and 127.0.0.1 signed by it.
#include <string>

namespace demo::internal {

struct CertificateFiles {
  std::string caFile;      // the authority's certificate, which clients trust
  std::string serverCert;  // the server's certificate
  std::string serverKey;   // the server's private key
};

// Reuses the files in `dir` while they are sound (readable, matching, signed
// by the authority and valid for 30 more days); makes what is missing or
// unsound. Throws std::runtime_error when they cannot be made.
CertificateFiles EnsureCertificates(const std::string& dir);

}  // namespace demo::internal
