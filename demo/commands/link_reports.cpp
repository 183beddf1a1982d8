// The link's own pages beyond the commands: the API page. Report files are
// made with the reports of the home (report_runs.cpp).
#include <string>

#include "demo/commands.h"

namespace demo {

DEMO_AREA(link_reports) {
  // The API page: the site's name, for a client that asks who it talks to.
  Api("GetSiteName",
      [](Request&, Db& db) -> std::string { return db.Value("SELECT Name FROM Site WHERE SiteID = 1"); });
}

}  // namespace demo
