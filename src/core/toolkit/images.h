#pragma once
// Placing pictures: the toolkit's StandardImage and its relatives.
#include <functional>
#include <string>

#include "platform/display.h"

namespace core {

struct ImageOptions {
  std::string name;  // under "Images/" unless `location` says otherwise
  double x = 0, y = 0;
  std::function<bool(const platform::TouchEvent&)> listener;
  std::string id;
  bool withFrame = false;
  double scale = 1;
  double width = 0, height = 0;  // 0: the picture's own size
  bool maintainAspect = false;   // fit into target width by height
  double targetWidth = 0, targetHeight = 0;
  // "" or "Resource": the client's pictures; "Documents" or "Temporary":
  // a file of that folder.
  std::string location;
  double frameWidth = 1;
};

// A group holding an optional frame and the picture, centred at (x, y).
platform::DisplayObject StandardImage(const ImageOptions& options);
// Scales an object to fit within w by h, keeping its proportions.
void fitImage(platform::DisplayObject object, double w, double h);

}  // namespace core
