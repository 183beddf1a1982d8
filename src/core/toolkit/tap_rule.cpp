#include "core/toolkit/tap_rule.h"

#include <cmath>
#include <map>

#include "platform/stage.h"

namespace core {
namespace {

using platform::Guard;
using platform::TouchPhase;

// The focus flag of every object whose touch is being followed, keyed by
// the object's own lifetime so that a removed object's flag cannot be
// mistaken for a new object's.
std::map<Guard, bool, std::owner_less<Guard>>& Flags() {
  static std::map<Guard, bool, std::owner_less<Guard>> flags;
  return flags;
}

void Prune() {
  auto& flags = Flags();
  for (auto it = flags.begin(); it != flags.end();) it = it->first.expired() ? flags.erase(it) : std::next(it);
}

}  // namespace

bool TouchTapHandler(const platform::DisplayObject& target, const platform::TouchEvent& e, const TapListener& listener,
                     const TapOptions& options) {
  Guard key = target.guard();
  switch (e.phase) {
    case TouchPhase::Began:
      Prune();
      platform::SetFocus(target, e.id);
      Flags()[key] = true;
      return true;
    case TouchPhase::Moved: {
      if (!options.scrollTarget.Exists()) return true;
      double moved = options.verticalScroll ? std::fabs(e.y - e.yStart) : std::fabs(e.x - e.xStart);
      if (moved < kTapHandOver) return true;
      Flags().erase(key);
      GiveFocus(e, options.scrollTarget);
      return false;
    }
    case TouchPhase::Ended: {
      // The platform lets the finger go once the touch has ended.
      auto it = Flags().find(key);
      if (it == Flags().end() || !it->second) return true;
      Flags().erase(it);
      if (target.Exists() && target.ContentBounds().Contains(e.x, e.y) && listener) listener(e);
      return true;
    }
    case TouchPhase::Cancelled:
      return true;
  }
  return true;
}

void GiveFocus(const platform::TouchEvent& e, platform::ScrollView scrollView) {
  platform::DisplayObject holder = platform::FocusOf(e.id);
  // Releasing tells a native widget that held the finger to let it go.
  if (holder) platform::SetFocus({}, e.id);
  platform::TouchEvent begin = e;
  begin.phase = TouchPhase::Began;
  scrollView.TakeFocus(begin);
}

}  // namespace core
