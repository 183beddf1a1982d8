#pragma once
// Text labels of the picture overlay: the label record, its drawing as a
// group of display objects, and the modal panel that edits a copy of a
// label with a live preview. One panel is open at a time.
#include <functional>
#include <string>

#include "imaging/palette.h"
#include "platform/display.h"

namespace imaging {

struct ImageLabel {
  double PosX = 0;  // left edge
  double PosY = 0;  // the box starts half a font size above it
  double Width = 200;
  double Height = 0;  // 0: as high as the text needs, the box one font size
  double FontSize = 18;
  Swatch FontColour = platform::colors::kBlack;
  Swatch BackColour;
  std::string Label = "Your Label";
  int Bold = 1;
  int Underline = 0;
  int MoveModeOn = 0;
  int BorderWidth = 0;  // 0 to 10
  Swatch BorderColour;
  std::string Alignment = "center";  // "left", "center", "right"
  int id = 0;
};

ImageLabel InitLabel(double posX, double posY, double fontSize, const Swatch& fontColour, int labelID, int moveModeOn);

// The label's group; its name is the label id, and `edit`, when given,
// hears every touch on it.
platform::DisplayObject CreateLabel(const ImageLabel& label, int labelID, int moveModeOn,
                                    std::function<bool(const platform::TouchEvent&)> edit = nullptr);

// Opens the panel on a copy of `label` whose id becomes newID + 1. `ok` and
// `cancel` run on release of "OK" and "Cancel" with the id of `label`; the
// panel stays until ClearEditGroup.
void EditLabel2(const ImageLabel& label, int newID, std::function<void(int id)> ok, std::function<void(int id)> cancel);
// The copy under edit, moved to the given place.
ImageLabel GetEditedLabel(double newPosX, double newPosY);
// Closes the panel; harmless when none is open.
void ClearEditGroup();
bool EditPanelOpen();

}  // namespace imaging
