// What the component kit asks of the home: the staff who may be named as
// an additional caregiver.
#include "demo/commands.h"

namespace demo {

DEMO_AREA(kit) {
  // Param1 the signed-in staff member's index. The reply is a JSON array of
  // the home's other active staff, by name: the staff GUID (also the id of
  // the staff member's picture), the name and the role.
  Command("Additional_StaffRecord", [](Request& r, Db& db) {
    nlohmann::ordered_json staff = nlohmann::ordered_json::array();
    for (const Row& row : db.Query(R"(
          SELECT StaffGUID, Name, Role FROM Staff
          WHERE Active = 1 AND CAST(StaffID AS TEXT) <> ?1
          ORDER BY Name)",
                                   {r.Param(1)}))
      staff.push_back({{"id", row[0]}, {"name", row[1]}, {"Role", row[2]}});
    return staff.dump();
  });
}

}  // namespace demo
