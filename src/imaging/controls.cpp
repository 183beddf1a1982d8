/*
 * Builds small touch controls from platform display objects and runs the open and close cycle of a
 * drop-down list. Buttons, list rows and covers take their touch behaviour from OnRelease, so they
 * act when a touch ends and not when it begins. A DropDown keeps its field in a group that the
 * caller places, while its open list goes on the stage root above the rest. Choosing a row stores
 * the value, closes the list, redraws the caption and only then tells the owner.
 */
#include "imaging/controls.h"

#include <algorithm>

#include "core/toolkit/theme.h"
#include "platform/stage.h"
#include "platform/transition.h"

namespace theme = core::theme;

namespace imaging {

using platform::TouchPhase;

std::function<bool(const TouchEvent&)> OnRelease(std::function<void()> action) {
  return [action = std::move(action)](const TouchEvent& e) {
    // A cancelled touch runs nothing, and an empty action is allowed: the object then just claims
    // the touch.
    if (e.phase == TouchPhase::Ended && action) action();
    return true;
  };
}

DisplayObject Text(const TextLook& s) {
  DisplayObject t = platform::NewText({.text = s.text,
                                       .width = s.width,
                                       .font = s.bold ? "Poppins-SemiBold" : "Poppins-Regular",
                                       .size = s.size,
                                       .align = s.align,
                                       .color = s.color});
  t.SetAnchor(0, 0.5).SetPosition(s.x, s.y);
  return t;
}

DisplayObject PictureButton(const std::string& picture, double x, double y, std::function<void()> action, double w,
                            double h) {
  DisplayObject p = platform::NewImage(picture, w, h);
  p.SetPosition(x, y);
  p.SetTouchSize(theme::kTouchTarget).OnTouch(OnRelease(std::move(action)));
  return p;
}

DropDown::DropDown(const std::string& name, std::vector<Choice> choices, const std::string& value, double left,
                   double top, double width, std::function<void(const Choice&)> chosen)
    : choices_(std::move(choices)), value_(value), left_(left), top_(top), width_(width), chosen_(std::move(chosen)) {
  view_ = platform::NewGroup();
  view_.SetName(name);
  DisplayObject box = platform::NewRoundedRect(left + width / 2, top + 15, width, 30, 6);
  box.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
  // The handlers hold this object's address, which is why a DropDown cannot be copied; it has to
  // outlive the touches on its view.
  box.SetTouchSize(theme::kTouchTarget).OnTouch(OnRelease([this] {
    if (ListOpen()) {
      CloseList();
    } else {
      OpenList();
    }
  }));
  view_.Insert(box);
  DisplayObject caret = platform::NewPolygon(left + width - 12, top + 16, {{-5, -3}, {5, -3}, {0, 4}});
  caret.SetFill(theme::kKitInk);
  view_.Insert(caret);
  // Show comes last so that the caption is inserted after the box and lies over it.
  Show();
}

std::string DropDown::Value() const { return value_; }

void DropDown::SetValue(const std::string& value) {
  // Setting the value from code does not call chosen_; only a touch on a row does.
  value_ = value;
  Show();
}

void DropDown::Show() {
  caption_.Remove();
  std::string text;
  for (const auto& c : choices_)
    if (c.value == value_) text = c.text;
  caption_ = Text({.text = text, .x = left_ + 8, .y = top_ + 15, .size = 13});
  view_.Insert(caption_);
}

void DropDown::OpenList() {
  // Closing first means that a list already open runs its close hook before the open hook runs
  // again, so the hooks stay paired.
  CloseList();
  if (onOpen_) onOpen_();
  list_ = platform::NewGroup();
  // The cover goes in before the rows and so lies beneath them: a touch on a row chooses it, a
  // touch elsewhere closes the list.
  list_.Insert(DimCover(0.01, [this] { CloseList(); }));
  // Long lists run on in further columns, so that every row stays on the
  // canvas; a list that would pass the foot of the canvas opens upwards.
  const double rowH = 30;
  const int perColumn = 10;
  int count = static_cast<int>(choices_.size());
  // Rounds up: 23 choices need (23 + 9) / 10 = 3 columns, with 10, 10 and 3 rows filled.
  int columns = (count + perColumn - 1) / perColumn;
  int rows = std::min(count, perColumn);
  double width = width_ * columns, height = rowH * rows;
  // A list of several columns is wider than its field, so it shifts left where it would pass the
  // right edge.
  double left = std::min(left_, platform::kCanvasWidth - 4 - width);
  double top = top_ + 32;
  if (top + height > platform::kCanvasHeight - 4) top = std::max(4.0, top_ - 2 - height);
  DisplayObject back = platform::NewRect(left + width / 2, top + height / 2, width, height);
  back.SetFill(platform::colors::kWhite).SetStroke(theme::kBoxLine, 1);
  list_.Insert(back);
  for (int i = 0; i < count; ++i) {
    Choice c = choices_[i];
    int column = i / perColumn, line = i % perColumn;
    double x = left + width_ * column, y = top + rowH * line + rowH / 2;
    DisplayObject row = platform::NewRect(x + width_ / 2, y, width_ - 2, rowH - 2);
    row.SetFill(c.value == value_ ? theme::kChosen : platform::colors::kWhite);
    // The row keeps its own copy of the choice. The caption is redrawn before chosen_ runs, so the
    // callback already sees the new value and a closed list.
    row.OnTouch(OnRelease([this, c] {
      value_ = c.value;
      CloseList();
      Show();
      if (chosen_) chosen_(c);
    }));
    list_.Insert(row);
    list_.Insert(Text({.text = c.text, .x = x + 8, .y = y, .size = 13}));
  }
  // The list lies over everything of the screen while it is open.
  platform::StageRoot().Insert(list_);
}

void DropDown::CloseList() {
  // Read before the handle is cleared, so the close hook runs only when a list was really open. By
  // then ListOpen is false, so a hook that calls CloseList again does nothing more.
  bool wasOpen = list_.Exists();
  list_.Remove();
  list_ = DisplayObject();
  if (wasOpen && onClose_) onClose_();
}

void DropDown::SetListHooks(std::function<void()> onOpen, std::function<void()> onClose) {
  onOpen_ = std::move(onOpen);
  onClose_ = std::move(onClose);
}

DisplayObject DimCover(double opacity, std::function<void()> onTouch) {
  DisplayObject cover = platform::NewRect(platform::kCanvasWidth / 2, platform::kCanvasHeight / 2,
                                          platform::kCanvasWidth, platform::kCanvasHeight);
  cover.SetFill(theme::kScrim.WithAlpha(static_cast<float>(opacity)));
  cover.OnTouch(onTouch ? OnRelease(std::move(onTouch)) : [](const TouchEvent&) { return true; });
  // Taps have a listener of their own, so claiming touches alone would let a tap reach what lies
  // beneath.
  cover.OnTap([](const TouchEvent&) { return true; });
  return cover;
}

void FadeIn(DisplayObject object, double ms) {
  object.SetAlpha(0);
  platform::TransitionTo(object, {.alpha = 1, .time = ms});
}

}  // namespace imaging
