/*
 * Builds a picture button as a group placed at the caller's position, with a caption over a 150 by
 * 55 face.
 */
#include "core/toolkit/buttons.h"

#include "core/toolkit/labels.h"

namespace core {

platform::DisplayObject WideButton4(const WideButtonOptions& o) {
  platform::DisplayObject button = platform::NewGroup();
  button.SetPosition(o.x, o.y);
  platform::DisplayObject face = platform::NewImage(o.clear ? "Images/widebtn3_clear.png" : "Images/wide3btn.png", 150, 55);
  button.Insert(face);
  platform::DisplayObject label = platform::NewText({.text = o.text,
                                                     .font = "Poppins-Medium",
                                                     .size = 16,
                                                     .align = platform::Align::Center,
                                                     .color = o.clear ? platform::Color::Rgb(71, 85, 105)
                                                                      : platform::colors::kWhite});
  // Limits the caption to 140 units, which leaves 5 on each side of the face.
  ResizeLabelForMaxWidth(label, 140);
  button.Insert(label);
  // Listener and name both go on the face, not on the returned group, so a lookup by id finds the
  // picture.
  if (o.listener) face.OnTouch(o.listener);
  if (!o.id.empty()) face.SetName(o.id);
  return button;
}

}  // namespace core
