#pragma once
// The label family: each member makes one text with fixed choices of font,
// default colour and anchoring, so a screen passes only what differs.
#include <functional>
#include <optional>
#include <string>

#include "platform/display.h"

namespace core {

struct LabelOptions {
  std::string text;
  double x = 0, y = 0;
  double width = 0;  // 0: one line of natural width
  double size = 18;  // as requested; some members draw it smaller
  std::string align = "left";
  std::optional<platform::Color> color;
  std::function<bool(const platform::TouchEvent&)> listener;
  std::string id;
  // Poppins weight: "light", "regular", "medium", "semibold", "bold",
  // "extraBold"; "" is medium.
  std::string weight;
};

// The model member: Poppins by weight, drawn 2 smaller than requested,
// centred on (x, y), white unless a colour is given.
platform::DisplayObject StandardLabelBoldWNew(const LabelOptions& options);
// The Poppins font name for a weight ("Poppins-Medium" when unknown).
std::string GetPoppinsFontForWeight(const std::string& weight);
// Squeezes a label sideways when it is wider than maxWidth.
void ResizeLabelForMaxWidth(platform::DisplayObject label, double maxWidth);

platform::Align AlignNamed(const std::string& align);

}  // namespace core
