#include "core/toolkit/radio_row.h"

#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"

namespace core {
namespace {

constexpr double kRadioSize = 42, kGap = 4, kSpacing = 22, kTargetHeight = 48;

}  // namespace

void RadioRow::Make(platform::DisplayObject parent, RadioRowOptions o) {
  radios_.clear();
  chosen_ = o.chosen;
  platform::DisplayObject radios = platform::NewGroup();
  std::vector<platform::DisplayObject> targets;
  double x = o.left;
  for (size_t i = 0; i < o.captions.size(); ++i) {
    platform::DisplayObject caption = platform::NewText(
        {.text = o.captions[i], .font = "Arial-Bold", .size = o.fontSize, .color = core::theme::kInk});
    caption.SetAnchor(0, 0.5).SetPosition(x, o.centreY);
    double radioLeft = x + caption.Width() + kGap;
    double right = radioLeft + kRadioSize;
    // The target lies over the caption and the button and takes the press.
    platform::DisplayObject target = platform::NewRect((x + right) / 2, o.centreY, right - x + 8, kTargetHeight);
    target.SetFill(core::theme::kPage).SetAlpha(0.01);
    target.SetTouchSize(theme::kTouchTarget);
    target.OnTap([i, onPress = o.onPress](const platform::TouchEvent&) {
      if (onPress) onPress(i);
      return true;
    });
    targets.push_back(target);
    parent.Insert(caption);
    platform::Switch radio = core::CreateRadioButton(
        {.left = radioLeft, .top = o.centreY - kRadioSize / 2, .initState = i == chosen_ ? 1 : 0});
    radios.Insert(radio.View());
    radios_.push_back(radio);
    x = right + kSpacing;
  }
  parent.Insert(radios);
  for (auto& t : targets) parent.Insert(t);
  right_ = x - kSpacing;
}

void RadioRow::Light(size_t index) {
  if (index >= radios_.size()) return;
  chosen_ = index;
  radios_[index].SetState(true);
}

}  // namespace core
