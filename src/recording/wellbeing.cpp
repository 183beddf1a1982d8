// A wellbeing check of several residents: no date or time of its own, a
// comment picked from the home's wellbeing comments, posted as a form. The
// list shows when each resident was last checked.
#include "core/state/session.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "recording/bulk_record_screen.h"
#include "recording/resident_record_screen.h"

namespace theme = core::theme;

namespace recording {
namespace {

const BulkShape kWellbeing = {
    .title = "Record a Wellbeing Check...",
    .stages = {"Stage 1 - Select Affected <ResidentPlural>:", "", "Stage 2 - Add or Build Your Comment:"},
    .qrSetting = "WellbeingQRCode",
    .dateCommand = "",
    .actions = "Wellbeing Comments",
    .residentCommand = "GetWellbeingRes2",
    .residentParams =
        [](const BulkDate&) {
          auto& s = core::State();
          return std::vector<std::string>{s.StaffIndex.Text(), s.CSGID.Text()};
        },
    // The last checks change with every save, so the comments and the
    // comment field come again with each list.
    .listsAfterResidents = true,
    .layout =
        {.mcid = 1, .name = 2, .clientId = 4, .siteName = 0, .siteGuid = 0, .clientGuid = 0, .status = 0, .detail = 3},
    .picture = {.siteCode = true},
    .detailColor = theme::kValueInk,
    .listTop = 160,
    .selectY = 128,
    .emptyComment = {"No Comment Selected", "You need to select a personal care comment from the list."},
    .saveCommand = "SaveWellbeing",
    .savedText = "Your wellbeing check has been saved.",
    .emptyList = {"No Active <ResidentPlural>", "We are currently not monitoring any residents for this area."},
};

class Wellbeing final : public BulkRecordScreen {
 public:
  Wellbeing() : BulkRecordScreen(kWellbeing) {}

 private:
  // The builder is a checklist of the comments, and what it builds
  // replaces the comment.
  void OpenBuilder() override {
    BulkRecordScreen::OpenBuilder(
        {.responseCaption = "",
         .actionsCaption = "Select the comment(s) that best describe the <ResidentNounL> on this check:",
         .actions = Actions(),
         .checklistHeading = "Comment on <ResidentNounL>: ",
         .nothingOn = {"No Comment Selected", "Please select at least one comment."},
         .onBuilt = [this](const std::string& block) { core::SetMultiLineText(CommentField(), block); }});
  }
  std::string SaveData() const override {
    return Number("StaffIndex", core::State().StaffIndex.Text()) + "&" + Field("Comment", Comment()) +
           "&MCID=" + TickedIds(Residents());
  }
};

platform::SceneRegistrar<Wellbeing> registrar("wellbeing");

}  // namespace
}  // namespace recording
