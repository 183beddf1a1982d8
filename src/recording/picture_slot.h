#pragma once
// One of the pictures a record may carry, in a frame of 400 by 266 units:
// empty, a photo taken or chosen on the device, a picture that the picture
// overlay made, or a video that the overlay has already uploaded. A touch on
// an empty frame offers the camera and the library; on a full one, asks
// whether to take it out. What the slot sends with the record is its image
// id: 0 for nothing, the upload's reply for a photo or picture, the video's
// number as the overlay returned it.
#include <functional>
#include <optional>
#include <string>

#include "core/link/uploads.h"
#include "platform/display.h"
#include "platform/lifetime.h"

namespace recording {

struct PictureSlotOptions {
  double left = 0, top = 0;  // the frame's top left
  int number = 1;            // 1 or 2: names its files and its upload
  // "More Options" was touched.
  std::function<void()> onMoreOptions;
  // Whether a touch may act now (no request running, say).
  std::function<bool()> mayAct;
  // The frame's size.
  double width = 400, height = 266;
  // Drawn across an empty frame in place of its caption.
  std::string emptyPicture;
  // Without it the screen opens the picture overlay its own way.
  bool moreOptionsButton = true;
  // A picture from the overlay keeps its proportions within the frame; a
  // photo is always stretched to it.
  bool fitPictures = false;
};

class PictureSlot {
 public:
  enum class Holds { Nothing, Photo, Picture, Video };

  PictureSlot() = default;
  PictureSlot(const PictureSlot&) = delete;
  PictureSlot& operator=(const PictureSlot&) = delete;

  // Draws the frame and its "More Options" button into `parent`; `owner`
  // ends the camera's and the questions' callbacks.
  void Make(platform::DisplayObject parent, platform::Guard owner, PictureSlotOptions options);
  void Empty();
  // What the picture overlay handed back: "" (nothing made), a video's
  // negative number, or a picture's file in the temporary folder.
  void Take(const std::string& returned);
  Holds holds() const { return holds_; }
  // A video's number, as the overlay returned it.
  const std::string& Video() const { return video_; }

  // The upload of the slot's photo or picture; none for a video or an
  // empty slot. A photo is first captured, as shown, into a file.
  std::optional<core::ImageUpload> Upload(const std::string& staffIndex) const;
  // A line beside the slot: how far its upload has gone.
  void ShowProgress(const std::string& text);

 private:
  void Touched();
  void ShowFile(const std::string& path, Holds holds);
  void ShowVideo();
  std::string FileName(const std::string& suffix) const;

  PictureSlotOptions options_;
  platform::Guard owner_;
  platform::DisplayObject parent_, content_, progress_;
  Holds holds_ = Holds::Nothing;
  std::string file_;  // the picture's file in the temporary folder
  std::string video_;
};

}  // namespace recording
