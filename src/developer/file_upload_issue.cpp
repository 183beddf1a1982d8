// The scene "fileUploadIssue": a trial of the picture upload without a
// connecting cover. "Upload 1" sends the signature file of the temporary
// folder as a consent picture of a test record, and says how it went.
#include "core/developer.h"
#include "core/link/uploads.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "developer/developer_look.h"
#include "platform/files.h"

namespace developer {
namespace {

using core::State;

constexpr const char* kSignature = "sig.png";
// The consent record that the trial's pictures are filed under.
constexpr const char* kTestRecordId = "1";

class FileUploadIssue final : public core::Screen {
  void Create(const platform::Params&) override {
    RemovePrevious();
    View().Insert(WayBack());
    View().Insert(core::WideButton(
        {.text = "Upload 1", .listener = core::OnRelease([this] { Upload(); }), .id = "upload1", .x = 512, .y = 384}));
    Ready();
  }

  void Upload() {
    if (State().NetworkCallOn.Truthy()) return;
    if (!platform::FileExists(kSignature, platform::Folder::Temporary))
      return core::ShowSimpleAlert("Nothing to Upload", "There is no signature on this device to upload.");
    core::PostNetworkImage2(guard(), [](const core::NetworkResponseEvent& e) { Heard(e); },
                            {.imageType = "Consent",
                             .imageId = kTestRecordId,
                             .staffIndex = State().StaffIndex.Text(),
                             .fileName = kSignature,
                             .compressionRate = "1"});
  }

  static void Heard(const core::NetworkResponseEvent& e) {
    if (!e.isError && e.phase != "ended") return;
    if (e.isError)
      return core::ShowSimpleAlert("Network Connection Error",
                                   "There seems to be a problem connecting to Tendwick.  Please try again.");
    if (core::IsAccountRefused(e.response)) return core::ShowAccountNotActive();
    core::ShowSimpleAlert("Worked", "Upload Worked");
  }
};

core::DeveloperSceneRegistrar<FileUploadIssue> registrar("fileUploadIssue");

}  // namespace
}  // namespace developer
