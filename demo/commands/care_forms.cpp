// The one-resident recording forms, which also come in the multi-record
// screen's batches: the keys of their saves, in the order they send them,
// so that a batch's unescaped record can be cut at them (the saves
// themselves are those of the bulk screens, in bulk.cpp and recording.cpp,
// which take one resident as well as many; the menu choice's is the
// kitchen's, in kitchen.cpp).
#include "demo/batch_keys.h"
#include "demo/commands.h"

namespace demo {

DEMO_AREA(care_forms) {
  // The JSON records, posted with no field name.
  for (const char* command : {"SavePersonalCareJson", "SaveBathJson", "SaveMovementJson", "SaveActivityJson"})
    BatchKeys(command, {""});
  BatchKeys("SaveSleep", {"StaffID", "DateValue", "Time", "Comment", "MCID"});
  BatchKeys("SaveBed", {"StaffIndex", "DateValue", "MCID"});
  BatchKeys("SaveWellbeing", {"StaffIndex", "Comment", "MCID"});
}

}  // namespace demo
