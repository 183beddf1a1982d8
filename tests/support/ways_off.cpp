#include "tests/support/ways_off.h"

#include <set>
#include <utility>

#include "core/toolkit/alerts.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "tests/support/driver.h"

namespace driver {

namespace {

std::string Trimmed(const std::string& text) {
  size_t from = text.find_first_not_of(" \t\r\n"), to = text.find_last_not_of(" \t\r\n");
  return from == std::string::npos ? "" : text.substr(from, to - from + 1);
}

// Where the user stands: the scene, the overlay over it and the scene's
// own view (a screen opened again is a new view).
struct Standing {
  std::string scene, overlay;
  platform::DisplayObject view;
  bool operator==(const Standing&) const = default;
};
Standing StandingNow() {
  platform::Scene* scene = platform::CurrentScene();
  return {platform::CurrentSceneName(), platform::OverlayName(), scene ? scene->View() : platform::DisplayObject()};
}

void TapMiddle(Driver& drive, const platform::Bounds& b) { drive.TapAt((b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2); }

// Answers what leaving asks: "Yes", leave; "OK" to an alert.
void AnswerQuestions(Driver& drive) {
  for (int i = 0; i < 3 && core::ShownDialog(); ++i)
    if (!drive.Tap("Yes") && !drive.Tap("OK")) break;
}

// Every way off that the top layer shows, in the order of WaysOut.
std::vector<platform::VisibleItem> WaysOffShown() {
  std::vector<platform::VisibleItem> top = TopLayer(), ways;
  for (const std::string& way : WaysOut())
    for (const auto& item : top) {
      bool picture = item.kind == platform::VisibleItem::Kind::Picture;
      if (item.kind == platform::VisibleItem::Kind::Field) continue;
      if ((picture && item.text == way) || (!picture && Trimmed(item.text) == way)) ways.push_back(item);
    }
  // A panel that slides in from the side closes by its side tab; on a
  // screen the same tab opens the panel, so it counts on an overlay only.
  if (platform::CurrentOverlay())
    for (const auto& item : top)
      if (item.kind == platform::VisibleItem::Kind::Picture && item.text == "Images/rightTab.png") ways.push_back(item);
  return ways;
}

}  // namespace

std::vector<platform::VisibleItem> TopLayer() {
  auto items = platform::VisibleItems();
  std::erase_if(items, [](const platform::VisibleItem& item) { return !InTopLayer(item.object); });
  return items;
}

// The visitor book at the front door is left by its staff button, and its
// older front page by its Sign In, which opens the kiosk.
const std::vector<std::string>& WaysOut() {
  static const std::vector<std::string> ways = {
      "Images/backIcon.png", "Images/closeWindow.png", "Images/newImages/modalClose.png",
      "Images/newImages/cancelTeal.png", "Images/cancel.png", "Images/tutorialBack.png", "Back", "Close", "Cancel",
      "Exit", "<< Exit", "Done", "Home", "Admin Home", "User Home", "Images/homeIcon.png", "Finish", "Staff Access",
      "Images/vStaffTouch.png", "Images/vbook_SignIn2.png",
      // The multi-site board's header has no buttons: its cog
      // leads to the connection settings.
      "Images/Cog.png"};
  return ways;
}

std::optional<platform::VisibleItem> WayOut() {
  std::vector<platform::VisibleItem> ways = WaysOffShown();
  if (ways.empty()) return std::nullopt;
  return ways.front();
}

std::string LeaveByTapping(Driver& drive) {
  std::optional<platform::VisibleItem> way = WayOut();
  if (!way) {
    std::string shown;
    for (const auto& item : TopLayer()) shown += " \"" + item.text + "\"";
    return "the screen (" + drive.Scene() + ") shows no way off it (no back, Home or close); it shows" + shown;
  }
  Standing before = StandingNow();
  TapMiddle(drive, way->bounds);
  AnswerQuestions(drive);
  if (StandingNow() == before) return "tapping \"" + way->text + "\" does not leave the screen";
  return "";
}

bool LeftByAnyWayOff(Driver& drive) {
  const Standing before = StandingNow();
  // Each way once: one that only closed an alert, or did nothing, is not
  // tried again, and the next is looked for on what then shows.
  std::set<std::pair<std::string, int>> tried;
  for (bool tapped = true; tapped;) {
    tapped = false;
    for (const auto& way : WaysOffShown()) {
      if (!tried.insert({way.text, static_cast<int>(way.bounds.yMin)}).second) continue;
      TapMiddle(drive, way.bounds);
      AnswerQuestions(drive);
      if (!(StandingNow() == before)) return true;
      tapped = true;
      break;
    }
  }
  platform::DispatchKey("back", true);
  platform::DispatchKey("back", false);
  drive.Settle();
  AnswerQuestions(drive);
  return !(StandingNow() == before);
}

}  // namespace driver
