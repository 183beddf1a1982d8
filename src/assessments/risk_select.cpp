// The way into a new risk assessment from the record menus: a senior
// member of staff ticks the kind from the kinds the home offers, and
// "Continue >>" opens the picture picker for that kind, whose chosen
// resident opens the kind's editor. Anyone else is turned away at once.
#include <string>
#include <vector>

#include "assessments/risk_records.h"
#include "assessments/risk_requests.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"

namespace assessments {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

constexpr double kListLeft = 50, kListTop = 190, kListWidth = 924, kListHeight = 470;
constexpr double kHeadingHeight = 44, kRowHeight = 52, kTickColumn = 860;
constexpr double kBottomBand = 712;

DisplayObject Text(const std::string& text, double left, double y, double size, const char* font = "Arial",
                   platform::Color color = theme::kInk) {
  DisplayObject label = platform::NewText({.text = text, .font = font, .size = size, .color = color});
  label.SetAnchor(0, 0.5).SetPosition(left, y);
  return label;
}

class RiskSelect final : public core::Screen {
  void Create(const platform::Params&) override {
    RemovePrevious();
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    View().Insert(core::StandardDisplayBox());
    DisplayObject title = platform::NewText(
        {.text = "Record New Risk Assessment", .font = "Arial-Bold", .size = 20, .color = platform::colors::kWhite});
    title.SetPosition(512, 110);
    View().Insert(title);
    View().Insert(Text("Please select a risk assessment from the list:", kListLeft, 158, 16));
    DisplayObject band = platform::NewRect(512, kBottomBand, 1024, 76);
    band.SetFill(theme::kBand);
    View().Insert(band);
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

  void Destroy() override { list_ = platform::TableView(); }

  void DrawList() {
    list_ = core::CreateListView({.left = kListLeft,
                                  .top = kListTop,
                                  .width = kListWidth,
                                  .height = kListHeight,
                                  .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
                                  .onRowTouch = [this](const platform::RowTouchEvent& e) { Touched(e); }});
    View().Insert(list_.View());
    core::LoadStandardListView(list_, kinds_.size(),
                               {.category = true, .categoryHeight = kHeadingHeight, .rowHeight = kRowHeight});
  }

  // The heading row comes first; the kinds follow it.
  static std::optional<size_t> KindOf(const platform::TableRow& row) {
    if (row.isCategory || row.index < 2) return std::nullopt;
    return static_cast<size_t>(row.index - 2);
  }

  void DrawRow(const platform::TableRow& row) {
    DisplayObject group = row.group;
    std::optional<size_t> kind = KindOf(row);
    if (!kind) {
      group.Insert(Text("Risk Assessment", 20, row.height / 2, 16, "Arial-Bold", theme::kInkOnDark));
      return;
    }
    if (*kind >= kinds_.size()) return;
    size_t i = *kind;
    group.Insert(Text(kinds_[i].description, 20, row.height / 2, 17, "Arial-Bold"));
    // The mark belongs to the kind, so a row drawn again shows it as it is.
    platform::Switch tick =
        core::CreateYesNoButton({.left = kTickColumn,
                                 .top = row.height / 2 - 20,
                                 .id = "kind" + std::to_string(i + 1),
                                 .initState = static_cast<bool>(chosen_[i]),
                                 .onSwitch = [this, i](const core::SwitchEvent& e) { Pressed(i, e.isOn); }});
    group.Insert(tick.View());
  }

  // A row chooses its kind alone.
  void Touched(const platform::RowTouchEvent& e) {
    if (e.phase != platform::RowTouchPhase::Release || State().NetworkCallOn.Truthy()) return;
    std::optional<size_t> kind = KindOf(e.row);
    if (!kind || *kind >= kinds_.size()) return;
    chosen_.assign(kinds_.size(), false);
    chosen_[*kind] = true;
    list_.ReloadData();
  }

  // A box clears every other mark; pressing the chosen kind's box leaves
  // none chosen.
  void Pressed(size_t kind, bool on) {
    if (State().NetworkCallOn.Truthy()) return list_.ReloadData();
    chosen_.assign(kinds_.size(), false);
    if (kind < chosen_.size()) chosen_[kind] = on;
    list_.ReloadData();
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
  platform::TableView list_;
};

platform::SceneRegistrar<RiskSelect> registrar("riskSelect");

}  // namespace
}  // namespace assessments
