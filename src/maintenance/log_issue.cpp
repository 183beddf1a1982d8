// The scene "maintenanceLogIssue": a new maintenance issue, where it is, what
// is wrong, how urgent it is, and a photo if wanted. The photo goes up the
// moment it is chosen, turned as it is shown; the issue is posted with the
// id that the upload gave.
#include <string>

#include "core/link/uploads.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/images.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "maintenance/maintenance_form.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/loop.h"
#include "platform/scene.h"

namespace maintenance {
namespace {

using core::State;
using platform::DisplayObject;
namespace theme = core::theme;

constexpr const char* kPlaceholder = "Images/blankImage6.png";
// The photo, turned, fits within this box, whose top is kPictureTop; its
// buttons stand either side of the caption above it, in sight whenever its
// top is.
constexpr double kPictureWidth = 550, kPictureHeight = 690;
constexpr double kPictureX = 472, kPictureTop = 356, kCaptionY = kPictureTop - 32;
constexpr double kRemoveX = 110, kRotateX = 834;
constexpr double kCaptureDelayMs = 350;

// The picture id before any photo, and after a removal or a failed upload.
constexpr const char* kNoPhotoYet = "0";
constexpr const char* kNoPhoto = "-1";

bool Free() {
  auto& s = State();
  return !s.HaltNav.Truthy() && !s.NetworkCallOn.Truthy() && !s.CameraLoaded.Truthy();
}

class LogIssue final : public MaintenanceForm {
 public:
  LogIssue()
      : MaintenanceForm("Log a Maintenance Issue...", {{.caption = "Log Issue", .step = core::EditorStep::Save}}) {}

 private:
  std::string Taken() const { return "picTag" + State().StaffIndex.Text() + "_t.jpg"; }
  std::string Sent() const { return "picTag" + State().StaffIndex.Text() + "_C.png"; }

  void Opening(const platform::Params&) override {
    pictureId_ = kNoPhotoYet;
    turn_ = 0;
  }

  void DrawForm() override {
    LocationRow("", 30);
    DescriptionRow("", 76);
    PriorityRow("Low", 272);
    Form().Insert(core::PlacedText(
        "Touch Image to Change",
        {.x = kPictureX, .y = kCaptionY, .size = 16, .color = theme::kSoftInk, .anchorX = 0.5, .anchorY = 0.5}));
    ShowPlaceholder();
  }

  bool Check() override { return CheckEntries(); }

  std::optional<core::SaveOptions> SaveRequest() override {
    return Saving("UpdateMaintenanceIssue", NewIssueBody(State().StaffIndex.Text(), Entries(), pictureId_));
  }

  void LeaveForm() override {
    MaintenanceForm::LeaveForm();
    RemovePicture();
  }

  // The picture area: the placeholder or the photo, and the photo's buttons.

  void RemovePicture() {
    picture_.Remove();
    buttons_.Remove();
  }

  // Draws a picture at the turn in force, fitted to the box once turned,
  // from the box's top.
  void Place(DisplayObject picture) {
    bool across = turn_ == 90 || turn_ == 270;
    core::fitImage(picture, across ? kPictureHeight : kPictureWidth, across ? kPictureWidth : kPictureHeight);
    picture.SetRotation(turn_);
    double shownHeight = across ? picture.Width() * picture.XScale() : picture.Height() * picture.YScale();
    picture.SetPosition(kPictureX, kPictureTop + shownHeight / 2);
    Form().Insert(picture);
    picture_ = picture;
  }

  void ShowPlaceholder() {
    RemovePicture();
    DisplayObject placeholder = platform::NewImage(kPlaceholder);
    Place(placeholder);
    core::AddTouchTapHandler(placeholder, [this](const platform::TouchEvent&) {
      if (Free()) AskForPhoto();
    });
  }

  bool ShowPhoto() {
    RemovePicture();
    DisplayObject photo = platform::NewImageFile(platform::PathOf(Taken(), platform::Folder::Temporary));
    if (!photo || photo.Width() <= 0) return false;
    Place(photo);
    core::AddTouchTapHandler(photo, [this](const platform::TouchEvent&) {
      if (Free()) Remove();
    });
    buttons_ = platform::NewGroup();
    buttons_.Insert(core::WideButton4({.text = "Remove",
                                       .listener = core::OnRelease([this] {
                                         if (Free()) Remove();
                                       }),
                                       .id = "Remove",
                                       .x = kRemoveX,
                                       .y = kCaptionY}));
    buttons_.Insert(core::WideButton4({.text = "Rotate",
                                       .listener = core::OnRelease([this] {
                                         if (Free()) Rotate();
                                       }),
                                       .id = "Rotate",
                                       .x = kRotateX,
                                       .y = kCaptionY}));
    Form().Insert(buttons_);
    return true;
  }

  void AskForPhoto() {
    core::ShowSimpleQuestion(guard(), "Take or Load a Photo",
                             "Would you like to take a photo or load one from your photo library?",
                             [this](const core::DialogAnswer& answer) {
                               if (answer.index == 1 || answer.index == 2) OpenCamera(answer.index == 1);
                             },
                             {"Take", "Load", "Cancel"});
  }

  void OpenCamera(bool camera) {
    State().CameraLoaded = 1;
    auto returned = [this](bool ok) {
      State().CameraLoaded = platform::Value();
      if (!ok || !platform::FileExists(Taken(), platform::Folder::Temporary)) return;
      Chosen();
    };
    if (camera) {
      platform::TakePhoto(guard(), platform::CameraSide::Back, Taken(), returned);
    } else {
      platform::ChoosePhoto(guard(), Taken(), returned);
    }
  }

  // A photo came: shown, then captured as shown and sent, the screen held
  // until the upload has answered.
  void Chosen() {
    pictureId_ = kNoPhoto;
    if (!ShowPhoto()) {
      ShowPlaceholder();
      return;
    }
    platform::After(guard(), kCaptureDelayMs, core::Holding([this] { Upload(); }));
  }

  void Upload() {
    // At the photo's own size, turned as it is shown, on a clear ground.
    double xScale = picture_.XScale(), yScale = picture_.YScale();
    picture_.SetScale(1, 1);
    bool captured = picture_.Capture(platform::PathOf(Sent(), platform::Folder::Temporary));
    picture_.SetScale(xScale, yScale);
    if (!captured) {
      return core::ShowSimpleAlert("unknown Error",
                                   "There was an unknown error saving your record.  Please contact support.");
    }
    std::string staff = State().StaffIndex.Text();
    core::PostNetworkImage(guard(), core::Holding([this](const core::NetworkResponseEvent& e) {
                             if (!e.isError && e.phase != "ended") return;
                             if (!core::ReplyArrived(e)) return;
                             // Only a number names the stored photo; an error text in its place
                             // leaves the issue without one.
                             if (auto id = UploadedPictureId(e.response)) {
                               pictureId_ = *id;
                             } else {
                               core::ShowSimpleAlert(
                                   "unknown Error",
                                   "There was an unknown error saving your record.  Please contact support.");
                             }
                           }),
                           {.imageType = "MainIssuePic",
                            .imageId = staff,
                            .staffIndex = staff,
                            .fileName = Sent(),
                            .compressionRate = "1"});
  }

  void Remove() {
    pictureId_ = kNoPhoto;
    ShowPlaceholder();
  }

  void Rotate() {
    turn_ = (turn_ + 90) % 360;
    if (pictureId_ != kNoPhoto && pictureId_ != kNoPhotoYet) ShowPhoto();
  }

  std::string pictureId_ = kNoPhotoYet;
  int turn_ = 0;
  DisplayObject picture_, buttons_;
};

platform::SceneRegistrar<LogIssue> registrar("maintenanceLogIssue");

}  // namespace
}  // namespace maintenance
