// The visitor book: the kinds of visitor offered at the kiosk, the visitors
// of a kind who are registered or signed in now, the match of initials and
// visitor PIN, the residents found by initials and room, and the posts that
// sign a visitor in and the command that signs a visit out.
#include <string>

#include "demo/commands.h"

namespace demo {
namespace {

bool IsNumber(const std::string& text) {
  if (text.empty() || text.size() > 12) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The residents of a visit as one field: "id;name" for each, joined by "|".
constexpr const char* kVisitResidents =
    "COALESCE((SELECT group_concat(x.ClientID || ';' || x.Name, '|') FROM (SELECT vr.ClientID, "
    "r.Forename || ' ' || r.Surname AS Name FROM VisitResident vr JOIN Resident r ON r.ClientID = vr.ClientID "
    "WHERE vr.VisitID = (SELECT MAX(VisitID) FROM Visit WHERE VisitorID = v.VisitorID AND VisitID IN "
    "(SELECT VisitID FROM VisitResident)) ORDER BY vr.Position) x), '')";

// The ids sent in ServiceUsers ("7;12;"), in order, numbers only.
std::vector<std::string> ResidentIds(const std::string& text) {
  std::vector<std::string> ids;
  for (const std::string& piece : Split(text, sep::kField))
    if (IsNumber(piece)) ids.push_back(piece);
  return ids;
}

// The visitor of this kind and name, made when the home does not know them;
// their car registration, PIN and answer are brought up to date.
int64_t VisitorFor(Db& db, const std::string& type, const std::string& first, const std::string& surname,
                   const std::string& car, const std::string& pin, const std::string& vaccination) {
  std::string id = db.Value(
      "SELECT VisitorID FROM Visitor WHERE VisitTypeID = CAST(?1 AS INTEGER) AND lower(FirstName) = lower(?2) AND "
      "lower(Surname) = lower(?3)",
      {type, first, surname});
  if (id.empty()) {
    db.Exec(
        "INSERT INTO Visitor (VisitTypeID, FirstName, Surname, CarReg, Pin, Vaccination, Listed) "
        "VALUES (CAST(?1 AS INTEGER), ?2, ?3, ?4, ?5, ?6, CAST(?1 AS INTEGER) <> 1)",
        {type, first, surname, car == "-" ? "" : car, pin, vaccination});
    return db.LastId();
  }
  db.Exec(
      "UPDATE Visitor SET CarReg = CASE WHEN ?2 = '-' THEN CarReg ELSE ?2 END, "
      "Pin = CASE WHEN ?3 = '' THEN Pin ELSE ?3 END, Vaccination = CASE WHEN ?4 = '' THEN Vaccination ELSE ?4 END "
      "WHERE VisitorID = CAST(?1 AS INTEGER)",
      {id, car, pin, vaccination});
  return std::stoll(id);
}

std::string SignIn(Request& r, Db& db, bool withPin) {
  std::string type = r.Field("VisitType"), first = r.Field("FirstName"), surname = r.Field("Surname");
  std::string car = r.Field("CarReg"), pin = withPin ? r.Field("PinNumber") : "";
  if (!IsNumber(type) || db.Value("SELECT 1 FROM VisitType WHERE VisitTypeID = CAST(?1 AS INTEGER)", {type}).empty())
    return "Unknown visit type";
  if (first.size() < 2 || surname.size() < 2) return "Name missing";
  if (!pin.empty()) {
    if (pin.size() != 4 || !IsNumber(pin)) return "PIN ISSUE";
    // A PIN must tell its visitor apart from everyone with the same initials.
    std::string taken = db.Value(
        "SELECT 1 FROM Visitor WHERE Pin = ?1 AND upper(substr(FirstName, 1, 1) || substr(Surname, 1, 1)) = "
        "upper(substr(?2, 1, 1) || substr(?3, 1, 1)) AND NOT (lower(FirstName) = lower(?2) AND lower(Surname) = "
        "lower(?3))",
        {pin, first, surname});
    if (!taken.empty()) return "PIN ISSUE";
  }
  int64_t visitor = VisitorFor(db, type, first, surname, car, pin, r.Field("Vaccination"));
  db.Exec(
      "INSERT INTO Visit (VisitorID, VisitTypeID, CarReg, SignedInAt) VALUES (?1, CAST(?2 AS INTEGER), ?3, "
      "datetime('now', 'localtime'))",
      {visitor, type, car});
  int64_t visit = db.LastId();
  int position = 0;
  for (const std::string& id : ResidentIds(r.Field("ServiceUsers")))
    db.Exec(
        "INSERT INTO VisitResident (VisitID, Position, ClientID) SELECT ?1, ?2, ClientID FROM Resident WHERE "
        "ClientID = CAST(?3 AS INTEGER)",
        {visit, ++position, id});
  return "SUCCESS";
}

}  // namespace

DEMO_AREA(visitors) {
  // The kinds of visitor in the kiosk's order: id, name, (unused), picture.
  Command("vBook_SignInOptions", [](Request&, Db& db) {
    return db.Reply("SELECT VisitTypeID, Name, '', Picture FROM VisitType ORDER BY Position", {}, kDataSet);
  });
  // Param1 a kind: its registered visitors, listed by name.
  Command("vBook_Lv2Options", [](Request& r, Db& db) {
    return db.Reply(
        "SELECT VisitorID, FirstName || ' ' || Surname, FirstName, Surname, CarReg FROM Visitor "
        "WHERE VisitTypeID = CAST(?1 AS INTEGER) AND Listed = 1 ORDER BY Surname, FirstName",
        {r.Param(1)}, kDataSet);
  });
  // Param1 a kind: the visits of that kind still signed in.
  Command("vBook_Lv2OptionsOut", [](Request& r, Db& db) {
    return db.Reply(
        "SELECT v.VisitID, p.FirstName || ' ' || p.Surname FROM Visit v JOIN Visitor p ON p.VisitorID = v.VisitorID "
        "WHERE v.VisitTypeID = CAST(?1 AS INTEGER) AND v.SignedOutAt IS NULL ORDER BY v.SignedInAt",
        {r.Param(1)}, kDataSet);
  });
  // Param1 initials, Param2 a visitor PIN: the visitor with both, and the
  // residents of their last visit.
  Command("vBook_Lv3Options_v2", [](Request& r, Db& db) {
    if (r.Param(2).size() != 4) return std::string();
    return db.Reply(std::string("SELECT v.VisitorID, v.FirstName || ' ' || v.Surname, v.FirstName, v.Surname, "
                                "v.CarReg, v.Pin, v.Vaccination, ") +
                        kVisitResidents +
                        " FROM Visitor v WHERE v.Pin = ?2 AND upper(substr(v.FirstName, 1, 1) || "
                        "substr(v.Surname, 1, 1)) = upper(trim(?1)) ORDER BY v.VisitorID",
                    {r.Param(1), r.Param(2)}, kDataSet);
  });
  // Param1 a resident's initials, Param2 a room number: the residents living
  // here who match both.
  Command("vBook_ServiceUserFind", [](Request& r, Db& db) {
    return db.Reply(
        "SELECT ClientID, Forename || ' ' || Surname FROM Resident WHERE Status = 1 AND "
        "upper(substr(Forename, 1, 1) || substr(Surname, 1, 1)) = upper(trim(?1)) AND RoomNumber = trim(?2) "
        "ORDER BY Surname",
        {r.Param(1), r.Param(2)}, kDataSet);
  });
  // Param1 a visit: signed out, with the survey its kind of visitor is asked.
  Command("vBook_SignOutVisitor", [](Request& r, Db& db) -> std::string {
    if (!IsNumber(r.Param(1))) return "Unknown visit";
    std::string survey = db.Value(
        "SELECT t.SurveyID FROM Visit v JOIN VisitType t ON t.VisitTypeID = v.VisitTypeID "
        "WHERE v.VisitID = CAST(?1 AS INTEGER) AND v.SignedOutAt IS NULL",
        {r.Param(1)});
    if (survey.empty()) return "Visit not signed in";
    db.Exec("UPDATE Visit SET SignedOutAt = datetime('now', 'localtime') WHERE VisitID = CAST(?1 AS INTEGER)",
            {r.Param(1)});
    return "SUCCESS;" + survey;
  });
  // The visits signed in now, oldest first: visit id, name, kind, the
  // residents visited, car registration and the time of signing in.
  Command("GetSignedInVisitors", [](Request&, Db& db) {
    return db.Reply(
        "SELECT v.VisitID, p.FirstName || ' ' || p.Surname, t.Name, COALESCE((SELECT group_concat(Name, ', ') FROM "
        "(SELECT r.Forename || ' ' || r.Surname AS Name FROM VisitResident vr JOIN Resident r ON r.ClientID = "
        "vr.ClientID WHERE vr.VisitID = v.VisitID ORDER BY vr.Position)), ''), "
        "CASE WHEN v.CarReg IN ('', '-') THEN '-' ELSE v.CarReg END, strftime('%d/%m/%Y %H:%M', v.SignedInAt) "
        "FROM Visit v JOIN Visitor p ON p.VisitorID = v.VisitorID JOIN VisitType t ON t.VisitTypeID = v.VisitTypeID "
        "WHERE v.SignedOutAt IS NULL ORDER BY v.SignedInAt",
        {}, kDataSet);
  });
  // VisitType, FirstName, Surname, CarReg ("-" for none), Vaccination.
  Save("vBook_SignIn_Register3", [](Request& r, Db& db) { return SignIn(r, db, false); });
  // As above, and PinNumber (may be empty) and ServiceUsers (ids each
  // followed by ";").
  Save("vBook_SignIn_Register4", [](Request& r, Db& db) { return SignIn(r, db, true); });
}

}  // namespace demo
