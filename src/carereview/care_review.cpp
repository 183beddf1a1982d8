// The earlier generation of a care review's section page, kept beside its
// successor for the screens that still name it: the section's levels of
// need drawn as two columns of radio pictures with the guidance beside
// them, its two texts, and the same movement from section to section. It
// knows nothing of references, the access log, pictures or assessments.
#include <string>

#include "carereview/review_look.h"
#include "carereview/review_section_page.h"
#include "core/navigation/section_maps.h"
#include "core/state/session.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "platform/scene.h"

namespace carereview {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

constexpr double kLeft = kPageLeft + 12;
constexpr double kPanelTop = 184, kRowHeight = 34, kPreviousX = 260, kNowX = 340;
constexpr double kGuidanceLeft = 430, kGuidanceWidth = kPageRight - 12 - kGuidanceLeft;
constexpr double kTextHeadingY = 464, kTextTop = 488;
// Two equal columns in what is left of the page after a margin of 12 on each side and a gap of 20
// between them.
constexpr double kTextWidth = (kPageWidth - 24 - 20) / 2;

class OlderCareReview final : public SectionPage {
 public:
  OlderCareReview() : SectionPage(true) {}

 private:
  void BuildFrame() override {
    if (Page().source != 1) return;
    View().Insert(PageButton(
        "Care Plan", kPageRight - 100, 110, [this] { ToCarePlan(); }, 150));
  }

  void SectionArrived(bool hasRow) override {
    // Called with or without a row, whereas the page is drawn only when there is one, since Build
    // reads Row() throughout.
    Ready();
    if (hasRow) Build();
  }

  void Build() {
    NewView();
    DisplayObject v = PageView();
    const CareReviewSectionRow& row = Row();
    DisplayObject area = platform::NewText({.text = row.area, .font = "Arial-Bold", .size = 17, .color = theme::kInk});
    core::ResizeLabelForMaxWidth(area, kPageWidth - 40);
    // The band takes its width from the label after that has been limited, with 12 to spare on
    // each side: a label 100 wide gets a band of 124 that starts at kLeft, and the text starts at
    // kLeft + 12.
    DisplayObject band = platform::NewRect(kLeft + (area.Width() + 24) / 2, 160, area.Width() + 24, 30);
    band.SetFill(kSectionChip);
    v.Insert(band);
    area.SetAnchor(0, 0.5).SetPosition(kLeft + 12, 160);
    v.Insert(area);

    // The two columns of levels; the pictures only show.
    DisplayObject panel =
        platform::NewRoundedRect((kLeft + kGuidanceLeft - 16) / 2, kPanelTop + 128, kGuidanceLeft - 16 - kLeft, 256, 8);
    panel.SetFill(theme::kMist).SetStroke(theme::kLine, 1);
    v.Insert(panel);
    v.Insert(Caption("Level of Need", kLeft + 12, kPanelTop + 18, 17));
    v.Insert(Caption("Previous", kPreviousX - 30, kPanelTop + 58, 14));
    v.Insert(Caption("Now", kNowX - 16, kPanelTop + 58, 14).SetTextColor(theme::kNavy));
    // A level that cannot be read stays empty and equals none of 1 to 5, so all five pictures of
    // its column are drawn as off.
    std::optional<int> previous = LevelOfNeed(row.previousLVN), now = LevelOfNeed(row.levelNeed);
    for (int level = 1; level <= 5; ++level) {
      // Level 1 stands at 184 + 58 + 34 = 276 and level 5 at 412, inside the panel, which reaches
      // from 184 to 440.
      double y = kPanelTop + 58 + level * kRowHeight;
      v.Insert(Caption(kLevelsOfNeed[level].chooser, kLeft + 12, y, 15));
      v.Insert(
          core::StandardImage({.name = previous == level ? "radionOn.png" : "radionOff.png", .x = kPreviousX, .y = y}));
      v.Insert(core::StandardImage({.name = now == level ? "radionOn.png" : "radionOff.png", .x = kNowX, .y = y}));
    }
    v.Insert(Caption("Level of Need - Guidance", kGuidanceLeft, kPanelTop + 18, 15));
    v.Insert(LongText(row.templateText, kGuidanceLeft, kPanelTop + 34, kGuidanceWidth, 222));

    double right = kLeft + kTextWidth + 20;
    // The texts end 12 above the upper edge of the buttons, so the height follows when the buttons
    // are moved.
    double textHeight = kButtonY - kButtonHeight / 2 - 12 - kTextTop;
    v.Insert(Caption("Describe present situation:", kLeft, kTextHeadingY, 15));
    v.Insert(LongText(row.carePlanComments, kLeft, kTextTop, kTextWidth, textHeight));
    v.Insert(Caption("What actions are you going to take?:", right, kTextHeadingY, 15));
    v.Insert(LongText(row.careReviewComments, right, kTextTop, kTextWidth, textHeight, kActionsTint));
    v.Insert(PageButton("<< Back", kPageLeft + 100, kButtonY, [this] { Back(); }));
    v.Insert(PageButton("Next >>", kPageRight - 100, kButtonY, [this] { Next(); }));
    // The icons are the only way from this page into the edits; 1 names the present situation and
    // 2 the actions, matching the texts they stand above.
    if (Editable()) {
      v.Insert(EditIcon(kGuidanceLeft - 68, kPanelTop + 24, [this] { EditLevel(); }));
      v.Insert(EditIcon(kLeft + kTextWidth - 44, kTextHeadingY - 2, [this] { EditText(1); }));
      v.Insert(EditIcon(right + kTextWidth - 44, kTextHeadingY - 2, [this] { EditText(2); }));
    }
  }

  void ToCarePlan() {
    // Nothing happens while an overlay is open, so the page is not cleared from under it.
    if (State().OverlayShow.Truthy()) return;
    NewView();
    core::LoadCarePlanScreen(10);
  }
};

platform::SceneRegistrar<OlderCareReview> registrar("careReview");

}  // namespace
}  // namespace carereview
