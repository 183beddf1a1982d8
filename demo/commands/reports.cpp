// The files that reports make, fetched under "/Tendwick/Reports/". Each
// report itself is a Report(id, ...) of the area it belongs to.
#include "demo/commands.h"

namespace demo {

DEMO_AREA(reports) {
  Page("/Tendwick/Reports/", [](Request& r, Db& db) -> Reply {
    std::string name = r.page.substr(std::string_view("/Tendwick/Reports/").size());
    Rows rows = db.Query("SELECT ContentType, Bytes FROM ReportFile WHERE Name = ?1", {name});
    if (rows.empty()) return {.body = "", .status = 404};
    return {.body = rows[0][1], .contentType = rows[0][0]};
  });
}

}  // namespace demo
