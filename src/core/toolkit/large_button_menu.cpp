/*
 * Draws a menu screen with a column of large buttons and headed sections of smaller options, three
 * to a row. Build first clears what an earlier Build made, then puts the title, the large buttons
 * and each section into fading groups of their own and records those groups in parts_. Remove
 * works through parts_, so anything added to the view outside that list would outlive the menu.
 */
#include "core/toolkit/large_button_menu.h"

#include "core/state/session.h"
#include "core/toolkit/theme.h"
#include "platform/transition.h"

namespace core {

namespace {

using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr double kLargeX = 190, kLargeWidth = 300, kLargeHeight = 150, kLargeTop = 256, kLargeStep = 170;
constexpr double kTitleY = 112;
constexpr double kTitleFadeMs = 800, kLargeFadeMs = 500, kSectionFadeMs = 800;
constexpr double kSlideDelayMs = 500, kSlideMs = 800;

// Where a look puts its heading and its options: the heading's left edge,
// the first option's middle, the steps between columns and rows, and the
// boxes' size. Three options a row.
struct SectionPlaces {
  double headingX, firstX, columnStep, rowStep, boxWidth, boxHeight;
};

// The steps less the box sizes are the gaps: 16 units across and down for the first look, 18
// across and 10 down for the other.
SectionPlaces PlacesOf(MenuSectionLook look) {
  if (look == MenuSectionLook::PictureOverCaption) return {400, 496, 204, 166, 188, 150};
  return {404, 499, 208, 96, 190, 86};
}

DisplayObject Panel(double x, double y, double w, double h) {
  DisplayObject panel = platform::NewRoundedRect(x, y, w, h, 12);
  panel.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  return panel;
}

DisplayObject Text(const std::string& text, double x, double y, const char* font, double size, platform::Color color) {
  DisplayObject label = platform::NewText({.text = text, .font = font, .size = size, .color = color});
  label.SetPosition(x, y);
  return label;
}

// act must hold a function, as calling an empty std::function throws. The handler returns true for
// every phase, also when act is held back.
DisplayObject ActsOnEnd(DisplayObject object, std::function<void()> act, bool waitForOverlay) {
  object.OnTouch([act = std::move(act), waitForOverlay](const TouchEvent& e) {
    // OverlayShow is read at the touch, not when the menu is built, so an overlay opened later
    // still holds the option back.
    if (e.phase == TouchPhase::Ended && !(waitForOverlay && State().OverlayShow.Truthy())) act();
    return true;
  });
  return object;
}

DisplayObject FadingPart(DisplayObject view, double fadeMs, double delayMs) {
  DisplayObject group = platform::NewGroup();
  group.SetAlpha(0);
  view.Insert(group);
  platform::TransitionTo(group, {.alpha = 1, .time = fadeMs, .delay = delayMs});
  return group;
}

DisplayObject LargeButton(const MenuButton& b, double y) {
  double pictureY = y - 26, plateY = y + 44;
  DisplayObject button = platform::NewGroup();
  button.Insert(Panel(kLargeX, y, kLargeWidth, kLargeHeight));
  DisplayObject picture = platform::NewImage(b.picture);
  picture.SetPosition(kLargeX, pictureY);
  button.Insert(picture);
  DisplayObject plate = platform::NewImage("Images/wideButton.png");
  plate.SetPosition(kLargeX, plateY);
  button.Insert(plate);
  button.Insert(Text(b.caption, kLargeX, plateY, "Poppins-SemiBold", 17, platform::colors::kWhite));
  return button;
}

DisplayObject OptionButton(const MenuButton& o, MenuSectionLook look, double x, double y) {
  SectionPlaces p = PlacesOf(look);
  DisplayObject button = platform::NewGroup();
  button.Insert(Panel(x, y, p.boxWidth, p.boxHeight));
  DisplayObject icon = platform::NewImage(o.picture);
  if (look == MenuSectionLook::PictureOverCaption) {
    icon.SetPosition(x, y - 22);
    button.Insert(icon);
    button.Insert(Text(o.caption, x, y + 46, "Poppins-Medium", 16, theme::kInk));
    return button;
  }
  // Caption on the left, icon on the right: in a box 190 wide the text gets 114 units, from x - 79
  // to x + 35, and the icon's middle is at x + 61.
  button.Insert(platform::NewText({.text = o.caption,
                                   .x = x - 22,
                                   .y = y,
                                   .width = p.boxWidth - 76,
                                   .font = "Poppins-Medium",
                                   .size = 14,
                                   .color = theme::kInk}));
  icon.SetPosition(x + p.boxWidth / 2 - 34, y);
  button.Insert(icon);
  return button;
}

}  // namespace

void DrawMenuHeading(DisplayObject group, MenuSectionLook look, const std::string& text, double x, double y) {
  if (look == MenuSectionLook::PictureOverCaption) {
    DisplayObject caption = Text(text, x, y, "Poppins-SemiBold", 22, theme::kInk);
    caption.SetAnchor(0, 0.5);
    group.Insert(caption);
    group.Insert(platform::NewLine({{x, y + 24}, {x + 600, y + 24}}, theme::kLine, 2));
    return;
  }
  DisplayObject caption = Text(text, x, y, "Poppins-SemiBold", 20, theme::kInk);
  caption.SetAnchor(0, 0.5);
  group.Insert(caption);
  // The line starts 230 units from the heading's left edge at the same height, so a heading wider
  // than that would run into it.
  group.Insert(platform::NewLine({{x + 230, y}, {x + 606, y}}, theme::kLine, 2));
}

void LargeButtonMenuView::Build(const DisplayObject& view, const LargeButtonMenu& menu) {
  Remove();
  title_ = FadingPart(view, kTitleFadeMs, 0);
  parts_.push_back(title_);
  DisplayObject picture = platform::NewImage(menu.titlePicture);
  // The picture starts at -60 and the caption at 1200; both slide to their places between 500 and
  // 1300 ms, while the title's fade is done at 800 ms.
  picture.SetPosition(-60, kTitleY);
  title_.Insert(picture);
  DisplayObject caption = Text(menu.title, 1200, kTitleY, "Poppins-SemiBold", 30, theme::kNavy);
  caption.SetAnchor(0, 0.5);
  title_.Insert(caption);
  platform::Easing speedingUp = platform::Easing::InCircular;
  platform::TransitionTo(picture,
                         {.x = menu.titlePictureX, .time = kSlideMs, .delay = kSlideDelayMs, .easing = speedingUp});
  platform::TransitionTo(caption, {.x = menu.titleX, .time = kSlideMs, .delay = kSlideDelayMs, .easing = speedingUp});

  DisplayObject large = FadingPart(view, kLargeFadeMs, 0);
  parts_.push_back(large);
  for (size_t i = 0; i < menu.large.size(); ++i) {
    double y = menu.largeTop.value_or(kLargeTop) + menu.largeStep.value_or(kLargeStep) * static_cast<double>(i);
    // Large buttons pass false and so act even while an overlay shows; only the options follow
    // optionsWaitForOverlay.
    large.Insert(ActsOnEnd(LargeButton(menu.large[i], y), menu.large[i].act, false));
  }

  SectionPlaces p = PlacesOf(menu.look);
  for (const MenuSection& section : menu.sections) {
    DisplayObject part = FadingPart(view, kSectionFadeMs, section.delayMs);
    parts_.push_back(part);
    DrawMenuHeading(part, menu.look, section.heading, p.headingX, section.headingY);
    for (size_t i = 0; i < section.options.size(); ++i) {
      const MenuButton& option = section.options[i];
      // A hidden option is skipped but keeps its index, so its place stays empty and the others do
      // not move up.
      if (!option.shown) continue;
      // Option 4, counted from 0, falls in row 1 and column 1: with pictures over captions its x
      // is 496 + 204 = 700 and its y is section.top + 166.
      size_t row = i / 3, column = i % 3;
      double x = p.firstX + p.columnStep * static_cast<double>(column);
      double y = section.top + p.rowStep * static_cast<double>(row);
      part.Insert(ActsOnEnd(OptionButton(option, menu.look, x, y), option.act, menu.optionsWaitForOverlay));
    }
  }
}

void LargeButtonMenuView::Remove() {
  for (DisplayObject part : parts_) {
    // Cancelled before the removal, so that no fade is left running on a part that is gone.
    platform::CancelTransitions(part);
    part.Remove();
  }
  parts_.clear();
  // The title's group is also in parts_, so the loop has removed it already and only the handle is
  // left to clear.
  title_ = DisplayObject();
}

}  // namespace core
