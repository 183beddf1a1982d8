#pragma once
// Small HTTP and HTTPS servers on 127.0.0.1 for the client's tests. Each
// connection is served on a thread of its own, so that several requests can be
// held at once; every request is recorded before the test's handler decides
// how it is answered: a reply, a dropped connection, or a body cut short.
// Certificates are made here, at run time, with a throw-away authority.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace platform {

struct ServedRequest {
  std::string method;
  std::string target;  // exactly as it stood on the request line
  std::string head;    // the header lines
  std::string body;
  int connection = 0;  // numbered from 1 in the order of arrival

  std::string Header(const std::string& name) const {
    size_t at = 0;
    while (at < head.size()) {
      size_t end = head.find("\r\n", at);
      if (end == std::string::npos) end = head.size();
      std::string line = head.substr(at, end - at);
      size_t colon = line.find(':');
      if (colon == name.size() && strncasecmp(line.c_str(), name.c_str(), colon) == 0) {
        size_t value = line.find_first_not_of(' ', colon + 1);
        return value == std::string::npos ? std::string() : line.substr(value);
      }
      at = end + 2;
    }
    return {};
  }
};

struct ServedReply {
  int status = 200;
  std::string body;
  std::vector<std::string> headers;     // extra "Name: value" lines
  bool drop = false;                    // close the connection without a word
  size_t cutAfter = std::string::npos;  // announce the whole body, send this much, close
};

// A door the handlers wait at until the test opens it; waits are bounded.
class Gate {
 public:
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  bool Wait(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return open_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
};

// A private key and a certificate, as OpenSSL objects.
struct Credentials {
  std::shared_ptr<EVP_PKEY> key;
  std::shared_ptr<X509> certificate;
};

inline void AddExtension(X509* certificate, X509* issuer, int nid, const char* value) {
  X509V3_CTX context;
  X509V3_set_ctx_nodb(&context);
  X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
  X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
  X509_add_ext(certificate, extension, -1);
  X509_EXTENSION_free(extension);
}

// An authority when `issuer` is null (self-signed), else a server certificate
// for `altName` ("IP:127.0.0.1", "DNS:...") signed by the issuer; named
// `commonName`, or "Test authority" and "Test server".
inline Credentials MakeCredentials(const Credentials* issuer, const std::string& altName = "",
                                   const char* commonName = nullptr) {
  static std::atomic<long> serial{1};
  Credentials made{std::shared_ptr<EVP_PKEY>(EVP_EC_gen("P-256"), EVP_PKEY_free),
                   std::shared_ptr<X509>(X509_new(), X509_free)};
  X509* cert = made.certificate.get();
  X509_set_version(cert, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert), serial++);
  X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
  X509_gmtime_adj(X509_getm_notAfter(cert), 86400);
  X509_set_pubkey(cert, made.key.get());
  X509_NAME* name = X509_get_subject_name(cert);
  if (!commonName) commonName = issuer ? "Test server" : "Test authority";
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
  X509* signer = issuer ? issuer->certificate.get() : cert;
  X509_set_issuer_name(cert, X509_get_subject_name(signer));
  if (issuer) {
    AddExtension(cert, signer, NID_basic_constraints, "critical,CA:FALSE");
    AddExtension(cert, signer, NID_key_usage, "critical,digitalSignature");
    AddExtension(cert, signer, NID_ext_key_usage, "serverAuth");
    AddExtension(cert, signer, NID_subject_alt_name, altName.c_str());
  } else {
    AddExtension(cert, signer, NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert, signer, NID_key_usage, "critical,keyCertSign,cRLSign");
  }
  AddExtension(cert, signer, NID_subject_key_identifier, "hash");
  X509_sign(cert, issuer ? issuer->key.get() : made.key.get(), EVP_sha256());
  return made;
}

inline bool WritePem(const X509* certificate, const std::string& path) {
  FILE* file = std::fopen(path.c_str(), "w");
  if (!file) return false;
  bool ok = PEM_write_X509(file, certificate) == 1;
  return std::fclose(file) == 0 && ok;
}

class TestServer {
 public:
  using Handler = std::function<ServedReply(const ServedRequest&)>;

  // Plain HTTP with no credentials, else HTTPS with them, agreeing keys in
  // the groups named ("P-384:X25519"; empty: the system's).
  explicit TestServer(Handler handler, const Credentials* tls = nullptr, const std::string& groups = "")
      : handler_(std::move(handler)) {
    std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the test
    if (tls) {
      tls_ = SSL_CTX_new(TLS_server_method());
      SSL_CTX_use_certificate(tls_, tls->certificate.get());
      SSL_CTX_use_PrivateKey(tls_, tls->key.get());
      if (!groups.empty()) SSL_CTX_set1_groups_list(tls_, groups.c_str());
    }
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), length);
    listen(listener_, 16);
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }

  ~TestServer() {
    stopping_ = true;
    acceptor_.join();
    {
      std::lock_guard lock(mutex_);
      for (int fd : open_) shutdown(fd, SHUT_RDWR);
    }
    for (auto& worker : workers_) worker.join();
    close(listener_);
    if (tls_) SSL_CTX_free(tls_);
  }

  int port() const { return port_; }
  std::string Url(const std::string& path) const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
  }
  std::vector<ServedRequest> Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
  }
  size_t RequestCount() const { return Requests().size(); }
  int Connections() const { return connections_; }
  // The group each TLS connection agreed its key in ("X25519", "secp384r1").
  std::vector<std::string> KeyGroups() const {
    std::lock_guard lock(mutex_);
    return keyGroups_;
  }

 private:
  // A connection, plain or encrypted.
  struct Peer {
    int fd = -1;
    SSL* ssl = nullptr;
    int Read(char* data, int size) {
      return ssl ? SSL_read(ssl, data, size) : static_cast<int>(recv(fd, data, size, 0));
    }
    bool Write(const char* data, size_t size) {
      while (size > 0) {
        int n =
            ssl ? SSL_write(ssl, data, static_cast<int>(size)) : static_cast<int>(send(fd, data, size, MSG_NOSIGNAL));
        if (n <= 0) return false;
        data += n;
        size -= n;
      }
      return true;
    }
  };

  void AcceptLoop() {
    while (!stopping_) {
      pollfd wait{listener_, POLLIN, 0};
      if (poll(&wait, 1, 20) <= 0) continue;
      int fd = accept(listener_, nullptr, nullptr);
      if (fd < 0) continue;
      int number = ++connections_;
      std::lock_guard lock(mutex_);
      open_.insert(fd);
      workers_.emplace_back([this, fd, number] { Serve(fd, number); });
    }
  }

  void Serve(int fd, int number) {
    Peer peer{fd, nullptr};
    if (tls_) {
      peer.ssl = SSL_new(tls_);
      SSL_set_fd(peer.ssl, fd);
      if (SSL_accept(peer.ssl) != 1) {
        ERR_clear_error();
      } else {
        {
          std::lock_guard lock(mutex_);
          keyGroups_.push_back(OBJ_nid2sn(SSL_get_negotiated_group(peer.ssl)));
        }
        ServeRequests(peer, number);
      }
      SSL_free(peer.ssl);
    } else {
      ServeRequests(peer, number);
    }
    std::lock_guard lock(mutex_);
    open_.erase(fd);
    close(fd);
  }

  // Serves requests on one connection until the client closes it.
  void ServeRequests(Peer& peer, int number) {
    std::string pending;
    char buffer[16384];
    for (;;) {
      size_t headEnd;
      while ((headEnd = pending.find("\r\n\r\n")) == std::string::npos) {
        int n = peer.Read(buffer, sizeof buffer);
        if (n <= 0) return;
        pending.append(buffer, n);
      }
      ServedRequest request;
      request.connection = number;
      std::string line = pending.substr(0, pending.find("\r\n"));
      request.method = line.substr(0, line.find(' '));
      request.target = line.substr(request.method.size() + 1, line.rfind(' ') - request.method.size() - 1);
      request.head = pending.substr(line.size() + 2, headEnd - line.size() - 2);
      std::string declared = request.Header("Content-Length");
      size_t length = declared.empty() ? 0 : std::stoul(declared);
      pending.erase(0, headEnd + 4);
      while (pending.size() < length) {
        int n = peer.Read(buffer, sizeof buffer);
        if (n <= 0) return;
        pending.append(buffer, n);
      }
      request.body = pending.substr(0, length);
      pending.erase(0, length);
      {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
      }
      ServedReply reply = handler_(request);
      if (reply.drop) return;
      std::string head = "HTTP/1.1 " + std::to_string(reply.status) +
                         " Whatever\r\nContent-Length: " + std::to_string(reply.body.size()) + "\r\n";
      for (const auto& extra : reply.headers) head += extra + "\r\n";
      head += "\r\n";
      size_t send = std::min(reply.cutAfter, reply.body.size());
      if (!peer.Write(head.data(), head.size()) || !peer.Write(reply.body.data(), send)) return;
      if (send < reply.body.size()) return;
    }
  }

  Handler handler_;
  SSL_CTX* tls_ = nullptr;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> connections_{0};
  mutable std::mutex mutex_;
  std::vector<ServedRequest> requests_;
  std::vector<std::string> keyGroups_;
  std::set<int> open_;
  std::vector<std::thread> workers_;
  std::thread acceptor_;
};

}  // namespace platform
