// The way into a new risk assessment from the record menus: a senior
// member of staff ticks the kind from the kinds the home offers, and
// "Continue >>" opens the picture picker for that kind, whose chosen
// resident opens the kind's editor. Anyone else is turned away at once.
#include <algorithm>
#include <string>
#include <vector>

#include "assessments/risk_records.h"
#include "assessments/risk_requests.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "core/toolkit/tick_list.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace assessments {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

// Starting at x 50 and 924 wide, the list ends at 974 and so is centred on 512, the x the title
// uses. Its height is a ceiling: from 190 it reaches down to 660 at most, above the 712 that the
// foot bar and the button share.
constexpr double kListLeft = 50, kListTop = 190, kListWidth = 924, kListHeight = 470;
constexpr double kHeadingHeight = 44, kRowHeight = 52, kTickColumn = 860;
constexpr double kBottomBand = 712;

// Create draws what needs no data, Show checks the staff member and asks for the kinds, and the
// reply fills kinds_ and builds list_ from it. Continue then goes the other way, from the ticked
// row back to the kind it stands for.
class RiskSelect final : public core::Screen {
  void Create(const platform::Params&) override {
    RemovePrevious();
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    View().Insert(core::StandardDisplayBox({.color = core::theme::kFamilyBand}));
    DisplayObject title = platform::NewText(
        {.text = "Record New Risk Assessment", .font = "Arial-Bold", .size = 20, .color = core::theme::kInk});
    title.SetPosition(512, 110);
    View().Insert(title);
    View().Insert(
        core::PlacedText("Please select a risk assessment from the list:", {.x = kListLeft, .y = 158, .anchorY = 0.5}));
    View().Insert(core::FootBar({.y = kBottomBand, .height = 76}));
  }

  // Waits for the Did phase and ignores the others, so the check, the button and the request
  // happen only once the screen has finished coming on.
  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // This test comes before the button and the request, and its branch returns. Someone turned
    // away therefore gets no "Continue >>" and nothing is asked of the home for them.
    if (!core::Is(State().SeniorFlag, 1)) {
      core::ShowSimpleAlert("Access Denied",
                            "Your account does not have permission to action this task. If you believe this is an "
                            "error please contact an administrator.");
      // Back to the menu at once, while the alert is still up.
      Ready();
      core::GoBack();
      return;
    }
    View().Insert(core::WideButton({.text = "Continue >>",
                                    .listener = core::OnRelease([this] { Continue(); }),
                                    .id = "continue",
                                    .x = 880,
                                    .y = kBottomBand,
                                    .fontSize = 16,
                                    .width = 180,
                                    .height = 48}));
    // A refused list leaves the screen without one, free to be left.
    AskRisk(guard(), {.command = "GetRiskAssessmentList",
                      .kindList = true,
                      .onRows =
                          [this](const core::Rows& rows) {
                            // Emptied first so that the rows of this reply replace any held
                            // before. Leftover kinds would shift the row numbers that Continue
                            // looks up.
                            kinds_.clear();
                            for (const core::Row& row : rows) kinds_.push_back(RiskAssessmentKindRow::From(row));
                            DrawList();
                            Ready();
                          },
                      .onRefused = [] { Ready(); }});
  }

  // The heading row, then a row for each kind with its round one-of mark at the right.
  void DrawList() {
    // The captions are taken in the order of kinds_, with none skipped or sorted, so row n of the
    // list is kinds_[n]. Continue relies on this; filtering or sorting must be done on kinds_
    // itself, before this point.
    std::vector<std::string> captions;
    for (const RiskAssessmentKindRow& kind : kinds_) captions.push_back(kind.description);
    list_ = core::SingleChoiceTickList({.left = kListLeft,
                                        .top = kListTop,
                                        .width = kListWidth,
                                        .maxHeight = kListHeight,
                                        .headingHeight = kHeadingHeight,
                                        .rowHeight = kRowHeight,
                                        .tickColumn = kTickColumn,
                                        .heading = "Risk Assessment",
                                        .captions = captions,
                                        .idPrefix = "kind",
                                        .boldCaptions = true,
                                        .roundMarks = true});
    View().Insert(list_.View());
  }

  // A tap while a network call is running does nothing at all, not even the alert.
  void Continue() {
    if (State().NetworkCallOn.Truthy()) return;
    // The test is whether a choice exists, not its value: the first row gives 0, which is a proper
    // choice and opens kinds_[0].
    if (std::optional<size_t> chosen = list_.Chosen()) {
      const RiskAssessmentKindRow& kind = kinds_[*chosen];
      // The picture picker is handed the kind under these three keys, so a key renamed here must
      // be renamed wherever the parameters are read.
      core::LoadScreen("residentSelectImages2", {.effect = "slideLeft",
                                                 .params = platform::MakeParams({{"MonType", kind.riskType},
                                                                                 {"MonDescription", kind.description},
                                                                                 {"MonTypeID", kind.typeId}})});
      return;
    }
    core::ShowSimpleAlert("No Risk Assessment Selected", "Please select a risk assessment to continue...");
  }

  // Filled before list_ is built from it, and the two must go on matching row for row.
  std::vector<RiskAssessmentKindRow> kinds_;
  core::SingleChoiceTickList list_;
};

platform::SceneRegistrar<RiskSelect> registrar("riskSelect");

}  // namespace
}  // namespace assessments
