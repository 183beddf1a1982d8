#include "core/toolkit/labels.h"

#include <cstdio>
#include <map>

namespace core {

platform::Align AlignNamed(const std::string& align) {
  if (align == "center" || align == "centre") return platform::Align::Center;
  if (align == "right") return platform::Align::Right;
  return platform::Align::Left;
}

std::string GetPoppinsFontForWeight(const std::string& weight) {
  static const std::map<std::string, std::string> fonts = {
      {"light", "Poppins-Light"},       {"regular", "Poppins-Regular"}, {"medium", "Poppins-Medium"},
      {"semibold", "Poppins-SemiBold"}, {"bold", "Poppins-Bold"},       {"extraBold", "Poppins-ExtraBold"}};
  if (weight.empty()) return "Poppins-Medium";
  auto it = fonts.find(weight);
  if (it != fonts.end()) return it->second;
  std::printf("Failed to set font weight in StandardLabelBoldWNew. Could not find a Poppins font with a weight of %s\n",
              weight.c_str());
  return "Poppins-Medium";
}

platform::DisplayObject StandardLabelBoldWNew(const LabelOptions& o) {
  platform::DisplayObject label = platform::NewText({.text = o.text,
                                                     .x = o.x,
                                                     .y = o.y,
                                                     .width = o.width,
                                                     .font = GetPoppinsFontForWeight(o.weight),
                                                     .size = o.size - 2,
                                                     .align = AlignNamed(o.align),
                                                     .color = o.color.value_or(platform::colors::kWhite)});
  if (o.listener) label.OnTouch(o.listener);
  if (!o.id.empty()) label.SetName(o.id);
  return label;
}

void ResizeLabelForMaxWidth(platform::DisplayObject label, double maxWidth) {
  double w = label.Width();
  if (w > maxWidth && w > 0) label.SetScale(maxWidth / w, label.YScale());
}

}  // namespace core
