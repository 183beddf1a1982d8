// One resident's choice of one meal type, date by date: the meals on the
// day's menu with their pictures and tick boxes, and beside them the meals
// already chosen for the resident. "Add >>" moves the ticked meals into the
// choice, "Confirm" saves it. A choice whose first meal has been served
// can no longer be changed, and nothing acts on the day's rows until the
// shown date has loaded, so the old day's choice is never saved under the
// new date.
#include <string>
#include <vector>

#include "core/link/body_values.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/day_stepper.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/scrolling_lines.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/table_lists.h"
#include "kitchen/meal_rows.h"
#include "platform/scene.h"

namespace kitchen {
namespace {

using namespace core;
using platform::DisplayObject;

// A row of 110 leaves 12 units above and below the 86 high picture frame that DrawMeal centres in
// it. The list ends at x 640, 24 units short of the panel.
constexpr double kListLeft = 20, kListTop = 190, kListWidth = 620, kListHeight = 480, kRowHeight = 110;
// The backing rectangle is 40 taller than kPanelHeight and runs from y 190 to 530, so the Clear
// and Confirm buttons at y 500 lie on it, while "Add >>" at y 570 stands below it.
constexpr double kPanelLeft = 664, kPanelTop = 190, kPanelWidth = 340, kPanelHeight = 300;

// Works on local copies: Load fills meals_ and choice_ for the shown date, the ticks change
// marks_, AddMarked and ClearChoice change choice_, and only Confirm sends the result to the
// server. Handlers test Free() and, where they use the day's rows, days_.Settled() as well.
class MenuView2 final : public Screen {
  void Create(const platform::Params& params) override {
    RemovePrevious();
    mcid_ = platform::Field(params, "MCID").Text();
    name_ = platform::Field(params, "ClientName").Text();
    mealTypeId_ = platform::Field(params, "MealTypeID").Text();
    mealTypeName_ = platform::Field(params, "MealTypeName").Text();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    View().Insert(StandardDisplayBox({.color = theme::kFamilyBand}));
    View().Insert(PlacedText(
        "Select " + mealTypeName_ + " for " + name_,
        {.x = 70, .y = 110, .size = 20, .font = "Arial-Bold", .color = theme::kNavy, .maxWidth = 880, .anchorY = 0.5}));
    View().Insert(SmallButton({.text = "<-", .listener = OnRelease([this] { Step(-1); }), .x = 120, .y = 160}));
    View().Insert(SmallButton({.text = "->", .listener = OnRelease([this] { Step(1); }), .x = 540, .y = 160}));
    // Starts empty: the second callback of days_ writes the date into it, so it has to exist
    // before Show starts the stepper.
    date_ = PlacedText("", {.x = 330, .y = 160, .size = 18, .font = "Arial-Bold", .anchorX = 0.5, .anchorY = 0.5});
    View().Insert(date_);
    // A row tap and the row's own tick box both change the same mark, and both report to taps_. If
    // one touch on the box counted as a row tap too, the mark would be set and then flipped back.
    list_ = CreateListView(
        {.left = kListLeft,
         .top = kListTop,
         .width = kListWidth,
         .height = kListHeight,
         .onRowRender = [this](const platform::TableRow& row) { DrawMeal(row); },
         .onRowTouch =
             [this](const platform::RowTouchEvent& e) { taps_.Touch(e, [this](int index) { ToggleMeal(index); }); }});
    View().Insert(list_.View());

    DisplayObject panel = platform::NewRect(kPanelLeft + kPanelWidth / 2, kPanelTop + kPanelHeight / 2 + 20,
                                            kPanelWidth, kPanelHeight + 40);
    panel.SetFill(theme::kMist).SetStroke(theme::kLine, 1);
    View().Insert(panel);
    View().Insert(PlacedText(State().ResidentPlural.Text() + " Choice:",
                             {.x = kPanelLeft + 12, .y = kPanelTop + 10, .size = 17, .font = "Arial-Bold"}));
    // The choice and its two buttons have groups of their own, so DrawChoice can empty and refill
    // them without disturbing the panel or its heading.
    choiceArea_ = platform::NewGroup();
    View().Insert(choiceArea_);
    buttons_ = platform::NewGroup();
    View().Insert(buttons_);
    View().Insert(SmallButton({.text = "Add >>",
                               .listener = OnRelease([this] { AddMarked(); }),
                               .x = kPanelLeft + kPanelWidth / 2,
                               .y = kPanelTop + kPanelHeight + 80}));
    View().Insert(WideButton({.text = "View " + State().CareNoun.Text() + " Review",
                              .listener = OnRelease([this] { OpenReview(); }),
                              .x = 200,
                              .y = 718,
                              .fitCaption = true}));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // The pictures are fetched afresh on every visit.
    ClearMealPictures();
    // Start leads to Load by way of the callback given to days_. Ready() does not wait for the
    // replies; Settled() keeps the handlers off the rows until then.
    days_.Start();
    Ready();
  }

  void Destroy() override { days_.Cancel(); }

  // Clearing the flag is what makes Free() true again; without it the date arrows, Add, Clear and
  // Confirm would stay dead after the overlay closes.
  void OverlayEnded(const std::string&) override {
    State().OverlayShow = false;
    cover_.Remove();
  }

  bool Free() const { return !State().OverlayShow.Truthy(); }

  void Step(int days) {
    if (Free()) days_.Step(days);
  }

  // Two requests in a chain: the resident's choice first, then the menu. MarkLoaded comes only
  // after the second reply, when choice_ and meals_ both belong to the new date. Until then
  // choice_ may still hold the former day's meals. The date is copied into the callback as text,
  // because the reference need not outlive this call.
  void Load(const CivilDate& day) {
    meals_.clear();
    marks_.clear();
    list_.DeleteAllRows();
    std::string date = day.Text();
    FetchText("GetResidentsMealChoice", {mcid_, mealTypeId_, date}, [this, date](const std::string& reply) {
      // Replaces the whole choice, so meals added but not confirmed are dropped when another date
      // loads.
      choice_ = ResidentChoices(KitchenRows(reply));
      DrawChoice();
      FetchText("GetMenuChoice", {date, mcid_, mealTypeId_}, [this](const std::string& menu) {
        meals_ = MenuChoiceRows(KitchenRows(menu));
        // Must come before the list is loaded: DrawMeal checks its index against meals_ only and
        // then reads marks_ at the same place.
        marks_.assign(meals_.size(), false);
        LoadStandardListView(list_, meals_.size(), {.rowHeight = kRowHeight});
        days_.MarkLoaded();
      });
    });
  }

  // Rows count from 1 and meals_ from 0, so row 1 shows meals_[0]. An index of 0 would wrap round
  // to a huge number and be turned away by the check.
  void DrawMeal(const platform::TableRow& row) {
    size_t i = static_cast<size_t>(row.index - 1);
    if (i >= meals_.size()) return;
    DisplayObject g = row.group;
    DrawMealText(g, meals_[i].mealName, meals_[i].mealDescription, {.left = 10, .top = 16, .wrapWidth = 210});
    // The frame is 6 units wider and higher than the 120 by 80 picture, which leaves a margin of 3
    // on each side.
    DisplayObject frame = platform::NewRect(row.width - 175, row.height / 2, 126, 86);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 2);
    g.Insert(frame);
    PlaceMealPicture(guard(), g, meals_[i].mealID, {.x = row.width - 175, .y = row.height / 2, .w = 120, .h = 80});
    platform::Switch tick = CreateYesNoButton({.left = row.width - 80,
                                               .top = row.height / 2 - 24,
                                               .id = "menuMeal" + meals_[i].mealID,
                                               .initState = static_cast<bool>(marks_[i]),
                                               .onSwitch = [this, i](const SwitchEvent& e) {
                                                 // Reported before the test below, so that taps_
                                                 // hears of the press even when the mark is not
                                                 // stored. The index is tested again because Load
                                                 // empties marks_.
                                                 taps_.BoxPressed();
                                                 if (i < marks_.size() && !State().NetworkCallOn.Truthy())
                                                   marks_[i] = e.isOn;
                                               }});
    g.Insert(tick.View());
  }

  // The switch takes its state from marks_ only when its row is drawn, hence the reload of the
  // list after the flip.
  void ToggleMeal(int index) {
    size_t i = static_cast<size_t>(index - 1);
    if (!Free() || !days_.Settled() || i >= marks_.size()) return;
    marks_[i] = !marks_[i];
    list_.ReloadData();
  }

  // The ticked meals join the choice, each once.
  void AddMarked() {
    // Ticks stay on after the meals are added. Pressing again does no harm, as a meal already in
    // the choice is skipped: with 4 chosen and 4 and 9 ticked, only 9 is appended.
    if (!Free() || !days_.Settled()) return;
    bool added = false;
    for (size_t i = 0; i < meals_.size(); ++i) {
      if (!marks_[i]) continue;
      bool there = false;
      for (const ResidentChoice& c : choice_) there = there || SameId(c.mealID, meals_[i].mealID);
      if (there) continue;
      choice_.push_back({meals_[i].mealID, meals_[i].mealName, "0"});
      added = true;
    }
    if (added) DrawChoice();
  }

  // Redraws both groups from choice_. The buttons are removed first, so the early returns for an
  // empty or a served choice leave neither Clear nor Confirm behind.
  void DrawChoice() {
    choiceArea_.RemoveChildren();
    buttons_.RemoveChildren();
    std::string names;
    // The separator goes before every name but the first: "Soup", then "Soup, Pie".
    for (const ResidentChoice& c : choice_) names += (names.empty() ? "" : ", ") + c.mealName;
    choiceArea_.Insert(ScrollingLines(names, {.left = kPanelLeft + 12,
                                              .top = kPanelTop + 40,
                                              .width = kPanelWidth - 24,
                                              .height = kPanelHeight - 50,
                                              .size = 17,
                                              .fill = platform::colors::kWhite}));
    // Has to stand before front(), which may not be called on an empty vector.
    if (choice_.empty()) return;
    if (choice_.front().Served()) {
      ShowSimpleAlert("Meal Already Served", "This meal has already been served and cannot be amended.");
      return;
    }
    double y = kPanelTop + kPanelHeight + 10;
    buttons_.Insert(
        SmallButton({.text = "Clear", .listener = OnRelease([this] { ClearChoice(); }), .x = kPanelLeft + 80, .y = y}));
    buttons_.Insert(SmallButton(
        {.text = "Confirm", .listener = OnRelease([this] { Confirm(); }), .x = kPanelLeft + kPanelWidth - 80, .y = y}));
  }

  // Empties the local choice only; the server is not told. The ticks remain, so "Add >>" can bring
  // the ticked meals back.
  void ClearChoice() {
    if (!Free()) return;
    choice_.clear();
    DrawChoice();
  }

  void Confirm() {
    // The choice shown belongs to the shown date once it has loaded.
    if (!Free() || !days_.Settled() || State().NetworkCallOn.Truthy()) return;
    std::string ds;
    // Every id is followed by "~", the last one too: 12 and 7 give "12~7~". The id is escaped
    // before the separator is joined on, so the separator itself stays bare.
    for (const ResidentChoice& c : choice_) ds += EscapeBodyDelimiters(c.mealID) + "~";
    // Copies for onSaved, which holds no pointer to this screen and so does not depend on its
    // members.
    std::string mcid = mcid_, name = name_;
    ConfirmAndSave({.command = "SaveMenuChoice",
                    .postData = "RunDate=" + days_.Shown().Text() + "&MCID=" + EscapeBodyDelimiters(mcid_) +
                                "&MealTypeID=" + EscapeBodyDelimiters(mealTypeId_) +
                                "&StaffIndex=" + EscapeBodyDelimiters(State().StaffIndex.Text()) + "&DS=" + ds,
                    .successWords = {"SaveOK"},
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [mcid, name](const std::string&) {
                          ShowSimpleAlert("Menu Choice Saved", "Your menu choice has been saved.");
                          // Back to the picker in its own place: the picker's
                          // back arrow must not lead to the picker again.
                          auto& stack = State().BackStructure;
                          // The name is compared so that no other screen's entry is dropped, and
                          // the empty test must precede back().
                          if (!stack.empty() && stack.back().ScreenName == "menuView2") PopBackEntry();
                          LoadScreen("mealType",
                                     {.effect = "slideLeft",
                                      .params = platform::MakeParams({{"ClientID", mcid}, {"ClientName", name}}),
                                      .time = 800,
                                      .skipPush = true});
                        },
                    .failedTitle = "unknown Error",
                    .failedText = "There was an unknown error saving your record.  Please contact support."});
  }

  void OpenReview() {
    if (!Free()) return;
    cover_.Remove();
    cover_ = FadeScreen();
    View().Insert(cover_);
    OverlayShow("careReviewInfo", "fromLeft", platform::MakeParams({{"clientID", mcid_}, {"sectionID", 3}}));
    // If no overlay opened, OverlayEnded cannot be relied on to take the cover away, so it goes
    // here.
    if (!State().OverlayShow.Truthy()) cover_.Remove();
  }

  std::string mcid_, name_, mealTypeId_, mealTypeName_;
  // date_ and the other members used by these callbacks are declared further down, so the
  // callbacks must not run before construction is over.
  DayStepper days_{guard(), 1000, [this](const CivilDate& day) { Load(day); },
                   [this](const CivilDate& day) { date_.SetText(day.Format("%A, %d %B %Y")); }};
  std::vector<MenuChoiceRow> meals_;
  // Runs parallel to meals_: same length and order once a day has loaded, empty while it loads.
  std::vector<bool> marks_;
  std::vector<ResidentChoice> choice_;
  RowOrTick taps_{guard()};
  platform::TableView list_;
  DisplayObject date_, choiceArea_, buttons_, cover_;
};

// Confirm compares the back entry with this same name; change both together.
platform::SceneRegistrar<MenuView2> registrar("menuView2");

}  // namespace
}  // namespace kitchen
