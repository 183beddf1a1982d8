#pragma once
// Small helpers around display groups: deferred calls, removal and renewal
// of a group, the lookup of a child by its id, the one-line dump of a value
// that error reports carry, the reset of what the toolkit has open, and the
// tap rule that makes any object tappable.
#include <functional>
#include <string>

#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/value.h"
#include "platform/widget_scroll.h"

namespace core {

// Calls fn once, `delayMs` later, unless the owner has gone by then.
void PCall(const platform::Guard& owner, std::function<void()> fn, double delayMs = 10);

// Removes the group from the display, when there is one.
void ClearGroup(platform::DisplayObject group);
// The same, then a new empty group for the caller to insert.
platform::DisplayObject RefreshGroup(platform::DisplayObject group);

// The first child of the group whose id (its name) is `id`; an empty handle
// when there is none.
platform::DisplayObject FindObject(const platform::DisplayObject& group, const std::string& id);

// A one-line dump of a value: nested tables are written inside braces, a
// table met again is written as "*" and its identity.
std::string printTable(const platform::Value& value);

// Closes what the toolkit may still have open (the alert or question, and
// the editors that register a step here). The start-up calls it every time
// the shared state is reset.
void RestartFunctions();
void AddRestartStep(const platform::Guard& owner, std::function<void()> step);

struct TapOptions {
  // A scroll view that takes over once the finger has moved 10 units along
  // its axis (vertical when verticalScroll, else horizontal).
  platform::ScrollView scrollTarget;
  bool verticalScroll = false;
};

// Makes the object call `onTap` when a touch that began on it ends inside
// it. Nothing happens, but a line on the console, without an object.
void AddTouchTapHandler(platform::DisplayObject object, std::function<void(const platform::TouchEvent&)> onTap,
                        TapOptions options = {});

}  // namespace core
