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
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace assessments {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

constexpr double kListLeft = 50, kListTop = 190, kListWidth = 924, kListHeight = 470;
constexpr double kHeadingHeight = 44, kRowHeight = 52, kTickColumn = 860;
constexpr double kBottomBand = 712;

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

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    State().HaltNav = 1;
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
                            kinds_.clear();
                            for (const core::Row& row : rows) kinds_.push_back(RiskAssessmentKindRow::From(row));
                            chosen_.assign(kinds_.size(), false);
                            DrawList();
                            Ready();
                          },
                      .onRefused = [] { Ready(); }});
  }

  // The heading row, then a row for each kind with its round one-of mark at the right.
  // Every row stays drawn, so a row scrolled back into view shows its
  // kind's mark as it is.
  void DrawList() {
    const double height = kHeadingHeight + kRowHeight * static_cast<double>(kinds_.size());
    platform::ScrollView list({.left = kListLeft,
                               .top = kListTop,
                               .width = kListWidth,
                               .height = std::min(kListHeight, height),
                               .horizontalScrollDisabled = true,
                               .verticalScrollDisabled = height <= kListHeight,
                               .backgroundColor = platform::colors::kWhite});
    DisplayObject content = list.Content();
    DisplayObject heading = platform::NewRect(kListWidth / 2, kHeadingHeight / 2, kListWidth, kHeadingHeight);
    heading.SetFill(theme::kListHeading);
    content.Insert(heading);
    content.Insert(core::PlacedText(
        "Risk Assessment",
        {.x = 20, .y = kHeadingHeight / 2, .font = "Arial-Bold", .color = theme::kInkOnDark, .anchorY = 0.5}));
    ticks_.clear();
    for (size_t i = 0; i < kinds_.size(); ++i) {
      double top = kHeadingHeight + kRowHeight * static_cast<double>(i), middle = top + kRowHeight / 2;
      DisplayObject ground = platform::NewRect(kListWidth / 2, middle, kListWidth, kRowHeight);
      ground.SetFill(platform::colors::kWhite).SetStroke(theme::kListLine, 1);
      content.Insert(ground);
      // The row's tap area leaves the mark to the mark; a drag over the rows
      // scrolls the list.
      const double tapWidth = kTickColumn - 10;
      DisplayObject row = platform::NewRect(tapWidth / 2, middle, tapWidth, kRowHeight);
      row.SetFill(platform::Color::Clear()).SetHitTestable(true);
      core::AddTouchTapHandler(row,
                               [this, i](const platform::TouchEvent&) {
                                 if (!State().NetworkCallOn.Truthy()) Choose(i, true);
                               },
                               {.scrollTarget = list, .verticalScroll = true});
      content.Insert(row);
      content.Insert(core::PlacedText(kinds_[i].description,
                                      {.x = 20, .y = middle, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
      ticks_.push_back(
          core::CreateOneOfButton({.left = kTickColumn,
                                   .top = middle - 22,
                                   .id = "kind" + std::to_string(i + 1),
                                   .initState = false,
                                   .onSwitch = [this, i](const core::SwitchEvent& e) { Choose(i, e.isOn); }}));
      content.Insert(ticks_.back().View());
    }
    View().Insert(list.View());
  }

  // Choosing a kind clears every other mark; a mark pressed off leaves none
  // chosen.
  void Choose(size_t kind, bool on) {
    if (State().NetworkCallOn.Truthy()) on = chosen_[kind];
    for (size_t i = 0; i < chosen_.size(); ++i) {
      chosen_[i] = i == kind && on;
      ticks_[i].SetState(chosen_[i]);
    }
  }

  void Continue() {
    if (State().NetworkCallOn.Truthy()) return;
    for (size_t i = 0; i < kinds_.size(); ++i) {
      if (!chosen_[i]) continue;
      const RiskAssessmentKindRow& kind = kinds_[i];
      core::LoadScreen("residentSelectImages2", {.effect = "slideLeft",
                                                 .params = platform::MakeParams({{"MonType", kind.riskType},
                                                                                 {"MonDescription", kind.description},
                                                                                 {"MonTypeID", kind.typeId}})});
      return;
    }
    core::ShowSimpleAlert("No Risk Assessment Selected", "Please select a risk assessment to continue...");
  }

  std::vector<RiskAssessmentKindRow> kinds_;
  std::vector<bool> chosen_;
  std::vector<platform::Switch> ticks_;
};

platform::SceneRegistrar<RiskSelect> registrar("riskSelect");

}  // namespace
}  // namespace assessments
