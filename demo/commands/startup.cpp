// What the client asks while it starts: its version, the site's settings,
// whether the device is still registered, and the override password.
#include "demo/commands.h"

namespace demo {

DEMO_AREA(startup) {
  // Param1 the client's version ("1.09"), Param2 its platform.
  Command("CheckMobileVersion", [](Request& r, Db& db) -> std::string {
    return db.Value(R"(
      SELECT CASE WHEN CAST(?1 AS REAL) < CAST(Oldest AS REAL) THEN 'Force Upgrade'
                  WHEN CAST(?1 AS REAL) < CAST(Latest AS REAL) THEN 'Need Upgrade'
                  ELSE 'Version OK' END
      FROM ClientVersion WHERE Platform IN (?2, '*')
      ORDER BY Platform = '*' LIMIT 1)",
                    {r.Param(1), r.Param(2)});
  });

  // Param1 the names joined by ";"; the values come back in the order asked,
  // "" for a name the home does not have.
  Command("GetSystemSetting", [](Request& r, Db& db) {
    std::vector<std::string> values;
    for (const std::string& name : Split(r.Param(1), sep::kField)) {
      values.push_back(db.Value("SELECT Value FROM SiteSetting WHERE Name = ?1 AND Secret = 0", {name}));
    }
    return Join(values, sep::kRow);
  });

  // The device is the one that sends the request; one the home does not
  // know is not active either.
  Command("CheckDeviceEnabled", [](Request& r, Db& db) {
    return db.Value(R"(
      SELECT CASE WHEN EXISTS (SELECT 1 FROM Device WHERE Name = ?1 AND Active = 1)
                  THEN 'DeviceOK' ELSE 'NotActive' END)",
                    {r.Device()});
  });

  // Param1 "OverridePassword".
  Command("GetOverridePassword", [](Request& r, Db& db) {
    return db.Reply("SELECT Value FROM SiteSetting WHERE Name = 'OverridePassword' AND Name = ?1", {r.Param(1)},
                    kDataSet);
  });
}

}  // namespace demo
