// The administration's settings screens: the sign-in report, the system
// and connection settings and the device's medication settings.
#include "demo/commands.h"

namespace demo {

DEMO_AREA(admin_settings) {
  // The staff who signed in to work in the last 30 days: the value sent
  // back as the report's filter, and the name shown.
  Command("SignInSignOutFilterList", [](Request&, Db& db) {
    return db.Reply(R"(
      SELECT s.StaffID, s.Name FROM Staff s
      WHERE EXISTS (SELECT 1 FROM Shift h WHERE h.StaffID = s.StaffID
                    AND h.SignedInAt >= datetime('now', 'localtime', '-30 days'))
      ORDER BY s.Name)",
                    {}, kDataSet);
  });

  // Param1 the staff id, -1 for all staff: every sign-in of the last 30
  // days, latest first, with its sign-out (blank while still at work).
  Command("SignInSignOutReport", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT h.ShiftID, s.Name,
             strftime('%d/%m/%Y', h.SignedInAt), strftime('%H:%M', h.SignedInAt),
             COALESCE(strftime('%d/%m/%Y', h.SignedOutAt), ''), COALESCE(strftime('%H:%M', h.SignedOutAt), '')
      FROM Shift h JOIN Staff s ON s.StaffID = h.StaffID
      WHERE h.SignedInAt >= datetime('now', 'localtime', '-30 days')
        AND (?1 = '-1' OR h.StaffID = CAST(?1 AS INTEGER))
      ORDER BY h.SignedInAt DESC)",
                    {r.Param(1)}, kDataSet);
  });

  // The eight medication settings: caption, text shown, value kept. The
  // medication password is kept but never sent back.
  for (const char* command : {"GetThisDeviceSettings", "GetMedSystemSetting"})
    Command(command, [](Request&, Db& db) {
      return db.Reply(R"(
        SELECT ConstantName, CASE WHEN SortOrder = 8 THEN '' ELSE DisplayText END,
               CASE WHEN SortOrder = 8 THEN '' ELSE DisplayValue END
        FROM MedicationSetting ORDER BY SortOrder)",
                      {}, kDataSet);
    });

  // Every member of staff loses the right to give medication until it is
  // granted again; the status shows the reset and who made it.
  Save("ResetMedicationUsers", [](Request& r, Db& db) -> std::string {
    std::string by = db.Value("SELECT Name FROM Staff WHERE StaffID = CAST(?1 AS INTEGER)", {r.Field("StaffID")});
    if (by.empty()) return "FAILED: unknown member of staff";
    db.Exec(
        "UPDATE MedicationSetting SET DisplayText = 'No staff may administer medication', DisplayValue = '0' "
        "WHERE SortOrder = 1");
    db.Exec(
        "UPDATE MedicationSetting SET ConstantName = 'Users Reset', "
        "DisplayText = strftime('%d/%m/%Y %H:%M', 'now', 'localtime') || ' by ' || ?1 WHERE SortOrder = 2",
        {by});
    return "COMPLETED";
  });

  // The five drop-downs by their values; one that is not among the choices
  // the form offers is refused, and nothing is changed.
  Save("SaveMedicationSettings", [](Request& r, Db& db) -> std::string {
    struct Key {
      int row;
      const char* name;
      const char* values;
    };
    const Key keys[] = {{3, "txtCreams", ",0,1,"},
                        {4, "txtAdminWindow", ",30,60,90,120,150,180,210,"},
                        {5, "txtAdminExpire", ",60,120,180,240,300,360,"},
                        {6, "txtPrnWarning", ",60,120,180,240,300,360,"},
                        {7, "txtRedFlag", ",0,1,2,3,4,5,"}};
    for (const Key& k : keys) {
      std::string v = r.Field(k.name);
      if (v.empty() || std::string(k.values).find("," + v + ",") == std::string::npos)
        return std::string("FAILED: ") + k.name + " has no setting " + v;
    }
    for (const Key& k : keys) {
      std::string v = r.Field(k.name), text;
      if (k.row == 3)
        text = v == "1" ? "All Care Staff" : "Only Medication Administrators";
      else if (k.row == 7)
        text = v + (v == "1" ? " Day" : " Days");
      else
        text = v + " minutes";
      db.Exec("UPDATE MedicationSetting SET DisplayText = ?2, DisplayValue = ?3 WHERE SortOrder = ?1",
              {std::to_string(k.row), text, v});
    }
    return "COMPLETED";
  });

  // The medication password: letters, digits and spaces, four or more.
  Save("UpdateMedicationPassword", [](Request& r, Db& db) -> std::string {
    std::string password = r.Field("AdminPassword");
    if (password.size() < 4) return "FAILED: the password must be at least 4 characters long";
    db.Exec("UPDATE MedicationSetting SET DisplayValue = ?1 WHERE SortOrder = 8", {password});
    return "COMPLETED";
  });

  // The site's settings by place: name and value, the sign-in methods last.
  Command("GetMobileSystemSettings", [](Request&, Db& db) {
    return db.Reply(R"(
      SELECT Name, Value FROM (
        SELECT SortOrder, Name, Value FROM MobileSystemSetting
        UNION ALL SELECT 17, Name, Value FROM SiteSetting WHERE Name = 'SignInMethod'
        UNION ALL SELECT 18, Name, Value FROM SiteSetting WHERE Name = 'LoginMethod')
      ORDER BY SortOrder)",
                    {}, kDataSet);
  });

  // The site's values as the system settings post them; the rota's reach
  // comes in weeks and is kept in days.
  Save("SaveMobileSystemSettings", [](Request& r, Db& db) -> std::string {
    const std::pair<int, const char*> keys[] = {
        {1, "txtSiteName"}, {2, "txtAdd1"},           {3, "txtAdd2"},      {4, "txtAdd3"},      {5, "txtAdd4"},
        {6, "txtPostCode"}, {7, "txtField1"},         {8, "txtField2"},    {9, "txtField3"},    {10, "txtField4"},
        {11, "txtField5"},  {12, "txtRotaFirstWeek"}, {13, "txtPassword"}, {14, "txtFirstDay"}, {15, "MessagesOn"}};
    for (const auto& [row, key] : keys)
      db.Exec("UPDATE MobileSystemSetting SET Value = ?2 WHERE SortOrder = ?1", {std::to_string(row), r.Field(key)});
    db.Exec("UPDATE MobileSystemSetting SET Value = CAST(CAST(?1 AS INTEGER) * 7 AS TEXT) WHERE SortOrder = 16",
            {r.Field("txtWeeksAhead")});
    db.Exec("UPDATE SiteSetting SET Value = ?1 WHERE Name = 'SignInMethod'", {r.Field("signIn")});
    db.Exec("UPDATE SiteSetting SET Value = ?1 WHERE Name = 'LoginMethod'", {r.Field("logIn")});
    db.Exec("UPDATE SiteDetail SET Value = ?1 WHERE Name = 'SiteName'", {r.Field("txtSiteName")});
    return "SUCCESS";
  });

  // The site's passwords: name and password.
  Command("GetGlobalSecurity", [](Request&, Db& db) {
    return db.Reply("SELECT PasswordName, PasswordDetail FROM GlobalSecurity ORDER BY PasswordName", {}, kDataSet);
  });

  // The site's three passwords, each kept as typed (empty: none). A code
  // that is not this home's changes nothing.
  Save("SaveGlobalSettings", [](Request& r, Db& db) -> std::string {
    if (db.Value("SELECT COUNT(*) FROM Site WHERE SiteCode = ?1", {r.Field("txtBusSiteCode")}) == "0")
      return "Failed: Invalid";
    const std::pair<const char*, const char*> keys[] = {{"Password for Tablet", "txtTabletPassword"},
                                                        {"Password for Admin", "txtAdminPassword"},
                                                        {"Password for Business Console", "txtConsolePassword"}};
    for (const auto& [name, key] : keys)
      db.Exec("UPDATE GlobalSecurity SET PasswordDetail = ?2 WHERE PasswordName = ?1", {name, r.Field(key)});
    return "Completed";
  });

  // One line that describes the site this device is connected to.
  Command("GetSystemDescription", [](Request&, Db& db) -> std::string {
    return db.Value("SELECT Value FROM SiteDetail WHERE Name = 'SiteName'") + " - " +
           db.Value("SELECT Value FROM SiteDetail WHERE Name = 'Address'") + " (" +
           db.Value("SELECT Value FROM SiteDetail WHERE Name = 'Beds'") + " beds)";
  });
}

}  // namespace demo
