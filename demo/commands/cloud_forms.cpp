// The web edition's forms as the home offers them to the tablet: linking a
// member of staff to a web-edition user (the e-mail check, then the
// password, which maps the two), the form's version, one-time links into
// the form pages, and cancelling a photo task. The form page itself stands
// for the web edition's: a plain page of the form's questions whose save
// and photo requests reach the tablet through the addresses the page loads.
//
// The password arrives in a command's address; it is compared with a
// salted hash and written nowhere, and no reply or error names it.
#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include "demo/commands.h"

namespace demo {

namespace {

constexpr const char* kSavedInstruction = "#quillonContainerInstruction_saveComplete";
constexpr const char* kPhotoInstruction = "#quillonContainerInstruction_takePhoto%3A";

std::string Sha256Hex(const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr);
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < length; ++i) {
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

std::string NewGuid(Db& db) {
  return db.Value(R"(
    SELECT substr(h, 1, 8) || '-' || substr(h, 9, 4) || '-4' || substr(h, 14, 3) || '-a' || substr(h, 18, 3) || '-' ||
           substr(h, 21, 12)
    FROM (SELECT lower(hex(randomblob(16))) AS h))");
}

// The value of a property of the link's bag ("" when it has none).
std::string Property(const std::string& bag, const std::string& name) {
  auto j = nlohmann::json::parse(bag, nullptr, false);
  if (!j.is_array()) return "";
  for (const auto& p : j)
    if (p.is_object() && p.value("name", "") == name && p.contains("value"))
      return p["value"].is_string() ? p["value"].get<std::string>() : p["value"].dump();
  return "";
}

constexpr const char* kFormPage = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<title>%TITLE%</title>
<style>
body{font-family:sans-serif;margin:0;background:#f4f8fb;color:#1e293b;font-size:18px;line-height:1.45}
header{background:#02385b;color:#fff;padding:14px 24px}header h1{margin:0;font-size:24px}
header p{margin:4px 0 0;color:#cbe6f5}
main{padding:8px 24px 40px;max-width:900px}
fieldset{background:#fff;border:1px solid #cbd5e1;border-radius:10px;margin:16px 0;padding:12px 18px}
legend{font-weight:bold;color:#02385b;padding:0 6px}
.q{margin:12px 0}.q>span{display:block;font-weight:bold;margin-bottom:6px}
label{display:inline-block;margin:4px 18px 4px 0;min-height:44px}
input[type=radio],input[type=checkbox]{width:24px;height:24px;vertical-align:middle}
select,textarea{font-size:18px;min-height:44px;width:100%;box-sizing:border-box}
.photo{display:inline-block;background:#227c99;color:#fff;text-decoration:none;padding:12px 22px;border-radius:24px}
#photos{margin:10px 0;color:#475569}
button{font-size:20px;background:#1cbcb2;color:#fff;border:0;border-radius:26px;padding:12px 40px;min-height:52px}
</style></head>
<body><header><h1>%TITLE%</h1><p>%SUBJECT%</p></header><main>
<form method="post" action="/Cloud/save?session=%SESSION%">
%QUESTIONS%
<fieldset><legend>Photos</legend>
<p><a class="photo" id="photo" href="%PHOTO%">Add a photo from the tablet</a></p>
<p id="photos">No photos yet.</p></fieldset>
<button type="submit">Save Record</button>
</form></main>
<script>
// Each photo task has one address; once the tablet has sent its photo or
// given it up, the page takes a new task, so that the next photo is asked
// for afresh.
function poll(){fetch('/Cloud/photos?session=%SESSION%').then(r=>r.json()).then(s=>{
 var link=document.getElementById('photo');var next='%INSTRUCTION%'+s.task;
 if(link.getAttribute('href')!==next){link.setAttribute('href',next);
  if(location.hash)history.replaceState(null,'',location.pathname+location.search);}
 document.getElementById('photos').textContent=s.photos==0?'No photos yet.':
  (s.photos==1?'1 photo from the tablet is on this form.':s.photos+' photos from the tablet are on this form.');
}).catch(()=>{});}
setInterval(poll,1500);
</script></body></html>
)";

std::string Replace(std::string page, const std::vector<std::pair<std::string, std::string>>& values) {
  for (const auto& [key, value] : values)
    for (size_t at = 0; (at = page.find(key, at)) != std::string::npos; at += value.size())
      page.replace(at, key.size(), value);
  return page;
}

// The form's questions as inputs, section by section; a form the home has
// not designed here gets one free text.
std::string Questions(Db& db, const std::string& form) {
  std::string html;
  Rows sections =
      db.Query("SELECT SectionID, Name FROM CustomSection WHERE CustMonitoringID = ?1 ORDER BY SectionNo", {form});
  for (const Row& section : sections) {
    html += "<fieldset><legend>" + HtmlText(section[1]) + "</legend>\n";
    Rows questions = db.Query(R"(
      SELECT QuestionID, QuestionText, AnswerType FROM CustomQuestion
      WHERE SectionID = ?1 AND ShowQuestion = 1 ORDER BY Position)",
                              {section[0]});
    for (const Row& q : questions) {
      std::string name = "q" + q[0];
      html += "<div class=\"q\"><span>" + HtmlText(q[1]) + "</span>";
      Rows responses =
          db.Query("SELECT PKIndex, ResponseText FROM CustomResponse WHERE QuestionID = ?1 ORDER BY Position", {q[0]});
      const std::string& kind = q[2];
      if (kind == "Free Text Entry" || responses.empty()) {
        html += "<textarea name=\"" + name + "\" rows=\"3\"></textarea>";
      } else if (kind == "Drop Down Select") {
        html += "<select name=\"" + name + "\"><option value=\"\"></option>";
        for (const Row& r : responses) html += "<option value=\"" + r[0] + "\">" + HtmlText(r[1]) + "</option>";
        html += "</select>";
      } else {
        std::string type = kind.starts_with("Multi") ? "checkbox" : "radio";
        for (const Row& r : responses)
          // NOLINTNEXTLINE(performance-inefficient-string-concatenation): a few short lines of a page, clearer as one
          html += "<label><input type=\"" + type + "\" name=\"" + name + "\" value=\"" + r[0] + "\"> " +
                  HtmlText(r[1]) + "</label>";
      }
      html += "</div>\n";
    }
    html += "</fieldset>\n";
  }
  if (sections.empty())
    html =
        "<fieldset><legend>Record</legend><div class=\"q\"><span>What happened</span>"
        "<textarea name=\"notes\" rows=\"5\"></textarea></div></fieldset>\n";
  return html;
}

// The session's open photo task, a new one once the last has its photo or
// was given up.
std::string OpenPhotoTask(Db& db, const std::string& session) {
  std::string open = db.Value(R"(
    SELECT t.TaskGuid FROM CloudPhotoTask t
    WHERE t.SessionID = ?1 AND t.CancelledAt IS NULL
      AND NOT EXISTS (SELECT 1 FROM Picture p WHERE p.FormGuid = t.TaskGuid)
    ORDER BY t.MadeAt DESC LIMIT 1)",
                              {session});
  if (!open.empty()) return open;
  std::string guid = NewGuid(db);
  db.Exec("INSERT INTO CloudPhotoTask (TaskGuid, SessionID, MadeAt) VALUES (?1, ?2, datetime('now', 'localtime'))",
          {guid, session});
  return guid;
}

int PhotosOf(Db& db, const std::string& session) {
  return std::stoi(db.Value(R"(
    SELECT COUNT(*) FROM CloudPhotoTask t JOIN Picture p ON p.FormGuid = t.TaskGuid WHERE t.SessionID = ?1)",
                            {session}));
}

// A one-time link opens its form page once, as a session of its own.
Reply OpenForm(Request& r, Db& db) {
  Rows link = db.Query("SELECT StaffID, Page, Properties FROM CloudLink WHERE Token = ?1 AND UsedAt IS NULL",
                       {r.Query("token")});
  if (link.empty())
    return WebPage("Link already used", "This one-time link has been used or is not known. Open the form again.", 410);
  db.Exec("UPDATE CloudLink SET UsedAt = datetime('now', 'localtime') WHERE Token = ?1", {r.Query("token")});
  const std::string& bag = link[0][2];
  std::string form = Property(bag, "MonitoringType"), client = Property(bag, "ClientID");
  std::string instance = link[0][1] == "Cloud_SingleCustom_Instance" ? Property(bag, "FormInstanceGuid") : "";
  std::string name = db.Value("SELECT Name FROM CloudForm WHERE CustMonitoringID = ?1", {form});
  if (name.empty()) return WebPage("Form not found", "Tendwick Cloud holds no form of this number.", 404);
  std::string subject = db.Value("SELECT Forename || ' ' || Surname FROM Resident WHERE ClientID = ?1", {client});
  if (!instance.empty()) {
    Rows draft = db.Query("SELECT AssigneeName, UpdatedAt FROM CloudFormDraft WHERE FormInstanceGuid = ?1", {instance});
    if (draft.empty()) return WebPage("Form not found", "This form has been finished or removed.", 404);
    subject = draft[0][0] + " (continued from " + draft[0][1].substr(0, 10) + ")";
  }
  std::string session = NewGuid(db);
  db.Exec(R"(
    INSERT INTO CloudSession (SessionID, StaffID, CustMonitoringID, ClientID, FormInstanceGuid, OpenedAt)
    VALUES (?1, ?2, ?3, ?4, ?5, datetime('now', 'localtime')))",
          {session, link[0][0], form, client.empty() ? "0" : client, instance});
  std::string page = Replace(kFormPage, {{"%TITLE%", HtmlText(name)},
                                         {"%SUBJECT%", HtmlText(subject.empty() ? "No resident" : subject)},
                                         {"%SESSION%", session},
                                         {"%QUESTIONS%", Questions(db, form)},
                                         {"%INSTRUCTION%", kPhotoInstruction},
                                         {"%PHOTO%", kPhotoInstruction + OpenPhotoTask(db, session)}});
  return {.body = page, .contentType = "text/html; charset=utf-8"};
}

// The page's save: the answers as "question: answer" lines, the draft it
// continued finished. The saved page then tells the tablet.
Reply SaveForm(Request& r, Db& db) {
  std::string session = r.Query("session");
  Rows s = db.Query(R"(
    SELECT StaffID, CustMonitoringID, ClientID, FormInstanceGuid FROM CloudSession WHERE SessionID = ?1 AND Done = 0)",
                    {session});
  if (s.empty()) return WebPage("Form already saved", "This form has been saved already.", 409);
  std::string answers;
  for (const auto& [key, value] : r.form) {
    if (value.empty()) continue;
    std::string question =
        key == "notes" ? "What happened"
                       : db.Value("SELECT QuestionText FROM CustomQuestion WHERE 'q' || QuestionID = ?1", {key});
    std::string answer = db.Value("SELECT ResponseText FROM CustomResponse WHERE CAST(PKIndex AS TEXT) = ?1", {value});
    answers += (question.empty() ? key : question) + ": " + (answer.empty() ? value : answer) + "\n";
  }
  db.Exec(R"(
    INSERT INTO CloudFormRecord (SessionID, CustMonitoringID, ClientID, StaffID, FormInstanceGuid, Answers, Photos,
                                 SavedAt)
    VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, datetime('now', 'localtime')))",
          {session, s[0][1], s[0][2], s[0][0], s[0][3], answers, std::to_string(PhotosOf(db, session))});
  db.Exec("UPDATE CloudSession SET Done = 1 WHERE SessionID = ?1", {session});
  if (!s[0][3].empty()) db.Exec("DELETE FROM CloudFormDraft WHERE FormInstanceGuid = ?1", {s[0][3]});
  std::string page = Replace(R"(<!DOCTYPE html><html lang="en"><head><meta charset="utf-8">
<meta http-equiv="refresh" content="0;url=/Cloud/saved%INSTRUCTION%"><title>Saved</title></head>
<body style="font-family:sans-serif;padding:2em"><p>Your record is saved.</p></body></html>)",
                             {{"%INSTRUCTION%", kSavedInstruction}});
  return {.body = page, .contentType = "text/html; charset=utf-8"};
}

}  // namespace

DEMO_AREA(cloud_forms) {
  // Param1 the staff id, Param2 the page, Param3 the property bag, Param4
  // the display mode. The link is plain http on the home's own address: the
  // tablet's web view does not know the demo home's certificate authority.
  Command("TW2_BuildMagicLink", [](Request& r, Db& db) -> std::string {
    Rows person = db.Query(R"(
      SELECT s.Active, COALESCE(h.Username, ''), COALESCE(h.Active, 0)
      FROM Staff s LEFT JOIN HubAccount h ON h.StaffID = s.StaffID WHERE s.StaffID = ?1)",
                           {r.Param(1)});
    if (person.empty() || person[0][0] != "1") return "User Not Active";
    if (person[0][1].empty() || person[0][2] != "1") return "NO MAPPING TO ACTIVE USER";
    // The custom form pages, and the developers' trial of a new form.
    if (r.Param(2) != "Cloud_SingleCustom_Template" && r.Param(2) != "Cloud_SingleCustom_Instance" &&
        r.Param(2) != "SingleCustomForm")
      return "PAGE URL DOES NOT EXIST";
    std::string token = db.Value("SELECT lower(hex(randomblob(16)))");
    db.Exec(R"(
      INSERT INTO CloudLink (Token, StaffID, Page, Properties, DisplayMode, MadeAt)
      VALUES (?1, ?2, ?3, ?4, ?5, datetime('now', 'localtime')))",
            {token, r.Param(1), r.Param(2), r.Param(3), r.Param(4)});
    std::string url = "http://127.0.0.1:" + std::to_string(r.homeHttpPort) + "/Cloud/" + r.Param(2) + "?token=" + token;
    return nlohmann::ordered_json{{"username", person[0][1]}, {"magicLinkUrl", url}}.dump();
  });

  // Param1 the custom form's id: its version on the web edition.
  Command("TW2_CM_VersionCheck", [](Request& r, Db& db) -> std::string {
    std::string version = db.Value("SELECT Version FROM CloudForm WHERE CustMonitoringID = ?1", {r.Param(1)});
    return version.empty() ? "Form Not Found" : version;
  });

  // Param1 the photo task's GUID.
  Command("TW2_Cancel_Task", [](Request& r, Db& db) -> std::string {
    int cancelled = db.Exec(R"(
      UPDATE CloudPhotoTask SET CancelledAt = datetime('now', 'localtime')
      WHERE TaskGuid = ?1 AND CancelledAt IS NULL
        AND NOT EXISTS (SELECT 1 FROM Picture p WHERE p.FormGuid = CloudPhotoTask.TaskGuid))",
                            {r.Param(1)});
    return cancelled == 1 ? "COMPLETED" : "ERROR: no open photo task";
  });

  // Param1 the staff id, Param2 the e-mail address. An address the web
  // edition does not know starts a registration.
  Command("TW2_Account_Check", [](Request& r, Db& db) -> std::string {
    if (db.Value("SELECT Active FROM Staff WHERE StaffID = ?1", {r.Param(1)}) != "1") return "User Not Active";
    Rows user = db.Query("SELECT Username, State FROM CloudUser WHERE Email = ?1", {r.Param(2)});
    if (user.empty()) {
      db.Exec("INSERT INTO CloudUser (Email, Username, State) VALUES (?1, ?1, 'Registration')", {r.Param(2)});
      return "New Registration";
    }
    const std::string& state = user[0][1];
    if (state == "Active") return "User Account Exists;" + user[0][0];
    if (state == "Registration") return "Registration Status";
    if (state == "PasswordExpired") return "Password Needs Changing";
    if (state == "Locked") return "Error Unlocking Account";
    if (state == "OtherOrganisation") return "Incorrect Organisation";
    return "Invalid Account State";
  });

  // Param1 the staff id, Param2 the web-edition user name, Param3 the
  // password, Param4 the area. A right password maps the member of staff
  // to that user, unless another member of staff has it.
  Command("TW2_CredentialsCheck", [](Request& r, Db& db) -> std::string {
    Rows user = db.Query("SELECT PasswordSalt, PasswordHash FROM CloudUser WHERE Username = ?1 AND State = 'Active'",
                         {r.Param(2)});
    if (user.empty() || user[0][1].empty() || Sha256Hex(user[0][0] + r.Param(3)) != user[0][1])
      return "Password Incorrect";
    std::string other =
        db.Value("SELECT StaffID FROM HubAccount WHERE Username = ?1 AND StaffID <> ?2", {r.Param(2), r.Param(1)});
    if (!other.empty()) return "Mapping Failed";
    db.Exec(R"(
      INSERT INTO HubAccount (StaffID, Username, Active) VALUES (?1, ?2, 1)
      ON CONFLICT (StaffID) DO UPDATE SET Username = excluded.Username, Active = 1)",
            {r.Param(1), r.Param(2)});
    return "Account Valid";
  });

  // The web edition's form pages, which the links open.
  Page("/Cloud/", [](Request& r, Db& db) -> Reply {
    if (r.page == "/Cloud/Cloud_SingleCustom_Template" || r.page == "/Cloud/Cloud_SingleCustom_Instance" ||
        r.page == "/Cloud/SingleCustomForm")
      return OpenForm(r, db);
    // The page that the developers' web view trial loads.
    if (r.page == "/Cloud/test")
      return WebPage("Tendwick Cloud test page", "This page is shown inside the app's web view.");
    if (r.page == "/Cloud/save" && r.method == "POST") return SaveForm(r, db);
    if (r.page == "/Cloud/photos") {
      std::string session = r.Query("session");
      if (db.Value("SELECT COUNT(*) FROM CloudSession WHERE SessionID = ?1", {session}) != "1") return {.status = 404};
      return {
          .body =
              nlohmann::ordered_json{{"task", OpenPhotoTask(db, session)}, {"photos", PhotosOf(db, session)}}.dump(),
          .contentType = "application/json"};
    }
    if (r.page == "/Cloud/saved") return WebPage("Record saved", "Your record is saved on Tendwick Cloud.");
    return WebPage("Not found", "Tendwick Cloud has no such page.", 404);
  });

  // The web edition's sign-in service: where a forgotten password is reset.
  Page("/frontend/forgotten-password", [](Request&, Db&) -> Reply {
    return WebPage("Forgotten your password?",
                   "Enter the e-mail address of your Tendwick Cloud account and we will send you a link to choose a "
                   "new password.");
  });
}

}  // namespace demo
