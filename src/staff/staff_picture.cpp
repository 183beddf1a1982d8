// Changes one member of staff's picture (staffPicture), on the kit's picture
// frame (core/picture_change_screen.h, whose header holds the table of what
// tells it from the resident's picture). "Cancel" goes to the administration
// home whichever screen opened this one.
//
// The cached copy that the other staff screens show ("staffimage" + id) is
// deleted once the home confirms the save, so that the next screen to show
// this member fetches the new face instead of the old one.
#include <string>

#include "core/link/builders.h"
#include "core/picture_change_screen.h"
#include "platform/files.h"
#include "platform/scene.h"

namespace staff {
using namespace core;
namespace {

class StaffPicture final : public PictureChangeScreen {
 public:
  StaffPicture()
      : PictureChangeScreen({.idParam = "StaffID",
                             .nameParam = "StaffName",
                             .downloadType = "Staff",
                             .uploadType = "StaPic",
                             .frameY = 400,
                             .hintY = 182,
                             .ownWorkIsBusy = true,
                             .resetOnEntry = true,
                             .foot = {{.text = "Cancel", .id = "cancel", .x = 330, .opens = "adminMenu"},
                                      {.text = "Save This Picture", .id = "save", .x = 694}},
                             .notChangedTitle = "Photo not Changed",
                             .notChangedText = "You have not changed this photo and so it cannot be saved."}) {}

 private:
  SaveOptions SaveRequest() override {
    std::string id = Id();
    return {
        .command = "UpdateStaffPicture",
        .postData = NetworkParamsBuilder().Append("StaffIndex", State().StaffIndex).Append("StaffID", id).postString(),
        .savedText = "Your staff picture has been saved.",
        .onSaved =
            [id](const std::string&) { platform::RemoveFile("staffimage" + id + ".jpg", platform::Folder::Temporary); },
        .failedTitle = "unknown Error",
        .failedText = "There was an unknown error saving your record.  Please contact support."};
  }
};

platform::SceneRegistrar<StaffPicture> registrar("staffPicture");

}  // namespace
}  // namespace staff
