/*
 * Shows the stored picture of one id, lets it be replaced from the camera or the photo library,
 * and saves once a new one is uploaded. Create draws a placeholder, Show downloads the current
 * picture over it, and a touch leads through AskForPicture, Taken and Upload. An accepted upload
 * sets changed_, which Save requires. What differs between uses comes from shape_: positions,
 * buttons, picture types and how strictly a reply is judged.
 */
#include "core/picture_change_screen.h"

#include "core/link/pictures.h"
#include "core/link/uploads.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/header.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/loop.h"

namespace core {

namespace {

using platform::DisplayObject;
using platform::Folder;

constexpr double kFrameX = 512, kPictureW = 330, kPictureH = 360;
// The wait between a new photo shown and its capture, so that it is drawn.
constexpr double kCaptureDelayMs = 350;

}  // namespace

// The screen's own downloads and captures count only where shape_.ownWorkIsBusy is set; otherwise
// just a network call holds back touches and saving.
bool PictureChangeScreen::Busy() const {
  if (State().NetworkCallOn.Truthy()) return true;
  return shape_.ownWorkIsBusy && (capturing_ || downloading_);
}

void PictureChangeScreen::Create(const platform::Params& params) {
  RemovePrevious();
  id_ = platform::Field(params, shape_.idParam).Text();
  // The id becomes part of file names. When it fails this test, Show does not download and Taken
  // does not upload, but the page is still drawn.
  safe_ = IsSafeServerId(id_);
  Opening(params);
  View().Insert(CreateStandardHeader({.buttonSet = shape_.headerButtons, .staffName = State().StaffName.Text()}));
  View().Insert(StandardDisplayBox({.color = theme::kFamilyBand}));
  DisplayObject title =
      platform::NewText({.text = "Change Picture of " + platform::Field(params, shape_.nameParam).Text(),
                         .font = "Arial-Bold",
                         .size = 20,
                         .color = theme::kNavy});
  title.SetPosition(512, 110);
  ResizeLabelForMaxWidth(title, 880);
  View().Insert(title);
  DisplayObject hint =
      platform::NewText({.text = "Touch Image to Change:", .font = "Arial-Bold", .size = 18, .color = theme::kNavy});
  hint.SetPosition(512, shape_.hintY);
  View().Insert(hint);
  DisplayObject frame = platform::NewRect(kFrameX, shape_.frameY, kPictureW + 12, kPictureH + 12);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 2);
  View().Insert(frame);
  ShowPicture("Images/blankImage3.png", false);
  View().Insert(FootBar({.y = 712, .height = 76}));
  for (const PictureFootButton& button : shape_.foot) {
    // A foot button that names no screen to open is a save button.
    std::function<void()> act = [this] { Save(); };
    if (!button.opens.empty())
      act = [this, scene = button.opens] {
        if (!Busy()) LoadScreen(scene, {.effect = "slideLeft", .skipPush = true});
      };
    View().Insert(WideButton3(
        {.text = button.text, .listener = OnRelease(std::move(act)), .id = button.id, .x = button.x, .y = 712}));
  }
}

void PictureChangeScreen::Show(platform::Phase phase) {
  if (phase != platform::Phase::Did) return;
  // Where this is not set, the counter and changed_ carry over from one showing to the next.
  if (shape_.resetOnEntry) {
    counter_ = 1;
    changed_ = false;
  }
  if (!safe_) return Ready();
  std::string current = "image" + id_ + ".jpg";
  // With the old file gone, the existence check after the download cannot mistake an earlier
  // picture for the new one.
  platform::RemoveFile(current, Folder::Temporary);
  downloading_ = true;
  DownloadPicture(guard(), {.type = shape_.downloadType, .id = id_, .fileName = current, .siteCode = true},
                  [this, current](bool completed, const std::string& path) {
                    downloading_ = false;
                    if (completed && platform::FileExists(current, Folder::Temporary)) ShowPicture(path, true);
                    // Ready runs once for each showing: here, whether or not the picture came, or
                    // below without waiting.
                    if (shape_.readyAfterDownload) Ready();
                  });
  if (!shape_.readyAfterDownload) Ready();
}

void PictureChangeScreen::ShowPicture(const std::string& picture, bool file) {
  picture_.Remove();
  picture_ =
      file ? platform::NewImageFile(picture, kPictureW, kPictureH) : platform::NewImage(picture, kPictureW, kPictureH);
  picture_.SetPosition(kFrameX, shape_.frameY);
  if (!shape_.pictureName.empty()) picture_.SetName(shape_.pictureName);
  picture_.OnTouch([this](const platform::TouchEvent& e) {
    if (e.phase == platform::TouchPhase::Ended && !Busy()) AskForPicture();
    return true;
  });
  View().Insert(picture_);
}

void PictureChangeScreen::AskForPicture() {
  ShowSimpleQuestion(guard(), "Take or Load Photo",
                     "Would you like to take a photo or load one from your photo library?",
                     [this](const DialogAnswer& a) {
                       if (a.button == 3) return;
                       // A new name for each photo: with id 12 and counter 1 this is
                       // imageNew12_2.jpg, and after Taken raises the counter the next is
                       // imageNew12_3.jpg. A failed attempt leaves the counter, so its name is
                       // used again.
                       std::string file = "imageNew" + id_ + "_" + std::to_string(counter_ + 1) + ".jpg";
                       auto done = [this, file](bool ok) {
                         // Emptied on success and failure alike, before Taken runs, to undo the
                         // mark set below as the camera or library opens.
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

void PictureChangeScreen::Taken(const std::string& file) {
  ++counter_;
  if (!safe_ || !platform::FileExists(file, Folder::Temporary)) return;
  ShowPicture(platform::PathOf(file, Folder::Temporary), true);
  // What is uploaded is this capture of the picture as drawn on the page, not the photo file
  // itself. An earlier capture is removed first, so that it cannot be taken for the new one.
  std::string capture = "image" + id_ + "_C.png";
  platform::RemoveFile(capture, Folder::Temporary);
  capturing_ = true;
  platform::After(guard(), kCaptureDelayMs, [this, capture] {
    capturing_ = false;
    // If the capture fails, nothing is sent and changed_ stays as it was, though the new photo is
    // on the page.
    if (picture_.Capture(platform::PathOf(capture, Folder::Temporary))) Upload(capture);
  });
}

void PictureChangeScreen::Upload(const std::string& capture) {
  PostNetworkImage(guard(),
                   [this](const NetworkResponseEvent& e) {
                     // Two ways to judge the reply. Not judged whole: a network error ends
                     // quietly, a refused account alerts, and anything else counts as stored.
                     // Judged whole: an error alerts, and ReplyIsUsable decides the rest.
                     if (!shape_.uploadJudgedWhole) {
                       if (e.isError) return;
                       // The reply is the stored picture's id: only the account is judged.
                       if (IsAccountRefused(e.response)) return ShowAccountNotActive();
                       changed_ = true;
                       return;
                     }
                     if (e.isError)
                       return ShowSimpleAlert("Network Connection Error",
                                              "There seems to be a problem connecting to Tendwick.  Please try again.");
                     if (ReplyIsUsable(e)) changed_ = true;
                   },
                   {.imageType = shape_.uploadType,
                    .imageId = id_,
                    .staffIndex = State().StaffIndex.Text(),
                    .fileName = capture,
                    .compressionRate = "1"});
}

void PictureChangeScreen::Save() {
  if (Busy()) return;
  if (!changed_) return ShowSimpleAlert(shape_.notChangedTitle, shape_.notChangedText);
  ConfirmAndSave(SaveRequest());
}

}  // namespace core
