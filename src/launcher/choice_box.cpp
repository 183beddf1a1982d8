/*
 * Draws a closed field with the chosen text and an arrow, and opens it into a list of choices over
 * the stage. A touch on the frame runs Open; a tap on a row runs Choose, which closes the list,
 * keeps the index, redraws the label and tells the owner through onSelect. The field lives in the
 * parent's group but the list does not, so Remove has to take both away. The touch handlers hold a
 * bare pointer to the box, which must therefore outlive what it has drawn.
 */
#include "launcher/choice_box.h"

#include <algorithm>

#include "core/toolkit/cover.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "launcher/look.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace launcher {
using namespace core;
namespace {

using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr double kRowHeight = 48;
constexpr double kBoxHeight = 44;

}  // namespace

ChoiceBox::ChoiceBox(DisplayObject parent, const ChoiceBoxOptions& options) : options_(options) {
  box_ = platform::NewGroup();
  parent.Insert(box_);
  DisplayObject frame =
      platform::NewRoundedRect(options_.left + options_.width / 2, options_.centreY, options_.width, kBoxHeight, 6);
  frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 2);
  box_.Insert(frame);
  // The drop-down arrow at the right end.
  double ax = options_.left + options_.width - 22, ay = options_.centreY;
  DisplayObject arrow = platform::NewPolygon(ax, ay + 3, {{-8, -5}, {8, -5}, {0, 6}});
  arrow.SetFill(theme::kSoftInk);
  box_.Insert(arrow);
  frame.OnTouch(core::OnRelease([this] { Open(); }));
  ShowChosen();
}

ChoiceBox::~ChoiceBox() { Remove(); }

// An index past the end means that nothing is chosen and gives an empty Choice, so the label can
// be drawn without a further test.
Choice ChoiceBox::Chosen() const {
  if (options_.chosen >= options_.choices.size()) return {};
  return options_.choices[options_.chosen];
}

void ChoiceBox::Remove() {
  list_.Remove();
  box_.Remove();
}

void ChoiceBox::ShowChosen() {
  label_.Remove();
  label_ = look::Text(Chosen().text, {.x = options_.left + 12,
                                      .y = options_.centreY - 12,
                                      .width = options_.width - 50,
                                      .size = 17,
                                      .font = "Poppins-Regular"});
  box_.Insert(label_);
}

void ChoiceBox::Open() {
  list_.Remove();
  if (options_.choices.empty()) return;
  // The list lies over everything, on the stage, until a choice is made.
  list_ = platform::NewGroup();
  DisplayObject list = list_;
  // A touch on the cover closes the list without a choice.
  list_.Insert(FadeScreen({.listener = [list](const TouchEvent& e) mutable {
    if (e.phase == TouchPhase::Ended) list.Remove();
    return true;
  }}));
  double width = std::max(options_.width, 320.0);
  // Three choices give a height of 144; from ten on it stays at 480 and the rest is reached by
  // scrolling.
  double height = std::min(kRowHeight * static_cast<double>(options_.choices.size()), 480.0);
  double left = 512 - width / 2, top = 384 - height / 2;
  list_.Insert(look::Panel(512, 384, width + 16, height + 16));
  platform::ScrollView scroller(
      {.left = left, .top = top, .width = width, .height = height, .horizontalScrollDisabled = true});
  list_.Insert(scroller.View());
  for (size_t i = 0; i < options_.choices.size(); ++i) {
    DisplayObject row =
        platform::NewRect(width / 2, kRowHeight * static_cast<double>(i) + kRowHeight / 2, width, kRowHeight);
    row.SetFill(i == options_.chosen ? theme::kChosen : platform::colors::kWhite);
    scroller.Content().Insert(row);
    scroller.Content().Insert(
        look::Text(options_.choices[i].text,
                   {.x = 14, .y = kRowHeight * static_cast<double>(i) + 12, .width = width - 28, .size = 17}));
    row.OnTap([this, i](const TouchEvent&) {
      Choose(i);
      return true;
    });
  }
}

// The index is stored before the label and onSelect, as both read it through Chosen(). Picking the
// same row again calls onSelect too.
void ChoiceBox::Choose(size_t index) {
  list_.Remove();
  options_.chosen = index;
  ShowChosen();
  if (options_.onSelect) options_.onSelect(Chosen());
}

}  // namespace launcher
