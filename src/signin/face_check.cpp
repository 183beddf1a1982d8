// The face terminal's face step: the face picture that opens the camera,
// the photo as shown, its upload, the wait for its picture id and the face
// check against the staff file's photo.
#include <cmath>

#include "core/link/pages.h"
#include "core/link/server_link.h"
#include "core/link/uploads.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "core/toolkit/pad_parts.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"
#include "platform/http.h"
#include "signin/face_terminal.h"

namespace theme = core::theme;

namespace signin {

using platform::DisplayObject;
using namespace terminal;

namespace {

constexpr const char* kUploadCopy = "imagetmp1_C.png";

// A picture id that the face check can use: above 0 or below -99.
bool UsablePictureId(const std::string& text) {
  auto n = platform::ParseNumber(core::trim(text));
  return n && (*n > 0 || *n < -99);
}

}  // namespace

void FaceTerminal::ShowIdleFace() {
  faceArea_.RemoveChildren();
  DisplayObject face = platform::NewImage("Images/signin/faceScan.png");
  face.SetPosition(kFaceX, kFaceY).SetAlpha(0.35);
  faceArea_.Insert(face);
}

void FaceTerminal::FaceStep() {
  auto& s = core::State();
  std::string direction = signOut_ ? "SIGN OUT" : "SIGN IN";
  if (kind_.older) {
    SetHeading("Scan Face to " + direction);
  } else {
    SetHeading("Hi " + s.StaffName.Text() + ", Scan Your Face to " + direction);
  }
  platform::RemoveFile(PhotoName(), platform::Folder::Temporary);
  // The PIN pad takes no touches while the face is asked for.
  padCover_.Remove();
  padCover_ = platform::NewRect(kPadX, kCardY, kPadCardWidth, kCardHeight);
  padCover_.SetFill(platform::Color::Clear());
  padCover_.OnTouch([](const platform::TouchEvent&) { return true; });
  View().Insert(padCover_);

  faceArea_.RemoveChildren();
  DisplayObject face = platform::NewImage("Images/signin/faceScan.png");
  face.SetPosition(kFaceX, kFaceY);
  face.OnTouch(core::OnRelease([this] { OpenCamera(); }));
  faceArea_.Insert(face);
  faceArea_.Insert(core::Heading("Touch Face to Load Camera", kFaceX, kCaptionY, 20, theme::kAccent));
  faceArea_.Insert(core::TextButton("Reset", kFaceX, kResetY, 200, [this] { ResetForm(); }));
}

void FaceTerminal::OpenCamera() {
  auto& s = core::State();
  if (checking_ || s.OverlayShow.Truthy() || s.NetworkCallOn.Truthy()) return;
  core::ClearHeaderTime();
  core::OverlayShow("frontCamera", "",
                    platform::MakeParams({{"imageName", PhotoName()}, {"CountDown", kind_.countdown}}));
}

std::string FaceTerminal::PhotoName() const { return "imagetmp" + staffId_ + ".jpg"; }

bool FaceTerminal::ShowPhoto() {
  std::string path = platform::PathOf(PhotoName(), platform::Folder::Temporary);
  if (path.empty() || !platform::FileExists(PhotoName(), platform::Folder::Temporary)) return false;
  DisplayObject picture = platform::NewImageFile(path);
  double w = picture.Width(), h = picture.Height();
  if (w <= 0 || h <= 0) {
    picture.Remove();
    return false;
  }
  double height = kind_.photoHeight, width = w * height / h;
  if (width > kind_.photoWidth) {
    width = kind_.photoWidth;
    height = h * width / w;
  }
  picture.SetSize(width, height);
  faceArea_.RemoveChildren();
  photo_ = platform::NewGroup();
  photo_.SetName("photo");
  if (kind_.older) {
    // The older terminal shows the photo through a mask, inside the frame
    // picture.
    picture.SetMask("Images/imgMask.png");
    photo_.Insert(picture);
    photo_.Insert(platform::NewImage("Images/faceScanEmpty.png", width + 24, height + 24));
  } else {
    DisplayObject frame = platform::NewRect(0, 0, width + 16, height + 16);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 2);
    photo_.Insert(frame);
    photo_.Insert(picture);
  }
  // The older, taller photo sits higher, clear of "Please Wait...".
  photo_.SetPosition(kFaceX, kind_.older ? kFaceY - 15 : kFaceY);
  faceArea_.Insert(photo_);
  faceArea_.Insert(core::TextButton("Reset", kFaceX, kResetY, 200, [this] { ResetForm(); }));
  return true;
}

void FaceTerminal::StartCheck() {
  auto& s = core::State();
  if (checking_ || s.HaltNav.Truthy() || !photo_.Exists()) return;
  checking_ = true;
  check_.emplace();
  wait_.Remove();
  wait_ = core::Heading("Please Wait...", kFaceX, kCaptionY + 24, 22, theme::kAccent);
  faceArea_.Insert(wait_);
  pictureId_ = "0";
  uploadEnded_ = false;
  if (!photo_.Capture(platform::PathOf(kUploadCopy, platform::Folder::Temporary))) {
    AbandonCheck("Photo Not Saved", "Your photo could not be saved.  Please try again.");
    return;
  }
  int attempt = attempt_;
  core::PostNetworkImage2(guard(), [this, attempt](const core::NetworkResponseEvent& e) { Uploaded(attempt, e); },
                          {.imageType = "LoginBio",
                           .imageId = "1",
                           .staffIndex = staffId_,
                           .fileName = kUploadCopy,
                           .compressionRate = "1",
                           .progress = true});
  poll_ = platform::After(guard(), 100, [this, attempt] { Poll(attempt); });
}

void FaceTerminal::Uploaded(int attempt, const core::NetworkResponseEvent& e) {
  if (attempt != attempt_) return;
  if (e.isError) {
    AbandonCheck("Network Connection Error", e.response);
    return;
  }
  if (e.phase != "ended") return;
  uploadEnded_ = true;
  if (core::IsAccountRefused(e.response)) {
    platform::Cancel(poll_);
    ResetForm();
    core::ShowAccountNotActive();
    return;
  }
  pictureId_ = core::trim(e.response);
  if (!UsablePictureId(pictureId_)) {
    AbandonCheck("Photo Not Saved", "Your photo could not be saved for the face check.  Please try again.");
  }
}

// Every 100 ms until the picture id has come; an unusable one ends the
// attempt where the upload's reply arrives.
void FaceTerminal::Poll(int attempt) {
  if (attempt != attempt_) return;
  if (!uploadEnded_ || !UsablePictureId(pictureId_)) {
    poll_ = platform::After(guard(), 100, [this, attempt] { Poll(attempt); });
    return;
  }
  SendFaceCheck(pictureId_);
}

void FaceTerminal::AbandonCheck(const std::string& title, const std::string& text) {
  platform::Cancel(poll_);
  ResetForm();
  core::ShowSimpleAlert(title, text);
}

void FaceTerminal::SendFaceCheck(const std::string& pictureId) {
  int attempt = attempt_;
  core::MakeNetworkBioCall(
      guard(),
      [this, attempt](const core::NetworkResponseEvent& e) {
        if (attempt != attempt_) return;
        kind_.older ? OlderFaceCheckReply(e.response) : FaceCheckReply(e.response);
      },
      staffId_, pictureId, signOut_ ? "SignOut" : "SignIn");
}

void FaceTerminal::FaceCheckReply(const std::string& text) {
  check_.reset();
  checking_ = false;
  wait_.Remove();
  if (text == "No Staff File Image") {
    ShowPanel(Panel::NoStaffPhoto);
    return;
  }
  auto score = platform::ParseNumber(text);
  if (!score || !target_) {
    // No comparison can be made without a score and a target.
    ShowPanel(Panel::Error);
  } else if (*score > *target_) {
    Matched();
  } else {
    ShowPanel(Panel::NoMatch);
  }
}

void FaceTerminal::OlderFaceCheckReply(const std::string& text) {
  check_.reset();
  checking_ = false;
  wait_.Remove();
  auto score = platform::ParseNumber(text);
  if (score && target_ && *score > *target_) {
    Matched();
    return;
  }
  // Only a site that says so by a number other than 0 lets a failed check be
  // skipped; a missing setting does not.
  auto skip = platform::ParseNumber(faceNoMatchSkip_);
  if (skip && *skip != 0) {
    int attempt = attempt_;
    core::ShowSimpleAlert(guard(), "No Face Match",
                          "The face has not been matched, but your employer has allowed you to skip this check.",
                          [this, attempt](const core::DialogAnswer&) {
                            // The skip completes at once: no second comparison.
                            if (attempt == attempt_) Matched();
                          });
    return;
  }
  ResetForm();
  core::ShowSimpleAlert("No Face Match", "The face has not been matched.  Please try again.");
}

}  // namespace signin
