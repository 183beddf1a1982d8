#pragma once
// The photo of an overlay that opens the camera as soon as it shows (the
// photo task of a web-edition form and its developers' trial): the camera
// into one file of the temporary folder, and the photo taken in place of
// the one shown before, in a fixed frame. While the camera is open
// (CameraLoaded) a second one is not opened. A photo that comes back also
// takes away an older processed copy of it, which must not be sent for it.
#include <functional>
#include <string>

#include "platform/display.h"
#include "platform/lifetime.h"

namespace core {

struct CameraShotOptions {
  std::string fileName;      // what the camera writes, in the temporary folder
  std::string leftoverFile;  // an older copy, taken away with each new photo
  // Where the photo stands, in the group given, and the size it is shown at.
  double x = 0, y = 0, width = 0, height = 0;
  // What stands there until a photo comes (a picture of the pictures folder); none: nothing.
  std::string placeholder;
};

class CameraShot {
 public:
  CameraShot() = default;
  CameraShot(platform::DisplayObject group, CameraShotOptions options);

  // Opens the camera unless it is open already (then false, and `done` is
  // never called). `done` hears whether the camera completed its capture
  // and whether a photo came of it: cancelled, failed, or no file written
  // brings none, and the photo shown stays.
  bool Take(const platform::Guard& owner, std::function<void(bool completed, bool taken)> done);
  // Whether a photo has been taken and is shown.
  bool Taken() const { return taken_; }
  platform::DisplayObject Picture() const { return picture_; }
  // Takes the photo off the screen and its file away.
  void Discard();

 private:
  void ShowPicture(platform::DisplayObject picture);

  platform::DisplayObject group_, picture_;
  CameraShotOptions options_;
  bool taken_ = false;
};

}  // namespace core
