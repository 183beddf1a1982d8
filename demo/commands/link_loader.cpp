// What the deep-link loader asks: the sign-in of a staff member by id, and
// the lookup of the resident that a survey link names.
#include "demo/commands.h"

namespace demo {

DEMO_AREA(link_loader) {
  // Param1 the staff id. Fields: a status, the id (or "Account Not
  // Active"), name, task status, admin, senior, company, kitchen, basic care.
  Command("LoginViaIDSkipMessages", [](Request& r, Db& db) -> std::string {
    Rows rows = db.Query(R"(
      SELECT StaffID, Name, Active, AdminFlag, SeniorFlag, CompanyName, KitchenFlag, BasicCareFlag
      FROM Staff WHERE StaffID = ?1)",
                         {r.Param(1)});
    if (rows.empty()) return "FAILED;Unknown Staff";
    const Row& s = rows[0];
    if (s[2] != "1") return "FAILED;Account Not Active";
    return Join({"OK", s[0], s[1], "1", s[3], s[4], s[5], s[6], s[7]}, sep::kField);
  });

  // Param1 the record id, Param2 the task code; one row a match.
  Command("NavigatorLookup", [](Request& r, Db& db) {
    return db.Reply(R"(
      SELECT ExtraValue, ClientName, ClientSex, ClientID FROM TaskRecord
      WHERE RecordID = ?1 AND TaskCode = ?2 ORDER BY ClientID)",
                    {r.Param(1), r.Param(2)}, kPipeRows);
  });
}

}  // namespace demo
