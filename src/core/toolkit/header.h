#pragma once
// The standard header: the banner across the top of a screen with the
// signed-in person's name or the screen's heading, the back arrow, and the
// row of buttons that a code chooses. Its buttons navigate only when no
// request runs, no overlay is up, no screen loads and the screen's own leave
// check lets them.
#include <functional>
#include <optional>
#include <string>

#include "core/toolkit/picture_buttons.h"
#include "platform/display.h"

namespace core {

// Calls the continuation when the user may leave (now, or after asking).
using LeaveCheck = std::function<void(std::function<void()> proceed)>;

struct HeaderOptions {
  std::optional<int> buttonSet;  // HeaderButtonSet; none: "Get Help" only
  std::string staffName;
  std::string heading;
  bool hideBack = false;
  std::string helpContext;
  bool showTime = false;
  bool saveButton = false;
  TouchListener saveListener;
  LeaveCheck leaveCheck;
};

platform::DisplayObject CreateStandardHeader(const HeaderOptions& options);

// Runs `action` on a finished touch when navigation is allowed, through the
// latest header's leave check.
bool CheckAndDoNavigation(const platform::TouchEvent& event, std::function<void()> action);
// Carries out a header button's action by its identifier ("btn1", "btn3"...).
void HeaderButtonAction(const std::string& id);

// The header clock of the sign-in screens: "Current Time: " and the time,
// redrawn every second on top of everything.
void StartHeadingTime();
void ClearHeaderTime();

// An overlay's header takes the leave check's place while the overlay is up;
// the screen's own check comes back when it ends.
void SaveLeaveCheckForOverlay();
void RestoreLeaveCheckAfterOverlay();

// 1 when the device is an organisation console.
int CheckConsoleMode();
// The title band's strap: the company name, " - " and the heading.
platform::DisplayObject WriteStrapHeaderText(const std::string& heading);

}  // namespace core
