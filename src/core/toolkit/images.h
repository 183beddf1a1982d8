#pragma once
// Placing pictures: the toolkit's StandardImage and its relatives, picture
// files and round portraits, the line maker and the resuscitation badge of
// the care plan screens.
#include <functional>
#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/files.h"
#include "platform/value.h"

namespace core {

struct ImageOptions {
  std::string name;  // under "Images/" unless `location` says otherwise
  double x = 0, y = 0;
  std::function<bool(const platform::TouchEvent&)> listener;
  std::string id;
  bool withFrame = false;
  // Replaces whatever scale the sizing gave.
  std::optional<double> scale;
  double width = 0, height = 0;  // 0: the picture's own size
  // Fits the picture into targetWidth by targetHeight, keeping its
  // proportions; otherwise a target size stretches it.
  bool maintainAspect = false;
  double targetWidth = 0, targetHeight = 0;
  // "" or "Resource": the client's pictures; "Documents" or "Temporary":
  // a file of that folder.
  std::string location;
  double frameWidth = 1;
};

// A group holding an optional frame and the picture, centred at (x, y).
platform::DisplayObject StandardImage(const ImageOptions& options);
// Multiplies the object's scale so that it fits within w by h, its
// proportions kept: it touches the box on one side. Returns the object.
platform::DisplayObject fitImage(platform::DisplayObject object, double w, double h);

// A picture file loaded as a display object at the centre of the canvas;
// an empty handle when the file is missing or is no picture.
platform::DisplayObject LoadPictureFile(const std::string& name, platform::Folder folder);

// A group centred on its origin with the cached picture `filename` drawn as
// a disc `imageSize` across, on a coloured ring unless `hideBack` is given.
platform::DisplayObject NewRoundProfilePicture(const std::string& filename, double imageSize,
                                               std::optional<bool> hideBack = std::nullopt);
std::string MakeResidentImageFilename(const std::string& residentId);

// A line from (leftX, leftY) to (rightX, rightY), not put into any group.
struct LineOptions {
  double leftX = 0, leftY = 0, rightX = 0, rightY = 0;
  double width = 1;
  platform::Color color = platform::colors::kBlack;
};
platform::DisplayObject DrawLine(const LineOptions& options);

// The resuscitation badge, 280 by 52, centred on the group's origin. The
// code is compared as text: "1" always resuscitate, "2" do not, "3" see
// the notes, anything else not applicable (a number reads as its text).
platform::DisplayObject CreateDNRBadge(const platform::Value& dnr);

}  // namespace core
