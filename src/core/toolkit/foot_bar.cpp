/*
 * Draws the band, then works out the centres of the buttons in a first pass from the last to the
 * first, and makes them in a second pass in the order given, through FootBarButton.
 */
#include "core/toolkit/foot_bar.h"

namespace core {

platform::DisplayObject FootBarButton(const FootButton& b, double x, const FootBarOptions& o) {
  return ImageButton(o.style, {.text = b.caption,
                               .listener = OnPhase(b.actsOn, b.act ? b.act : std::function<void()>([] {})),
                               .id = b.id.empty() ? b.caption : b.id,
                               .x = x,
                               .y = o.y,
                               .fontSize = b.fontSize,
                               .width = b.width,
                               .height = b.height,
                               .fitCaption = b.fitCaption});
}

platform::DisplayObject FootBar(const FootBarOptions& o) {
  platform::DisplayObject bar = platform::NewGroup();
  platform::DisplayObject band = platform::NewRect(512, o.y, 1024, o.height);
  band.SetFill(o.color);
  if (o.line) band.SetStroke(*o.line, 1);
  bar.Insert(band);
  // From the right edge leftwards: the placed-by-hand keep their centres.
  std::vector<double> centres(o.buttons.size());
  double right = 1024 - o.rightMargin;
  for (size_t k = o.buttons.size(); k-- > 0;) {
    const FootButton& b = o.buttons[k];
    if (b.x) {
      centres[k] = *b.x;
      continue;
    }
    // With the default margin, width and gap the last button spans 784 to 964 with its centre at
    // 874, and the next ends at 768. A button with its own centre leaves the edge unmoved.
    centres[k] = right - b.width / 2;
    right -= b.width + o.gap;
  }
  for (size_t k = 0; k < o.buttons.size(); ++k) bar.Insert(FootBarButton(o.buttons[k], centres[k], o));
  return bar;
}

}  // namespace core
