#pragma once
// Talks to a demo home the way the client does, over a plain HTTP client,
// so that the home's tests see the wire exactly.
#include <httplib.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "demo/home.h"

namespace demo {

// Every byte other than an ASCII letter, digit or "_" as "%" and two
// lower-case hex digits, as the client escapes.
inline std::string EscapeLikeClient(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

class Wire {
 public:
  // The home may start after the Wire is made; the ports are read on use.
  explicit Wire(Home& home, std::string device = "Lounge Tablet") : home_(home), device_(std::move(device)) {}

  // The query of the command page, every key in its place.
  std::string CommandPath(std::string_view command, const std::vector<std::string>& params = {}) const {
    std::string path = "/Tendwick/TWResponse.aspx?UCode=" + home_.SiteCode() + "&DevCode=" + EscapeLikeClient(device_) +
                       "&SysCode=&CSGID=&VersionNum=" + EscapeLikeClient("1.09") +
                       "&TabletName=" + EscapeLikeClient(device_) + "&Command=" + std::string(command);
    for (size_t i = 0; i < 10; ++i) {
      path += "&Param" + std::to_string(i + 1) + "=" + (i < params.size() ? EscapeLikeClient(params[i]) : "");
    }
    return path;
  }

  httplib::Result Command(std::string_view command, const std::vector<std::string>& params = {}) {
    return http().Get(CommandPath(command, params).c_str());
  }

  // The reply's body, or a text that names the transport failure.
  std::string Reply(std::string_view command, const std::vector<std::string>& params = {}) {
    auto result = Command(command, params);
    return result ? result->body : "<" + httplib::to_string(result.error()) + ">";
  }

  // A save page post: the three site fields, then the caller's, escaped.
  std::string SaveBody(const Fields& fields) const {
    std::string body = "SiteCode=" + home_.SiteCode() + "&DeviceName=" + EscapeLikeClient(device_) + "&SystemCode=";
    for (const auto& [key, value] : fields) body += "&" + key + "=" + EscapeLikeClient(value);
    return body;
  }

  httplib::Result Save(std::string_view command, const Fields& fields) {
    std::string path = "/Tendwick/twSave2.aspx?Command=" + std::string(command);
    return http().Post(path.c_str(), SaveBody(fields), "application/x-www-form-urlencoded");
  }

  // A client of the home's HTTPS port that trusts the home's authority.
  std::unique_ptr<httplib::SSLClient> Https(const std::string& host = "localhost") const {
    auto client = std::make_unique<httplib::SSLClient>(host, home_.HttpsPort());
    client->set_ca_cert_path(home_.CaFile().c_str());
    client->enable_server_certificate_verification(true);
    client->set_url_encode(false);
    return client;
  }

  httplib::Client& http() {
    if (!http_) {
      http_ = std::make_unique<httplib::Client>("127.0.0.1", home_.HttpPort());
      http_->set_url_encode(false);
    }
    return *http_;
  }

 private:
  Home& home_;
  std::string device_;
  std::unique_ptr<httplib::Client> http_;
};

}  // namespace demo
