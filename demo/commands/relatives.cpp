// The relatives' portal: a relative's account found by its family code,
// the sign-in by PIN and the PIN change, the dashboard's data for each
// configuration row, and the resident's money statements. The account's
// device is answered for the linked resident alone (demo/relative_gate.h).
#include "demo/commands.h"
#include "demo/relative_gate.h"

namespace demo {
namespace {

// The care notes of the last fourteen days, as the dashboard lists them,
// each row led by the configuration row it answers.
std::string DashboardNotes(Db& db, const std::string& row, const std::string& client, bool activitiesOnly) {
  return db.Reply(R"(
    SELECT ?1, strftime('%d/%m/%Y ', n.EventDate) || n.EventTime,
           replace(CASE WHEN n.Area = 'Note' THEN n.NoteText ELSE n.Area || ': ' || n.NoteText END, '%', '%25'),
           COALESCE(s.Name, ''), strftime('%d/%m/%Y %H:%M', n.EnteredAt),
           CASE WHEN n.RedFlagDays > 0 THEN 1 ELSE 0 END,
           CASE WHEN n.PictureID IS NOT NULL THEN 'Has Image!' WHEN v.NoteID IS NOT NULL THEN 'Has Video!' ELSE '' END,
           n.NoteID
    FROM HandoverNote n LEFT JOIN Writer s ON s.WriterID = n.StaffID LEFT JOIN NoteVideo v ON v.NoteID = n.NoteID
    WHERE n.ClientID = CAST(?2 AS INTEGER) AND n.EventDate >= date('now', 'localtime', '-14 days')
      AND (?3 = 0 OR n.Area = 'Activities')
    ORDER BY n.EnteredAt DESC, n.NoteID DESC)",
                  {row, client, activitiesOnly ? 1 : 0}, kDataSet);
}

// The entries of the next 28 days that the home shows to families (those
// of its own calendar, never a member of staff's), each with its day's label.
std::string DashboardCalendar(Db& db, const std::string& row) {
  return db.Reply(R"(
    SELECT ?1, e.EntryID, e.Title, e.Detail,
           CASE date(e.StartsAt)
             WHEN date('now', 'localtime') THEN 'Today'
             WHEN date('now', 'localtime', '+1 days') THEN 'Tomorrow'
             ELSE CASE strftime('%w', e.StartsAt)
                    WHEN '0' THEN 'Sunday' WHEN '1' THEN 'Monday' WHEN '2' THEN 'Tuesday'
                    WHEN '3' THEN 'Wednesday' WHEN '4' THEN 'Thursday' WHEN '5' THEN 'Friday'
                    ELSE 'Saturday' END || ' ' || strftime('%d/%m/%Y', e.StartsAt)
           END
    FROM CalendarEntry e
    WHERE e.Kind = 0
      AND date(e.StartsAt) BETWEEN date('now', 'localtime') AND date('now', 'localtime', '+27 days')
    ORDER BY e.StartsAt)",
                  {row}, kDataSet);
}

// The relative's unread messages, newest first.
std::string DashboardMessages(Db& db, const std::string& row, const std::string& account) {
  return db.Reply(R"(
    SELECT ?1, MessageID, Text, FromName, strftime('%d/%m/%Y %H:%M', SentOn)
    FROM StaffMessage WHERE StaffID = CAST(?2 AS INTEGER) AND ReadOn IS NULL ORDER BY SentOn DESC, MessageID DESC)",
                  {row, account}, kDataSet);
}

// The balance of one of the resident's accounts, as the tile shows it.
std::string Balance(Db& db, const std::string& client, const char* account) {
  return db.Value(R"(
    SELECT printf('£%.2f', COALESCE(SUM(Amount), 0)) FROM ResidentStatementEntry
    WHERE ClientID = CAST(?1 AS INTEGER) AND Account = ?2)",
                  {client, account});
}

// Param1 ClientID: date, category, description, amount and the account's
// balance. The fees statement lists what is not yet reconciled.
std::string Statement(Request& r, Db& db, const char* account, bool unreconciledOnly) {
  return db.Reply(R"(
    SELECT strftime('%d/%m/%Y', e.EntryOn), e.Category, e.Description, printf('%.2f', e.Amount),
           (SELECT printf('%.2f', SUM(Amount)) FROM ResidentStatementEntry b
            WHERE b.ClientID = e.ClientID AND b.Account = e.Account)
    FROM ResidentStatementEntry e
    WHERE e.ClientID = CAST(?1 AS INTEGER) AND ?1 NOT GLOB '*[^0-9]*' AND e.Account = ?2
      AND (?3 = 0 OR e.Reconciled = 0)
    ORDER BY e.EntryOn, e.EntryID)",
                  {r.Param(1), account, unreconciledOnly ? 1 : 0}, kDataSet);
}

// Wrong PINs in a row that shut a code's sign-in.
constexpr int kWrongPinsAllowed = 5;

// The refusal while a code's sign-in is shut, until the time given.
std::string LockedOut(const std::string& until) {
  return "InvalidPin;Too many wrong PINs: signing in with this code is refused for 20 minutes, until " + until + ".";
}

// Four digits, the first not 0, and no digit beside an equal one.
bool AcceptablePin(const std::string& pin) {
  if (pin.size() != 4 || pin[0] == '0') return false;
  for (size_t i = 0; i < pin.size(); ++i) {
    if (pin[i] < '0' || pin[i] > '9') return false;
    if (i > 0 && pin[i] == pin[i - 1]) return false;
  }
  return true;
}

}  // namespace

DEMO_AREA(relatives) {
  // Param1 the home's site code (or the one of devices set up with a typed
  // address, which the demo home answers too); the account is the one whose
  // family code (or, coming back to the sign-in, whose identity) the device
  // sends as its site identity. Fields: account id, resident, forename,
  // surname, the eight section levels, "Yes" while active, and the identity
  // the device uses from now on: a new one, which the right PIN signs in.
  // Asked with an identity (the sign-in screen come back to), it ends that
  // sign-in. Asked with the family code, which anyone who holds the code can
  // send, it ends none: the device's earlier sign-in ends when the right PIN
  // signs the new one in.
  Command("GetFFAccountDetails", [](Request& r, Db& db) -> std::string {
    Rows rows = db.Query(R"(
      SELECT a.AccountID, a.ClientID, a.Forename, a.Surname, a.Levels,
             CASE WHEN a.Active = 1 THEN 'Yes' ELSE 'No' END
      FROM RelativeAccount a
      WHERE (a.FamilyCode = ?1 OR a.AccountID IN (SELECT AccountID FROM RelativeSignIn WHERE Identity = ?1))
        AND (?2 IN (SELECT SiteCode FROM Site) OR ?2 = 'SITWK7PXJ2HD'))",
                         {r.Site(), r.Param(1)});
    if (rows.empty()) return "User Not Active";
    const Row& a = rows[0];
    std::string identity;
    if (a[5] == "Yes") {
      db.Exec("DELETE FROM RelativeSignIn WHERE AccountID = ?1 AND Identity = ?2 AND DeviceName = ?3",
              {a[0], r.Site(), r.Device()});
      identity = db.Value(R"(
        SELECT lower(substr(h, 1, 8) || '-' || substr(h, 9, 4) || '-' || substr(h, 13, 4) || '-' || substr(h, 17, 4)
                     || '-' || substr(h, 21))
        FROM (SELECT hex(randomblob(16)) AS h))");
      db.Exec(R"(
        INSERT INTO RelativeSignIn (Identity, AccountID, DeviceName, State, StartedAt)
        VALUES (?1, ?2, ?3, 'Pending', datetime('now', 'localtime')))",
              {identity, a[0], r.Device()});
    }
    std::vector<std::string> fields{a[0], a[1], EscapedText(a[2]), EscapedText(a[3])};
    for (const std::string& level : Split(a[4], ",")) fields.push_back(level);
    fields.push_back(a[5]);
    fields.push_back(identity);
    return Join(fields, sep::kColumn);
  });

  // Param1 the family code, Param2 the PIN, from the device that its
  // identity was handed to. Five wrong PINs in a row shut the code's
  // sign-in for twenty minutes; the refusal holds "InvalidPin", which the
  // device reads as a failed sign-in, and says why.
  Command("FFLogin", [](Request& r, Db& db) -> std::string {
    Rows account = db.Query(R"(
      SELECT AccountID, COALESCE(strftime('%H:%M', LockedUntil), '')
      FROM RelativeAccount WHERE FamilyCode = ?1 AND Active = 1)",
                            {r.Param(1)});
    if (account.empty()) return "InvalidPin";
    if (!db.Value("SELECT 1 FROM RelativeAccount WHERE AccountID = ?1 AND LockedUntil > datetime('now', 'localtime')",
                  {account[0][0]})
             .empty())
      return LockedOut(account[0][1]);
    Rows rows = db.Query(R"(
      SELECT a.AccountID, a.Forename || ' ' || a.Surname, a.ClientID, c.Forename || ' ' || c.Surname, a.AccountGUID,
             a.Pin = ?2, c.Status, a.MustChangePin
      FROM RelativeSignIn s JOIN RelativeAccount a ON a.AccountID = s.AccountID
           JOIN Resident c ON c.ClientID = a.ClientID
      WHERE a.AccountID = ?1 AND s.Identity = ?3 AND s.DeviceName = ?4)",
                         {account[0][0], r.Param(2), r.Site(), r.Device()});
    // Without the identity it was handed the device gives no PIN at all.
    if (rows.empty()) return "InvalidPin";
    const Row& a = rows[0];
    if (a[5] != "1") {
      db.Exec(R"(
        UPDATE RelativeAccount SET WrongPins = WrongPins + 1,
          LockedUntil = CASE WHEN WrongPins + 1 >= ?2 THEN datetime('now', 'localtime', '+20 minutes') END
        WHERE AccountID = ?1)",
              {a[0], kWrongPinsAllowed});
      std::string until = db.Value(
          "SELECT COALESCE(strftime('%H:%M', LockedUntil), '') FROM RelativeAccount WHERE AccountID = ?1", {a[0]});
      if (!until.empty()) {
        db.Exec("UPDATE RelativeAccount SET WrongPins = 0 WHERE AccountID = ?1", {a[0]});
        return LockedOut(until);
      }
      return "InvalidPin";
    }
    db.Exec("UPDATE RelativeAccount SET WrongPins = 0, LockedUntil = NULL WHERE AccountID = ?1", {a[0]});
    if (a[6] != "1") return "ClientDeactive";
    // The right PIN: the sign-ins of the account that this device's name
    // began before this one end.
    db.Exec("DELETE FROM RelativeSignIn WHERE AccountID = ?1 AND DeviceName = ?2 AND Identity <> ?3",
            {a[0], r.Device(), r.Site()});
    if (a[7] == "1") {
      // The right PIN, but a new one must be chosen before anything else.
      db.Exec("UPDATE RelativeSignIn SET State = 'PinChange' WHERE Identity = ?1", {r.Site()});
      return "PinChange";
    }
    db.Exec("UPDATE RelativeSignIn SET State = 'SignedIn' WHERE Identity = ?1", {r.Site()});
    return Join({"SignedIn", a[0], a[1], a[2], a[3], a[4]}, sep::kField);
  });

  // Param1 the family code, Param2 the new PIN, from a device signed in to
  // the account (or told to change its PIN). The PIN keeps the rules that
  // the device checks before it sends one; field 2 is "1" when it is the
  // PIN the account has. A changed PIN signs every device of the account
  // out: the device signs in again with it.
  Command("FFUpdatePin", [](Request& r, Db& db) -> std::string {
    std::string pin = r.Param(2);
    std::string same =
        db.Value("SELECT Pin = ?2 FROM RelativeAccount WHERE FamilyCode = ?1 AND Active = 1", {r.Param(1), pin});
    if (same.empty()) return "FAILED;0";
    if (same == "1") return "FAILED;1";
    if (!AcceptablePin(pin)) return "FAILED;0";
    db.Exec("UPDATE RelativeAccount SET Pin = ?2, MustChangePin = 0 WHERE FamilyCode = ?1", {r.Param(1), pin});
    db.Exec(
        "DELETE FROM RelativeSignIn WHERE AccountID IN (SELECT AccountID FROM RelativeAccount WHERE FamilyCode = ?1)",
        {r.Param(1)});
    return "Completed";
  });

  // Param1 the family code, Param2 the configuration row's number, Param3
  // its area and Param4 its detail. Column 1 names the row answered.
  Command("GetFFDashboardData", [](Request& r, Db& db) -> std::string {
    Rows account = db.Query("SELECT AccountID, ClientID FROM RelativeAccount WHERE FamilyCode = ?1", {r.Param(1)});
    std::string row = r.Param(2);
    if (account.empty()) return "User Not Active";
    const std::string& client = account[0][1];
    const std::string detail = r.Param(4);
    if (detail == "Personal Allowance Balance") return Join(Rows{{row, Balance(db, client, "Allowance")}}, kDataSet);
    if (detail == "Fees Account Balance") return Join(Rows{{row, Balance(db, client, "Fees")}}, kDataSet);
    if (detail == "14 Days of Notes") return DashboardNotes(db, row, client, false);
    if (detail == "Display 14 Days Activity Notes") return DashboardNotes(db, row, client, true);
    std::string list;
    if (detail == "Display Calendar Events") list = DashboardCalendar(db, row);
    if (detail == "Display Messages") list = DashboardMessages(db, row, account[0][0]);
    return list.empty() ? Join(Rows{{row}}, kDataSet) : list;
  });

  Command("GetFeesAccountStatement", [](Request& r, Db& db) { return Statement(r, db, "Fees", true); });
  Command("GetPersonalAllowanceStatement", [](Request& r, Db& db) { return Statement(r, db, "Allowance", false); });
}

}  // namespace demo
