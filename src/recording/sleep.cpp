// One sleep check for several residents: a date, a time of check and one
// comment, posted as a plain form.
#include "core/state/session.h"
#include "platform/scene.h"
#include "recording/bulk_record_screen.h"
#include "recording/resident_record_screen.h"

namespace recording {
namespace {

const BulkShape kSleep = {
    .title = "Record Sleep Information...",
    .dateCaption = "Date of Check:",
    .qrSetting = "SleepQRCode",
    .reloadOnDate = false,
    .responses = "Sleep",
    .actions = "Sleep - Actions",
    .residentCommand = "SleepResidents3",
    .residentParams =
        [](const BulkDate&) {
          auto& s = core::State();
          return std::vector<std::string>{s.StaffIndex.Text(), s.CSGID.Text()};
        },
    // The rows carry no site: everyone is laid out as the home's own.
    .layout = {.mcid = 1, .name = 2, .clientId = 3, .siteName = 0, .siteGuid = 0, .clientGuid = 0, .status = 0},
    .picture = {.siteCode = true},
    .time = TimeShown::Always,
    .timeField = {.left = 890, .width = 80, .caption = "Time of Check:", .check = true, .toggles = true},
    .reviewSection = 21,
    .emptyComment = {"No Sleep Comment", "You need to select an sleep care comment from the list."},
    .saveCommand = "SaveSleep",
    .savedText = "Your sleep records have been saved.",
    .emptyList = {"No Active <ResidentPlural>", "We are currently not monitoring any residents for this area."},
    .haltUntilTiles = true,
};

class Sleep final : public BulkRecordScreen {
 public:
  Sleep() : BulkRecordScreen(kSleep) {}

 private:
  std::string SaveData() const override {
    return Number("StaffIndex", core::State().StaffIndex.Text()) + "&" + Field("DateValue", ChosenDate()->DateValue) +
           "&" + Field("Time", TimeOfDay()) + "&" + Field("Comment", Comment()) + "&MCID=" + TickedIds(Residents());
  }
};

platform::SceneRegistrar<Sleep> registrar("sleep");

}  // namespace
}  // namespace recording
