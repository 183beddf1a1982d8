// The kitchen's daily menu: one of the home's menus for one date, the meals
// placed on it that day under their meal types, each with its description,
// picture, portions and status. A meal excluded for the date, or added for
// that date alone, stands out in yellow. The arrows step the date by
// calendar days, the drop-down changes the menu (back to today), "Amend
// Menu" places a meal and a tap on a meal changes its placement; the
// placement overlay can hand on a meal to open in the meal editor.
#include <memory>
#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/combo_drop_list.h"
#include "core/toolkit/day_stepper.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "kitchen/meal_rows.h"
#include "platform/scene.h"

namespace kitchen {
namespace {

using namespace core;
using platform::DisplayObject;

constexpr double kListLeft = 20, kListTop = 190, kListWidth = 984, kListHeight = 480;
constexpr double kHeadingHeight = 40, kRowHeight = 100;

// A menu of the home; "1" marks the default.
struct MealMenuRow {
  std::string menuid, menuName, menuDescription, defaultMenu;
};

// A meal placed on the menu for the date.
struct MenuEntryRow {
  // Load fills these by position from columns 1 to 9 of a reply row. They are all strings, so a
  // field moved here would take another's value without a compiler error.
  std::string pkIndex, mealType, mealID, mealName, mealDescription, qty, Exc, rotaWeek, tmpAdd;
  bool Excluded() const { return SameId(Exc, "1"); }
  bool Temporary() const { return SameId(tmpAdd, "1"); }
  bool Plain() const { return SameId(Exc, "0") && SameId(tmpAdd, "0"); }
  std::string Quantity() const {
    // Tested before the exclusion, so -1 reads "No Limit" for an excluded meal too; with another
    // quantity an excluded meal shows "-".
    if (SameId(qty, "-1")) return "No Limit";
    return Excluded() ? "-" : qty;
  }
  std::string Status() const {
    if (Plain()) return "Active";
    // An exclusion outweighs an addition: Exc 0 with tmpAdd 1 is "Temporary", Exc 1 with tmpAdd 1
    // is "Excluded", and so is a pair that fits neither test.
    return SameId(Exc, "0") && Temporary() ? "Temporary" : "Excluded";
  }
};

// menu_ and the date held by days_ decide what is shown. A change of either goes through days_,
// which calls Load; the rows then find their meals through rowOf_. State().OverlayShow marks an
// open overlay and holds back date steps, row taps, the drop-down and "Amend Menu" until
// OverlayEnded clears it.
class MenuView final : public Screen {
  void Create(const platform::Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 8, .staffName = State().StaffName.Text()}));
    View().Insert(StandardDisplayBox({.color = theme::kFamilyBand}));
    View().Insert(PlacedText(
        "Daily Menu", {.x = 70, .y = 110, .size = 20, .font = "Arial-Bold", .color = theme::kNavy, .anchorY = 0.5}));
    week_ = PlacedText(
        "",
        {.x = 954, .y = 110, .size = 18, .font = "Arial-Bold", .color = theme::kNavy, .anchorX = 1, .anchorY = 0.5});
    View().Insert(week_);
    View().Insert(SmallButton({.text = "<-", .listener = OnRelease([this] { Step(-1); }), .x = 90, .y = 160}));
    View().Insert(SmallButton({.text = "->", .listener = OnRelease([this] { Step(1); }), .x = 510, .y = 160}));
    date_ = PlacedText("", {.x = 300, .y = 160, .size = 18, .font = "Arial-Bold", .anchorX = 0.5, .anchorY = 0.5});
    View().Insert(date_);
    list_ = CreateListView({.left = kListLeft,
                            .top = kListTop,
                            .width = kListWidth,
                            .height = kListHeight,
                            .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
                            .onRowTouch = [this](const platform::RowTouchEvent& e) { RowTouched(e); }});
    View().Insert(list_.View());
    empty_ = platform::NewGroup();
    View().Insert(empty_);
    View().Insert(
        WideButton({.text = "Amend Menu", .listener = OnRelease([this] { AmendMenu(); }), .x = 824, .y = 718}));
    View().Insert(PlacedText("Menu:", {.x = 620, .y = 160, .size = 18, .font = "Arial-Bold", .anchorY = 0.5}));
    // Last, so that its list opens over the day's meals.
    menus_ = std::make_unique<ComboDropList>(
        guard(), ComboDropListOptions{.parent = View(),
                                      .left = 690,
                                      .y = 160,
                                      .width = 314,
                                      .mayOpen = [] { return !State().OverlayShow.Truthy(); },
                                      .chosen = [this](size_t i) { ChooseMenu(i); }});
    menus_->Show("");
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    FetchText("NewMenuList", {}, [this](const std::string& reply) {
      menuRows_.clear();
      std::vector<std::string> names;
      for (const Row& r : KitchenRows(reply)) {
        menuRows_.push_back({r[1], r[2], r[3], r[4]});
        names.push_back(r[2]);
      }
      menus_->SetNames(names);
      // The last menu marked default is the home's default.
      for (const MealMenuRow& m : menuRows_)
        if (m.defaultMenu == "1") menu_ = m;
      menus_->Show(menu_.menuName);
      // Start may come before the test for a menu: Load itself turns back when there is none, and
      // ShowNoMenu cancels what Start has set going.
      days_.Start();
      if (menu_.menuid.empty()) ShowNoMenu();
    });
  }

  void Destroy() override {
    // A load still pending would otherwise come to a screen that is being taken down.
    days_.Cancel();
    if (menus_) menus_->Close();
  }

  void OverlayEnded(const std::string&) override {
    State().OverlayShow = false;
    if (State().ForceRefresh.Truthy()) {
      // The meal editor sets ForceRefresh after a save or a change of status. It is cleared after
      // use, so that an overlay closed later without a change does not reload the day.
      days_.Reload();
      State().ForceRefresh = false;
    }
    int meal = static_cast<int>(State().EditMealID.NumberOr(0));
    if (meal > 0) {
      // Taken back before the editor opens: the editor's own end comes through here as well, and
      // an id left set would open it again. Status 1 makes the editor treat the meal as active and
      // offer "Deactivate Meal".
      State().EditMealID = 0;
      State().OverlayShow = true;
      OverlayShow("mealView", "fade", platform::MakeParams({{"mealID", meal}, {"status", 1}}));
    }
  }

  bool Free() const { return !State().OverlayShow.Truthy(); }

  void Step(int days) {
    if (Free() && !menu_.menuid.empty()) days_.Step(days);
  }

  void ChooseMenu(size_t i) {
    if (i >= menuRows_.size()) return;
    menu_ = menuRows_[i];
    menus_->Show(menu_.menuName);
    empty_.RemoveChildren();
    days_.Start();
  }

  // Without a menu there is no day to show.
  void ShowNoMenu() {
    days_.Cancel();
    // No request goes out without a menu, so no reply will mark the day as loaded; it is done here
    // instead.
    days_.MarkLoaded();
    empty_.RemoveChildren();
    empty_.Insert(PlacedText("There is no default menu.  Please select a menu from the list above.",
                             {.x = 512, .y = 260, .size = 18, .color = theme::kSoftInk, .anchorX = 0.5}));
  }

  void Load(const CivilDate& day) {
    // Emptied at once, before the reply, so that the meals of the former day do not stand under
    // the new date. entries_, rowOf_ and the list go together, as DrawRow and RowTouched follow
    // rowOf_ into entries_.
    entries_.clear();
    rowOf_.clear();
    list_.DeleteAllRows();
    if (menu_.menuid.empty()) return ShowNoMenu();
    FetchText("GetNewMenu", {menu_.menuid, day.Text()}, [this](const std::string& reply) {
      // Emptied again, in case an earlier reply has filled it since the request went out; the rows
      // of two replies must not add up.
      entries_.clear();
      for (const Row& r : KitchenRows(reply))
        entries_.push_back({r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[9]});
      rowOf_.clear();
      list_.DeleteAllRows();
      // A heading before the first meal and at every change of type, so a
      // type can head two groups when the rows come unsorted.
      for (size_t i = 0; i < entries_.size(); ++i) {
        if (i == 0 || entries_[i].mealType != entries_[i - 1].mealType) {
          // -1 - i stays below zero even for meal 0, which sets headings apart from meals. Three
          // meals of types A, A, B give {-1, 0, 1, -3, 2}: the heading -3 leads back to meal 2, as
          // -1 - (-3) = 2. The entry is pushed before its row is inserted, so a row drawn at once
          // finds it.
          rowOf_.push_back(-1 - static_cast<int>(i));
          list_.InsertRow({.height = kHeadingHeight, .rowColor = theme::kGridHeading});
        }
        rowOf_.push_back(static_cast<int>(i));
        list_.InsertRow({.height = kRowHeight,
                         .rowColor = entries_[i].Plain() ? platform::colors::kWhite : theme::kMenuChangedForDate});
      }
      // The first meal speaks for the whole day; front() must not be called on an empty list.
      if (!entries_.empty()) week_.SetText("Rota Week: " + entries_.front().rotaWeek);
      // Marked last, when the rows and rowOf_ agree, as RowTouched turns taps away until days_ is
      // settled.
      days_.MarkLoaded();
    });
  }

  void DrawRow(const platform::TableRow& row) {
    size_t r = static_cast<size_t>(row.index - 1);
    if (r >= rowOf_.size()) return;
    DisplayObject g = row.group;
    if (rowOf_[r] < 0) {
      DrawHeading(g, entries_[static_cast<size_t>(-1 - rowOf_[r])].mealType, row.width, row.height);
      return;
    }
    const MenuEntryRow& m = entries_[static_cast<size_t>(rowOf_[r])];
    DrawMealText(g, m.mealName, m.mealDescription, {.left = 16, .top = 14, .wrapWidth = 330, .wrapHeight = 50});
    std::string status = m.Status();
    g.Insert(PlacedText("Qty:", {.x = 560, .y = 24, .size = 15, .font = "Arial-Bold"}));
    g.Insert(PlacedText(m.Quantity(), {.x = 640, .y = 24, .size = 15, .maxWidth = 150}));
    g.Insert(PlacedText("Status:", {.x = 560, .y = 58, .size = 15, .font = "Arial-Bold"}));
    g.Insert(PlacedText(status, {.x = 640,
                                 .y = 58,
                                 .size = 15,
                                 .font = "Arial-Bold",
                                 .color = status == "Active" ? theme::kInk : theme::kDarkRed}));
    // Centred in the row and 80 high, the picture keeps 10 clear above and below in a row of 100.
    PlaceMealPicture(guard(), g, m.mealID, {.x = row.width - 100, .y = row.height / 2, .w = 120, .h = 80});
  }

  void RowTouched(const platform::RowTouchEvent& e) {
    // Acts on release alone, and not before the day has settled, so that the placement opened
    // belongs to the date passed along with it.
    if (e.phase != platform::RowTouchPhase::Release || !Free() || !days_.Settled()) return;
    size_t r = static_cast<size_t>(e.row.index - 1);
    if (r >= rowOf_.size() || rowOf_[r] < 0) return;
    const MenuEntryRow& m = entries_[static_cast<size_t>(rowOf_[r])];
    OpenPlacement(m.pkIndex, m.tmpAdd);
  }

  void AmendMenu() {
    if (!Free()) return;
    if (menu_.menuid.empty()) return ShowSimpleAlert("No Menu Selected", "Please select a menu from the list.");
    OpenPlacement("0", "0");
  }

  void OpenPlacement(const std::string& pkIndex, const std::string& tmp) {
    menus_->Close();
    // Set before the overlay is opened, so that Free already refuses further taps while it fades
    // in.
    State().OverlayShow = true;
    OverlayShow(
        "addMeal", "fade",
        platform::MakeParams(
            {{"pkIndex", pkIndex}, {"checkdate", days_.Shown().Text()}, {"menuid", menu_.menuid}, {"tmp", tmp}}));
  }

  std::vector<MealMenuRow> menuRows_;
  // An empty menuid means that no menu is chosen; Step, Load and AmendMenu test for it before they
  // act.
  MealMenuRow menu_;
  std::vector<MenuEntryRow> entries_;
  // For each list row, its meal; a heading holds -1 - its first meal.
  std::vector<int> rowOf_;
  // days_ calls Load with a day to fetch and the second function with a day to put in the caption.
  // Both use members declared below it, so neither may run before the screen is fully constructed.
  DayStepper days_{guard(), 1000, [this](const CivilDate& day) { Load(day); },
                   [this](const CivilDate& day) { date_.SetText(day.Format("%A, %d %B %Y")); }};
  std::unique_ptr<ComboDropList> menus_;
  platform::TableView list_;
  DisplayObject date_, week_, empty_;
};

platform::SceneRegistrar<MenuView> registrar("menuView");

}  // namespace
}  // namespace kitchen
