/*
 * Keeps one framed picture area in step with what it holds: holds_ names the kind, file_ or video_
 * says which one, and content_ is the object drawn. Make has to run first, since it sets the
 * options, guard and group that the other methods use, and it ends by emptying the slot. After
 * that a touch or Take leads to ShowFile or ShowVideo, which change the drawing and holds_
 * together. Upload then works from that state to describe the file to send.
 */
#include "recording/picture_slot.h"

#include <algorithm>

#include "core/link/pictures.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/value.h"

namespace theme = core::theme;

namespace recording {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

}  // namespace

void PictureSlot::Make(DisplayObject parent, platform::Guard owner, PictureSlotOptions options) {
  options_ = std::move(options);
  owner_ = std::move(owner);
  // The slot draws into a group of its own, so content that is replaced later stays within the
  // slot's place in the parent.
  parent_ = platform::NewGroup();
  parent.Insert(parent_);
  // Four units larger than the content each way, so a 400 by 266 picture lies in a 404 by 270
  // frame and the border stays visible around it.
  DisplayObject frame = platform::NewRect(options_.left + options_.width / 2, options_.top + options_.height / 2,
                                          options_.width + 4, options_.height + 4);
  frame.SetFill(theme::kPage).SetStroke(theme::kFrame, 2);
  frame.SetName("pictureSlot" + std::to_string(options_.number));
  // Whatever the slot shows lets touches through to its frame.
  frame.OnTouch(core::OnRelease([this] { Touched(); }));
  parent_.Insert(frame);
  if (options_.moreOptionsButton)
    parent_.Insert(core::WideButton4({.text = "More Options",
                                      .listener =
                                          [this](const TouchEvent& e) {
                                            // The handler is optional, and calling an empty
                                            // std::function would throw.
                                            if (e.phase == TouchPhase::Ended && options_.onMoreOptions)
                                              options_.onMoreOptions();
                                            return true;
                                          },
                                      .id = "moreOptions" + std::to_string(options_.number),
                                      .x = options_.left + options_.width - 75,
                                      .y = options_.top + options_.height + 32}));
  // Comes last because it reads options_ and inserts into parent_.
  Empty();
}

void PictureSlot::Empty() {
  holds_ = Holds::Nothing;
  file_.clear();
  video_.clear();
  // The old object has to leave the group before content_ is given a new one, or it would stay on
  // screen with nothing referring to it.
  content_.Remove();
  if (options_.emptyPicture.empty())
    content_ =
        platform::NewText({.text = "Touch to take a picture", .font = "Arial", .size = 18, .color = theme::kSoftInk});
  else
    content_ = platform::NewImage(options_.emptyPicture, options_.width, options_.height);
  content_.SetPosition(options_.left + options_.width / 2, options_.top + options_.height / 2);
  parent_.Insert(content_);
  ShowProgress("");
}

// Sorts what came back by its form. An empty string, or a name that fails the tests below, leaves
// the slot as it was.
void PictureSlot::Take(const std::string& returned) {
  if (returned.empty()) return;
  // Numbers are tried first, so "-12" is taken as a video and is not looked up as a file. video_
  // is set here because ShowVideo does not set it.
  if (platform::ParseNumber(returned)) {
    video_ = returned;
    return ShowVideo();
  }
  if (core::IsSafeServerName(returned) && platform::FileExists(returned, platform::Folder::Temporary)) {
    file_ = returned;
    ShowFile(platform::PathOf(returned, platform::Folder::Temporary), Holds::Picture);
  }
}

void PictureSlot::Touched() {
  // With no mayAct given, touches always go through.
  if (options_.mayAct && !options_.mayAct()) return;
  platform::Guard owner = owner_;
  if (holds_ == Holds::Nothing) {
    core::ShowSimpleQuestion(owner, "Take or Load Photo",
                             "Would you like to take a photo or load one from your photo library?",
                             [this, owner](const core::DialogAnswer& a) {
                               // Buttons count from 1 in the order listed below: 1 takes a photo,
                               // 2 loads one, and 3 is Cancel.
                               if (a.button > 2) return;
                               std::string name = FileName(".jpg");
                               // Shared by the camera and the library. It clears CameraLoaded
                               // whatever the outcome, and shows the photo only if the call
                               // succeeded and the file is really there.
                               auto done = [this, name](bool ok) {
                                 core::State().CameraLoaded = platform::Value();
                                 if (ok && platform::FileExists(name, platform::Folder::Temporary))
                                   ShowFile(platform::PathOf(name, platform::Folder::Temporary), Holds::Photo);
                               };
                               // Set before either call starts, so that it holds until done clears
                               // it.
                               core::State().CameraLoaded = 1;
                               if (a.button == 1) {
                                 platform::TakePhoto(owner, platform::CameraSide::Back, name, done);
                               } else {
                                 platform::ChoosePhoto(owner, name, done);
                               }
                             },
                             {"Take Photo", "Load", "Cancel"});
    return;
  }
  bool video = holds_ == Holds::Video;
  // A full slot is only emptied here; putting in another photo takes a second touch, which then
  // finds Holds::Nothing.
  core::NativeReplaceQuestion(
      owner, video ? "Remove Video?" : "Remove Photo?",
      video ? "Are you sure you want to remove this video?" : "Are you sure you want to remove this photo?",
      [this](const core::DialogAnswer& a) {
        if (a.index == 1) Empty();
      });
}

// Draws the new picture first and swaps it in only once it has loaded.
void PictureSlot::ShowFile(const std::string& path, Holds holds) {
  bool fit = options_.fitPictures && holds == Holds::Picture;
  DisplayObject picture =
      fit ? platform::NewImageFile(path) : platform::NewImageFile(path, options_.width, options_.height);
  // No width means the file could not be shown as a picture. Returning here leaves holds_ and the
  // content on screen untouched.
  if (picture.Width() <= 0) {
    picture.Remove();
    return;
  }
  // The smaller ratio makes both sides fit: an 800 by 400 picture in a 400 by 266 frame gets
  // min(0.5, 0.665) = 0.5 and is drawn 400 by 200.
  if (fit) picture.SetScale(std::min(options_.width / picture.Width(), options_.height / picture.Height()));
  // A photo's name follows from the slot number, so file_ is kept only for an overlay picture,
  // whose name Take has just stored.
  if (holds == Holds::Photo) file_.clear();
  video_.clear();
  holds_ = holds;
  content_.Remove();
  content_ = picture;
  content_.SetPosition(options_.left + options_.width / 2, options_.top + options_.height / 2);
  parent_.Insert(content_);
}

// Each video is shown by the same stock image; only video_ tells which one it is.
void PictureSlot::ShowVideo() {
  file_.clear();
  holds_ = Holds::Video;
  content_.Remove();
  content_ = platform::NewImage("Images/loadedVideo.png", options_.width, options_.height);
  content_.SetPosition(options_.left + options_.width / 2, options_.top + options_.height / 2);
  parent_.Insert(content_);
}

// The number keeps the slots' files apart: slot 1 uses "imagetmp1.jpg" for the photo and
// "imagetmp1_C.png" for its capture. A new photo in the same slot reuses the name.
std::string PictureSlot::FileName(const std::string& suffix) const {
  return "imagetmp" + std::to_string(options_.number) + suffix;
}

std::optional<core::ImageUpload> PictureSlot::Upload(const std::string& staffIndex) const {
  std::string file = file_;
  if (holds_ == Holds::Photo) {
    // The photo goes up as the slot shows it; should that fail, as the
    // camera took it.
    file = FileName("_C.png");
    if (!content_.Capture(platform::PathOf(file, platform::Folder::Temporary))) file = FileName(".jpg");
  } else if (holds_ != Holds::Picture) {
    // Reached for an empty slot and for a video.
    return std::nullopt;
  }
  return core::ImageUpload{.imageType = "Note",
                           .imageId = std::to_string(options_.number),
                           .staffIndex = staffIndex,
                           .fileName = file,
                           .compressionRate = "1",
                           .progress = true};
}

// Replaces the former line; an empty text just removes it. The line is level with the "More
// Options" button, at the frame's left edge.
void PictureSlot::ShowProgress(const std::string& text) {
  progress_.Remove();
  if (text.empty()) return;
  progress_ = platform::NewText({.text = text, .font = "Arial-Bold", .size = 15, .color = theme::kSoftInk});
  progress_.SetAnchor(0, 0.5).SetPosition(options_.left, options_.top + options_.height + 32);
  parent_.Insert(progress_);
}

}  // namespace recording
