// The scene "stats": the database statistics of the home's server, a line
// a statistic in the order the home sent them, under two headings.
#include <string>

#include "core/developer.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picker_panels.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/scroll_cue.h"
#include "core/toolkit/theme.h"
#include "platform/color.h"

namespace developer {
namespace {

namespace theme = core::theme;

constexpr double kNameX = 20, kValueX = 520, kLineGap = 40;

platform::DisplayObject Heading(const std::string& text, double x) {
  platform::DisplayObject group = platform::NewGroup();
  platform::DisplayObject label =
      core::PlacedText(text, {.x = x, .y = 0, .size = 18, .font = "Arial-Bold", .color = theme::kInk});
  group.Insert(label);
  // Underlined in the text's own colour.
  group.Insert(platform::NewLine({{x, 22}, {x + label.Width(), 22}}, theme::kInk, 1));
  return group;
}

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
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    Fetch("GetStats", {}, [this](const core::Rows& rows) { Draw(rows); });
  }

  void Draw(const core::Rows& rows) {
    area_ = core::CreateScrollArea({.centreXOffset = 0,
                                    .centreYOffset = 40,
                                    .widthOffset = 50,
                                    .heightOffset = 200,
                                    .horizontalScrollDisabled = true});
    View().Insert(area_.View());
    platform::DisplayObject content = area_.Content();
    content.Insert(Heading("Statistic Name", kNameX));
    content.Insert(Heading("Statistic Value", kValueX));
    double y = kLineGap;
    for (const core::Row& row : rows) {
      content.Insert(core::PlacedText(row[1], {.x = kNameX,
                                               .y = y,
                                               .size = 16,
                                               .font = "Arial-Bold",
                                               .color = theme::kInk,
                                               .maxWidth = kValueX - kNameX - 20}));
      content.Insert(
          core::PlacedText(row[2], {.x = kValueX, .y = y, .size = 16, .color = theme::kInk, .maxWidth = 420}));
      y += kLineGap;
    }
    core::ShowScrollCue(area_, platform::colors::kWhite);
  }

  bool asked_ = false;
  platform::ScrollView area_;
};

core::DeveloperSceneRegistrar<Stats> registrar("stats");

}  // namespace
}  // namespace developer
