#include "core/analysis_frame.h"

#include "core/state/session.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"

namespace core {

namespace {
constexpr double kBandY = 100, kOptionsY = 150;
// The options button (110 units wide) ends where the band's frame does,
// 926 units wide about the canvas's middle.
constexpr double kBandRight = 512 + 926 / 2.0, kOptionsX = kBandRight - 110 / 2.0;
// The panel's two buttons: their centres from the panel's right edge and
// from its foot.
constexpr double kReloadFromRight = 124, kCancelLeftOfReload = 220, kButtonsFromFoot = 34;
}  // namespace

void AnalysisScreen::Create(const platform::Params& params) {
  RemovePrevious();
  ReadParams(params);
  shape_ = Shape();
  View().Insert(CreateStandardHeader(
      {.buttonSet = shape_.headerButtons, .staffName = State().StaffName.Text(), .helpContext = shape_.helpContext}));
  View().Insert(NarrowDisplayBox({.color = theme::kNavy}));
  if (!shape_.bandIcon.empty())
    View().Insert(StandardImage({.name = shape_.bandIcon, .x = 76, .y = kBandY, .width = 34, .height = 34}));
  BuildBody();
  if (!shape_.furtherOptions) return;
  View().Insert(
      StandardImage({.name = "FurtherOptions.png", .x = kOptionsX, .y = kOptionsY, .listener = OnRelease([this] {
                                                                                     OpenOptions();
                                                                                   })}));
}

void AnalysisScreen::Destroy() { panel_.RemoveNow(); }

void AnalysisScreen::OpenOptions() {
  platform::DisplayObject content = OptionsContent();
  if (panel_.IsOpen() || !content.Exists() || !OptionsReady() || State().GuardUp() || State().OverlayShow.Truthy())
    return;
  double top = shape_.panelTop, height = OptionsHeight();
  panel_.Open({.parent = View(),
               .content = content,
               .left = shape_.left,
               .top = top,
               .width = shape_.width,
               .height = height,
               .slideMs = shape_.slideMs,
               .fadeMs = shape_.fadeMs,
               .clearFields = [this] { ClearOptionFields(); }},
              [&](platform::DisplayObject p) {
                FillOptions(p, top, height);
                double reloadX = shape_.left + shape_.width - kReloadFromRight, y = top + height - kButtonsFromFoot;
                p.Insert(WideButton4({.text = "Cancel",
                                      .listener = OnRelease([this] { panel_.Close(); }),
                                      .id = "cancel",
                                      .x = reloadX - kCancelLeftOfReload,
                                      .y = y}));
                p.Insert(WideButton4({.text = shape_.reloadCaption,
                                      .listener = OnRelease([this] { panel_.Close([this] { Reload(); }); }),
                                      .id = "reload",
                                      .x = reloadX,
                                      .y = y}));
              });
}

}  // namespace core
