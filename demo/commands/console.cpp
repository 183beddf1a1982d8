// The organisation console: the business's verification, its homes, the
// figures that compare them, one home's details and their correction, and
// the manager portal's board of every home's summary. A request in the
// business code's name is answered here from the organisation's tables; the
// figures and summaries of a home come from that home's own data.
#include <string>

#include "demo/commands.h"

namespace demo {

namespace {

// The traffic light of a service status: 1 good, 2 under way, 3 overdue.
std::string Light(const std::string& status, const char* type) {
  const char* name = status == "1" ? "goodIcon" : status == "2" ? "ongoingIcon" : "overdueIcon";
  return std::string(name) + type;
}

}  // namespace

DEMO_AREA(console) {
  // The head's business code: the code and whether its e-mail is verified.
  Command("GetBusinessStatus", [](Request& r, Db& db) {
    return db.Reply("SELECT BusinessCode, EmailVerified FROM Organisation WHERE BusinessCode = ?1", {r.Site()},
                    kDataSet);
  });

  Command("ResendEmail", [](Request& r, Db& db) -> std::string {
    int sent = db.Exec("UPDATE Organisation SET EmailsSent = EmailsSent + 1 WHERE BusinessCode = ?1", {r.Site()});
    return sent == 1 ? "Completed" : "Failed - no business has this code";
  });

  // The code, the organisation's name and its e-mail address.
  Command("GetBusinessDetails", [](Request& r, Db& db) {
    return db.Reply("SELECT BusinessCode, Name, Email FROM Organisation WHERE BusinessCode = ?1", {r.Site()}, kDataSet);
  });

  // Name, code, organisation, status and id of each home.
  Command("GetSiteList", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT s.Name, s.SiteCode, o.Name, s.Status, s.SiteID
      FROM OrganisationSite s JOIN Organisation o ON o.BusinessCode = s.BusinessCode
      WHERE s.BusinessCode = ?1 ORDER BY s.SiteID)",
                    {r.Site()}, kPipeSemicolons);
  });

  // Param1 a home's code: its figures, from its own data. Rows 1 to 5 are
  // pictures of today's services (".jpg" with a count in rows 6 to 10,
  // ".png" alone), the rest figures of the home.
  Command("GetConsoleSiteData", [](Request& r, Db& db) -> std::string {
    bool ours = db.Value("SELECT 1 FROM OrganisationSite WHERE SiteCode = ?1 AND BusinessCode = ?2",
                         {r.Param(1), r.Site()}) == "1";
    if (!ours) return "";
    Db home = db.ForSite(r.Param(1));
    auto status = [&](int order) {
      return home.Value("SELECT StatusCode FROM ServiceStatus WHERE SortOrder = ?1", {order});
    };
    std::string onShift = home.Value("SELECT COUNT(*) FROM Shift WHERE SignedOutAt IS NULL");
    std::string incidentsWeek =
        home.Value("SELECT COUNT(*) FROM IncidentRecord WHERE date(OccurredAt) >= date('now', 'localtime', '-6 days')");
    std::string residents = home.Value("SELECT COUNT(*) FROM Resident WHERE Status = 1");
    std::string beds = home.Value("SELECT Value FROM SiteDetail WHERE Name = 'Beds'");
    std::string occupancy = home.Value(
        "SELECT CAST(ROUND(100.0 * ?1 / NULLIF(CAST(?2 AS INTEGER), 0)) AS INTEGER) || '%'", {residents, beds});
    std::string staff = home.Value("SELECT COUNT(*) FROM Staff WHERE Active = 1");
    std::string manager = home.Value("SELECT Value FROM SiteDetail WHERE Name = 'Manager'");
    std::string incidents = home.Value(
        "SELECT COUNT(*) FROM IncidentRecord WHERE date(OccurredAt) >= date('now', 'localtime', '-29 days')");
    const std::vector<std::vector<std::string>> rows = {
        {"1", "Today", "Staff Signed In", Light(status(1), ".jpg")},
        {"2", "Today", "Allocation", Light(status(2), ".png")},
        {"3", "Today", "Resident Tasks", Light(status(3), ".png")},
        {"4", "Today", "Other Tasks", Light(status(4), ".png")},
        {"5", "Today", "Alert Tasks", Light(status(5), ".jpg")},
        {"6", "", "", onShift},
        {"7", "", "", ""},
        {"8", "", "", ""},
        {"9", "", "", ""},
        {"10", "", "", incidentsWeek},
        {"11", "Residents", "Living Here", residents},
        {"12", "Residents", "Beds", beds},
        {"13", "Residents", "Occupancy", occupancy},
        {"14", "Staff", "Active Staff", staff},
        {"15", "Staff", "Home Manager", manager},
        {"16", "Incidents", "Last 30 Days", incidents},
    };
    std::string reply;
    for (const auto& row : rows) {
      reply += Join(row, sep::kColumn);
      reply += sep::kRow;
    }
    return reply;
  });

  // Param1 the organisation, Param2 the home's id: its details, fields 1 to 19.
  Command("GetSiteDetails", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT Name, Address1, Address2, Address3, Address4, PostCode, Telephone, Email, SiteCode, '', '', Status,
             DBVersion, DBBuildStatus, strftime('%d/%m/%Y', DBBuildDate), '', '', PinLength, SiteGUID
      FROM OrganisationSite WHERE BusinessCode = ?1 AND SiteID = ?2)",
                    {r.Param(1), r.Param(2)}, kDataSet);
  });

  // txtSiteID and the home's contact details.
  Save("UpdateSite", [](Request& r, Db& db) -> std::string {
    int changed = db.Exec(
        R"(
      UPDATE OrganisationSite SET Name = ?3, Address1 = ?4, Address2 = ?5, Address3 = ?6, Address4 = ?7,
                                  PostCode = ?8, Telephone = ?9, Email = ?10
      WHERE SiteID = ?1 AND BusinessCode = ?2)",
        {r.Field("txtSiteID"), r.Site(), r.Field("txtSiteName"), r.Field("txtAdd1"), r.Field("txtAdd2"),
         r.Field("txtAdd3"), r.Field("txtAdd4"), r.Field("txtPostCode"), r.Field("txtTelephone"), r.Field("txtEmail")});
    return changed == 1 ? "Completed" : "Failed - no such site";
  });

  // The portal's list: name, the home's GUID, organisation, status and id.
  Portal("GetSiteList", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT s.Name, s.SiteGUID, o.Name, s.Status, s.SiteID
      FROM OrganisationSite s JOIN Organisation o ON o.BusinessCode = s.BusinessCode
      WHERE s.BusinessCode = ?1 ORDER BY s.SiteID)",
                    {r.Site()}, kPipeSemicolons);
  });

  // Asked in the home's own name, the bare item its GUID: the home's name,
  // its sign-in, allocation, residents' and other tasks' states, and its GUID.
  Portal("GetHomeSummary", [](Request& r, Db& db) -> std::string {
    auto status = [&](int order) {
      return db.Value("SELECT StatusCode FROM ServiceStatus WHERE SortOrder = ?1", {order});
    };
    std::string guid = db.Value("SELECT SiteGUID FROM Site WHERE SiteID = 1");
    if (!r.Field("").empty() && r.Field("") != guid) return "Failed: Invalid site";
    return Join({db.Value("SELECT Name FROM Site WHERE SiteID = 1"), status(1), status(2), status(3), status(4),
                 status(5), "", guid},
                "¬");
  });
}

}  // namespace demo
