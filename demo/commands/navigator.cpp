// The resident card of the care plan's header.
#include "demo/commands.h"

namespace demo {

DEMO_AREA(navigator) {
  // Param1 the resident. Name, date of birth, status (0 former), sex, picture
  // GUID, then the header's name, second line, date of birth, age and NHS
  // number.
  Command("GetCarePlan_Client", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT Name, strftime('%d/%m/%Y', BornOn), Active,
             CASE Sex WHEN 'Female' THEN 'F' WHEN 'Male' THEN 'M' ELSE Sex END, PictureGUID,
             Name || ' (' || KnownAs || ')', Room, strftime('%d/%m/%Y', BornOn),
             CAST((julianday('now', 'localtime') - julianday(BornOn)) / 365.25 AS INTEGER), NHSNumber
      FROM CarePlanResident WHERE ClientID = ?1)",
                    {r.Param(1)}, kDataSet);
  });
}

}  // namespace demo
