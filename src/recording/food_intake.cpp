// One resident's food intake as a matrix of days and meals, as the home
// sums it up. The carer ticks a day and continues to that day's records.
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/table_lists.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "recording/food_look.h"
#include "recording/resident_record_screen.h"

namespace recording {
namespace {

using core::State;
using platform::DisplayObject;

constexpr double kTableLeft = 102, kHeadingTop = 185, kHeadingHeight = 35, kRowHeight = 40;
// Heading and list share a height of 420: the list starts at 220, is 385 high and ends at 605.
constexpr double kTableTop = kHeadingTop + kHeadingHeight, kTableHeight = 420 - kHeadingHeight;
constexpr double kMealWidth = 80, kTickWidth = 100;

// The heading follows kMealHeadings, with an untitled column last, above the tick boxes.
std::vector<FoodColumn> Columns() {
  std::vector<FoodColumn> columns = {{"Date", kMealWidth}};
  for (const std::string& meal : kMealHeadings) columns.push_back({meal, kMealWidth});
  columns.push_back({"", kTickWidth});
  return columns;
}

// Create() draws the fixed parts, Show() asks for the matrix, ShowDays() builds the list from the
// reply, and Continue() hands the ticked day on. The ticks are kept by row position, so days_ and
// ticks_ are replaced together.
class FoodIntake final : public core::Screen {
  void Create(const core::Params& params) override {
    RemovePrevious();
    mcid_ = platform::Field(params, "ClientID").Text();
    name_ = platform::Field(params, "ClientName").Text();
    DrawFoodHeader(View(), "Record Foods Intake for " + name_, 22);
    DisplayObject hint = platform::NewText({.text = "Please select a date from the list below and press Continue.",
                                            .font = "Arial",
                                            .size = 16,
                                            .color = platform::colors::kBlack});
    hint.SetAnchor(0, 0.5).SetPosition(kTableLeft, 160);
    View().Insert(hint);
    View().Insert(FoodHeadingRow(Columns(), kTableLeft, kHeadingTop, kHeadingHeight));
    DrawFoodBar(View());
    View().Insert(FoodButton("Continue >>", 920, [this] { Continue(); }));
  }

  void Show(platform::Phase phase) override {
    // Show() is called for more than one phase; acting on one of them keeps the request from being
    // sent twice.
    if (phase != platform::Phase::Did) return;
    if (!IsPositiveId(mcid_)) {
      // No request follows on this path, so the loading is ended here before the alert is shown.
      Ready();
      return ShowAlert({"No <ResidentNoun> Selected",
                        "There is no <ResidentNounL> to record this for.  Please choose a <ResidentNounL> first."});
    }
    // A refused reply ends the loading too, so that the header leads away.
    FetchText("FoodIntakeMatrix", {mcid_}, [this](const std::string& reply) { ShowDays(reply); });
  }

  void Destroy() override {
    // There is no table until a reply has come, hence the test.
    if (table_.Exists()) table_.View().Remove();
  }

  void ShowDays(const std::string& reply) {
    days_ = FoodIntakeDateRows(reply);
    // The first day starts ticked, so Continue works at once. An empty reply has no first row, and
    // then nothing is ticked.
    ticks_.Reset(days_.size(), days_.empty() ? std::nullopt : std::optional<size_t>(0));
    // A further reply builds a new list, so the one before it is taken away first.
    if (table_.Exists()) table_.View().Remove();
    table_ = core::CreateListView({.left = kTableLeft,
                                   .top = kTableTop,
                                   .width = 9 * kMealWidth + kTickWidth,
                                   .height = kTableHeight,
                                   .onRowRender = [this](const platform::TableRow& row) { DrawDay(row); },
                                   .onRowTouch = [this](const platform::RowTouchEvent& e) { OnRowTouch(e); }});
    View().Insert(table_.View());
    core::LoadStandardListView(table_, days_.size(), {.rowHeight = kRowHeight});
  }

  void DrawDay(const platform::TableRow& row) {
    DisplayObject group = row.group;
    // Table rows count from 1 and days_ from 0. An index of 0 would wrap round to a huge number,
    // which the range test below also turns away.
    size_t i = static_cast<size_t>(row.index - 1);
    if (i >= days_.size()) return;
    double middle = row.height / 2, x = 0;
    group.Insert(FoodCell(days_[i].DateValue, x, kMealWidth, middle, 13));
    for (const std::string& cell : days_[i].meals.InOrder()) {
      // The step comes before the cell because the date fills the first 80: the meals start at 80,
      // 160 and so on.
      x += kMealWidth;
      group.Insert(FoodCell(cell, x, kMealWidth, middle, 12));
    }
    // The box is made anew whenever its row is drawn, so its state is taken from ticks_ and not
    // from an earlier box. It is centred in its column, at 720 + 30 = 750.
    platform::Switch box = core::CreateYesNoButton({.left = 9 * kMealWidth + (kTickWidth - 40) / 2,
                                                    .top = middle - 20,
                                                    .id = "day" + std::to_string(row.index),
                                                    .initState = ticks_.IsTicked(i),
                                                    .onSwitch = [this, i](const core::SwitchEvent& e) {
                                                      // During a request the tap is not stored, and
                                                      // drawing again puts the box back to what ticks_
                                                      // holds.
                                                      if (State().NetworkCallOn.Truthy()) return Redraw();
                                                      ticks_.Box(i, e.isOn);
                                                      Redraw();
                                                    }});
    group.Insert(box.View());
  }

  void OnRowTouch(const platform::RowTouchEvent& e) {
    // Acting on the release alone makes one touch tick the row once.
    if (e.phase != platform::RowTouchPhase::Release || State().NetworkCallOn.Truthy()) return;
    size_t i = static_cast<size_t>(e.row.index - 1);
    if (i >= days_.size()) return;
    ticks_.TickOnly(i);
    Redraw();
  }

  // The rows are drawn again once the touch is over: the tick box under the
  // finger hears its tap after the row has heard the touch.
  void Redraw() {
    platform::Soon(guard(), [this] {
      // This runs later than the call to Redraw(), so the table is tested when it is needed.
      if (table_.Exists()) table_.ReloadData();
    });
  }

  void Continue() {
    if (State().NetworkCallOn.Truthy()) return;
    std::optional<size_t> day = ticks_.Ticked();
    // Nothing is ticked when the home sent no days or its reply has not come yet.
    if (!day) return core::ShowSimpleAlert("No Date Selected", "You must select at least one date.");
    // The next screen reads exactly these keys. The resident's id came in as "ClientID" but goes
    // on as "mcid", and RunDate is the day's text just as the home sent it.
    core::LoadScreen(
        "foodIntake2",
        {.effect = "slideLeft",
         .params = platform::MakeParams({{"mcid", mcid_}, {"RunDate", days_[*day].DateValue}, {"ClientName", name_}})});
  }

  std::string mcid_, name_;
  std::vector<FoodIntakeDateRow> days_;
  SingleTick ticks_;
  platform::TableView table_;
};

platform::SceneRegistrar<FoodIntake> registrar("foodIntake");

}  // namespace
}  // namespace recording
