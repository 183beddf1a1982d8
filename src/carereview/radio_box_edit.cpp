// Sets a section's level of need: five levels now, beside the five of the
// last review, which only show; the guidance of the section below them.
// Saved without a choice, the level handed over goes back unchanged.
#include <string>

#include "carereview/edit_overlay.h"
#include "carereview/review_look.h"
#include "carereview/review_section_rows.h"
#include "core/state/session.h"
#include "core/toolkit/switches.h"
#include "platform/scene.h"
#include "platform/widget_button.h"

namespace carereview {
namespace {

namespace theme = core::theme;
using platform::DisplayObject;

// Captions start at x 212, the choosers hang on x 382 and the previous levels on x 462.
constexpr double kCaptionX = 512 - 300, kNowX = 512 - 130, kPreviousX = 512 - 50, kRowHeight = 40;

// BuildFields draws the two columns and keeps three texts, the review's id, its index and the
// level; PostBody sends those with the staff index. A switch changes only level_, so what is
// posted does not depend on reading the switches back.
class RadioBoxEdit final : public EditOverlay {
 public:
  RadioBoxEdit() : EditOverlay({.title = "Level of Need", .height = 580, .command = ReviewCommand::SaveLevel}) {}

 private:
  void BuildFields(const platform::Params& params) override {
    reviewId_ = platform::Field(params, "cReviewID").Text();
    index_ = platform::Field(params, "cReviewIndex").Text();
    level_ = platform::Field(params, "lvn").Text();
    // Either may come back empty, and an empty optional equals no level, so that column then
    // starts with nothing switched on.
    std::optional<int> now = LevelOfNeed(level_), previous = LevelOfNeed(platform::Field(params, "plvneed").Text());
    DisplayObject w = Window();
    double top = Top() + 56;
    w.Insert(Caption("Now", kNowX - 16, top, 16).SetTextColor(theme::kNavy));
    w.Insert(Caption("Previous", kPreviousX - 12, top, 16));
    // The levels now: one group, so that one switched on switches the others off.
    DisplayObject nowColumn = platform::NewGroup();
    // A group of its own, so that the columns do not switch each other off: a previous level 2 and
    // a present level 4 both stay on.
    DisplayObject previousColumn = platform::NewGroup();
    // The levels count from 1, both as index into kLevelsOfNeed and as the id that is posted. Row
    // 1 lies 40 below the headings, row 5 200 below.
    for (int level = 1; level <= 5; ++level) {
      double y = top + level * kRowHeight;
      w.Insert(Caption(kLevelsOfNeed[level].chooser, kCaptionX, y, 16));
      platform::Switch chooser = core::CreateRadioButton({.left = kNowX - 22,
                                                          .top = y - 22,
                                                          .id = std::to_string(level),
                                                          .initState = now == level ? 1 : 0,
                                                          .onSwitch = [this](const core::SwitchEvent& e) {
                                                            // Only the switch that goes on sets the level; one
                                                            // going off must not overwrite it.
                                                            if (e.isOn) level_ = e.id;
                                                          }});
      nowColumn.Insert(chooser.View());
      // Has no onSwitch, so it cannot change level_, and its "p" sets its id apart from the
      // chooser's on the same row.
      platform::Switch shown = core::CreateRadioButton({.left = kPreviousX + 6,
                                                        .top = y - 22,
                                                        .id = "p" + std::to_string(level),
                                                        .initState = previous == level ? 1 : 0});
      previousColumn.Insert(shown.View());
    }
    w.Insert(nowColumn);
    w.Insert(previousColumn);
    // The previous levels only show: a cover takes every touch on them.
    DisplayObject shield = platform::NewRect(kPreviousX + 20, top + 3 * kRowHeight, 110, 5 * kRowHeight + 10);
    // Fully transparent, so it has to be made hit-testable to receive touches at all.
    shield.SetAlpha(0).SetHitTestable(true);
    shield.OnTouch([](const platform::TouchEvent&) { return true; });
    w.Insert(shield);
    double guidanceTop = top + 5 * kRowHeight + 46;
    w.Insert(Caption("Level of Need - Guidance", kCaptionX, guidanceTop, 16));
    // The height is worked back from the save button, so the guidance ends 34 above SaveY()
    // however far down it starts.
    w.Insert(LongText(platform::Field(params, "guidance").Text(), kCaptionX, guidanceTop + 16, 600,
                      SaveY() - 34 - guidanceTop - 16));
  }

  std::string PostBody() const override {
    return "c1=" + Escaped(reviewId_) + "&c2=" + Escaped(index_) + "&c3=" + Escaped(level_) +
           "&c4=" + Escaped(core::State().StaffIndex.Text());
  }

  std::string reviewId_, index_, level_;
};

platform::SceneRegistrar<RadioBoxEdit> registrar("radioBoxEdit");

}  // namespace
}  // namespace carereview
