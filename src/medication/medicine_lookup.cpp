/*
 * Builds two load steps in which the first reply supplies the id that the second request sends.
 */
#include "medication/medicine_lookup.h"

#include <memory>
#include <utility>

#include "careplan/replies.h"

namespace medication {

std::vector<core::LoadStep> RecordThenMedicine(RecordAndMedicine load) {
  // Shared by both steps: the first writes the id when its reply is read, and the second reads it
  // when its parameters are asked for. A string captured by value would still be empty then.
  auto medicineId = std::make_shared<std::string>();
  core::LoadStep record = {
      .command = load.command,
      .parameters = [parameters = load.parameters] { return parameters; },
      .read =
          [medicineId, read = std::move(load.record), none = std::move(load.noRecord)](const std::string& reply) {
            core::Rows rows = careplan::CutReply(reply);
            if (rows.empty()) {
              if (none) none();
              return false;
            }
            *medicineId = read(rows);
            return true;
          }};
  core::LoadStep medicine = {.command = "MedicationSearch",
                             .parameters =
                                 [medicineId] {
                                   return std::vector<std::string>{"", "-1", *medicineId};
                                 },
                             .read =
                                 [found = std::move(load.medicine)](const std::string& reply) {
                                   // Called even when the reply has no rows, with an empty record.
                                   // Unlike noRecord, this callback is not tested first, so it
                                   // must be set.
                                   found(MedicineRecord::Last(careplan::CutReply(reply)));
                                   return true;
                                 }};
  return {std::move(record), std::move(medicine)};
}

}  // namespace medication
