/*
 * Lays a dimming cover under dialogs, builds the panel that stands on it, and shows one loading
 * picture with an optional status line. Each new cover's group is noted in a process-wide list,
 * which FadeScreensWithin searches by climbing from a cover through its ancestors. The loading
 * calls share one stored pair of handles, and the picture has to come first, since a status line
 * is inserted into its group.
 */
#include "core/toolkit/cover.h"

#include "core/toolkit/theme.h"
#include "platform/stage.h"

namespace theme = core::theme;

namespace core {
namespace {

// The status group is a child of the loading group; an empty handle in either means that nothing
// of that kind is shown.
struct Loading {
  platform::DisplayObject group, status;
};
Loading& L() {
  static Loading l;
  return l;
}

// Every cover made, as weak handles; those removed are dropped as the list
// is read or grows.
std::vector<platform::DisplayObject>& Covers() {
  static std::vector<platform::DisplayObject> covers;
  return covers;
}
// Erasing keeps the order of the others, so the list stays oldest first.
void ForgetRemovedCovers() {
  auto& covers = Covers();
  std::erase_if(covers, [](const platform::DisplayObject& c) { return !c.Exists(); });
}

}  // namespace

platform::DisplayObject FadeScreen(const FadeOptions& o) {
  platform::DisplayObject group = platform::NewGroup();
  platform::DisplayObject cover =
      platform::NewRect(platform::kCanvasWidth / 2, 384, platform::kCanvasWidth, platform::kCanvasHeight);
  cover.SetFill(theme::kScrim.WithAlpha(0.7f)).SetStroke(theme::kBoxLine, 1);
  // A copy for the touch handler, which may run after the options passed in are gone.
  auto listener = o.listener;
  cover.OnTouch([listener](const platform::TouchEvent& e) {
    if (listener) listener(e);
    return true;
  });
  cover.OnTap([](const platform::TouchEvent&) { return true; });
  cover.SetHidesInputsBeneath();
  group.Insert(cover);
  if (!o.comment.empty()) {
    platform::DisplayObject text =
        platform::NewText({.text = o.comment, .font = "Arial-Bold", .size = 20, .color = platform::colors::kWhite});
    text.SetAnchor(0, 0).SetPosition(412, 290);
    group.Insert(text);
  }
  ForgetRemovedCovers();
  Covers().push_back(group);
  return group;
}

std::vector<platform::DisplayObject> FadeScreensWithin(const platform::DisplayObject& group) {
  ForgetRemovedCovers();
  std::vector<platform::DisplayObject> within;
  if (!group.Exists()) return within;
  for (const platform::DisplayObject& cover : Covers()) {
    // The climb starts at the parent, so a cover does not count as within itself, and it stops at
    // the first match, so none is listed twice.
    for (platform::DisplayObject up = cover.Parent(); up.Exists(); up = up.Parent()) {
      if (up == group) {
        within.push_back(cover);
        break;
      }
    }
  }
  return within;
}

platform::DisplayObject DialogPanel(double x, double y, double width, double height) {
  platform::DisplayObject panel = platform::NewGroup();
  // The shadow: a few widening rims, fainter as they spread and a little
  // lower than the panel, as if lit from above.
  for (int i = 3; i >= 1; --i) {
    // With i = 3 the rim is 9 units wider than the panel, 5 lower and 5 percent dark; with i = 1
    // it is 3 wider, 3 lower and 15 percent. Half the spread falls on each side, so the radius
    // grows by half of it too.
    double spread = 3.0 * i;
    platform::DisplayObject rim =
        platform::NewRoundedRect(x, y + 2 + i, width + spread, height + spread, theme::kPanelRadius + spread / 2);
    rim.SetFill(theme::kScrim.WithAlpha(0.05f * static_cast<float>(4 - i)));
    panel.Insert(rim);
  }
  platform::DisplayObject face = platform::NewRoundedRect(x, y, width, height, theme::kPanelRadius);
  face.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  face.OnTouch([](const platform::TouchEvent&) { return true; });
  face.OnTap([](const platform::TouchEvent&) { return true; });
  panel.Insert(face);
  return panel;
}

platform::DisplayObject DisplayLoading() {
  ClearLoading();
  platform::DisplayObject group = platform::NewGroup();
  platform::DisplayObject picture = platform::NewImage("Images/loading.jpg");
  picture.SetPosition(512, 384);
  group.Insert(picture);
  L().group = group;
  return group;
}

void DisplayLoadingStatus(const std::string& text) {
  ClearLoadingStatus();
  if (!L().group.Exists()) return;
  platform::DisplayObject status = platform::NewGroup();
  platform::DisplayObject label =
      platform::NewText({.text = text, .font = "Arial-Bold", .size = 14, .color = theme::kLoadingStatus});
  label.SetAnchor(0, 0.5).SetPosition(442, 484);
  status.Insert(label);
  L().group.Insert(status);
  L().status = status;
}

void ClearLoadingStatus() {
  L().status.Remove();
  L().status = {};
}

void ClearLoading() {
  // The status goes first because it sits inside the group removed next.
  ClearLoadingStatus();
  L().group.Remove();
  L().group = {};
}

}  // namespace core
