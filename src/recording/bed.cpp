// Beds changed for several residents on one day: the plainest bulk record,
// a date and the residents, posted as a form.
#include "core/state/session.h"
#include "core/toolkit/picture_buttons.h"
#include "platform/scene.h"
#include "recording/bulk_record_screen.h"
#include "recording/resident_record_screen.h"

namespace recording {
namespace {

const BulkShape kBed = {
    .stages = {"Images/BathStage1.png", "Images/BathStage2.png"},
    .dateCaption = "Bed Change Date:",
    .qrSetting = "BedQRCode",
    .scanText = "Please scan the <ResidentPluralL> QR Code...",
    .dateLeft = 540,
    .residentCommand = "BedResidents3",
    .residentParams =
        [](const BulkDate& d) {
          auto& s = core::State();
          return std::vector<std::string>{d.DateValue, s.StaffIndex.Text(), s.CSGID.Text()};
        },
    // The rows carry no site: everyone is laid out as the home's own.
    .layout = {.mcid = 1, .name = 2, .clientId = 3, .siteName = 0, .siteGuid = 0, .clientGuid = 0, .status = 0},
    .picture = {.siteCode = true},
    .saveCommand = "SaveBed",
    // The home answers a bed change with no word of its own; a reply that
    // says it failed must not read as saved.
    .successWords = {},
    .failWords = {"fail", "error"},
    .savedText = "Your bed change records have been saved.",
    .emptyList = {"No Active <ResidentPlural>", "We are currently not monitoring any <ResidentPluralL> for this area."},
    .haltUntilTiles = true,
};

class Bed final : public BulkRecordScreen {
 public:
  Bed() : BulkRecordScreen(kBed) {}

 private:
  // No comment: the bottom band holds the save alone.
  void BuildCommentStage() override {
    BottomBar().Insert(core::WideButton4({.text = "Save Changes",
                                          .listener = core::OnRelease([this] { Save(); }),
                                          .id = "save",
                                          .x = 905,
                                          .y = kBulkBarTop + 75}));
  }
  std::optional<Alert> CheckRecord() const override { return std::nullopt; }
  std::string SaveData() const override {
    return Number("StaffIndex", core::State().StaffIndex.Text()) + "&" + Field("DateValue", ChosenDate()->DateValue) +
           "&MCID=" + TickedIds(Residents());
  }
};

platform::SceneRegistrar<Bed> registrar("bed");

}  // namespace
}  // namespace recording
