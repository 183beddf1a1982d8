// Changes one resident's picture (residentPicture), on the kit's picture
// frame (core/picture_change_screen.h, whose header holds the table of what
// tells it from the staff member's picture). While a pre-admission
// assessment is worked on, the header offers help only and the picture is
// saved as the assessment's.
//
// After the save the device's cached copy is fetched again so that the
// screens beneath show the new face; should that fail, it is removed, so
// that no screen shows the old one.
#include <string>

#include "core/link/builders.h"
#include "core/link/pictures.h"
#include "core/navigation/navigation.h"
#include "core/picture_change_screen.h"
#include "core/toolkit/alerts.h"
#include "platform/files.h"
#include "platform/scene.h"

namespace residents {
using namespace core;
namespace {

bool InAssessment() { return State().AssessmentMode.NumberOr(0) != 0; }

class ResidentPicture final : public PictureChangeScreen {
 public:
  ResidentPicture()
      : PictureChangeScreen({.idParam = "ClientID",
                             .nameParam = "ClientName",
                             .downloadType = "Resident",
                             .uploadType = "ResPic",
                             .frameY = 378,
                             .hintY = 165,
                             .readyAfterDownload = true,
                             .uploadJudgedWhole = true,
                             .foot = {{.text = "Save This Picture", .id = "save", .x = 512}},
                             .notChangedTitle = "No Picture To Save",
                             .notChangedText = "You have not loaded a new picture.  Picture cannot be saved.",
                             .pictureName = "residentPicture"}) {}

 private:
  void Opening(const platform::Params&) override {
    if (InAssessment()) Shape().headerButtons = std::nullopt;
  }

  SaveOptions SaveRequest() override {
    return {.command = InAssessment() ? "Assessment_UpdateResPicture" : "UpdateResPicture",
            .postData =
                NetworkParamsBuilder().Append("StaffIndex", State().StaffIndex).Append("ClientID", Id()).postString(),
            .savedTitle = "",
            .goBack = false,
            .onSaved = [this](const std::string&) { Refresh(); },
            .failedTitle = "unknown Error",
            .failedText = "There was an unknown error saving your record.  Please contact support."};
  }

  void Refresh() {
    std::string cached = "resimage" + Id() + ".jpg";
    DownloadPicture(guard(), {.type = "Resident", .id = Id(), .fileName = cached, .siteCode = true, .fresh = true},
                    [cached](bool completed, const std::string&) {
                      if (!completed) platform::RemoveFile(cached, platform::Folder::Temporary);
                      ShowToast2("Records Saved", "Your picture has been updated.");
                      GoBack();
                    });
  }
};

platform::SceneRegistrar<ResidentPicture> registrar("residentPicture");

}  // namespace
}  // namespace residents
