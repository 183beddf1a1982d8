#pragma once
// Getting one picture from the camera, the photo library or the picture
// overlay, always as a file of a folder and a loaded picture, and the card
// with which a form lets the user choose, preview and clear one photo.
#include <functional>
#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/files.h"

namespace imaging {

struct PhotoResult {
  bool success = false;
  // "" when nothing was made (cancelled, or the overlay saved nothing),
  // else the file that was saved or tried.
  std::string filename;
  // The loaded picture, hidden nowhere and owned by the listener; present
  // only on success.
  platform::DisplayObject image;
};
using PhotoListener = std::function<void(const PhotoResult&)>;

// `mode` "camera" takes a photo; anything else lets the user choose one.
// The file is "img_" + the Unix seconds at the start + ".jpg" in `saveDir`;
// `deleteFile` removes it once the listener has returned.
void LoadOrCapturePhoto(const platform::Guard& owner, const std::string& mode, PhotoListener listener,
                        platform::Folder saveDir = platform::Folder::Temporary, bool deleteFile = false);
void LoadPhoto(const platform::Guard& owner, PhotoListener listener,
               platform::Folder saveDir = platform::Folder::Temporary, bool deleteFile = false);
void CapturePhoto(const platform::Guard& owner, PhotoListener listener,
                  platform::Folder saveDir = platform::Folder::Temporary, bool deleteFile = false);

// Opens the picture overlay over the screen whose group is `sceneGroup`,
// behind a dimmed layer; `listener` hears what it saved once it has gone.
// Nothing happens while another overlay is open.
void ShowAdvancedPhotoOverlay(platform::DisplayObject sceneGroup, PhotoListener listener);

// What the card hands its owner each time the user chooses a picture.
struct ImageData {
  std::string filename;
  platform::DisplayObject image;
};

// Returns the card, `width` by `height` centred on its own origin. The
// listener hears the image data at each choice and nothing when the user
// clears it. `imageToLoad` names a picture of the temporary folder to start
// with (the listener is not told of it).
platform::DisplayObject CreateSelectPhotoComponent(platform::DisplayObject sceneGroup, double width, double height,
                                                   std::function<void(const std::optional<ImageData>&)> listener,
                                                   const std::string& imageToLoad = "");

}  // namespace imaging
