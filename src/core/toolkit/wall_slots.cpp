#include "core/toolkit/wall_slots.h"

#include <utility>

#include "core/toolkit/theme.h"

namespace core {

void WallSlots::Draw(platform::DisplayObject row, size_t at, const WallSlotOptions& o) {
  platform::DisplayObject slot = platform::NewGroup();
  platform::DisplayObject frame = platform::NewRect(o.x, o.y, o.frameWidth, o.frameHeight);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  slot.Insert(frame);
  row.Insert(slot);
  slots_[at] = {slot, o};
}

void WallSlots::Place(size_t at, const std::string& path, WallOpens opens, std::function<void()> open) {
  auto it = slots_.find(at);
  if (it == slots_.end() || !it->second.group.Exists()) return;
  platform::DisplayObject slot = it->second.group;
  const WallSlotOptions& o = it->second.options;
  while (slot.NumChildren() > 1) slot.Child(1).Remove();
  platform::DisplayObject frame = slot.Child(0);
  platform::DisplayObject picture = platform::NewImageFile(path, o.pictureWidth, o.pictureHeight);
  if (picture.Width() <= 0 || picture.Height() <= 0) return picture.Remove();
  picture.SetPosition(frame.X(), frame.Y());
  if (opens == WallOpens::OnTap) {
    picture.SetTouchSize(theme::kTouchTarget);
    picture.OnTap([open = std::move(open)](const platform::TouchEvent&) {
      if (open) open();
      return true;
    });
  } else {
    picture.SetTouchSize(theme::kTouchTarget);
    picture.OnTouch([open = std::move(open)](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Began && open) open();
      return true;
    });
  }
  slot.Insert(picture);
}

}  // namespace core
