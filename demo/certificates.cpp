/*
 * Keeps a certificate authority and a server certificate on disk and remakes whichever no longer
 * passes its checks. EnsureCertificates settles the authority first, because the server
 * certificate is signed with its key and verified against it. Both kinds are built by NewCert and
 * written through WriteAtomically. The unique_ptr aliases own the OpenSSL objects and files, so
 * they are released when a step throws.
 */
#include "demo/certificates.h"

#include <fcntl.h>
#include <openssl/bn.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace demo::internal {

namespace {

// A long, so that the day counts multiply as long: 3650 days make 315,360,000 seconds.
constexpr long kDaySeconds = 24L * 60 * 60;
constexpr int kAuthorityDays = 3650;
constexpr int kServerDays = 825;
// Certificates that would expire sooner than this are made anew.
constexpr int kRenewDays = 30;

struct KeyFree {
  void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertFree {
  void operator()(X509* cert) const { X509_free(cert); }
};
// unique_ptr does not call its deleter on null, so fclose never gets a null file.
struct FileClose {
  void operator()(FILE* file) const { std::fclose(file); }
};
using Key = std::unique_ptr<EVP_PKEY, KeyFree>;
using Cert = std::unique_ptr<X509, CertFree>;
using File = std::unique_ptr<FILE, FileClose>;

// Reports the oldest error in this thread's OpenSSL queue and removes it from there.
[[noreturn]] void Fail(const std::string& what) {
  char detail[256] = "";
  ERR_error_string_n(ERR_get_error(), detail, sizeof detail);
  throw std::runtime_error("demo home certificates: " + what + " (" + detail + ")");
}

Key NewKey() {
  Key key(EVP_EC_gen("P-256"));
  if (!key) Fail("cannot make a key");
  return key;
}

void SetRandomSerial(X509* cert) {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof bytes) != 1) Fail("no random serial number");
  bytes[0] &= 0x7f;  // a positive number
  // The bytes are read most significant first, which is why clearing the top bit of bytes[0]
  // settles the sign. The number is copied into the certificate's serial, so it is freed here on
  // both paths.
  BIGNUM* serial = BN_bin2bn(bytes, sizeof bytes, nullptr);
  if (!serial || !BN_to_ASN1_INTEGER(serial, X509_get_serialNumber(cert))) {
    BN_free(serial);
    Fail("cannot set the serial number");
  }
  BN_free(serial);
}

// Each extension pairs an OpenSSL NID with its value in OpenSSL's configuration syntax.
struct CertDetails {
  const char* commonName;
  int days;
  std::vector<std::pair<int, const char*>> extensions;
};

// Makes a certificate for `key`, signed by the issuer (itself when none).
Cert NewCert(EVP_PKEY* key, const CertDetails& details, X509* issuer, EVP_PKEY* issuerKey) {
  Cert cert(X509_new());
  if (!cert) Fail("cannot make a certificate");
  X509* x = cert.get();
  // The field counts from zero: 2 means X.509 version 3, the one that has extensions.
  X509_set_version(x, 2);
  SetRandomSerial(x);
  // Both offsets count from now. The start lies a day back, so a clock up to a day slow still
  // accepts the certificate.
  X509_gmtime_adj(X509_getm_notBefore(x), -kDaySeconds);
  X509_gmtime_adj(X509_getm_notAfter(x), details.days * kDaySeconds);
  X509_set_pubkey(x, key);
  // The name belongs to the certificate: it is filled in place and not freed.
  X509_NAME* name = X509_get_subject_name(x);
  auto text = [](const char* value) { return reinterpret_cast<const unsigned char*>(value); };
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC, text("Tendwick demo home"), -1, -1, 0);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, text(details.commonName), -1, -1, 0);
  // A self-signed certificate copies its own subject as issuer, so this must follow the entries
  // above.
  X509_set_issuer_name(x, issuer ? X509_get_subject_name(issuer) : name);

  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  // The extensions draw on these two certificates: "hash" is taken from the subject's public key,
  // set above, and "keyid" from the issuer's key identifier.
  X509V3_set_ctx(&context, issuer ? issuer : x, x, nullptr, nullptr, 0);
  for (const auto& [nid, value] : details.extensions) {
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension) Fail(std::string("cannot make the extension ") + value);
    // The certificate takes a copy, so this one is freed.
    X509_add_ext(x, extension, -1);
    X509_EXTENSION_free(extension);
  }
  // Signing comes last, since the signature covers all the fields and extensions set before it.
  if (X509_sign(x, issuerKey ? issuerKey : key, EVP_sha256()) == 0) Fail("cannot sign a certificate");
  return cert;
}

// The authority may sign for this machine's loopback names alone, so that
// its key, kept beside it, is worth nothing for any other address.
Cert NewAuthority(EVP_PKEY* key) {
  // pathlen:0 lets it sign server certificates but no further authority, and the full mask permits
  // the one address 127.0.0.1.
  return NewCert(key,
                 {.commonName = "Tendwick demo home authority",
                  .days = kAuthorityDays,
                  .extensions = {{NID_basic_constraints, "critical,CA:TRUE,pathlen:0"},
                                 {NID_key_usage, "critical,keyCertSign,cRLSign"},
                                 {NID_subject_key_identifier, "hash"},
                                 {NID_name_constraints,
                                  "critical,permitted;DNS:localhost,permitted;IP:127.0.0.1/255.255.255.255"}}},
                 nullptr, nullptr);
}

// The alternative names are what clients match the host against; both lie within the names the
// authority permits.
Cert NewServer(EVP_PKEY* key, X509* authority, EVP_PKEY* authorityKey) {
  return NewCert(key,
                 {.commonName = "localhost",
                  .days = kServerDays,
                  .extensions = {{NID_basic_constraints, "critical,CA:FALSE"},
                                 {NID_key_usage, "critical,digitalSignature"},
                                 {NID_ext_key_usage, "serverAuth"},
                                 {NID_subject_key_identifier, "hash"},
                                 {NID_authority_key_identifier, "keyid:always"},
                                 {NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1"}}},
                 authority, authorityKey);
}

// A missing file and one that does not parse both give null, which the checks below take as
// unsound.
Cert ReadCert(const std::string& path) {
  File file(std::fopen(path.c_str(), "r"));
  if (!file) return nullptr;
  return Cert(PEM_read_X509(file.get(), nullptr, nullptr, nullptr));
}

Key ReadKey(const std::string& path) {
  File file(std::fopen(path.c_str(), "r"));
  if (!file) return nullptr;
  return Key(PEM_read_PrivateKey(file.get(), nullptr, nullptr, nullptr));
}

// Writes beside the target and renames, so that a reader never meets half a
// file. Keys are readable by their owner alone.
template <typename Write>
void WriteAtomically(const std::string& path, bool secret, Write write) {
  std::string temporary = path + ".tmp";
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, secret ? 0600 : 0644);
  if (fd < 0) throw std::runtime_error("demo home certificates: cannot write " + temporary);
  File file(::fdopen(fd, "w"));
  // Once fdopen succeeds, the FILE owns the descriptor; if it fails, the descriptor must be closed
  // by hand.
  if (!file) {
    ::close(fd);
    throw std::runtime_error("demo home certificates: cannot write " + temporary);
  }
  bool written = write(file.get()) == 1;
  // Buffered bytes may fail to reach the disk only now, so the flush counts as part of the write.
  // It runs even when the write has failed.
  written = std::fflush(file.get()) == 0 && written;
  file.reset();
  if (!written) Fail("cannot write " + temporary);
  std::filesystem::rename(temporary, path);
}

void WriteCert(const std::string& path, X509* cert) {
  WriteAtomically(path, false, [&](FILE* file) { return PEM_write_X509(file, cert); });
}

void WriteKey(const std::string& path, EVP_PKEY* key) {
  WriteAtomically(path, true,
                  [&](FILE* file) { return PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr); });
}

// The system's own clock, not the calendar: the TLS libraries check a
// certificate against real time, whatever instant a test has set.
bool LastsLongEnough(X509* cert) {
  time_t soon = std::time(nullptr) + kRenewDays * kDaySeconds;
  return X509_cmp_time(X509_get0_notAfter(cert), &soon) > 0;
}

bool SoundAuthority(X509* cert, EVP_PKEY* key) {
  return cert && key && X509_check_private_key(cert, key) == 1 && X509_check_ca(cert) > 0 && LastsLongEnough(cert);
}

// The authority must not be null. Verifying with its key also turns down a server certificate
// signed by an earlier authority.
bool SoundServer(X509* cert, EVP_PKEY* key, X509* authority) {
  return cert && key && X509_check_private_key(cert, key) == 1 && X509_verify(cert, X509_get0_pubkey(authority)) == 1 &&
         LastsLongEnough(cert);
}

}  // namespace

CertificateFiles EnsureCertificates(const std::string& dir) {
  std::filesystem::create_directories(dir);
  std::filesystem::path base(dir);
  CertificateFiles files{.caFile = (base / "ca.pem").string(),
                         .serverCert = (base / "server.pem").string(),
                         .serverKey = (base / "server-key.pem").string()};
  std::string authorityKeyFile = (base / "ca-key.pem").string();

  Cert authority = ReadCert(files.caFile);
  Key authorityKey = ReadKey(authorityKeyFile);
  bool newAuthority = !SoundAuthority(authority.get(), authorityKey.get());
  // If the program stops between the two writes, the new key does not match the old certificate,
  // so the next run makes both again.
  if (newAuthority) {
    authorityKey = NewKey();
    authority = NewAuthority(authorityKey.get());
    WriteKey(authorityKeyFile, authorityKey.get());
    WriteCert(files.caFile, authority.get());
  }

  // A server certificate from before cannot be signed by a new authority, so the old pair is not
  // even read.
  Cert server = newAuthority ? nullptr : ReadCert(files.serverCert);
  Key serverKey = newAuthority ? nullptr : ReadKey(files.serverKey);
  // The server pair can be renewed alone: from day 795 (825 - 30) it is remade under the same
  // authority, and clients that trust ca.pem need no change.
  if (!SoundServer(server.get(), serverKey.get(), authority.get())) {
    serverKey = NewKey();
    server = NewServer(serverKey.get(), authority.get(), authorityKey.get());
    WriteKey(files.serverKey, serverKey.get());
    WriteCert(files.serverCert, server.get());
  }
  // Failed reads and checks leave errors queued, which later OpenSSL calls on this thread could
  // take for their own.
  ERR_clear_error();
  return files;
}

}  // namespace demo::internal
