/*
 * Builds the display objects that the launcher screens share, so that fonts, colours and touch
 * behaviour stay alike. The functions keep no state: each makes an object and returns it, and the
 * caller inserts it into its own view or group. Text is the base for links, while buttons and the
 * bottom bar wrap the core toolkit. ActionButton also reads the session, to hold back touches
 * during a network call.
 */
#include "launcher/look.h"

#include <algorithm>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/theme.h"

namespace theme = core::theme;

namespace launcher::look {

using platform::DisplayObject;

DisplayObject Text(const std::string& text, const TextStyle& s) {
  DisplayObject label = platform::NewText(
      {.text = text, .width = s.width, .font = s.font, .size = s.size, .align = s.align, .color = s.color});
  // The alignment decides what x means: the left edge, the middle or the right edge of the label.
  // y is the top in each case, so a centred label at x 230 spreads equally to both sides of 230.
  label.SetAnchor(s.align == platform::Align::Center ? 0.5 : s.align == platform::Align::Right ? 1 : 0, 0);
  label.SetPosition(s.x, s.y);
  return label;
}

// x and y are the centre: the panel in OverlayWindow, at 512, 384 and 800 by 640, reaches from 112
// to 912 across and from 64 to 704 down.
DisplayObject Panel(double x, double y, double w, double h) {
  DisplayObject panel = platform::NewRoundedRect(x, y, w, h, theme::kPanelRadius);
  panel.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  return panel;
}

DisplayObject BottomBar() { return core::FootBar({.y = kBarY, .height = 100}); }

// onTap must hold a function, since it is called without a test and an empty std::function throws.
DisplayObject Link(const std::string& text, double x, double y, std::function<void()> onTap) {
  DisplayObject group = platform::NewGroup();
  DisplayObject label = Text(text, {.x = x, .y = y, .size = 18, .font = "Poppins-Medium", .color = theme::kAccent});
  group.Insert(label);
  // The underline is drawn from the label's measured size, two units above its lower edge, so it
  // follows the length of the text.
  double bottom = y + label.Height() - 2;
  group.Insert(platform::NewLine({{x, bottom}, {x + label.Width(), bottom}}, theme::kAccent, 1));
  // The touch area is at least a touch target high, however small the text.
  DisplayObject hit = platform::NewRect(x + label.Width() / 2, y + label.Height() / 2, label.Width() + 8,
                                        std::max(theme::kTouchTarget, label.Height()));
  // Invisible, so the text beneath shows through; it is inserted last to lie above the label and
  // the line.
  hit.SetFill(platform::Color::Clear());
  group.Insert(hit);
  hit.OnTouch([onTap = std::move(onTap)](const platform::TouchEvent& e) {
    if (e.phase == platform::TouchPhase::Ended) onTap();
    return true;
  });
  return group;
}

// The listener holds its own copy of the options, because callers pass a temporary that is gone by
// the time of the touch. The text also serves as the button's id.
DisplayObject ActionButton(const ActionOptions& o) {
  // OnPress acts as the finger goes down, any other setting as it lifts. The listener ignores the
  // remaining phases, so one touch runs the action once.
  auto phase = o.acts == Acts::OnPress ? platform::TouchPhase::Began : platform::TouchPhase::Ended;
  return core::ImageButton(o.style, {.text = o.text,
                                     .listener =
                                         [o, phase](const platform::TouchEvent& e) {
                                           if (e.phase != phase) return true;
                                           // The touch is dropped, not queued: the person has to
                                           // touch again once the call has ended. This keeps a
                                           // second touch from sending the same request twice.
                                           if (o.waitsForRequests && core::State().NetworkCallOn.Truthy()) return true;
                                           if (o.onTap) o.onTap();
                                           return true;
                                         },
                                     .id = o.text,
                                     .x = o.x,
                                     .y = o.y});
}

// Insertion order is drawing order: panel, picture, close button, title. The caller adds its
// content to the returned group afterwards, so that it lies on top.
DisplayObject OverlayWindow(const std::string& title) {
  DisplayObject window = platform::NewGroup();
  // The window's own picture lies over this panel, which keeps the content
  // readable whatever the picture's edges are.
  window.Insert(Panel(512, 384, 800, 640));
  DisplayObject frame = platform::NewImage("Images/screenOverlay.png");
  frame.SetPosition(512, 384);
  window.Insert(frame);
  DisplayObject close = platform::NewImage("Images/closeWindow.png");
  close.SetPosition(887, 100);
  close.OnTouch([](const platform::TouchEvent& e) { return core::CloseOverlay(e); });
  window.Insert(close);
  DisplayObject label = platform::NewText({.text = title, .font = "Poppins-Bold", .size = 20});
  label.SetAnchor(0, 0.5).SetPosition(130, 105);
  window.Insert(label);
  return window;
}

// Gives the y for the next item under an object of varying height: a lower edge at 230 with a gap
// of 20 gives 250. The object needs its final text and position first.
double Below(const DisplayObject& object, double gap) { return object.ContentBounds().yMax + gap; }

}  // namespace launcher::look
