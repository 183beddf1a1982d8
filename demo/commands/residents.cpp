// What every resident screen shares: the home's care service groups.
#include "demo/commands.h"

namespace demo {

DEMO_AREA(residents) {
  // Param1 the staff member; every member of staff may work in every group.
  Command("GetCareServicesGroups", [](Request&, Db& db) {
    return db.Reply("SELECT CSGID, Name FROM CareServiceGroup ORDER BY CSGID", {}, kDataSet);
  });
}

}  // namespace demo
