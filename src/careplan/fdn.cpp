// The care plan's food, drink and nutrition: what the resident likes and
// dislikes, health issues that concern food, how meal choices are made and
// why, the menu the resident is on, and the meal choices recorded. Seniors
// (and a relative whom the portal lets edit) reach the editor from here.
#include <vector>

#include "careplan/fdn_look.h"
#include "careplan/fdn_rules.h"
#include "careplan/section_frame.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/rows_in_view.h"
#include "core/toolkit/scroll_cue.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

constexpr double kPageLeft = 50, kPageTop = 136, kBandY = 110;
constexpr double kHalf = (kFdnPageWidth - 3 * kFdnInset) / 2;
constexpr double kValueLeft = 330, kValueWidth = kFdnPageWidth - kFdnInset - kValueLeft;
constexpr double kHistoryRow = 34;
// The history's columns: date, meal type, meal, who recorded it.
constexpr double kColumns[] = {kFdnInset, 180, 380, 680};

class FoodDrinkNutrition final : public SectionScreen {
 public:
  FoodDrinkNutrition()
      : SectionScreen({.caption = "Food, Drink & Nutrition", .portalCaption = "Food, Drink and Nutrition"}) {}

 private:
  void LoadSection() override {
    if (MayEdit()) DrawEditButton();
    FetchCut("GetClientNutrition", {ResidentId()}, [this](const core::Rows& rows) {
      if (rows.empty()) return Loaded();
      nutrition_ = NutritionRow::From(rows[1]);
      FetchCut("GetMealChoices", {ResidentId()}, [this](const core::Rows& choices) {
        choices_ = MealChoiceRows(choices);
        BuildPage();
        Loaded();
      });
    });
  }

  // A relative edits where the portal lets them; staff who are senior on an
  // active resident, and administrators on any, see the button (though only
  // a senior gets past it).
  bool MayEdit() const { return RelativesMode() ? PortalAllowsEditing() : SeniorOrAdminMayEdit(); }

  void DrawEditButton() {
    // Beside the resident line, the last thing the frame drew.
    DisplayObject line = Content().Child(Content().NumChildren() - 1);
    double x = line ? line.X() + line.Width() + 20 + 48 : 640;
    DisplayObject edit = platform::NewImage("Images/EditButtonMedium.png", 96, 44);
    edit.SetPosition(std::min(x, 700.0 - 48), kBandY);
    edit.OnTouch([this](const platform::TouchEvent& e) {
      if (e.phase == platform::TouchPhase::Began && !State().OverlayShow.Truthy()) Edit();
      return true;
    });
    Content().Insert(edit);
  }

  void Edit() {
    if (State().GuardUp()) return;
    if (!RelativesMode() && !core::Is(State().SeniorFlag, 1))
      return core::ShowSimpleAlert("Access Denied",
                                   "Your account does not have permission to view this. If you believe this is an "
                                   "error please contact an administrator");
    core::LoadScreen(
        "carePlan_FDN_Edit",
        {.effect = "slideLeft", .params = platform::MakeParams({{"ClientID", ResidentId()}, {"Source", "CarePlan"}})});
  }

  void BuildPage() {
    // A little wider than the page, so that its scroll bar stands beside the cards.
    platform::ScrollView page({.left = kPageLeft,
                               .top = kPageTop,
                               .width = kFdnPageWidth + 9,
                               .height = 768 - kPageTop - 8,
                               .horizontalScrollDisabled = true,
                               .backgroundColor = std::nullopt});
    Content().Insert(page.View());
    DisplayObject c = page.Content();
    const NutritionRow& n = nutrition_;
    double y = 4;

    c.Insert(FdnGroup("Likes & Dislikes", y, 196));
    c.Insert(FdnCaption("Food and Drink you Like:", kFdnInset, y + 62, "Images/thumbUp.png"));
    c.Insert(FdnBox(n.FoodLikes, kFdnInset, y + 84, kHalf, 96));
    c.Insert(FdnCaption("Food and Drink you Dislike:", 2 * kFdnInset + kHalf, y + 62, "Images/thumbDown.png"));
    c.Insert(FdnBox(n.FoodDislikes, 2 * kFdnInset + kHalf, y + 84, kHalf, 96));
    y += 196 + 12;

    c.Insert(FdnGroup("Health & Food Issues", y, 160));
    c.Insert(FdnCaption("Any Health Issues Relating to Food (Allergies etc):", kFdnInset, y + 62));
    c.Insert(FdnBox(n.HealthConcerns, kFdnInset, y + 80, kFdnPageWidth - 2 * kFdnInset, 64));
    y += 160 + 12;

    c.Insert(FdnGroup("Menu & Choice", y, 394));
    Line(c, "How are meal choices made:", n.FoodChoice, y + 62);
    c.Insert(FdnCaption("Reason for this approach:", kFdnInset, y + 104));
    c.Insert(FdnBox(n.Reason, kFdnInset, y + 122, kFdnPageWidth - 2 * kFdnInset, 64));
    Line(c, "Current Menu:", n.CurrentMenu, y + 214);
    Line(c, "Date Started on Menu:", n.MenuStarted, y + 256);
    c.Insert(FdnCaption("Reason for this Menu:", kFdnInset, y + 298));
    c.Insert(FdnBox(n.MenuReason, kFdnInset, y + 316, kFdnPageWidth - 2 * kFdnInset, 64));
    y += 394 + 12;

    double history = 62 + kHistoryRow * static_cast<double>(choices_.size() + 1) + 12;
    c.Insert(FdnGroup(State().ResidentNoun.Text() + " Meal Choice History (Last 250)", y, history));
    double rowY = y + 46;
    DisplayObject heading =
        platform::NewRect(kFdnPageWidth / 2, rowY + kHistoryRow / 2, kFdnPageWidth - 2 * kFdnInset, kHistoryRow);
    heading.SetFill(theme::kBand);
    c.Insert(heading);
    HistoryRow(c, {"Date", "Meal Type", "Meal Name", "Recorded By"}, rowY, true);
    // The choices' rows are drawn only while on show or near it.
    double rowsTop = rowY + kHistoryRow;
    history_ = core::RowsInView(page, {.count = choices_.size(),
                                       .rowHeight = kHistoryRow,
                                       .viewHeight = 768 - kPageTop - 8,
                                       .top = rowsTop,
                                       .make = [this](size_t i) {
                                         const MealChoiceRow& m = choices_[i];
                                         DisplayObject row = platform::NewGroup();
                                         HistoryRow(row, {m.Date, m.MealType, m.MealName, m.RecordedBy}, 0, false);
                                         return row;
                                       }});
    // The page ends where the history's card does, outline and all: measured.
    page.SetScrollSize(0, 0);
    core::ShowScrollCue(page, theme::kPage);
  }

  static void Line(DisplayObject c, const std::string& caption, const std::string& value, double y) {
    c.Insert(FdnCaption(caption, kFdnInset, y));
    c.Insert(FdnBox(value, kValueLeft, y - 17, kValueWidth, 34, false));
  }

  static void HistoryRow(DisplayObject c, const std::vector<std::string>& cells, double top, bool heading) {
    for (size_t i = 0; i < cells.size() && i < std::size(kColumns); ++i) {
      double right = i + 1 < std::size(kColumns) ? kColumns[i + 1] : kFdnPageWidth - kFdnInset;
      DisplayObject t = platform::NewText({.text = cells[i],
                                           .font = heading ? "Arial-Bold" : "Arial",
                                           .size = 14,
                                           .color = heading ? theme::kNavy : theme::kInk});
      core::ResizeLabelForMaxWidth(t, right - kColumns[i] - 16);
      t.SetAnchor(0, 0.5).SetPosition(kColumns[i] + 8, top + kHistoryRow / 2);
      c.Insert(t);
    }
    if (heading) return;
    DisplayObject rule = platform::NewRect(kFdnPageWidth / 2, top + kHistoryRow, kFdnPageWidth - 2 * kFdnInset, 1);
    rule.SetFill(theme::kListLine);
    c.Insert(rule);
  }

  NutritionRow nutrition_;
  std::vector<MealChoiceRow> choices_;
  core::RowsInView history_;
};

platform::SceneRegistrar<FoodDrinkNutrition> registrar("carePlan_FDN");

}  // namespace
}  // namespace careplan
