// One meal choice for every resident ticked on the residents' meal choices
// board: the meals of the day's menu for the meal type, ticked in any
// number, the chosen ones listed in the order they were ticked, and a free
// text. One save carries the choice of all of them, and the board reloads.
#include <algorithm>
#include <string>
#include <vector>

#include "core/link/body_values.h"
#include "core/overlay_screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/table_lists.h"
#include "kitchen/meal_rows.h"
#include "platform/http.h"
#include "platform/scene.h"

namespace kitchen {
namespace {

using namespace core;
using platform::DisplayObject;

constexpr double kRowHeight = 280, kListWidth = 500;

// meals_, ticked_ and order_ belong together: ticked_ has one flag per meal, order_ holds the
// places in meals_ of the ticked ones, and after loading Tick is the one method that changes
// either. Both index meals_ from 0, while the list's rows count from 1.
class MenuChoiceOverlay final : public OverlayScreen {
 public:
  MenuChoiceOverlay() : OverlayScreen({.title = "Meal Choice...", .window = kStandardOverlayWindow}) {}

 private:
  void Opening(const platform::Params& params) override {
    clientIds_ = platform::Field(params, "clientIDs").Text();
    mealType_ = platform::Field(params, "mealType").Text();
    date_ = platform::Field(params, "date").Text();
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    FetchText("GetMenuChoice", {date_, "-1", mealType_}, [this](const std::string& reply) {
      meals_ = MenuChoiceRows(KitchenRows(reply));
      // Sized before Build, because DrawMeal reads ticked_[i] for each meal it draws and checks i
      // only against the size of meals_.
      ticked_.assign(meals_.size(), false);
      Build();
    });
  }

  void Left() override { DestroyMultiLineEdits(); }

  void Build() {
    OverlayWindow in = Inside();
    list_ = CreateListView({.left = in.left + 16,
                            .top = in.top,
                            .width = kListWidth,
                            .height = in.height - 16,
                            .onRowRender = [this](const platform::TableRow& row) { DrawMeal(row); },
                            .onRowTouch =
                                [this](const platform::RowTouchEvent& e) {
                                  taps_.Touch(e, [this](int index) {
                                    // Index 1 becomes 0; an index of 0 would wrap to a huge value,
                                    // which the test against the size turns away.
                                    size_t i = static_cast<size_t>(index - 1);
                                    if (i < meals_.size()) Tick(i, !ticked_[i], true);
                                  });
                                }});
    Body().Insert(list_.View());
    LoadStandardListView(list_, meals_.size(), {.rowHeight = kRowHeight});
    // The right column starts 500 + 40 = 540 from the inner left edge, 24 clear of the list, which
    // ends at 516. choicesLeft_ keeps the value for Tick, which redraws the box after Build has
    // ended.
    double right = choicesLeft_ = in.left + kListWidth + 40;
    choices_ = platform::NewGroup();
    Body().Insert(choices_);
    DrawChoicesBox(choices_, {}, right, in.top);
    DisplayObject extra =
        PlacedText("Extra Information:", {.x = right, .y = in.top + 300, .size = 17, .font = "Arial-Bold"});
    Body().Insert(extra);
    Body().Insert(platform::NewLine({{right, in.top + 322}, {right + extra.Width(), in.top + 322}}, theme::kInk, 1.5));
    MultilineEdit box = MultilineLabelEdit({.x = right,
                                            .y = in.top + 412,
                                            .width = 250,
                                            .height = 140,
                                            .fontSize = 13,
                                            .id = "extraInfo",
                                            .title = "Extra Information"});
    Body().Insert(box.group);
    // The edit is known by its number from here on; Save reads the text through it.
    extraInfo_ = box.number;
    Body().Insert(WideButton(
        {.text = "Save", .listener = OnRelease([this] { Save(); }), .x = right + 125, .y = in.Bottom() - 40}));
  }

  void DrawMeal(const platform::TableRow& row) {
    size_t i = static_cast<size_t>(row.index - 1);
    if (i >= meals_.size()) return;
    DisplayObject g = row.group;
    DrawMealText(g, meals_[i].mealName, meals_[i].mealDescription,
                 {.left = 10, .top = 8, .wrapWidth = 320, .wrapHeight = 36});
    // Centred at 174 and 204 high, the frame reaches from 72 to 276, just inside kRowHeight of
    // 280.
    DisplayObject frame = platform::NewRect(162, 174, 304, 204);
    frame.SetFill(platform::colors::kWhite).SetStroke(platform::colors::kBlack, 2);
    g.Insert(frame);
    PlaceMealPicture(guard(), g, meals_[i].mealID, {.x = 162, .y = 174, .w = 300, .h = 200});
    // Built from ticked_ at each draw, so a row that is drawn again shows its tick as it now
    // stands.
    platform::Switch tick = CreateYesNoButton({.left = row.width - 70,
                                               .top = 150,
                                               .id = "choiceMeal" + meals_[i].mealID,
                                               .initState = static_cast<bool>(ticked_[i]),
                                               .onSwitch = [this, i](const SwitchEvent& e) {
                                                 // taps_ hears of the switch as well as of the row's
                                                 // touches, so that it can tell the two apart; one
                                                 // press counted as both would flip the tick back.
                                                 taps_.BoxPressed();
                                                 // The last argument is false, since the switch
                                                 // already shows its new state; a tap on the row
                                                 // passes true, as there the switch has to be
                                                 // redrawn.
                                                 Tick(i, e.isOn, false);
                                               }});
    g.Insert(tick.View());
  }

  // The choices keep the order in which the meals were ticked.
  void Tick(size_t i, bool on, bool redrawRow) {
    if (i >= meals_.size() || State().NetworkCallOn.Truthy()) return;
    ticked_[i] = on;
    // Erased first, so a meal is listed at most once and ticking it again puts it last: ticks on 2
    // and then 0 give {2, 0}; unticking 2 and ticking it again gives {0, 2}.
    std::erase(order_, i);
    if (on) order_.push_back(i);
    std::vector<std::string> names;
    for (size_t at : order_) names.push_back(meals_[at].mealName);
    DrawChoicesBox(choices_, names, choicesLeft_, Inside().top);
    if (redrawRow) list_.ReloadData();
  }

  void Save() {
    if (State().NetworkCallOn.Truthy()) return;
    std::string meals;
    // Each id is followed by "~", the last one too: meals 12 and 7 go as "12~7~". With nothing
    // ticked the field is sent empty.
    for (size_t at : order_) meals += EscapeBodyDelimiters(meals_[at].mealID) + "~";
    // The reply must equal "SaveOK" to the letter; a longer or different one is not accepted as a
    // save. The screen closes only in onSaved, so goBack is off.
    ConfirmAndSave(
        {.command = "SaveMenuChoice2",
         .postData = "StaffID=" + EscapeBodyDelimiters(State().StaffIndex.Text()) +
                     "&Date=" + EscapeBodyDelimiters(date_) + "&ClientIDs=" + EscapeBodyDelimiters(clientIds_) +
                     "&MealTypeID=" + EscapeBodyDelimiters(mealType_) + "&MealIDs=" + meals +
                     "&ExtraInfo=" + platform::EscapeForServer(GetMultiLineText(extraInfo_)),
         .accepted = [](const std::string& reply) { return reply == "SaveOK"; },
         .savedTitle = "",
         .goBack = false,
         .onSaved =
             [this](const std::string&) {
               // Marked before Close, so the change is on record when the board takes over again.
               State().RecordsChanged = 1;
               Close();
             },
         .failedTitle = "Problem Occured",
         .failedText =
             "This meal choice could not be saved. Please try again or if this problem persists please contact "
             "Tendwick."});
  }

  std::string clientIds_, mealType_, date_;
  std::vector<MenuChoiceRow> meals_;
  std::vector<bool> ticked_;
  std::vector<size_t> order_;
  int extraInfo_ = 0;
  double choicesLeft_ = 0;
  RowOrTick taps_{guard()};
  platform::TableView list_;
  DisplayObject choices_;
};

platform::SceneRegistrar<MenuChoiceOverlay> registrar("menuChoiceOverlay");

}  // namespace
}  // namespace kitchen
