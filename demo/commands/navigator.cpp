// The resident card of the care plan's header.
#include "demo/commands.h"

namespace demo {

DEMO_AREA(navigator) {
  // Param1 the resident. Name, date of birth, status (0 former), sex, picture
  // GUID, then the header's name, second line (the room, where they live
  // here still), date of birth, age and NHS number.
  Command("GetCarePlan_Client", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT p.Name, strftime('%d/%m/%Y', p.BornOn), p.Active,
             CASE p.Sex WHEN 'Female' THEN 'F' WHEN 'Male' THEN 'M' ELSE p.Sex END, p.PictureGUID,
             p.Name || ' (' || p.KnownAs || ')', CASE WHEN p.Active = 0 THEN 'Discharged' ELSE c.Room END,
             strftime('%d/%m/%Y', p.BornOn),
             CAST((julianday('now', 'localtime') - julianday(p.BornOn)) / 365.25 AS INTEGER), p.NHSNumber
      FROM CarePlanResident p JOIN ResidentCard c ON c.ClientID = p.ClientID WHERE p.ClientID = ?1)",
                    {r.Param(1)}, kDataSet);
  });
}

}  // namespace demo
