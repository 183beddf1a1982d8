// The meal library: every meal of the home under its meal type's heading,
// with its picture and whether it is still offered, narrowed by type and
// by name. A row opens the meal in the editor; "New Meal" starts one.
#include <memory>
#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/combo_drop_list.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "kitchen/meal_rows.h"
#include "platform/scene.h"
#include "platform/widget_text.h"

namespace kitchen {
namespace {

using namespace core;
using platform::DisplayObject;

// Fetches the meal types, then the meals that match the filter, and lays them out as table rows,
// with headings put in where the type changes. The table holds no meal data: rowOf_ ties each row
// to an entry of meals_, and drawing and touches both go through it. Picking a type only stores
// it; the list changes when LoadMeals runs, which "Apply Filter", "Clear Filter", the first load
// and an overlay that asked for a refresh all lead to. Free() keeps the buttons and rows from
// acting during a network call or under an open overlay.
constexpr const char* kNameField = "txtMessageText";
constexpr const char* kNoType = "<<Please Select >>";
constexpr double kBarY = 112, kListTop = 150, kListHeight = 480, kHeadingHeight = 40, kRowHeight = 100;

class ManageMeals final : public Screen {
  void Create(const platform::Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 8, .staffName = State().StaffName.Text()}));
    DisplayObject bar = platform::NewRoundedRect(512, kBarY, 1000, 60, 8);
    bar.SetFill(theme::kMist).SetStroke(theme::kLine, 1);
    View().Insert(bar);
    View().Insert(PlacedText("Meal Type:", {.x = 24, .y = kBarY, .size = 16, .font = "Arial-Bold", .anchorY = 0.5}));
    View().Insert(PlacedText("Meal Name:", {.x = 366, .y = kBarY, .size = 16, .font = "Arial-Bold", .anchorY = 0.5}));
    // The field is known by its id, so one left over under the same id goes before the new one is
    // made.
    if (CoolEdit_GetHandle(kNameField)) CoolEdit_Destroy(kNameField);
    CoolEdit({.x = 466, .y = kBarY, .width = 240, .id = kNameField, .group = View(), .type = "restrict"});
    View().Insert(SmallButton({.text = "Apply Filter",
                               .listener = OnRelease([this] { Apply(); }),
                               .x = 796,
                               .y = kBarY,
                               .fitCaption = true}));
    View().Insert(SmallButton({.text = "Clear Filter",
                               .listener = OnRelease([this] { ClearFilter(); }),
                               .x = 932,
                               .y = kBarY,
                               .fitCaption = true}));
    list_ = CreateListView({.left = 12,
                            .top = kListTop,
                            .width = 1000,
                            .height = kListHeight,
                            .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
                            .onRowTouch = [this](const platform::RowTouchEvent& e) { RowTouched(e); }});
    View().Insert(list_.View());
    types_ = std::make_unique<ComboDropList>(
        guard(),
        ComboDropListOptions{.parent = View(), .left = 120, .y = kBarY, .width = 220, .chosen = [this](size_t i) {
                               // The list counts from 0 and the rows from 1. It has no names until
                               // Show's reply has filled typeRows_, so a choice always has its
                               // row.
                               ChooseType(typeRows_[i + 1][1], typeRows_[i + 1][2]);
                             }});
    types_->Show(kNoType);
    View().Insert(
        WideButton({.text = "New Meal", .listener = OnRelease([this] { OpenMeal("0", "1"); }), .x = 200, .y = 718}));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // The meals are asked for inside the reply, so the two calls never run side by side and the
    // type list is ready before the first rows appear.
    FetchText("GetMealTypes", {}, [this](const std::string& reply) {
      typeRows_ = KitchenRows(reply);
      std::vector<std::string> names;
      for (const Row& r : typeRows_) names.push_back(r[2]);
      types_->SetNames(names);
      LoadMeals();
    });
  }

  void Destroy() override {
    if (types_) types_->Close();
    CoolEdit_Destroy(kNameField);
  }

  void OverlayEnded(const std::string&) override {
    // Must be lowered on every closing, refresh or not: while it is up, Free() is false and row
    // touches are dropped.
    State().OverlayShow = false;
    if (!State().ForceRefresh.Truthy()) return;
    // Used up here, so that the next overlay closed without a save does not load the list again.
    State().ForceRefresh = false;
    LoadMeals();
  }

  bool Free() const { return !State().NetworkCallOn.Truthy() && !State().OverlayShow.Truthy(); }

  void ChooseType(const std::string& id, const std::string& name) {
    // "0" stands for no type, and an empty id is turned into it, so the request always carries an
    // id.
    typeId_ = id.empty() ? "0" : id;
    types_->Show(name);
  }

  void Apply() {
    if (Free()) LoadMeals();
  }

  void ClearFilter() {
    if (!Free()) return;
    ChooseType("0", kNoType);
    // Emptied before the load, because LoadMeals reads the name from the field itself.
    CoolEdit_SetText(kNameField, "");
    LoadMeals();
  }

  void LoadMeals() {
    platform::ClearKeyboardFocus();
    meals_.clear();
    // Emptied together with meals_, whose indexes it holds; until the reply comes, DrawRow and
    // RowTouched find no entry and return.
    rowOf_.clear();
    list_.DeleteAllRows();
    FetchText("GetMealList", {typeId_, CoolEdit_GetText(kNameField), "0"}, [this](const std::string& reply) {
      meals_ = MealRows(KitchenRows(reply));
      // A heading at every change of type; meals of no type that come
      // first stand under none.
      std::string current = "0";
      // For meals of types 0, 3, 3 and 5, rowOf_ becomes 0, -2, 1, 2, -4, 3: two headings among
      // four meals. The meals are not sorted here, so a type that comes back after another gets a
      // second heading.
      for (size_t i = 0; i < meals_.size(); ++i) {
        if (!SameId(meals_[i].mealTypeID, current)) {
          current = meals_[i].mealTypeID;
          // The -1 keeps a heading for meal 0 apart from meal 0 itself, since -0 would be 0. Here
          // and below, the entry goes in before the row, so that DrawRow finds it even if the row
          // is drawn as it is inserted.
          rowOf_.push_back(-1 - static_cast<int>(i));
          list_.InsertRow({.height = kHeadingHeight, .rowColor = theme::kGridHeading});
        }
        rowOf_.push_back(static_cast<int>(i));
        list_.InsertRow(
            {.height = kRowHeight, .rowColor = meals_[i].Active() ? platform::colors::kWhite : theme::kInactiveMeal});
      }
    });
  }

  void DrawRow(const platform::TableRow& row) {
    // Table rows count from 1 and rowOf_ from 0. The one check below also stops an index of 0,
    // which wraps round to a huge number.
    size_t r = static_cast<size_t>(row.index - 1);
    if (r >= rowOf_.size()) return;
    DisplayObject g = row.group;
    if (rowOf_[r] < 0) {
      // Undoes the coding: -4 gives -1 - (-4) = 3, the first meal under the heading, which
      // supplies the type's name.
      DrawHeading(g, meals_[static_cast<size_t>(-1 - rowOf_[r])].mealTypeName, row.width, row.height);
      return;
    }
    const MealRow& m = meals_[static_cast<size_t>(rowOf_[r])];
    DrawMealText(g, m.mealName, m.mealDescription, {.left = 16, .top = 14, .wrapWidth = 250});
    g.Insert(PlacedText("Status:", {.x = 460, .y = 24, .size = 15, .font = "Arial-Bold"}));
    g.Insert(PlacedText(m.Active() ? "Active" : "Not Active", {.x = 530, .y = 24, .size = 15}));
    PlaceMealPicture(guard(), g, m.mealID, {.x = row.width - 100, .y = row.height / 2, .w = 120, .h = 80});
  }

  void RowTouched(const platform::RowTouchEvent& e) {
    if (e.phase != platform::RowTouchPhase::Release || State().OverlayShow.Truthy()) return;
    size_t r = static_cast<size_t>(e.row.index - 1);
    // Headings are negative and do not open anything.
    if (r >= rowOf_.size() || rowOf_[r] < 0) return;
    const MealRow& m = meals_[static_cast<size_t>(rowOf_[r])];
    OpenMeal(m.mealID, m.Status);
  }

  void OpenMeal(const std::string& id, const std::string& status) {
    // Shared by the rows and "New Meal", which passes id "0" and status "1". A touch while busy is
    // dropped, not kept for later.
    if (!Free()) return;
    OverlayShow("mealView", "fade", platform::MakeParams({{"mealID", id}, {"status", status}}));
  }

  std::unique_ptr<ComboDropList> types_;
  Rows typeRows_;
  // The type last picked, which may be ahead of the list on screen until the filter is applied.
  std::string typeId_ = "0";
  std::vector<MealRow> meals_;
  // For each list row, its meal; a heading holds -1 - its first meal.
  std::vector<int> rowOf_;
  platform::TableView list_;
};

platform::SceneRegistrar<ManageMeals> registrar("manageMeals");

}  // namespace
}  // namespace kitchen
