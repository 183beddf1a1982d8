/*
 * Draws one picture slot and keeps the drawn content, the state in holds_ and the made picture's
 * name in file_ in step. Show and ShowText do this for pictures and for messages, and touches,
 * finished photos, overlay files and the stored picture's load all end in one of them. Make has to
 * run first, because it sets the group and the options that the drawing uses. Upload later reads
 * the state to decide which file to send.
 */
#include "health/issue_slot.h"

#include "core/link/pictures.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/device.h"
#include "platform/files.h"

namespace theme = core::theme;

namespace health {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

}  // namespace

void IssueSlot::Make(DisplayObject parent, platform::Guard owner, IssueSlotOptions options) {
  options_ = std::move(options);
  owner_ = std::move(owner);
  parent_ = platform::NewGroup();
  parent.Insert(parent_);
  DisplayObject caption =
      platform::NewText({.text = options_.caption, .font = "Arial-Bold", .size = 15, .color = theme::kInk});
  caption.SetAnchor(0, 0.5).SetPosition(options_.left, options_.top - 12);
  parent_.Insert(caption);
  DisplayObject frame = platform::NewRect(options_.left + kSlotWidth / 2, options_.top + kSlotHeight / 2,
                                          kSlotWidth + 4, kSlotHeight + 4);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 2);
  frame.SetName("issueSlot" + std::to_string(options_.number));
  // The listener keeps a bare this, so the slot has to stay alive at the same address for as long
  // as the frame can be touched.
  frame.OnTouch(core::OnRelease([this] { Touched(); }));
  parent_.Insert(frame);
  Empty();
}

void IssueSlot::Empty() {
  file_.clear();
  Show("", Holds::Nothing);
}

void IssueSlot::TakeMade(const std::string& fileName) {
  // The name is checked before it is made into a path; a refused name or an absent file leaves the
  // slot as it was.
  if (!core::IsSafeServerName(fileName) || !platform::FileExists(fileName, platform::Folder::Temporary)) return;
  Show(platform::PathOf(fileName, platform::Folder::Temporary), Holds::Picture);
  if (holds_ == Holds::Picture) file_ = fileName;
}

void IssueSlot::Loading() { ShowText("Loading picture...", Holds::Loading); }

void IssueSlot::Loaded(const std::string& fileName) {
  if (!fileName.empty() && platform::FileExists(fileName, platform::Folder::Temporary)) {
    Show(platform::PathOf(fileName, platform::Folder::Temporary), Holds::Stored);
    if (holds_ == Holds::Stored) return;
  }
  // A slot that was Loading gets here for an empty name, a missing file or a file that Show could
  // not draw, and Waiting() stays true.
  ShowText("Picture not loaded", Holds::NotLoaded);
}

// An empty path means the blank picture. A file is drawn and measured before anything changes, so
// one that yields no width leaves the old content, holds_ and file_ untouched.
void IssueSlot::Show(const std::string& path, Holds holds) {
  DisplayObject picture = path.empty() ? platform::NewImage("Images/blankImage4.png", kSlotWidth, kSlotHeight)
                                       : platform::NewImageFile(path, kSlotWidth, kSlotHeight);
  if (!path.empty() && picture.Width() <= 0) {
    picture.Remove();
    return;
  }
  if (holds != Holds::Picture) file_.clear();
  holds_ = holds;
  content_.Remove();
  content_ = picture;
  content_.SetPosition(options_.left + kSlotWidth / 2, options_.top + kSlotHeight / 2);
  parent_.Insert(content_);
  ShowProgress("");
}

void IssueSlot::ShowText(const std::string& text, Holds holds) {
  file_.clear();
  holds_ = holds;
  content_.Remove();
  content_ = platform::NewText({.text = text, .font = "Arial", .size = 16, .color = theme::kInk});
  content_.SetPosition(options_.left + kSlotWidth / 2, options_.top + kSlotHeight / 2);
  parent_.Insert(content_);
}

void IssueSlot::Touched() {
  if (options_.mayAct && !options_.mayAct()) return;
  platform::Guard owner = owner_;
  if (holds_ == Holds::Loading) return;
  // NotLoaded is included: confirming the removal calls Empty, which lets the user end Waiting()
  // when the stored picture did not come.
  if (holds_ != Holds::Nothing) {
    core::ShowSimpleQuestion(owner, "Remove Photo?", "Are you sure you want to remove this photo?",
                             [this](const core::DialogAnswer& a) {
                               if (a.button == 1) Empty();
                             },
                             {"Remove Photo", "Cancel"});
    return;
  }
  std::vector<std::string> answers = options_.advanced
                                         ? std::vector<std::string>{"Take Photo", "Load Photo", "Advanced", "Cancel"}
                                         : std::vector<std::string>{"Take Photo", "Load", "Cancel"};
  core::ShowSimpleQuestion(
      owner, options_.questionTitle, "Would you like to take a photo or load one from your photo library?",
      [this, owner](const core::DialogAnswer& a) {
        // Buttons count from 1 in the order of the answers. With Advanced, 3 opens the overlay and
        // 4 is Cancel; without it 3 is Cancel. Past this check, a number above 2 is therefore
        // Cancel in both cases.
        if (options_.advanced && a.button == 3) {
          if (options_.onAdvanced) options_.onAdvanced();
          return;
        }
        if (a.button > 2) return;
        std::string name = "imagetmp" + std::to_string(options_.number) + ".jpg";
        auto done = [this, name](bool ok) {
          // Reset before the checks, so that a failed photo also clears the flag set before the
          // camera or library opened.
          core::State().CameraLoaded = platform::Value();
          if (!ok || !platform::FileExists(name, platform::Folder::Temporary)) return;
          platform::RemoveFile("imagetmp" + std::to_string(options_.number) + "_C.jpg", platform::Folder::Temporary);
          Show(platform::PathOf(name, platform::Folder::Temporary), Holds::Photo);
        };
        core::State().CameraLoaded = 1;
        if (a.button == 1) {
          platform::TakePhoto(owner, platform::CameraSide::Back, name, done);
        } else {
          platform::ChoosePhoto(owner, name, done);
        }
      },
      answers);
}

std::optional<core::ImageUpload> IssueSlot::Upload(const std::string& staffIndex) const {
  if (!HasPicture()) return std::nullopt;
  std::string file = file_;
  if (holds_ != Holds::Picture) {
    // A photo or a stored picture goes up as the slot shows it.
    file = "imagetmp" + std::to_string(options_.number) + "_C.png";
    // A failed capture gives the same empty result as a slot without a picture; HasPicture() tells
    // the two apart.
    if (!content_.Capture(platform::PathOf(file, platform::Folder::Temporary))) return std::nullopt;
  }
  return core::ImageUpload{.imageType = "Note",
                           .imageId = std::to_string(options_.number),
                           .staffIndex = staffIndex,
                           .fileName = file,
                           .compressionRate = "1",
                           .progress = true};
}

void IssueSlot::ShowProgress(const std::string& text) {
  // The old text goes first, so at most one progress line stands under the slot, and an empty text
  // just removes it.
  progress_.Remove();
  if (text.empty()) return;
  progress_ = platform::NewText({.text = text, .font = "Arial-Bold", .size = 14, .color = theme::kInk});
  progress_.SetAnchor(0, 0.5).SetPosition(options_.left, options_.top + kSlotHeight + 12);
  parent_.Insert(progress_);
}

}  // namespace health
