// Changes one member of staff's picture (staffPicture). The current one is
// shown; a touch on it takes a new one with the camera or from the library,
// which is shown at once, drawn into a PNG and uploaded before anything is
// confirmed. "Save This Picture" then makes the upload the member's picture.
//
// The cached copy that the other staff screens show ("staffimage" + id) is
// deleted once the home confirms the save, so that the next screen to show
// this member fetches the new face instead of the old one.
//
// The id names files of the temporary folder: one that is not a plain
// server id gets no picture and no file.
#include <string>

#include "core/link/builders.h"
#include "core/link/pictures.h"
#include "core/link/uploads.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/header.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/loop.h"
#include "platform/scene.h"

namespace theme = core::theme;

namespace staff {
using namespace core;
namespace {

using platform::DisplayObject;
using platform::Folder;

constexpr double kFrameX = 512, kFrameY = 400, kPictureW = 330, kPictureH = 360;

class StaffPicture final : public Screen {
  void Create(const Params& params) override {
    RemovePrevious();
    id_ = platform::Field(params, "StaffID").Text();
    safe_ = IsSafeServerId(id_);
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    View().Insert(StandardDisplayBox());
    DisplayObject title = platform::NewText({.text = "Change Picture of " + platform::Field(params, "StaffName").Text(),
                                             .font = "Arial-Bold",
                                             .size = 20,
                                             .color = platform::colors::kWhite});
    title.SetPosition(512, 110);
    ResizeLabelForMaxWidth(title, 880);
    View().Insert(title);
    DisplayObject hint =
        platform::NewText({.text = "Touch Image to Change:", .font = "Arial-Bold", .size = 18, .color = theme::kNavy});
    hint.SetPosition(512, 182);
    View().Insert(hint);
    DisplayObject frame = platform::NewRect(kFrameX, kFrameY, kPictureW + 12, kPictureH + 12);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 2);
    View().Insert(frame);
    ShowPicture("Images/blankImage3.png", false);
    View().Insert(FootBar({.y = 712, .height = 76}));
    View().Insert(WideButton3({.text = "Cancel",
                               .listener = OnRelease([this] {
                                 if (Busy()) return;
                                 LoadScreen("adminMenu", {.effect = "slideLeft", .skipPush = true});
                               }),
                               .id = "cancel",
                               .x = 330,
                               .y = 712}));
    View().Insert(WideButton3(
        {.text = "Save This Picture", .listener = OnRelease([this] { Save(); }), .id = "save", .x = 694, .y = 712}));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    counter_ = 1;
    changed_ = false;
    if (!safe_) return Ready();
    std::string current = "image" + id_ + ".jpg";
    platform::RemoveFile(current, Folder::Temporary);
    downloading_ = true;
    DownloadPicture(guard(), {.type = "Staff", .id = id_, .fileName = current, .siteCode = true},
                    [this, current](bool completed, const std::string& path) {
                      downloading_ = false;
                      if (completed && platform::FileExists(current, Folder::Temporary)) ShowPicture(path, true);
                    });
    Ready();
  }

  // A named picture or a file, stretched into the frame; a touch on it asks
  // for a new one.
  void ShowPicture(const std::string& picture, bool file) {
    picture_.Remove();
    picture_ = file ? platform::NewImageFile(picture, kPictureW, kPictureH)
                    : platform::NewImage(picture, kPictureW, kPictureH);
    picture_.SetPosition(kFrameX, kFrameY);
    picture_.OnTouch([this](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Ended && !Busy()) AskForPicture();
      return true;
    });
    View().Insert(picture_);
  }

  // A download, a request or the wait before an upload is under way. The
  // download keeps a flag of its own rather than the link's request mark,
  // which the link alone clears.
  bool Busy() const { return State().NetworkCallOn.Truthy() || capturing_ || downloading_; }

  void AskForPicture() {
    ShowSimpleQuestion(guard(), "Take or Load Photo",
                       "Would you like to take a photo or load one from your photo library?",
                       [this](const DialogAnswer& a) {
                         if (a.button == 3) return;
                         std::string file = "imageNew" + id_ + "_" + std::to_string(counter_ + 1) + ".jpg";
                         auto done = [this, file](bool ok) {
                           State().CameraLoaded = platform::Value();
                           if (ok) Taken(file);
                         };
                         State().CameraLoaded = 1;
                         if (a.button == 1)
                           platform::TakePhoto(guard(), platform::CameraSide::Back, file, done);
                         else
                           platform::ChoosePhoto(guard(), file, done);
                       },
                       {"Take Photo", "Load", "Cancel"});
  }

  void Taken(const std::string& file) {
    ++counter_;
    if (!safe_ || !platform::FileExists(file, Folder::Temporary)) return;
    ShowPicture(platform::PathOf(file, Folder::Temporary), true);
    std::string capture = "image" + id_ + "_C.png";
    platform::RemoveFile(capture, Folder::Temporary);
    capturing_ = true;
    platform::After(guard(), 350, [this, capture] {
      capturing_ = false;
      if (!picture_.Capture(platform::PathOf(capture, Folder::Temporary))) return;
      PostNetworkImage(guard(),
                       [this](const NetworkResponseEvent& e) {
                         if (e.isError) return;
                         // The account is all that is judged: the reply is the stored picture's id.
                         if (IsAccountRefused(e.response)) return ShowAccountNotActive();
                         changed_ = true;
                       },
                       {.imageType = "StaPic",
                        .imageId = id_,
                        .staffIndex = State().StaffIndex.Text(),
                        .fileName = capture,
                        .compressionRate = "1"});
    });
  }

  void Save() {
    if (Busy()) return;
    if (!changed_)
      return ShowSimpleAlert("Photo not Changed", "You have not changed this photo and so it cannot be saved.");
    std::string id = id_;
    ConfirmAndSave(
        {.command = "UpdateStaffPicture",
         .postData = NetworkParamsBuilder().Append("StaffIndex", State().StaffIndex).Append("StaffID", id).postString(),
         .savedText = "Your staff picture has been saved.",
         .onSaved = [id](const std::string&) { platform::RemoveFile("staffimage" + id + ".jpg", Folder::Temporary); },
         .failedTitle = "unknown Error",
         .failedText = "There was an unknown error saving your record.  Please contact support."});
  }

  std::string id_;
  bool safe_ = false, changed_ = false, capturing_ = false, downloading_ = false;
  int counter_ = 1;
  DisplayObject picture_;
};

platform::SceneRegistrar<StaffPicture> registrar("staffPicture");

}  // namespace
}  // namespace staff
