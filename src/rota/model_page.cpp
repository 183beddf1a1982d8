/*
 * Draws what the rota model screens have in common, each layer inserted over the one before, so a
 * screen calls DrawModelPage before adding its own controls.
 */
#include "rota/model_page.h"

#include "admin/admin_menu_host.h"
#include "core/state/session.h"
#include "core/toolkit/header.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/placed_text.h"

namespace rota {

void DrawModelPage(platform::DisplayObject view, const std::string& title) {
  // The ground below the header, and the band over its top.
  struct Layer {
    const char* picture;
    double height;
  };
  // Order matters: both pictures start at 62, and the band must lie over the ground. The ground's
  // 706 reaches down to 768.
  for (const Layer& layer : {Layer{"Images/homeStatusBack.png", 706}, Layer{"Images/blankStrapLineLarge.png", 86}}) {
    platform::DisplayObject p = platform::NewImage(layer.picture, 1024, layer.height);
    p.SetAnchor(0, 0).SetPosition(0, 62);
    view.Insert(p);
  }
  view.Insert(core::WriteStrapHeaderText(title));
  view.Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = core::State().StaffName.Text()}));
  view.Insert(admin::AdminMenuTab());
}

platform::DisplayObject HeadingCaption(const std::string& text, double x, double y, double size) {
  return core::PlacedText(
      text, {.x = x, .y = y, .size = size, .font = "Arial-Bold", .color = platform::colors::kWhite, .anchorY = 0.5});
}

}  // namespace rota
