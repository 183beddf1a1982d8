// Placing a meal on a menu, or changing a placement, over the daily menu. A
// standing placement puts the meal on chosen days of the four-week cycle
// (the grid: weeks down, Sunday to Saturday across); a temporary change
// applies to one date: the meal added, excluded or given a number of
// portions for it. The boxes keep the two apart: a day of the grid unticks
// "temporary", and "temporary", a date, a quantity, "exclude" or "add"
// clears the grid.
//
// Choosing a meal loads its placement on the menu. What one loaded row
// ticked ("exclude", "add", and the days while nobody has touched them) the
// next reply clears unless it ticks it too, so a meal is never posted as
// excluded, added or on the days of the meal chosen before it. The date wheel offers the years round this one and the
// field's, and refuses a day that the month lacks.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/link/body_values.h"
#include "core/overlay_screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/combo_drop_list.h"
#include "core/toolkit/month_date_wheel.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "kitchen/meal_rows.h"
#include "platform/scene.h"

namespace kitchen {
namespace {

using namespace core;
using platform::DisplayObject;

// Turns three fetched lists and an optional loaded placement into a form whose choices live in
// members, and posts them as one body in Apply. Touches write the members first; ShowLabels and
// Tick::Set then copy them to the screen, so Apply reads no widget. Fill is the one way in for a
// loaded placement, from the load sequence for an existing record and from ChooseMeal for a meal
// just picked. Rows and their fields are read from 1 while the drop-downs report positions from 0,
// hence the i + 1 on each lookup. The lists and boxes exist only after BuildForm, which built_
// records.
constexpr const char* kNone = "<< Please Select >>";
constexpr const char* kNoLimit = "No Limit";
constexpr OverlayWindow kWindow{.left = 32, .top = 59, .width = 960, .height = 650};
constexpr int kDays = 28;
constexpr double kCellStep = 50, kRowStep = 54, kLineStep = 62;

// A chosen item of a list: none is id "0".
struct Choice {
  std::string id = "0", name = kNone;
  // An empty id counts as not chosen too: menu_ takes its id straight from the scene's parameters,
  // which may hold none.
  bool Chosen() const { return !id.empty() && !SameId(id, "0"); }
};

// A tick box whose state the form also sets.
struct Tick {
  platform::Switch box;
  bool on = false;
  // Ticked by a loaded row, not by the user.
  bool fromRow = false;
  // For changes made by the form: it moves the box along with the flag. A press handler writes
  // "on" by itself, as the pressed box has already moved.
  void Set(bool state) {
    on = state;
    if (box.Exists()) box.SetState(state);
  }
};

class AddMeal final : public OverlayScreen {
 public:
  AddMeal() : OverlayScreen({.title = "Add Meal to Menu", .window = kWindow, .closeMs = 400}) {}

 private:
  void Opening(const platform::Params& params) override {
    std::string pk = platform::Field(params, "pkIndex").Text();
    // Only a string of digits with at least one that is not zero counts as a record. "12" is kept,
    // while "", "000" and "12a" all become "0", the value that Existing() takes for a new
    // placement.
    pkIndex_ = pk.find_first_not_of("0123456789") == std::string::npos && pk.find_first_not_of('0') != std::string::npos
                   ? pk
                   : "0";
    checkdate_ = platform::Field(params, "checkdate").Text();
    // The two dates start equal and then part: the wheel moves runDate_, while checkdate_ stays as
    // the date under which the existing allocation is asked for.
    runDate_ = checkdate_;
    menu_.id = platform::Field(params, "menuid").Text();
    tmp_ = platform::Field(params, "tmp").Text();
    if (tmp_.empty()) tmp_ = "0";
    if (pkIndex_ != "0") SetTitle("Change Meal on Menu");
  }

  bool Existing() const { return pkIndex_ != "0"; }

  void DrawStill() override {
    OverlayWindow in = Inside();
    Body().Insert(WideButton({.text = "Apply Changes",
                              .listener = OnRelease([this] { Apply(); }),
                              .x = in.Right() - 130,
                              .y = in.Bottom() - 40}));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // Rearmed at each showing, so that the extra step below is handed out once per load.
    allocationAsked_ = false;
    // The menus, the meal types and the meals in turn; then the form, and for
    // a meal already allocated its allocation.
    LoadInOrder({.steps = {{.command = "NewMenuList",
                            .read =
                                [this](const std::string& reply) {
                                  menuRows_ = KitchenRows(reply);
                                  // The scene was given only the menu's id, so its name is looked
                                  // up here. A menu that is not in the list keeps the "Please
                                  // Select" text, though its id still counts as chosen.
                                  for (const Row& r : menuRows_)
                                    if (SameId(r[1], menu_.id)) menu_.name = r[2];
                                  return true;
                                }},
                           {.command = "GetMealTypes",
                            .read =
                                [this](const std::string& types) {
                                  typeRows_ = KitchenRows(types);
                                  return true;
                                }},
                           {.command = "GetMeals",
                            .parameters = [] { return std::vector<std::string>{"1"}; },
                            .read =
                                [this](const std::string& meals) {
                                  meals_ = MealRows(KitchenRows(meals));
                                  // Must wait for this last reply: the drop-downs take their names
                                  // from menuRows_ and typeRows_, and ShowLabels fills the meal
                                  // list from meals_.
                                  BuildForm();
                                  // With no rows, Fill just puts the quantity at "No Limit" and
                                  // refreshes the labels of a new placement.
                                  if (!Existing()) Fill({});
                                  return true;
                                }}},
                 .next = [this]() -> std::optional<LoadStep> {
                   // Ends the sequence at once for a new placement, and after one extra step for
                   // an existing one. Without the flag this would offer the same step again each
                   // time it was asked.
                   if (!Existing() || allocationAsked_) return std::nullopt;
                   allocationAsked_ = true;
                   return LoadStep{.command = "GetMealAllocation",
                                   .parameters =
                                       [this] {
                                         return std::vector<std::string>{pkIndex_, checkdate_, tmp_};
                                       },
                                   .read =
                                       [this](const std::string& row) {
                                         Fill(KitchenRows(row));
                                         return true;
                                       }};
                 }});
  }

  void Left() override {
    // The pointers are still null if the overlay goes before the form was built.
    for (auto* list : {&menus_, &filters_, &mealList_, &placeTypes_})
      if (*list) (*list)->Close();
    CloseWheels();
  }

  // The four drop-downs: a touch while one is open only closes it.
  bool MayOpenList() {
    // Goes through all four lists instead of stopping at the first open one, and answers false if
    // it had to close any, so that the touched list stays shut.
    bool open = false;
    for (auto* list : {&menus_, &filters_, &mealList_, &placeTypes_})
      if (*list && (*list)->IsOpen()) {
        (*list)->Close();
        open = true;
      }
    return !open;
  }

  std::unique_ptr<ComboDropList> DropDown(const char* caption, double y, std::function<void(size_t)> chosen) {
    OverlayWindow in = Inside();
    Body().Insert(PlacedText(caption, {.x = in.left + 24, .y = y, .size = 16, .font = "Arial-Bold", .anchorY = 0.5}));
    return std::make_unique<ComboDropList>(guard(), ComboDropListOptions{.parent = Body(),
                                                                         .left = in.left + 206,
                                                                         .y = y,
                                                                         .width = 270,
                                                                         .mayOpen = [this] { return MayOpenList(); },
                                                                         .chosen = std::move(chosen)});
  }

  platform::Switch TickBox(double centreX, double centreY, const std::string& id, std::function<void(bool)> pressed) {
    // Callers give the centre of the box, but the button is placed by its top left corner, hence
    // the 22 taken off both ways.
    platform::Switch box =
        CreateYesNoButton({.left = centreX - 22,
                           .top = centreY - 22,
                           .id = id,
                           .onSwitch = [pressed = std::move(pressed)](const SwitchEvent& e) { pressed(e.isOn); }});
    Body().Insert(box.View());
    return box;
  }

  // A boxed value that acts when a touch begins on it.
  DisplayObject ValueBox(double left, double y, double width, std::function<void()> touched) {
    DisplayObject box = platform::NewRect(left + width / 2, y, width, 44);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1.5);
    box.OnTouch([touched = std::move(touched)](const platform::TouchEvent& e) {
      // Acts on the first phase alone, so one touch opens a wheel once; the later phases are still
      // reported as handled.
      if (e.phase == platform::TouchPhase::Began) touched();
      return true;
    });
    Body().Insert(box);
    DisplayObject text = PlacedText("", {.x = left + 12, .y = y, .size = 16, .maxWidth = width - 24, .anchorY = 0.5});
    Body().Insert(text);
    // Hands back the text, not the box, since ShowLabels rewrites it whenever the date or the
    // quantity changes.
    return text;
  }

  void BuildForm() {
    OverlayWindow in = Inside();
    double y = in.top + 40;
    std::vector<double> listRows(4);
    // The rows stand 62 apart: 40, 102, 164 and 226 below the top of the inside, clear of the
    // lower part of the form, which starts at 300.
    for (size_t i = 0; i < listRows.size(); ++i) listRows[i] = y + kLineStep * static_cast<double>(i);

    // The grid of the four-week cycle, right of the lists.
    double gridLeft = in.left + 610, gridTop = in.top + 20;
    static constexpr std::array<const char*, 7> kDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (size_t i = 0; i < kDayNames.size(); ++i)
      Body().Insert(PlacedText(kDayNames[i], {.x = gridLeft + kCellStep * static_cast<double>(i),
                                              .y = gridTop,
                                              .size = 15,
                                              .font = "Arial-Bold",
                                              .anchorX = 0.5,
                                              .anchorY = 0.5}));
    for (int week = 1; week <= 4; ++week) {
      // The centre of the week's row: 47 below gridTop for week 1, 101 for week 2.
      double rowY = gridTop + 10 + kRowStep * week - kRowStep / 2 + 10;
      Body().Insert(PlacedText("Week " + std::to_string(week) + ":",
                               {.x = gridLeft - 96, .y = rowY, .size = 15, .font = "Arial-Bold", .anchorY = 0.5}));
      for (int day = 1; day <= 7; ++day) {
        // Days are numbered from 1 through the whole cycle: the Monday of week 3 is (3 - 1) * 7 +
        // 2 = 16, so its box is "Dy16" and its state is grid_[15]. Fill and Apply count the same
        // way, so a change here must be made there too.
        size_t n = static_cast<size_t>(week - 1) * 7 + static_cast<size_t>(day);
        grid_[n - 1].box =
            TickBox(gridLeft + kCellStep * (day - 1), rowY, "Dy" + std::to_string(n), [this, n](bool on) {
              grid_[n - 1].on = on;
              temporary_.Set(false);
            });
      }
    }

    // The date's changes, beneath.
    double lower = in.top + 300;
    auto caption = [&](const char* text, double x, double at) {
      Body().Insert(PlacedText(text, {.x = x, .y = at, .size = 16, .font = "Arial-Bold", .anchorY = 0.5}));
    };
    caption("Tick if this is temporary change:", in.left + 24, lower);
    temporary_.box = TickBox(in.left + 330, lower, "tempChange", [this](bool on) {
      // Runs whichever way the box is switched: unticking "temporary" also leaves the grid empty.
      ClearGrid();
      temporary_.on = on;
    });
    caption("Date of Temporary Change:", in.left + 24, lower + kLineStep);
    dateText_ = ValueBox(in.left + 250, lower + kLineStep, 170, [this] { DateTouched(); });
    caption("QTY of Meals Available:", in.left + 24, lower + 2 * kLineStep);
    qtyText_ = ValueBox(in.left + 250, lower + 2 * kLineStep, 170, [this] { QuantityTouched(); });
    caption("Exclude meal for this date only:", in.left + 500, lower);
    exclude_.box = TickBox(in.left + 820, lower, "excludeDate", [this](bool on) { DateOnlyPressed(exclude_, on); });
    caption("Add meal for this date only:", in.left + 500, lower + kLineStep);
    add_.box = TickBox(in.left + 820, lower + kLineStep, "addDate", [this](bool on) { DateOnlyPressed(add_, on); });
    Body().Insert(WideButton({.text = "Edit Meal...",
                              .listener = OnRelease([this] { EditMeal(); }),
                              .x = in.left + 130,
                              .y = in.Bottom() - 40}));

    // The drop-downs last, so that their lists open over the rest.
    std::vector<std::string> menuNames, typeNames;
    for (const Row& r : menuRows_) menuNames.push_back(r[2]);
    for (const Row& r : typeRows_) typeNames.push_back(r[2]);
    // Bottom up, so that each list opens over the boxes beneath it.
    placeTypes_ = DropDown("Add as Meal Type:", listRows[3], [this](size_t i) {
      // Position i in the list is row i + 1, because the names were pushed in row order. Filtering
      // or sorting typeNames alone would make this pick the wrong type.
      placeType_ = {typeRows_[i + 1][1], typeRows_[i + 1][2]};
      ShowLabels();
    });
    placeTypes_->SetNames(typeNames);
    mealList_ = DropDown("Select Meal:", listRows[2], [this](size_t i) { ChooseMeal(i); });
    filters_ = DropDown("Filter by Meal Type:", listRows[1], [this](size_t i) {
      filter_ = {typeRows_[i + 1][1], typeRows_[i + 1][2]};
      // The meal chosen before may not be of the new type, so it goes back to none, and Apply
      // refuses until another is picked.
      meal_ = {};
      ShowLabels();
    });
    filters_->SetNames(typeNames);
    menus_ = DropDown("Menu:", listRows[0], [this](size_t i) {
      menu_ = {menuRows_[i + 1][1], menuRows_[i + 1][2]};
      ShowLabels();
    });
    menus_->SetNames(menuNames);
    // Has to come before ShowLabels, which does nothing while this is false.
    built_ = true;
    ShowLabels();
  }

  // The meals the "Select Meal:" list offers: all, or the filter type's.
  void ListMeals() {
    // Keeps the places in meals_ of the meals offered, in step with the names. If the filter lets
    // through meals_[2] and meals_[5], shownMeals_ is {2, 5}, and a touch on the second name
    // reaches meals_[5].
    shownMeals_.clear();
    std::vector<std::string> names;
    for (size_t i = 0; i < meals_.size(); ++i)
      if (!filter_.Chosen() || meals_[i].mealTypeID == filter_.id) {
        shownMeals_.push_back(i);
        names.push_back(meals_[i].mealName);
      }
    mealList_->SetNames(names);
  }

  void ShowLabels() {
    // The lists are null pointers until the form is built.
    if (!built_) return;
    menus_->Show(menu_.name);
    filters_->Show(filter_.name);
    mealList_->Show(meal_.name);
    placeTypes_->Show(placeType_.name);
    ListMeals();
    dateText_.SetText(runDate_);
    qtyText_.SetText(quantity_);
  }

  void ChooseMeal(size_t at) {
    if (at >= shownMeals_.size()) return;
    const MealRow& m = meals_[shownMeals_[at]];
    meal_ = {m.mealID, m.mealName};
    // Proposes the meal's own type as the type to place it under. A placement that comes back from
    // the fetch below replaces it in Fill; without one this proposal stands.
    for (const Row& t : typeRows_)
      if (SameId(t[1], m.mealTypeID)) {
        placeType_ = {t[1], t[2]};
        break;
      }
    ShowLabels();
    // Asks by the date on the form, the meal and the menu. The reply arrives after this method has
    // returned, so the labels above already show the new meal meanwhile.
    FetchText("GetMealAllocation2", {runDate_, meal_.id, menu_.id},
              [this](const std::string& reply) { Fill(KitchenRows(reply)); });
  }

  // What a loaded placement sets; without a row only the quantity.
  void Fill(const Rows& rows) {
    // No placement is a normal answer. The filter, the meal and its type are left alone, so what
    // ChooseMeal has just set survives.
    if (rows.empty()) {
      quantity_ = kNoLimit;
      for (Tick* tick : {&exclude_, &add_})
        if (std::exchange(tick->fromRow, false)) tick->Set(false);
      if (std::exchange(gridFromRow_, false)) ClearGrid();
      return ShowLabels();
    }
    const Row& r = rows[1];
    // Reads the fields by position: type id and name in 1 and 2, meal id and name in 3 and 4,
    // quantity in 6, "exclude" in 7, "add" in 8 and the days from 9. The filter follows the type
    // as well, so the meal list narrows to it.
    filter_ = placeType_ = {r[1], r[2]};
    meal_ = {r[3], r[4]};
    // Zero, a negative number such as the -1 that Apply posts, or no number at all shows as "No
    // Limit".
    quantity_ = r.Number(6) > 0 ? r[6] : kNoLimit;
    for (auto [tick, field] : {std::pair{&exclude_, 7}, {&add_, 8}}) {
      bool on = r.Number(static_cast<size_t>(field)) > 0;
      // Example: one meal's row ticks "exclude" and marks it; the next row has 0 there, so the
      // mark lets it be unticked and goes. With a tick made by the user and a 0 in the row,
      // neither condition holds and the tick stays.
      if (on || tick->fromRow) {
        tick->Set(on);
        tick->fromRow = on;
      }
    }
    // Day n is field 8 + n, so day 28 needs field 36. A shorter row leaves the grid as it is
    // instead of being read past its end.
    if (r.size() >= 8 + kDays) {
      for (size_t n = 1; n <= kDays; ++n) grid_[n - 1].Set(r[8 + n] == "1");
      gridFromRow_ = true;
    }
    ShowLabels();
  }

  void ClearGrid() {
    for (Tick& cell : grid_) cell.Set(false);
  }

  // "Exclude" and "add" are changes of the date alone.
  void DateOnlyPressed(Tick& tick, bool on) {
    tick.on = on;
    // Once pressed, the state is the user's own, and a later row without this tick no longer
    // clears it.
    tick.fromRow = false;
    ClearGrid();
    temporary_.Set(true);
  }

  // A date or a quantity chosen on a wheel is a change of the date alone.
  void TemporaryChosen() {
    // The caller has stored the new date or quantity by now; ShowLabels at the end puts it in its
    // box.
    temporary_.Set(true);
    ClearGrid();
    ShowLabels();
  }

  bool CloseWheels() {
    // Has to be read before the closing below. The answer lets a touch on either value box only
    // put away an open wheel, its own or the other one, instead of opening one at once.
    bool open = (dateWheel_ && dateWheel_->IsOpen()) || (qtyWheel_ && qtyWheel_->IsOpen());
    if (dateWheel_) dateWheel_->Close();
    if (qtyWheel_) qtyWheel_->Close();
    return open;
  }

  void DateTouched() {
    if (CloseWheels()) return;
    OverlayWindow in = Inside();
    dateWheel_ = OpenMonthDateWheel({.owner = guard(),
                                     .parent = Body(),
                                     .x = in.left + 700,
                                     .y = in.top + 330,
                                     .date = runDate_,
                                     .chosen = [this](const std::string& date) {
                                       runDate_ = date;
                                       TemporaryChosen();
                                     }});
  }

  void QuantityTouched() {
    if (CloseWheels()) return;
    std::vector<std::string> values = {kNoLimit};
    // After "No Limit" at 0, each position equals its number: values[7] is "7". The callback keeps
    // its own copy of the list, as this one is gone when the wheel answers.
    for (int i = 1; i <= 50; ++i) values.push_back(std::to_string(i));
    OverlayWindow in = Inside();
    qtyWheel_ = OpenValueWheel({.owner = guard(),
                                .parent = Body(),
                                .x = in.left + 700,
                                .y = in.top + 330,
                                .values = values,
                                .chosen = [this, values](size_t i) {
                                  quantity_ = values[i];
                                  TemporaryChosen();
                                }});
  }

  void EditMeal() {
    if (!built_ || State().NetworkCallOn.Truthy()) return;
    if (!meal_.Chosen()) return ShowSimpleAlert("No Meal Selected", "You need to select a meal to edit.");
    // The id travels in the shared state as a number, 0 if it is not numeric, and is set before
    // Close so that it is there for whatever follows the closing.
    State().EditMealID = platform::Value(meal_.id).NumberOr(0);
    Close();
  }

  void Apply() {
    if (!built_ || State().NetworkCallOn.Truthy()) return;
    if (!meal_.Chosen()) return ShowSimpleAlert("No Meal Selected", "Please select a meal from the list.");
    if (!menu_.Chosen()) return ShowSimpleAlert("No Menu Selected", "Please select a menu from the list.");
    // Only a new placement must have a type; an existing one may be saved without, and then posts
    // MealTypeID 0.
    if (!Existing() && !placeType_.Chosen())
      return ShowSimpleAlert("No Meal Type Selected",
                             "You need to select the type of meal you want to associated with this meal.");
    std::string body = "PKIndex=" + pkIndex_ + "&MenuID=" + EscapeBodyDelimiters(menu_.id) +
                       "&MealID=" + EscapeBodyDelimiters(meal_.id) +
                       "&MealTypeID=" + EscapeBodyDelimiters(placeType_.Chosen() ? placeType_.id : "0");
    // All 28 days are posted, ticked or not: with only the Monday of week 2 chosen, Dy9 is 1 and
    // the other 27 are 0.
    for (size_t n = 1; n <= kDays; ++n) body += "&Dy" + std::to_string(n) + "=" + (grid_[n - 1].on ? "1" : "0");
    // A placement opened with tmp "1" is posted as temporary whatever the box shows.
    body += std::string("&Temp=") + (temporary_.on || tmp_ == "1" ? "1" : "0");
    body += "&RunDate=" + EscapeBodyDelimiters(runDate_);
    // "No Limit" goes out as -1, any other quantity as it is shown: "12" becomes q=12.
    body += "&q=" + (quantity_ == kNoLimit ? std::string("-1") : quantity_);
    body += std::string("&ex=") + (exclude_.on ? "1" : "0") + "&ad=" + (add_.on ? "1" : "0");
    body += "&TmpRec=" + EscapeBodyDelimiters(tmp_);
    // Once saved, ForceRefresh is raised before Close, so a screen beneath that looks at it when
    // the overlay ends, as the meal library does, finds it set. After a failure the overlay stays
    // open with the choices in place.
    ConfirmAndSave(
        {.command = "AmendMealMenu",
         .postData = body,
         .successWords = {"SaveOK"},
         .savedTitle = "",
         .goBack = false,
         .onSaved =
             [this](const std::string&) {
               State().ForceRefresh = true;
               Close();
             },
         .failedTitle = "Save Error",
         .failedTextFor =
             [](const std::string& reply) { return "There seems to be a problem saving your record: " + reply; }});
  }

  // pkIndex_, checkdate_ and tmp_ are set in Opening and not changed after; picking another meal
  // still posts under the record the overlay was opened for.
  std::string pkIndex_ = "0", checkdate_, runDate_, tmp_ = "0", quantity_ = kNoLimit;
  bool allocationAsked_ = false;  // the allocation of a meal already allocated has been asked for
  Choice menu_, filter_, meal_, placeType_;
  Rows menuRows_, typeRows_;
  std::vector<MealRow> meals_;
  // Indexes into meals_, rebuilt by each ListMeals; they mean nothing once meals_ has been
  // replaced.
  std::vector<size_t> shownMeals_;
  std::array<Tick, kDays> grid_;
  Tick temporary_, exclude_, add_;
  std::unique_ptr<ComboDropList> menus_, filters_, mealList_, placeTypes_;
  std::shared_ptr<MonthDateWheel> dateWheel_;
  std::shared_ptr<ValueWheel> qtyWheel_;
  DisplayObject dateText_, qtyText_;
  // "Apply Changes" is drawn apart from the form and can be touched while the lists are still
  // loading, so Apply checks this first.
  bool built_ = false;
  // The grid shows a loaded row's days, untouched since.
  bool gridFromRow_ = false;
};

platform::SceneRegistrar<AddMeal> registrar("addMeal");

}  // namespace
}  // namespace kitchen
