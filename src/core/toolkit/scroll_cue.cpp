#include "core/toolkit/scroll_cue.h"

#include <algorithm>

#include "platform/display.h"

namespace core {
namespace {

// How far up the box the fade reaches: about half a line of body text.
constexpr double kFadeHeight = 14;
constexpr const char* kFadeName = "scrollCueFade";

}  // namespace

void ShowScrollCue(platform::ScrollView view, platform::Color ground) {
  platform::DisplayObject group = view.View();
  if (!group) return;
  view.SetKeepScrollBar(true);
  view.Remeasure();
  for (int i = group.NumChildren() - 1; i >= 0; --i)
    if (group.Child(i).Name() == kFadeName) group.Child(i).Remove();
  // The first child is the clipping box that shows the content.
  platform::Bounds box = group.Child(0).ContentBounds();
  platform::Point top = group.ContentToLocal(box.xMin, box.yMax - kFadeHeight);
  platform::Point foot = group.ContentToLocal(box.xMax, box.yMax);
  platform::DisplayObject fade = platform::NewRect((top.x + foot.x - 8) / 2, (top.y + foot.y) / 2,
                                                   std::max(0.0, foot.x - top.x - 8), kFadeHeight);  // clear of the bar
  fade.SetFill(platform::Gradient{.from = ground.WithAlpha(0), .to = ground, .direction = "down"});
  fade.SetName(kFadeName);
  fade.SetVisible(view.MoreBelow());
  group.Insert(fade);
  view.AddMovedListener(fade.guard(),
                        [fade, view](const platform::Point&) mutable { fade.SetVisible(view.MoreBelow()); });
}

}  // namespace core
