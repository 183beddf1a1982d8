#pragma once
// One request as the demo home received it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace demo {

using Fields = std::vector<std::pair<std::string, std::string>>;

struct Request {
  std::string method;  // "GET" or "POST"
  std::string page;    // the path, e.g. "/Tendwick/TWResponse.aspx"
  // The "Command" of the query or of the form, else the page's file name
  // (e.g. "directme.aspx"). Scripts and RequestsFor go by it.
  std::string command;
  Fields query;        // the query's pairs in order, unescaped ("+" stays "+")
  Fields form;         // a form post's pairs in order, unescaped; a piece without "=" has the key ""
  std::string body;    // the body as it arrived
  std::string upload;  // the file of an upload: the body, or a multipart form's first file
  Fields headers;      // as they arrived
  double timeMs = 0;   // when it arrived, on the home's clock
  bool https = false;

  // The home's own addresses, for replies that name them.
  int homeHttpPort = 0;
  int homeHttpsPort = 0;

  // The query's value for a key ("" when absent); the first one counts.
  std::string Query(std::string_view key) const;
  // The form's value for a key ("" when absent).
  std::string Field(std::string_view key) const;
  // The query's value, else the form's.
  std::string Value(std::string_view key) const;
  // Param1 to Param10 of a command, unescaped.
  std::string Param(int n) const;
  // A header's value, its name compared without regard to case.
  std::string Header(std::string_view name) const;
  // The device that sent the request: "DevCode", "TabletName" or "DeviceName".
  std::string Device() const;
  // The site identity sent: "UCode", "SiteCode", "SysID", "UserCode" or "IDCode".
  std::string Site() const;
};

// Unescapes as the server does: "%" and two hex digits become that byte,
// everything else (a "+" too) stays.
std::string Unescape(std::string_view text);
// Splits "a=1&b=2" into unescaped pairs.
Fields ParsePairs(std::string_view text);

}  // namespace demo
