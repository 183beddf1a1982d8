// The site directory: turns a site code, or a one-time code, into the
// address of the home's server, which is this demo home over HTTPS.
#include "demo/commands.h"

namespace demo {

DEMO_AREA(directory) {
  Page("/Director/directme.aspx", [](Request& r, Db& db) -> Reply {
    std::string site = db.Value(R"(
      SELECT SiteCode FROM Site WHERE SiteCode = ?1 COLLATE NOCASE
      UNION ALL
      SELECT SiteCode FROM OneTimeCode
      WHERE Code = ?1 COLLATE NOCASE AND UsedOn IS NULL AND ExpiresOn >= date('now', 'localtime')
      UNION ALL
      SELECT s.SiteCode FROM RelativeAccount a, Site s WHERE a.FamilyCode = ?1 AND s.SiteID = 1
      UNION ALL
      SELECT BusinessCode FROM Organisation WHERE BusinessCode = ?1
      LIMIT 1)",
                                {r.Field("UserCode")});
    if (site.empty()) return {.body = "FAILED"};
    std::string name = db.Value(
        "SELECT Name FROM Site WHERE SiteCode = ?1 UNION ALL SELECT Name FROM Organisation WHERE BusinessCode = ?1",
        {site});
    // Fields 1 and 2, and 6 and 7, are the host and port of the home's server.
    const std::string host = "127.0.0.1";
    const std::string port = std::to_string(r.homeHttpsPort);
    return {.body = Join({host, port, site, name, "", host, port}, sep::kField)};
  });
}

}  // namespace demo
