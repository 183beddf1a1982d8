// The scene "stats": the database statistics of the home's server, a line
// a statistic in the order the home sent them, under two headings.
#include <string>
#include <utility>
#include <vector>

#include "core/developer.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picker_panels.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/rows_in_view.h"
#include "core/toolkit/scroll_cue.h"
#include "core/toolkit/theme.h"
#include "platform/color.h"
#include "platform/stage.h"

namespace developer {
namespace {

namespace theme = core::theme;

// Both the name's wrapping width and the two headings hang on these columns. kAreaHeightOffset
// sizes the scroll area and is taken off the canvas height again for the rows' view, so both uses
// must stay the same number.
constexpr double kNameX = 20, kValueX = 520, kLineGap = 40, kAreaHeightOffset = 200;

platform::DisplayObject Heading(const std::string& text, double x) {
  platform::DisplayObject group = platform::NewGroup();
  platform::DisplayObject label =
      core::PlacedText(text, {.x = x, .y = 0, .size = 18, .font = "Arial-Bold", .color = theme::kInk});
  // The label is made first because the underline takes its length from the label's measured
  // width.
  group.Insert(label);
  // Underlined in the text's own colour.
  group.Insert(platform::NewLine({{x, 22}, {x + label.Width(), 22}}, theme::kInk, 1));
  return group;
}

// One statistic's name and value, their tops at 0.
platform::DisplayObject Line(const std::string& name, const std::string& value) {
  platform::DisplayObject line = platform::NewGroup();
  // A long name is held to 520 - 20 - 20 = 480 units, which leaves a gap of 20 before the value
  // column.
  line.Insert(core::PlacedText(
      name, {.x = kNameX, .size = 16, .font = "Arial-Bold", .color = theme::kInk, .maxWidth = kValueX - kNameX - 20}));
  line.Insert(core::PlacedText(value, {.x = kValueX, .size = 16, .color = theme::kInk, .maxWidth = 420}));
  return line;
}

// Create draws the fixed frame, Show asks for the figures once the screen is up, and Draw builds
// the scrolling list from the reply.
class Stats final : public core::Screen {
  void Create(const platform::Params&) override {
    RemovePrevious();
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = core::State().StaffName.Text()}));
    View().Insert(core::StandardDisplayBox());
    View().Insert(core::PlacedText(
        "Your database statistics...",
        {.x = 70, .y = 110, .size = 22, .font = "Arial-Bold", .color = platform::colors::kWhite, .anchorY = 0.5}));
  }

  void Show(platform::Phase phase) override {
    // Show can run for more than one phase, and asked_ keeps a later pass from fetching again and
    // laying a second scroll area over the first.
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    Fetch("GetStats", {}, [this](const core::Rows& rows) { Draw(rows); });
  }

  void Draw(const core::Rows& rows) {
    area_ = core::CreateScrollArea({.centreXOffset = 0,
                                    .centreYOffset = 40,
                                    .widthOffset = 50,
                                    .heightOffset = kAreaHeightOffset,
                                    .horizontalScrollDisabled = true});
    View().Insert(area_.View());
    platform::DisplayObject content = area_.Content();
    content.Insert(Heading("Statistic Name", kNameX));
    content.Insert(Heading("Statistic Value", kValueX));
    // The list must be filled before RowsInView is made, which takes its count from it and reads
    // the texts by index.
    stats_.clear();
    for (const core::Row& row : rows) stats_.emplace_back(row[1], row[2]);
    // A line a statistic, kLineGap apart under the headings; only the lines
    // on show, or near it, are drawn. The content ends at the last line's
    // foot.
    const double lineHeight = platform::MeasureText({.text = "Ag", .font = "Arial-Bold", .size = 16}).y;
    // The negative bottom takes back the unused part of the last row. With three statistics and
    // text 18 high, the lines start at 40, 80 and 120; the rows would end at 160, and 18 - 40 =
    // -22 brings the content's end to 138, the foot of the last line.
    lines_ = core::RowsInView(area_, {.count = stats_.size(),
                                      .rowHeight = kLineGap,
                                      .viewHeight = platform::kCanvasHeight - kAreaHeightOffset,
                                      .top = kLineGap,
                                      .bottom = lineHeight - kLineGap,
                                      .make = [this](size_t i) { return Line(stats_[i].first, stats_[i].second); }});
    core::ShowScrollCue(area_, platform::colors::kWhite);
  }

  bool asked_ = false;
  // Lines are made while the user scrolls, after Draw has returned, so their texts are kept here.
  // Declared before lines_, the vector is also destroyed after it.
  std::vector<std::pair<std::string, std::string>> stats_;
  platform::ScrollView area_;
  core::RowsInView lines_;
};

core::DeveloperSceneRegistrar<Stats> registrar("stats");

}  // namespace
}  // namespace developer
