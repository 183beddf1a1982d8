// A bath, shower or wash given to several residents on one day, described
// by one comment.
#include "core/state/session.h"
#include "platform/scene.h"
#include "recording/bulk_record_screen.h"

namespace recording {
namespace {

// This table holds all that sets the screen apart. The layout's numbers are field positions in a
// resident row, so they must change together with the rows that residentCommand brings back.
const BulkShape kBath = {
    .title = "Record Bath, Shower or Wash...",
    .dateCaption = "Bath or Shower Date:",
    .defaultByHour = true,
    .responses = "BathComments",
    .actions = "Bath - Actions",
    .builderCaption = "Select <ResidentPluralL> response:",
    .notRequiredBy = "<ResidentNoun>",
    .residentCommand = "BathResidents3_Guid",
    .residentParams =
        [](const BulkDate& d) {
          // The session is read when the lambda runs, not when kBath is built, so the staff and
          // CSGID values are those current at the request. The three parameters are told apart by
          // position alone.
          auto& s = core::State();
          return std::vector<std::string>{d.DateValue, s.StaffIndex.Text(), s.CSGID.Text()};
        },
    .layout = {.mcid = 1, .name = 2, .clientId = 3, .siteName = 6, .siteGuid = 7, .clientGuid = 5, .status = 8},
    .picture = {.type = "Resident2", .byGuid = true, .page = "ShowImage.ashx"},
    .tiles = {.otherSiteRowHeight = 175,
              .homeRowHeight = 150,
              .pictureWidth = 80,
              .pictureHeight = 100,
              .knownStatusOnly = true},
    .reviewSection = 8,
    .emptyComment = {"No Bath Comment Selected", "You need to enter a bath comment."},
    .saveCommand = "SaveBathJson",
    .savedText = "Your bath or shower records have been saved.",
    .emptyList = {"No Active <ResidentPlural>", "We are currently not monitoring any <ResidentPluralL> for this area."},
    .haltUntilTiles = true,
};

// Adds no behaviour of its own: BulkRecordScreen works from kBath, which stands above the
// registrar so that it is initialised first.
class Bath final : public BulkRecordScreen {
 public:
  Bath() : BulkRecordScreen(kBath) {}
};

platform::SceneRegistrar<Bath> registrar("bath");

}  // namespace
}  // namespace recording
