// The monitoring picker's readers: its resident rows, whether a QR scan is
// needed, and a resident's fob read against the rows' ids.
#include "core/state/session.h"
#include "fuzz.h"
#include "residents/monitoring_picker.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto [reply, scanned] = fuzz::TwoTexts(fuzz::Text(data, size));
  auto rows = residents::ReadMonResidentRows(reply);
  std::vector<std::string> ids;
  for (const auto& row : rows) {
    (void)row.ShownUpdatedBy();
    (void)row.ShownUpdatedWhen();
    ids.push_back(row.ClientID);
  }
  (void)residents::QrScanRequired(reply);
  core::State().QRCodePrefix = "RES";
  residents::FobReading reading = residents::ReadResidentFob(scanned, ids);
  for (size_t i : reading.rows) fuzz::Check(i < ids.size(), "a fob matches rows that are there");
  std::vector<bool> ticks(ids.size());
  residents::ApplyFob(reading, ticks);
  return 0;
}
