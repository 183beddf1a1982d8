/*
 * Builds each piece round a given centre and returns it without inserting it anywhere, so the
 * caller chooses its parent and its moment. The pieces that take touches pass their callback
 * through OnEnded, and the button's caption is a Heading, whose box height comes from
 * WrappedHeight. Nothing is kept between calls. FitHeadingBeforeClock works the other way round:
 * it changes a header that is already drawn, so it must run after the heading's label has been put
 * in.
 */
#include "core/toolkit/pad_parts.h"

#include "core/toolkit/theme.h"

namespace theme = core::theme;

namespace core {
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// Returns true for each phase, so the touch is taken from its start, but acts only when it ends; a
// cancelled press does nothing. An empty act is allowed.
std::function<bool(const TouchEvent&)> OnEnded(std::function<void()> act) {
  return [act = std::move(act)](const TouchEvent& e) {
    if (e.phase == TouchPhase::Ended && act) act();
    return true;
  };
}

}  // namespace

double WrappedHeight(const platform::TextOptions& options) {
  if (options.width <= 0) return 0;
  // Drawn text can wrap a little sooner than it measures: the box is made
  // high enough for the lines of a slightly narrower column.
  platform::TextOptions narrower = options;
  // A column of 300 is measured as 282, so a line that only just fits already counts as two.
  narrower.width = options.width * 0.94;
  return platform::MeasureText(narrower).y;
}

DisplayObject Card(double x, double y, double width, double height) {
  DisplayObject card = platform::NewGroup();
  // Inserted before the face, to lie behind it. For a height of 100 the face ends at y + 50 and
  // the shadow at y + 55, which leaves 5 units showing below and 1 at either side.
  DisplayObject shadow = platform::NewRoundedRect(x, y + 4, width + 2, height + 2, 22);
  shadow.SetFill(theme::kScrim.WithAlpha(0.08f));
  card.Insert(shadow);
  DisplayObject face = platform::NewRoundedRect(x, y, width, height, 20);
  face.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  card.Insert(face);
  return card;
}

DisplayObject Heading(const std::string& text, double x, double y, double size, Color color, double width,
                      const std::string& font) {
  platform::TextOptions options{.text = text,
                                .x = x,
                                .y = y,
                                .width = width,
                                .font = font,
                                .size = size,
                                .align = platform::Align::Center,
                                .color = color};
  // Set last, because the measuring reads the text, font, size and width above.
  options.height = WrappedHeight(options);
  return platform::NewText(options);
}

DisplayObject Logo(double x, double y, std::function<void()> onTouch) {
  DisplayObject logo = platform::NewImage("Images/signin/logo.png");
  logo.SetPosition(x, y);
  logo.SetName("logo");
  logo.SetTouchSize(theme::kTouchTarget);
  logo.OnTouch(OnEnded(std::move(onTouch)));
  return logo;
}

DisplayObject FobButton(double x, double y, std::function<void()> onTouch) {
  DisplayObject fob = platform::NewImage("Images/signin/fobButton.png");
  fob.SetPosition(x, y);
  fob.SetTouchSize(theme::kTouchTarget);
  fob.OnTouch(OnEnded(std::move(onTouch)));
  return fob;
}

DisplayObject Cog(double x, double y, std::function<void()> onTouch) {
  DisplayObject cog = platform::NewImage("Images/signin/cog.png");
  cog.SetPosition(x, y);
  cog.SetTouchSize(theme::kTouchTarget);
  cog.OnTouch(OnEnded(std::move(onTouch)));
  return cog;
}

DisplayObject TextButton(const std::string& caption, double x, double y, double width, std::function<void()> onTouch) {
  DisplayObject button = platform::NewGroup();
  // The lip has the face's size but sits 2 lower, so only a thin edge of it shows under the
  // button.
  DisplayObject lip = platform::NewRoundedRect(x, y + 2, width, 52, 12);
  lip.SetFill(theme::kPadButtonLip);
  button.Insert(lip);
  DisplayObject face = platform::NewRoundedRect(x, y, width, 52, 12);
  face.SetFill(theme::kAccent);
  face.SetTouchSize(theme::kTouchTarget);
  face.OnTouch(OnEnded(std::move(onTouch)));
  button.Insert(face);
  button.Insert(Heading(caption, x, y, 18, platform::colors::kWhite, 0, "Poppins-SemiBold"));
  return button;
}

void FitHeadingBeforeClock(const DisplayObject& header, const std::string& heading) {
  constexpr double kRoom = 165;
  for (int i = 0; i < header.NumChildren(); ++i) {
    DisplayObject label = header.Child(i);
    if (label.Text() != heading) continue;
    double size = label.FontSize();
    while (size > 12 && platform::MeasureText({.text = heading, .font = "Arial-Bold", .size = size}).x > kRoom) --size;
    // The size drops in steps of one until the text measures 165 or less; from 12 down it is left
    // as it is, even if still wider.
    label.SetFontSize(size);
  }
}

}  // namespace core
