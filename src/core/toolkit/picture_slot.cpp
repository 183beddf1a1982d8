/*
 * Takes one picture frame through its states. A touch or a call from the screen puts new content
 * into the frame, and ShowContent() alone changes content_ and holds_, so the two stay in step.
 * Touched() asks a question first and then empties the slot or opens the camera or library, whose
 * result comes back through Show(). Upload() turns the state into a file to send, capturing the
 * shown content unless the overlay made a file for it. Make() has to come first, since it sets the
 * options, the owner and the group that the other methods draw into.
 */
#include "core/toolkit/picture_slot.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/link/pictures.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/value.h"

namespace core {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// What the header's table says, as data.
struct UseRules {
  const char* frameName;
  Color frameFill;
  bool caption;               // the caption is drawn above the frame
  bool moreOptions;           // "More Options" may stand beside it
  bool deviceRemoveQuestion;  // the device's own question, naming a photo or a video
  bool photoFallsBack;        // a photo that cannot be captured goes up as the camera took it
  bool newPhotoClears;        // a new photo clears the upload's line and the old capture file
  double progressGap, progressSize;
  Color progressColor;
};

// Each set of rules is built once and lives until the program ends, so callers may keep the
// reference. Any use other than HealthIssue gets the record's rules.
const UseRules& RulesOf(PictureSlotUse use) {
  static const UseRules record{.frameName = "pictureSlot",
                               .frameFill = theme::kPage,
                               .caption = false,
                               .moreOptions = true,
                               .deviceRemoveQuestion = true,
                               .photoFallsBack = true,
                               .newPhotoClears = false,
                               .progressGap = 32,
                               .progressSize = 15,
                               .progressColor = theme::kSoftInk};
  static const UseRules healthIssue{.frameName = "issueSlot",
                                    .frameFill = platform::colors::kWhite,
                                    .caption = true,
                                    .moreOptions = false,
                                    .deviceRemoveQuestion = false,
                                    .photoFallsBack = false,
                                    .newPhotoClears = true,
                                    .progressGap = 12,
                                    .progressSize = 14,
                                    .progressColor = theme::kInk};
  return use == PictureSlotUse::HealthIssue ? healthIssue : record;
}

}  // namespace

// The touch listeners capture `this`, so the slot must outlive the display that it draws here.
void PictureSlot::Make(DisplayObject parent, platform::Guard owner, PictureSlotOptions options) {
  options_ = std::move(options);
  owner_ = std::move(owner);
  const UseRules& rules = RulesOf(options_.use);
  parent_ = platform::NewGroup();
  parent.Insert(parent_);
  if (rules.caption) {
    DisplayObject caption =
        platform::NewText({.text = options_.caption, .font = "Arial-Bold", .size = 15, .color = theme::kInk});
    caption.SetAnchor(0, 0.5).SetPosition(options_.left, options_.top - 12);
    parent_.Insert(caption);
  }
  // The frame is placed by its centre and is 2 units larger than the content on each side: a slot
  // of 400 by 266 gets a frame of 404 by 270.
  DisplayObject frame = platform::NewRect(options_.left + options_.width / 2, options_.top + options_.height / 2,
                                          options_.width + 4, options_.height + 4);
  frame.SetFill(rules.frameFill).SetStroke(theme::kFrame, 2);
  frame.SetName(rules.frameName + std::to_string(options_.number));
  // Whatever the slot shows lets touches through to its frame.
  frame.SetTouchSize(theme::kTouchTarget);
  frame.OnTouch(core::OnRelease([this] { Touched(); }));
  parent_.Insert(frame);
  if (rules.moreOptions && options_.moreOptionsButton)
    parent_.Insert(core::WideButton4({.text = "More Options",
                                      .listener =
                                          [this](const TouchEvent& e) {
                                            if (e.phase == TouchPhase::Ended && options_.onMoreOptions)
                                              options_.onMoreOptions();
                                            return true;
                                          },
                                      .id = "moreOptions" + std::to_string(options_.number),
                                      .x = options_.left + options_.width - 75,
                                      .y = options_.top + options_.height + 32}));
  Empty();
}

// Clears file_ and video_ itself, because ShowContent() leaves both alone. The upload's line goes
// too, whatever the use.
void PictureSlot::Empty() {
  file_.clear();
  video_.clear();
  if (options_.emptyPicture.empty())
    ShowContent(
        platform::NewText({.text = "Touch to take a picture", .font = "Arial", .size = 18, .color = theme::kSoftInk}),
        Holds::Nothing);
  else
    ShowContent(platform::NewImage(options_.emptyPicture, options_.width, options_.height), Holds::Nothing);
  ShowProgress("");
}

// The test for a number has to come before the file: "-12" is a video, and what does not parse as
// a number is tried as a file name. An empty string leaves the slot as it was.
void PictureSlot::Take(const std::string& returned) {
  if (returned.empty()) return;
  if (platform::ParseNumber(returned)) {
    video_ = returned;
    file_.clear();
    ShowContent(platform::NewImage("Images/loadedVideo.png", options_.width, options_.height), Holds::Video);
    return;
  }
  TakeMade(returned);
}

// The name is checked before it becomes part of a path. file_ is set only once Show() has
// succeeded, so a file that cannot be drawn leaves the earlier content and its file name in place.
void PictureSlot::TakeMade(const std::string& fileName) {
  if (!core::IsSafeServerName(fileName) || !platform::FileExists(fileName, platform::Folder::Temporary)) return;
  if (Show(platform::PathOf(fileName, platform::Folder::Temporary), Holds::Picture)) file_ = fileName;
}

// Touches do nothing in this state, so the slot stays shut to the user until Loaded() or another
// call replaces the content. The caller must therefore report a failed download as well.
void PictureSlot::Loading() {
  file_.clear();
  ShowContent(platform::NewText({.text = "Loading picture...", .font = "Arial", .size = 16, .color = theme::kInk}),
              Holds::Loading);
}

// An empty name, a missing file and a picture that cannot be drawn all end as NotLoaded. Waiting()
// still holds then, but unlike Loading this state lets a touch offer to take the picture out.
void PictureSlot::Loaded(const std::string& fileName) {
  if (!fileName.empty() && platform::FileExists(fileName, platform::Folder::Temporary) &&
      Show(platform::PathOf(fileName, platform::Folder::Temporary), Holds::Stored))
    return;
  file_.clear();
  ShowContent(platform::NewText({.text = "Picture not loaded", .font = "Arial", .size = 16, .color = theme::kInk}),
              Holds::NotLoaded);
}

void PictureSlot::Touched() {
  if (options_.mayAct && !options_.mayAct()) return;
  const UseRules& rules = RulesOf(options_.use);
  platform::Guard owner = owner_;
  if (holds_ == Holds::Loading) return;
  // This includes NotLoaded, which is how the user can give up a stored picture that did not come.
  if (holds_ != Holds::Nothing) {
    if (rules.deviceRemoveQuestion) {
      bool video = holds_ == Holds::Video;
      core::NativeReplaceQuestion(
          owner, video ? "Remove Video?" : "Remove Photo?",
          video ? "Are you sure you want to remove this video?" : "Are you sure you want to remove this photo?",
          [this](const core::DialogAnswer& a) {
            if (a.index == 1) Empty();
          });
    } else {
      core::ShowSimpleQuestion(owner, "Remove Photo?", "Are you sure you want to remove this photo?",
                               [this](const core::DialogAnswer& a) {
                                 // Button 1 is "Remove Photo", the first in the list below; any
                                 // other answer leaves the slot as it is.
                                 if (a.button == 1) Empty();
                               },
                               {"Remove Photo", "Cancel"});
    }
    return;
  }
  std::vector<std::string> answers = options_.advanced
                                         ? std::vector<std::string>{"Take Photo", "Load Photo", "Advanced", "Cancel"}
                                         : std::vector<std::string>{"Take Photo", "Load", "Cancel"};
  core::ShowSimpleQuestion(
      owner, options_.questionTitle, "Would you like to take a photo or load one from your photo library?",
      [this, owner](const core::DialogAnswer& a) {
        // Button 3 is "Advanced" in the list of four but "Cancel" in the list of three, so the
        // option is tested with it. The test for more than 2 then catches "Cancel" in both lists.
        if (options_.advanced && a.button == 3) {
          if (options_.onAdvanced) options_.onAdvanced();
          return;
        }
        if (a.button > 2) return;
        std::string name = FileName(".jpg");
        auto done = [this, name](bool ok) {
          core::State().CameraLoaded = platform::Value();
          if (!ok || !platform::FileExists(name, platform::Folder::Temporary)) return;
          if (RulesOf(options_.use).newPhotoClears)
            platform::RemoveFile(FileName("_C.jpg"), platform::Folder::Temporary);
          Show(platform::PathOf(name, platform::Folder::Temporary), Holds::Photo);
        };
        // Set before the camera or library opens. `done` resets it before it looks at the result,
        // so that a cancelled or failed photo does not leave it set.
        core::State().CameraLoaded = 1;
        if (a.button == 1) {
          platform::TakePhoto(owner, platform::CameraSide::Back, name, done);
        } else {
          platform::ChoosePhoto(owner, name, done);
        }
      },
      answers);
}

// Loads the picture before it changes the slot, so a failure leaves the former content, holds_ and
// file names untouched. Only a made picture with fitPictures is loaded at its own size; the others
// are stretched to the frame.
bool PictureSlot::Show(const std::string& path, Holds holds) {
  bool fit = options_.fitPictures && holds == Holds::Picture;
  DisplayObject picture =
      fit ? platform::NewImageFile(path) : platform::NewImageFile(path, options_.width, options_.height);
  // No width means that the picture could not be loaded. Leaving here also keeps a zero width out
  // of the division below.
  if (picture.Width() <= 0) {
    picture.Remove();
    return false;
  }
  // The smaller ratio keeps the whole picture inside the frame: 800 by 800 in 400 by 266 gives
  // min(0.5, 0.3325), so it is shown at 266 by 266.
  if (fit) picture.SetScale(std::min(options_.width / picture.Width(), options_.height / picture.Height()));
  // file_ belongs to a made picture only, and TakeMade() sets it after this returns.
  if (holds != Holds::Picture) file_.clear();
  video_.clear();
  ShowContent(picture, holds);
  // This clears the line for a made or stored picture as well as for a new photo.
  if (RulesOf(options_.use).newPhotoClears) ShowProgress("");
  return true;
}

// The old content is removed before its handle is overwritten; otherwise it would stay in the
// group with nothing left to reach it by.
void PictureSlot::ShowContent(DisplayObject content, Holds holds) {
  holds_ = holds;
  content_.Remove();
  content_ = std::move(content);
  content_.SetPosition(options_.left + options_.width / 2, options_.top + options_.height / 2);
  parent_.Insert(content_);
}

// Slot 2 gives "imagetmp2.jpg" for each photo it takes, so a new photo replaces the last one.
// Slots in use together need different numbers, or they would overwrite each other's files.
std::string PictureSlot::FileName(const std::string& suffix) const {
  return "imagetmp" + std::to_string(options_.number) + suffix;
}

std::optional<core::ImageUpload> PictureSlot::Upload(const std::string& staffIndex) const {
  if (!HasPicture()) return std::nullopt;
  std::string file = file_;
  if (holds_ != Holds::Picture) {
    // A photo or a stored picture goes up as the slot shows it; should that
    // fail, a record's photo goes up as the camera took it.
    file = FileName("_C.png");
    if (!content_.Capture(platform::PathOf(file, platform::Folder::Temporary))) {
      // Only a photo has a camera file under the slot's name. A stored picture that cannot be
      // captured is therefore not sent, even where the rules allow the fallback.
      if (holds_ != Holds::Photo || !RulesOf(options_.use).photoFallsBack) return std::nullopt;
      file = FileName(".jpg");
    }
  }
  return core::ImageUpload{.imageType = "Note",
                           .imageId = std::to_string(options_.number),
                           .staffIndex = staffIndex,
                           .fileName = file,
                           .compressionRate = "1",
                           .progress = true};
}

// The old line is removed first, so an empty text simply clears it. For a record's slot with top
// 100 and height 266, the new line stands at 100 + 266 + 32 = 398.
void PictureSlot::ShowProgress(const std::string& text) {
  const UseRules& rules = RulesOf(options_.use);
  progress_.Remove();
  if (text.empty()) return;
  progress_ =
      platform::NewText({.text = text, .font = "Arial-Bold", .size = rules.progressSize, .color = rules.progressColor});
  progress_.SetAnchor(0, 0.5).SetPosition(options_.left, options_.top + options_.height + rules.progressGap);
  parent_.Insert(progress_);
}

}  // namespace core
