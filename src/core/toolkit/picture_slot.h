#pragma once
// One of the pictures a record may carry, in a frame: empty, a photo taken
// or chosen on the device, or a picture that the picture overlay made; as
// well a video that the overlay has already uploaded, or a stored picture
// that is shown again and may still be on its way. A touch on an empty frame
// offers the camera and the library; on a full one, asks whether to take it
// out. What the slot sends with the record is its image id: nothing for an
// empty slot, the upload's reply for a photo or picture, the video's number
// as the overlay returned it.
//
// Two uses, told apart by `PictureSlotUse`:
//
// |                         | Record (notes, activities, memories)     | HealthIssue (a health issue's three)   |
// |-------------------------|-------------------------------------------|----------------------------------------|
// | frame                   | page ground, named pictureSlotN           | white, named issueSlotN, caption above |
// | beside it               | "More Options" (unless left out)          | nothing                                |
// | holds                   | nothing, photo, made picture, video       | nothing, photo, made picture, stored   |
// | taking out              | the device's question, photo or video     | the kit's question, "Remove Photo"     |
// | a photo not captured    | goes up as the camera took it             | is not sent                            |
// | a new photo             | leaves the upload's line                  | clears it, and the old capture file    |
// | the upload's line       | 15 units, soft ink, 32 below the frame    | 14 units, ink, 12 below the frame      |
#include <functional>
#include <optional>
#include <string>

#include "core/link/uploads.h"
#include "platform/display.h"
#include "platform/lifetime.h"

namespace core {

enum class PictureSlotUse { Record, HealthIssue };

struct PictureSlotOptions {
  PictureSlotUse use = PictureSlotUse::Record;
  double left = 0, top = 0;  // the frame's top left
  int number = 1;            // names its files and its upload
  // The frame's size.
  double width = 400, height = 266;
  // Drawn above the frame of a health issue's slot.
  std::string caption;
  // Drawn across an empty frame; without it a record's slot says "Touch to
  // take a picture".
  std::string emptyPicture;
  // "More Options" was touched.
  std::function<void()> onMoreOptions;
  // Without it the screen opens the picture overlay its own way.
  bool moreOptionsButton = true;
  // A picture from the overlay keeps its proportions within the frame; a
  // photo is always stretched to it.
  bool fitPictures = false;
  // The empty slot's question: its title, and whether it offers the picture
  // overlay ("Advanced") with "Load Photo" rather than "Load".
  std::string questionTitle = "Take or Load Photo";
  bool advanced = false;
  std::function<void()> onAdvanced;
  // Whether a touch may act now (no request running, say).
  std::function<bool()> mayAct;
};

class PictureSlot {
 public:
  enum class Holds { Nothing, Photo, Picture, Video, Stored, Loading, NotLoaded };

  PictureSlot() = default;
  PictureSlot(const PictureSlot&) = delete;
  PictureSlot& operator=(const PictureSlot&) = delete;

  // Draws the frame (and a record's "More Options" button) into `parent`;
  // `owner` ends the camera's and the questions' callbacks.
  void Make(platform::DisplayObject parent, platform::Guard owner, PictureSlotOptions options);
  void Empty();
  // What the picture overlay handed back: "" (nothing made), a video's
  // negative number, or a picture's file in the temporary folder.
  void Take(const std::string& returned);
  // A file of the temporary folder that the picture overlay made.
  void TakeMade(const std::string& fileName);
  // The stored picture is on its way; then it came (a file of the temporary
  // folder) or did not ("").
  void Loading();
  void Loaded(const std::string& fileName);
  Holds holds() const { return holds_; }
  // A video's number, as the overlay returned it.
  const std::string& Video() const { return video_; }
  // Holds a picture that goes with the record.
  bool HasPicture() const { return holds_ == Holds::Photo || holds_ == Holds::Picture || holds_ == Holds::Stored; }
  // A stored picture that is not shown yet: the record must not be saved as
  // though it had none.
  bool Waiting() const { return holds_ == Holds::Loading || holds_ == Holds::NotLoaded; }

  // The upload of the slot's photo or picture; none for a video or an empty
  // slot. A photo or a stored picture is first captured, as shown, into a
  // file.
  std::optional<core::ImageUpload> Upload(const std::string& staffIndex) const;
  // A line beside the slot: how far its upload has gone.
  void ShowProgress(const std::string& text);

 private:
  void Touched();
  bool Show(const std::string& path, Holds holds);
  void ShowContent(platform::DisplayObject content, Holds holds);
  std::string FileName(const std::string& suffix) const;

  PictureSlotOptions options_;
  platform::Guard owner_;
  platform::DisplayObject parent_, content_, progress_;
  Holds holds_ = Holds::Nothing;
  std::string file_;  // the picture's file in the temporary folder
  std::string video_;
};

}  // namespace core
