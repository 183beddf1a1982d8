// Changes one resident's picture. The current picture is shown; a touch on
// it takes a new one with the camera or from the library, which is shown at
// once and uploaded before anything is confirmed. "Save This Picture" then
// makes the uploaded picture the resident's, and the device's cached copy is
// fetched again so that the screens beneath show the new face.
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
#include "residents/monitoring_picker.h"

namespace theme = core::theme;

namespace residents {
using namespace core;
namespace {

using platform::DisplayObject;
using platform::Folder;

constexpr double kFrameX = 512, kFrameY = 378, kPictureW = 330, kPictureH = 360;

class ResidentPicture final : public Screen {
  void Create(const Params& params) override {
    RemovePrevious();
    auto& s = State();
    s.HaltNav = 1;
    id_ = platform::Field(params, "ClientID").Text();
    // The id names files of the temporary folder: a server id that is not
    // plain gets no picture at all.
    safe_ = IsPlainServerId(id_);
    bool assessment = s.AssessmentMode.NumberOr(0) != 0;
    View().Insert(CreateStandardHeader(
        {.buttonSet = assessment ? std::optional<int>() : std::optional<int>(1), .staffName = s.StaffName.Text()}));
    View().Insert(StandardDisplayBox());
    DisplayObject title =
        platform::NewText({.text = "Change Picture of " + platform::Field(params, "ClientName").Text(),
                           .font = "Arial-Bold",
                           .size = 20,
                           .color = platform::colors::kWhite});
    title.SetPosition(512, 110);
    ResizeLabelForMaxWidth(title, 880);
    View().Insert(title);
    DisplayObject hint =
        platform::NewText({.text = "Touch Image to Change:", .font = "Arial-Bold", .size = 18, .color = theme::kNavy});
    hint.SetPosition(512, 165);
    View().Insert(hint);
    DisplayObject frame = platform::NewRect(kFrameX, kFrameY, kPictureW + 12, kPictureH + 12);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 2);
    View().Insert(frame);
    ShowPicture("Images/blankImage3.png", false);
    View().Insert(core::FootBar({.y = 712, .height = 76}));
    View().Insert(WideButton3({.text = "Save This Picture",
                               .listener = [this](const platform::TouchEvent& e) { return OnSave(e); },
                               .id = "save",
                               .x = 512,
                               .y = 712}));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    if (!safe_) {
      Ready();
      return;
    }
    std::string current = "image" + id_ + ".jpg";
    platform::RemoveFile(current, Folder::Temporary);
    DownloadPicture(guard(), {.type = "Resident", .id = id_, .fileName = current, .siteCode = true},
                    [this, current](bool completed, const std::string& path) {
                      if (completed && platform::FileExists(current, Folder::Temporary)) ShowPicture(path, true);
                      Ready();
                    });
  }

  // Shows a picture (a named one, or a file) stretched into the frame.
  void ShowPicture(const std::string& picture, bool file) {
    picture_.Remove();
    picture_ = file ? platform::NewImageFile(picture, kPictureW, kPictureH)
                    : platform::NewImage(picture, kPictureW, kPictureH);
    picture_.SetPosition(kFrameX, kFrameY);
    picture_.SetName("residentPicture");
    picture_.OnTouch([this](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Ended && !State().NetworkCallOn.Truthy()) AskForPicture();
      return true;
    });
    View().Insert(picture_);
  }

  void AskForPicture() {
    platform::Guard g = guard();
    ShowSimpleQuestion(g, "Take or Load Photo", "Would you like to take a photo or load one from your photo library?",
                       [this](const DialogAnswer& a) {
                         if (a.button == 3) return;
                         std::string file = "imageNew" + id_ + "_" + std::to_string(counter_ + 1) + ".jpg";
                         auto done = [this, file](bool ok) {
                           State().CameraLoaded = platform::Value();
                           if (ok) Captured(file);
                         };
                         State().CameraLoaded = 1;
                         if (a.button == 1)
                           platform::TakePhoto(guard(), platform::CameraSide::Back, file, done);
                         else
                           platform::ChoosePhoto(guard(), file, done);
                       },
                       {"Take Photo", "Load", "Cancel"});
  }

  void Captured(const std::string& file) {
    ++counter_;
    if (!safe_ || !platform::FileExists(file, Folder::Temporary)) return;
    ShowPicture(platform::PathOf(file, Folder::Temporary), true);
    std::string capture = "image" + id_ + "_C.png";
    platform::RemoveFile(capture, Folder::Temporary);
    platform::After(guard(), 350, [this, capture] {
      if (!picture_.Capture(platform::PathOf(capture, Folder::Temporary))) return;
      PostNetworkImage(guard(),
                       [this](const NetworkResponseEvent& e) {
                         if (e.isError) {
                           ShowSimpleAlert("Network Connection Error",
                                           "There seems to be a problem connecting to Tendwick.  Please try again.");
                           return;
                         }
                         if (!ReplyIsUsable(e)) return;
                         newPicture_ = true;
                       },
                       {.imageType = "ResPic",
                        .imageId = id_,
                        .staffIndex = State().StaffIndex.Text(),
                        .fileName = capture,
                        .compressionRate = "1"});
    });
  }

  bool OnSave(const platform::TouchEvent& e) {
    if (e.phase != platform::TouchPhase::Ended || State().NetworkCallOn.Truthy()) return true;
    if (!newPicture_) {
      ShowSimpleAlert("No Picture To Save", "You have not loaded a new picture.  Picture cannot be saved.");
      return true;
    }
    bool assessment = State().AssessmentMode.NumberOr(0) != 0;
    ConfirmAndSave(
        {.command = assessment ? "Assessment_UpdateResPicture" : "UpdateResPicture",
         .postData =
             NetworkParamsBuilder().Append("StaffIndex", State().StaffIndex).Append("ClientID", id_).postString(),
         .savedTitle = "",
         .goBack = false,
         .onSaved = [this](const std::string&) { Refresh(); },
         .failedTitle = "unknown Error",
         .failedText = "There was an unknown error saving your record.  Please contact support."});
    return true;
  }

  // The cached copy that other screens show is fetched again; should that
  // fail, it is removed, so that no screen shows the old face.
  void Refresh() {
    std::string cached = "resimage" + id_ + ".jpg";
    DownloadPicture(guard(), {.type = "Resident", .id = id_, .fileName = cached, .siteCode = true, .fresh = true},
                    [cached](bool completed, const std::string&) {
                      if (!completed) platform::RemoveFile(cached, Folder::Temporary);
                      ShowToast2("Records Saved", "Your picture has been updated.");
                      GoBack();
                    });
  }

  std::string id_;
  bool safe_ = false;
  int counter_ = 1;
  bool newPicture_ = false;
  DisplayObject picture_;
};

platform::SceneRegistrar<ResidentPicture> registrar("residentPicture");

}  // namespace
}  // namespace residents
