// The replies of the JSON services: the resident list of the multi-record
// picker (and the in-memory rules that run on it), the staff list of the
// staff selector, and the configuration file.
#include <unistd.h>

#include <fstream>

#include "core/config.h"
#include "core/toolkit/staff_selector.h"
#include "fuzz.h"
#include "residents/multi_record_list.h"

namespace {
std::string ConfigPath() { return fuzz::ScratchRoot("json-replies") + ".json"; }
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("TENDWICK_CONFIG", ConfigPath().c_str(), 1);
  unsetenv("TENDWICK_DATA");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string reply = fuzz::Text(data, size);
  if (auto list = residents::ReadResidentList(reply)) {
    for (const auto& resident : list->clients) {
      (void)resident.NameLine();
      (void)resident.RoomLine();
      fuzz::Check(resident.urgentIssues >= 0 && resident.outstandingIssues >= 0, "counts are never negative");
    }
    std::string csg = list->csg.empty() ? "-1" : list->csg.front().id;
    for (const char* sort : {"status", "name"}) {
      auto view = residents::ViewList(list->clients, {.csg = csg, .sort = sort, .search = "a"});
      for (size_t perRow : {1, 4}) {
        auto rows = residents::TileRows(view, perRow);
        for (char letter : {'A', 'M', 'Z'}) {
          size_t row = residents::RowForLetter(rows, letter);
          fuzz::Check(rows.empty() || row < rows.size(), "a letter jumps to a row that is there");
        }
      }
    }
  }
  (void)core::StaffRowsFromReply(reply);

  std::ofstream(ConfigPath(), std::ios::binary | std::ios::trunc) << reply;
  core::SetConfig({});
  core::LoadConfig();
  return 0;
}
