// Setting a device up, and what follows a sign-in: verifying a code,
// registering a device, the one-time link into the web hub (which is not
// part of the client: its page only says so), the hub session, the maker's
// message, the release notes, the help videos and the maker's web pages that
// the set-up screens open.
#include <nlohmann/json.hpp>

#include "demo/commands.h"

namespace demo {

namespace {

// The pages of the web hub that a link may lead to.
bool IsHubPage(const std::string& page) {
  return page == "Cloud_MyHub" || page == "Cloud_SingleCustom_Template" || page == "Cloud_SingleCustom_Instance";
}

}  // namespace

DEMO_AREA(launcher) {
  // The code typed at set-up, which the head carries: a site this home
  // serves is valid, and its organisation's business code is a business.
  // A site's GUID is no code that anyone types: it names the home that a
  // device was paired with before, not the code now being set up.
  Save("VerifyUser", [](Request& r, Db& db) -> std::string {
    std::string code = r.Field("SiteCode");
    bool known = db.Value("SELECT 1 FROM Site WHERE SiteCode = ?1 COLLATE NOCASE", {code}) == "1";
    if (known) return "Valid Site Code";
    // An organisation's code sets up its console.
    if (db.Value("SELECT 1 FROM Organisation WHERE BusinessCode = ?1", {code}) == "1") return "Business";
    return "Failed - the code " + code + " is not registered with this server";
  });

  // The head's device name, then DeviceID, Model, Platform and OneCode.
  Save("RegisterDevice2", [](Request& r, Db& db) -> std::string {
    std::string name = r.Field("DeviceName"), oneCode = r.Field("OneCode"), site = r.Field("SiteCode");
    if (name.empty()) return "Failed - no device name was given";
    if (!oneCode.empty()) {
      bool usable = db.Value(R"(
        SELECT 1 FROM OneTimeCode
        WHERE Code = ?1 COLLATE NOCASE AND UsedOn IS NULL AND ExpiresOn >= date('now', 'localtime'))",
                             {oneCode}) == "1";
      if (!usable) return "One time code is invalid";
    }
    bool exists = db.Value("SELECT 1 FROM Device WHERE Name = ?1 COLLATE NOCASE", {name}) == "1";
    // A one-time code registers a device again under the name it has.
    if (exists && oneCode.empty()) return "Device Name Already Exists";
    bool automatic = db.Value("SELECT Value FROM SiteSetting WHERE Name = 'Auto Register Devices'") == "1";
    bool expected = db.Value("SELECT 1 FROM ExpectedDevice WHERE Name = ?1", {name}) == "1";
    if (!automatic && !expected && oneCode.empty()) return "Auto registration not enabled";
    if (exists) {
      db.Exec("UPDATE Device SET Active = 1 WHERE Name = ?1 COLLATE NOCASE", {name});
    } else {
      db.Exec("INSERT INTO Device (Name, Active, RegisteredOn) VALUES (?1, 1, date('now', 'localtime'))", {name});
    }
    db.Exec(R"(
      INSERT INTO DeviceRegistration (DeviceName, SiteCode, PlatformDeviceID, Model, Platform, OneCode, RegisteredAt)
      VALUES (?1, ?2, ?3, ?4, ?5, ?6, datetime('now', 'localtime')))",
            {name, site, r.Field("DeviceID"), r.Field("Model"), r.Field("Platform"), oneCode});
    if (!oneCode.empty())
      db.Exec("UPDATE OneTimeCode SET UsedOn = date('now', 'localtime') WHERE Code = ?1 COLLATE NOCASE", {oneCode});
    db.Exec("DELETE FROM ExpectedDevice WHERE Name = ?1", {name});
    return "Device Registered";
  });

  // The home's devices: name, active, registered on, model.
  Command("GetDeviceStatus", [](Request&, Db& db) {
    return db.Reply(R"(
      SELECT d.Name, d.Active, strftime('%d/%m/%Y', d.RegisteredOn),
             COALESCE((SELECT Model FROM DeviceRegistration g WHERE g.DeviceName = d.Name COLLATE NOCASE
                       ORDER BY RegistrationID DESC LIMIT 1), '')
      FROM Device d ORDER BY d.Name)",
                    {}, kDataSet);
  });

  // Param1 the staff id, Param2 the hub page, Param3 the property bag,
  // Param4 the display mode.
  Command("BuildMagicLinkLauncher", [](Request& r, Db& db) -> std::string {
    Rows person = db.Query(R"(
      SELECT s.Active, COALESCE(h.Username, ''), COALESCE(h.Active, 0)
      FROM Staff s LEFT JOIN HubAccount h ON h.StaffID = s.StaffID WHERE s.StaffID = ?1)",
                           {r.Param(1)});
    if (person.empty() || person[0][0] != "1") return "User Not Active";
    if (person[0][1].empty() || person[0][2] != "1") return "NO MAPPING TO ACTIVE USER";
    if (!IsHubPage(r.Param(2))) return "PAGE URL DOES NOT EXIST";
    std::string token = db.Value("SELECT lower(hex(randomblob(16)))");
    db.Exec(R"(
      INSERT INTO HubLink (Token, StaffID, Page, DisplayMode, MadeAt)
      VALUES (?1, ?2, ?3, ?4, datetime('now', 'localtime')))",
            {token, r.Param(1), r.Param(2), r.Param(4)});
    std::string url = "https://127.0.0.1:" + std::to_string(r.homeHttpsPort) + "/Hub/" + r.Param(2) + "?token=" + token;
    return nlohmann::ordered_json{{"username", person[0][1]}, {"magicLinkUrl", url}}.dump();
  });

  // Param1 the hub user name.
  Command("KeepTW2SessionGoing", [](Request& r, Db& db) -> std::string {
    if (r.Param(1).empty()) return "No Session";
    db.Exec(R"(
      INSERT INTO HubSession (Username, LastBoostAt, Boosts) VALUES (?1, datetime('now', 'localtime'), 1)
      ON CONFLICT (Username) DO UPDATE SET LastBoostAt = excluded.LastBoostAt, Boosts = Boosts + 1)",
            {r.Param(1)});
    return "Session Extended";
  });

  // A one-time link opens the hub once. The hub itself is not part of this
  // client: the page says so.
  Page("/Hub/", [](Request& r, Db& db) -> Reply {
    std::string token = r.Query("token");
    std::string name = db.Value(R"(
      SELECT s.Name FROM HubLink l JOIN Staff s ON s.StaffID = l.StaffID
      WHERE l.Token = ?1 AND l.UsedAt IS NULL)",
                                {token});
    if (name.empty())
      return WebPage("Link already used", "This one-time link has been used or is not known. Relaunch from the tablet.",
                     410);
    db.Exec("UPDATE HubLink SET UsedAt = datetime('now', 'localtime') WHERE Token = ?1", {token});
    return WebPage("Tendwick web hub",
                   "Welcome, " + name +
                       ". The web hub is not part of this client: on the home's own server your hub opens here. "
                       "The tablet keeps your session alive while its launcher is open.");
  });

  // Param1 the staff id: the message still to be confirmed, as "1", the
  // message's id and its address, or "NoAdvert".
  Command("GetAdvertDetails", [](Request& r, Db& db) -> std::string {
    Rows message = db.Query(R"(
      SELECT m.MessageID, m.MoreInfoUrl FROM MakerMessage m
      WHERE date('now', 'localtime') BETWEEN m.ShowFrom AND m.ShowUntil
        AND NOT EXISTS (SELECT 1 FROM MakerMessageSeen s WHERE s.MessageID = m.MessageID AND s.StaffID = ?1)
      ORDER BY m.ShowFrom DESC LIMIT 1)",
                            {r.Param(1)});
    if (message.empty()) return "NoAdvert";
    return Join({"1", message[0][0], message[0][1]}, sep::kColumn);
  });

  Save("Confirm_TWAdvert", [](Request& r, Db& db) -> std::string {
    db.Exec(R"(
      INSERT OR IGNORE INTO MakerMessageSeen (MessageID, StaffID, SeenAt)
      SELECT MessageID, ?2, datetime('now', 'localtime') FROM MakerMessage WHERE MessageID = ?1)",
            {r.Field("TWAdvert"), r.Field("StaffID")});
    return "Success";
  });

  // Param1 the system code: version, narrative, notes, oldest first.
  Command("GetUpdateList", [](Request& r, Db& db) {
    return db.Reply("SELECT Version, Narrative, Notes FROM ClientRelease WHERE SystemCode = ?1 ORDER BY ReleasedOn",
                    {r.Param(1)}, kDataSet);
  });

  // Param1 the system code, Param2 a version: the changes in it.
  Command("GetUpdateInfo", [](Request& r, Db& db) {
    return db.Reply("SELECT Title, Info FROM ReleaseNote WHERE SystemCode = ?1 AND Version = ?2 ORDER BY NoteID",
                    {r.Param(1), r.Param(2)}, kDataSet);
  });

  // Param1 the search text; empty lists every video.
  Command("GetCompetencySearch", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT CompetencyTitle, CompetencyDescription, LessonID, LessonTitle, SectionTitle, SectionDescription, VideoURL
      FROM HelpVideo
      WHERE ?1 = '' OR instr(lower(SectionTitle || ' ' || SectionDescription || ' ' || LessonTitle), lower(?1)) > 0
      ORDER BY CAST(LessonID AS INTEGER), VideoID)",
                    {r.Param(1)}, kDataSet);
  });

  // The maker's pages that the set-up and help screens open in the browser.
  Page("/Tendwick/PlayVideo.aspx", [](Request& r, Db& db) -> Reply {
    std::string title = db.Value("SELECT SectionTitle FROM HelpVideo WHERE VideoURL = ?1", {r.Query("VideoURL")});
    if (title.empty()) return WebPage("Help video", "This video is not one of the help videos.", 404);
    return WebPage(title, "The maker's help service plays this video here. The demo home keeps no video files.");
  });
  Page("/Web/", [](Request& r, Db&) -> Reply {
    if (r.page == "/Web/support/")
      return WebPage("Tendwick support", "Guides and videos for setting up Tendwick in your home.");
    if (r.page == "/Web/remote-support/")
      return WebPage("Remote support", "Our help desk can join your session from here, Monday to Friday.");
    return WebPage("Tendwick", "The maker's website.");
  });
  Page("/Help/docs/launcher-troubleshooting/", [](Request&, Db&) -> Reply {
    return WebPage("Launcher troubleshooting",
                   "The launcher needs an active Cloud user account. Ask your administrator to check that your "
                   "account is active, not locked and has a current password.");
  });
}

}  // namespace demo
