#pragma once
// What the kitchen's screens and the residents' meal choices share: the
// kitchen's replies cut into rows, the meal rows they read, the heading row
// of a meal type, and a meal's row with its picture. Every meal screen keeps
// its pictures under the one cache name of meals (the picture cache's
// "Meal" type), apart from the pictures of notes, so that a care-note photo
// never shows as a meal.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/toolkit/replies.h"
#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/widget_scroll.h"

namespace kitchen {

// A kitchen reply: "&amp;" made "&", unescaped, rows "|" and fields "¬";
// an empty reply has no rows.
core::Rows KitchenRows(std::string_view reply);

// A meal that can be chosen for a date and meal type.
struct MenuChoiceRow {
  std::string mealID, mealName, mealDescription;
};
std::vector<MenuChoiceRow> MenuChoiceRows(const core::Rows& rows);

// A meal of the library (GetMealList, GetMeals), with its type; Status 1
// is a meal still offered.
struct MealRow {
  std::string mealID, mealName, mealDescription, mealTypeID, mealTypeName, Status;
  bool Active() const { return Status == "1"; }
};
std::vector<MealRow> MealRows(const core::Rows& rows);

// A meal already chosen for a resident, with its served flag ("0": not
// served).
struct ResidentChoice {
  std::string mealID, mealName, served = "0";
  bool Served() const { return served != "0"; }
};
std::vector<ResidentChoice> ResidentChoices(const core::Rows& rows);

// A meal type's heading row: its name in white on the kitchen's dark blue.
void DrawHeading(platform::DisplayObject group, const std::string& name, double width, double height);

// The captions "Meal Name:" and "Meal Description:" with their values, the
// description wrapped to `wrapWidth` by `wrapHeight`, from (left, top).
struct MealTextPlace {
  double left = 10, top = 10, wrapWidth = 250, wrapHeight = 50, size = 15;
};
void DrawMealText(platform::DisplayObject group, const std::string& name, const std::string& description,
                  const MealTextPlace& place = {});

// A meal's picture, centred at (x, y) and fitted to w by h, put into
// `group` once it is in the cache (at once when it already is). An id that
// is no plain number or name gets no picture; a group that has gone by then
// gets nothing.
struct PictureBox {
  double x = 0, y = 0, w = 120, h = 80;
};
void PlaceMealPicture(const platform::Guard& owner, platform::DisplayObject group, const std::string& mealId,
                      const PictureBox& box);
// Deletes every cached meal picture, so that they are fetched afresh.
void ClearMealPictures();

// The "Choices:" heading, underlined, and under it a framed box of the
// chosen meals' names joined by ", " in dark red, 247 wide and scrolling
// within 240, from (left, top); replaces what `group` held.
void DrawChoicesBox(platform::DisplayObject group, const std::vector<std::string>& names, double left, double top);

// A list whose rows a tap chooses and whose tick boxes a press sets. The
// row hears the release before its box hears the tap, so the row's act
// waits a turn and is dropped when the box took the touch: a tap on a box
// is the box's alone.
class RowOrTick {
 public:
  explicit RowOrTick(platform::Guard owner) : owner_(std::move(owner)) {}
  // From the tick box's listener.
  void BoxPressed() { boxPressed_ = true; }
  // From the list's row listener: `act` gets the row's index a turn after a
  // release that ticked no box.
  void Touch(const platform::RowTouchEvent& event, std::function<void(int index)> act);

 private:
  platform::Guard owner_;
  bool boxPressed_ = false;
};

// Two ids the same as numbers ("012" is 12), or as texts when either is no
// number.
bool SameId(const std::string& a, const std::string& b);

}  // namespace kitchen
