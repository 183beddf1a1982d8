#pragma once
// What a read-only medication overlay loads before it can draw: its record
// (a prescription, an administration), then the medicine that the record
// names, looked up by the id that the record gives.
#include <functional>
#include <string>
#include <vector>

#include "core/ordered_load.h"
#include "core/toolkit/replies.h"
#include "medication/prescription_record.h"

namespace medication {

struct RecordAndMedicine {
  // The record's request.
  std::string command;
  std::vector<std::string> parameters;
  // Reads the record's rows (there is one at least) and gives the id of the
  // medicine that it names.
  std::function<std::string(const core::Rows& rows)> record;
  // The last row of the medicine's reply; an empty record when it has none.
  std::function<void(const MedicineRecord& medicine)> medicine;
  // A reply without a record leaves nothing to look the medicine up by; the
  // loading stops there, after this (the overlay's blanks, say).
  std::function<void()> noRecord;
};

// The two steps, for Screen::LoadInOrder; steps of the overlay's own may
// follow them.
std::vector<core::LoadStep> RecordThenMedicine(RecordAndMedicine load);

}  // namespace medication
