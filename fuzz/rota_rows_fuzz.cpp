// The rows that the rota's screens read, and the portal's own reader under
// them: the rows of a portal reply with each set of entities decoded, the
// lists of ids and names, the models' names, a member's own days, an
// absence's detail, the historic absences and holidays, the staff rows of
// a model week, the weeks a week may be copied to and a scanned code.
#include "core/link/portal.h"
#include "core/toolkit/replies.h"
#include "fuzz.h"
#include "rota/rota_rows.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto [reply, typed] = fuzz::TwoTexts(fuzz::Text(data, size));
  for (core::portal::Entities entities :
       {core::portal::Entities::Amp, core::portal::Entities::Angles, core::portal::Entities::AmpAndAngles}) {
    core::Rows rows = core::portal::PortalRows(reply, entities);
    fuzz::Check(rows[0].empty() && rows[rows.size() + 1].empty(), "a row out of range reads as empty");
    fuzz::Check(!reply.empty() || rows.empty(), "an empty reply has no rows");
    auto named = rota::NamedRows(rows);
    fuzz::Check(named.size() == rows.size(), "every row is one id and name");
    auto days = rota::StaffRotaDays(rows);
    fuzz::Check(days.size() == rows.size(), "every row is one day");
    if (!rows.empty()) (void)rota::AbsenceDetail::From(rows[1]).Holiday();
  }
  (void)core::portal::PortalRows(reply, true);
  (void)core::portal::PortalCompleted(reply);
  (void)rota::ModelNames(reply);
  for (const rota::ListedRecord& record : rota::ListedRecords(reply))
    fuzz::Check(record.columns.size() == 5, "a listed record has five columns");
  for (const rota::ModelRow& row : rota::ModelRows(reply)) (void)row.ReadOnly();

  int weeks = rota::WeeksToShow(typed, 12);
  fuzz::Check(weeks >= 1 && weeks <= 12, "the weeks shown are from one to the most");
  auto targets = rota::TargetWeeks(typed);
  fuzz::Check(targets.size() == 3 || targets.size() == 4, "a week is copied to the other weeks");
  for (int w : targets) fuzz::Check(w >= 1 && w <= 4 && std::to_string(w) != typed, "a target is another week");
  (void)rota::IsHomesCode(typed, "TW");
  return 0;
}
