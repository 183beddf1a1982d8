#pragma once
// The few controls the picture overlays are built from: plain texts,
// picture buttons that act on release, a drop-down with its list box and a
// dimming cover that closes a panel. Each returns a display object that the
// caller places and removes.
#include <functional>
#include <string>
#include <vector>

#include "core/toolkit/theme.h"
#include "platform/display.h"
#include "platform/widgets.h"

namespace imaging {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;

// A touch listener that runs `action` when a touch ends on the object and
// claims every phase.
std::function<bool(const TouchEvent&)> OnRelease(std::function<void()> action);

struct TextLook {
  std::string text;
  double x = 0, y = 0;  // the left edge and the vertical centre
  double size = 14;
  bool bold = false;
  Color color = core::theme::kKitInk;
  double width = 0;  // 0: one line
  platform::Align align = platform::Align::Left;
};
DisplayObject Text(const TextLook& look);

// A picture at (x, y) (its centre) that runs `action` on release.
DisplayObject PictureButton(const std::string& picture, double x, double y, std::function<void()> action, double w = 0,
                            double h = 0);

// A row of a drop-down's list: the value handed back and the text shown.
struct Choice {
  std::string value, text;
};

// A drop-down field: a box of `width` showing the chosen text; a touch on it
// opens its list box below, and choosing a row closes the box and calls
// `chosen`. The name is the field's registry name, also its object name.
class DropDown {
 public:
  DropDown() = default;
  DropDown(const std::string& name, std::vector<Choice> choices, const std::string& value, double left, double top,
           double width, std::function<void(const Choice&)> chosen);
  DisplayObject View() const { return view_; }
  std::string Value() const;
  void SetValue(const std::string& value);
  // Closes an open list box; harmless when none is open.
  void CloseList();
  bool ListOpen() const { return list_.Exists(); }
  // Run as the list box opens and once it has closed.
  void SetListHooks(std::function<void()> onOpen, std::function<void()> onClose);
  ~DropDown() { list_.Remove(); }
  DropDown(const DropDown&) = delete;
  DropDown& operator=(const DropDown&) = delete;

 private:
  void OpenList();
  void Show();
  DisplayObject view_, caption_, list_;
  std::vector<Choice> choices_;
  std::string value_;
  double left_ = 0, top_ = 0, width_ = 0;
  std::function<void(const Choice&)> chosen_;
  std::function<void()> onOpen_, onClose_;
};

// A dimming cover over the whole canvas that swallows touches and runs
// `onTouch` (when given) once a touch on it ends.
DisplayObject DimCover(double opacity, std::function<void()> onTouch = nullptr);

// Fades an object in from transparent over `ms`.
void FadeIn(DisplayObject object, double ms = 350);

}  // namespace imaging
