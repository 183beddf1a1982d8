// The home's document library for staff: its categories. The documents
// themselves, their list and the log of who opened one come with the care
// plan's linked documents (care_records.cpp) and the sign-in (signin.cpp).
#include "demo/commands.h"

namespace demo {

DEMO_AREA(documents) {
  // The categories (folders) of the library: id and name.
  Command("GetDocCategoryList", [](Request&, Db& db) {
    return db.Reply("SELECT CategoryID, Name FROM DocumentCategory ORDER BY Name", {}, kDataSet);
  });
}

}  // namespace demo
