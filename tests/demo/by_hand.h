#pragma once
// Requests made by hand, as someone who holds a few codes sends them: the
// command page as the client builds it, under any site identity and any
// device name, and a relative's sign-in a step at a time.
#include <gtest/gtest.h>
#include <httplib.h>

#include <string>
#include <vector>

#include "demo/home.h"
#include "demo/reply.h"
#include "tests/demo/wire.h"

namespace demo {

inline constexpr const char* kSusansCode = "FFHOLLY00007";   // Edith Carr's daughter, PIN 2580
inline constexpr const char* kMartinsCode = "FFHOLLY00012";  // Walter Fenn's son, PIN 1357
inline constexpr const char* kRefused = "INVALID ACCESS";

// A read of a resident's record: the command, its parameters, and a text
// that a reply which answers it holds.
struct Read {
  std::string command;
  std::vector<std::string> params;
  std::string holds;
};

class ByHand {
 public:
  explicit ByHand(Home& home) : home_(home) {}

  // A GET of the command page with `site` as its site identity, from `device`.
  std::string Ask(const std::string& site, const std::string& command, const std::vector<std::string>& params,
                  const std::string& device = "Device1") const {
    std::string path =
        "/Tendwick/TWResponse.aspx?UCode=" + EscapeLikeClient(site) + "&DevCode=" + EscapeLikeClient(device) +
        "&SysCode=&CSGID=&VersionNum=1%2e09&TabletName=" + EscapeLikeClient(device) + "&Command=" + command;
    for (size_t i = 0; i < 10; ++i)
      path += "&Param" + std::to_string(i + 1) + "=" + (i < params.size() ? EscapeLikeClient(params[i]) : "");
    return Get(path);
  }
  // A post to the save page, its head naming `site` and `device`, then the
  // fields as they stand.
  std::string Save(const std::string& site, const std::string& command, const std::string& fields,
                   const std::string& device = "Device1") const {
    auto result = Post("/Tendwick/twSave2.aspx?Command=" + command,
                       "SiteCode=" + EscapeLikeClient(site) + "&DeviceName=" + EscapeLikeClient(device) +
                           "&SystemCode=" + (fields.empty() ? "" : "&" + fields),
                       "application/x-www-form-urlencoded");
    return result ? result->body : "<no reply>";
  }
  std::string Get(const std::string& path) const {
    httplib::Client http("127.0.0.1", home_.HttpPort());
    http.set_url_encode(false);
    auto result = http.Get(path.c_str());
    return result ? result->body : "<no reply>";
  }
  httplib::Result Post(const std::string& path, const std::string& body, const std::string& type) const {
    httplib::Client http("127.0.0.1", home_.HttpPort());
    http.set_url_encode(false);
    return http.Post(path.c_str(), body, type);
  }

  // The identity that asking for the account's details hands the device.
  std::string Begin(const std::string& code, const std::string& device = "Device1") const {
    std::vector<std::string> fields = Split(Ask(code, "GetFFAccountDetails", {home_.SiteCode()}, device), "ç");
    return fields.size() >= 14 ? fields[13] : "";
  }
  // A device signed in as the sign-in screen does it: the identity, then
  // the PIN under it.
  std::string SignIn(const std::string& code, const std::string& pin, const std::string& device = "Device1") const {
    std::string identity = Begin(code, device);
    EXPECT_TRUE(Ask(identity, "FFLogin", {code, pin}, device).starts_with("SignedIn;")) << code;
    return identity;
  }

 private:
  Home& home_;
};

}  // namespace demo
