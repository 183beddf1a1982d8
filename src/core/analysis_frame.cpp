/*
 * Draws the fixed parts of an analysis screen from the AnalysisShape its subclass returns, and
 * calls the subclass's hooks for the rest. Create reads the parameters, takes the shape, then
 * draws from the back to the front. From there the user has two ways to fetch data again, the
 * refresh picture of a filter row and the reload button of the options panel, and both end in the
 * subclass's Reload. Destroy takes away the panel and the registry entries of the filters, so a
 * subclass that overrides it must call this one too.
 */
#include "core/analysis_frame.h"

#include "core/state/session.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/theme.h"

namespace core {

namespace {
constexpr double kBandY = 100, kLightBandY = 110, kOptionsY = 150;
// A filter's box and text, and the refresh picture's side and its centre's
// distance from the last filter's right edge.
constexpr double kFilterBoxHeight = 44, kFilterFontSize = 15, kRefreshSide = 56, kRefreshFromFilters = 30;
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
  // Taken after ReadParams, so a subclass can choose its shape by the parameters. It is kept for
  // the life of the screen: the filter row, the panel and the default OptionsHeight read this
  // copy, which holds only default values until now.
  shape_ = Shape();
  View().Insert(CreateStandardHeader(
      {.buttonSet = shape_.headerButtons, .staffName = State().StaffName.Text(), .helpContext = shape_.helpContext}));
  if (shape_.band == AnalysisBand::Light) {
    View().Insert(StandardDisplayBox({.color = theme::kFamilyBand}));
  } else {
    View().Insert(NarrowDisplayBox({.color = theme::kNavy}));
  }
  if (!shape_.heading.empty()) {
    View().Insert(
        PlacedText(shape_.heading, {.x = 512,
                                    .y = shape_.band == AnalysisBand::Light ? kLightBandY : kBandY,
                                    .size = 20,
                                    .font = "Arial-Bold",
                                    .color = shape_.band == AnalysisBand::Light ? theme::kNavy : theme::kInkOnDark,
                                    .anchorX = 0.5,
                                    .anchorY = 0.5}));
  }
  if (!shape_.bandIcon.empty())
    View().Insert(StandardImage({.name = shape_.bandIcon, .x = 76, .y = kBandY, .width = 34, .height = 34}));
  // Runs after the band and before the options button, so the button is inserted above whatever
  // the subclass draws.
  BuildBody();
  if (!shape_.furtherOptions) return;
  // The button's centre works out at 512 + 463 - 55 = 920.
  View().Insert(
      StandardImage({.name = "FurtherOptions.png", .x = kOptionsX, .y = kOptionsY, .listener = OnRelease([this] {
                                                                                     OpenOptions();
                                                                                   })}));
}

// The panel goes in any case; the list box and the registry are touched only if DrawFilterRow
// registered a name. Emptying the names at the end makes a second call skip that part.
void AnalysisScreen::Destroy() {
  panel_.RemoveNow();
  if (filterNames_.empty()) return;
  SuperDDRemoveListBox();
  for (const std::string& name : filterNames_) ClearListValue(name);
  filterNames_.clear();
}

void AnalysisScreen::DrawFilterRow(const AnalysisFilterRow& row) {
  double left = shape_.left;
  for (const AnalysisFilter& f : row.filters) {
    // A filter without choices is left out and takes no room in the row. The test also protects
    // the reads of choices[0] below.
    if (f.choices.empty()) continue;
    // Drops any value still registered under this name, so the filter starts on its first choice
    // and not on an earlier one.
    ClearListValue(f.name);
    filterNames_.push_back(f.name);
    View().Insert(SuperDropDown({.width = f.width,
                                 .left = left,
                                 .y = row.y,
                                 .list = f.choices,
                                 .name = f.name,
                                 .fontSize = kFilterFontSize,
                                 .boxHeight = kFilterBoxHeight,
                                 .modalTitle = f.title}));
    View().Insert(SetListValue({.name = f.name,
                                .value = f.choices[0][0],
                                .text = f.choices[0][1].Text(),
                                .x = left,
                                .y = row.y,
                                .fontSize = kFilterFontSize}));
    // left ends one gap beyond the last filter. With two filters of 200, a gap of 14 and a start
    // at 40, they begin at 40 and 254, left ends at 468 and the refresh picture is centred at 498.
    left += f.width + row.gap;
  }
  View().Insert(StandardImage({.name = "Refresh.png",
                               .x = left + kRefreshFromFilters,
                               .y = row.y,
                               .listener =
                                   [this](const platform::TouchEvent& e) {
                                     if (e.phase == platform::TouchPhase::Began && !State().NetworkCallOn.Truthy())
                                       Reload();
                                     // Returns true in every phase, also when the touch starts no
                                     // reload.
                                     return true;
                                   },
                               .id = "refresh",
                               .width = kRefreshSide,
                               .height = kRefreshSide}));
}

void AnalysisScreen::OpenOptions() {
  // Fetched once and used for both the test and the panel, so the object that was checked is the
  // one that slides. The IsOpen test keeps a second touch from opening the panel again.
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
                // The subclass's fields go in first and the two buttons after them. The button
                // listeners capture only this, since they run after top and height have gone out
                // of scope.
                FillOptions(p, top, height);
                // With the default shape the reload button is centred at 40 + 944 - 124 = 860 and
                // Cancel at 640, both at 210 + 176 - 34 = 352.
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
