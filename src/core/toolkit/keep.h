#pragma once
// Kit objects live as long as their view: an empty group inside the view
// (never touched, since it holds nothing) carries the object and goes with
// the view.
#include <memory>
#include <utility>

#include "platform/display.h"

namespace core {

inline void KeepAliveWith(platform::DisplayObject view, std::shared_ptr<void> object) {
  platform::DisplayObject holder = platform::NewGroup();
  holder.OnTouch([object = std::move(object)](const platform::TouchEvent&) { return false; });
  view.Insert(holder);
}

}  // namespace core
