// One resident's choice of one meal type on one day, from the kitchen's
// orders: the meals of the day's menu with their pictures, every box
// unticked (the present choice is not shown), and three acts: clear the
// choice, save the ticked meals as the choice, or make them the resident's
// default. A saved or cleared choice makes the orders reload at once.
#include <string>
#include <vector>

#include "core/link/body_values.h"
#include "core/overlay_screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/table_lists.h"
#include "kitchen/meal_rows.h"
#include "platform/scene.h"

namespace kitchen {
namespace {

using namespace core;
using platform::DisplayObject;

constexpr OverlayWindow kWindow{.left = 112, .top = 60, .width = 800, .height = 650};
constexpr double kRowHeight = 100;

class MealChoice final : public OverlayScreen {
 public:
  MealChoice() : OverlayScreen({.title = "Meal Choice", .window = kWindow, .closeMs = 400}) {}

 private:
  void Opening(const platform::Params& params) override {
    runDate_ = platform::Field(params, "RunDate").Text();
    clientId_ = platform::Field(params, "ClientID").Text();
    mealTypeId_ = platform::Field(params, "MealTypeID").Text();
  }

  void DrawStill() override {
    OverlayWindow in = Inside();
    list_ = CreateListView({.left = in.left + 16,
                            .top = in.top,
                            .width = in.width - 32,
                            .height = in.height - 90,
                            .onRowRender = [this](const platform::TableRow& row) { DrawMeal(row); }});
    Body().Insert(list_.View());
    double y = in.Bottom() - 44, third = in.width / 3;
    Body().Insert(WideButton(
        {.text = "Clear Choice", .listener = OnRelease([this] { ClearChoice(); }), .x = in.left + third / 2, .y = y}));
    Body().Insert(WideButton(
        {.text = "Save Choice", .listener = OnRelease([this] { SaveChoice(); }), .x = in.CentreX(), .y = y}));
    Body().Insert(WideButton({.text = "Set as Default",
                              .listener = OnRelease([this] { SetDefault(); }),
                              .x = in.Right() - third / 2,
                              .y = y}));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    FetchText("GetMenuChoice", {runDate_, clientId_, mealTypeId_}, [this](const std::string& reply) {
      meals_ = MenuChoiceRows(KitchenRows(reply));
      ticks_.assign(meals_.size(), false);
      LoadStandardListView(list_, meals_.size(), {.rowHeight = kRowHeight});
    });
  }

  void DrawMeal(const platform::TableRow& row) {
    size_t i = static_cast<size_t>(row.index - 1);
    if (i >= meals_.size()) return;
    DisplayObject g = row.group;
    DrawMealText(g, meals_[i].mealName, meals_[i].mealDescription, {.left = 10, .top = 14});
    PlaceMealPicture(guard(), g, meals_[i].mealID, {.x = row.width - 170, .y = row.height / 2, .w = 120, .h = 80});
    platform::Switch tick = CreateYesNoButton({.left = row.width - 70,
                                               .top = row.height / 2 - 24,
                                               .id = "meal" + meals_[i].mealID,
                                               .initState = static_cast<bool>(ticks_[i]),
                                               .onSwitch = [this, i](const SwitchEvent& e) {
                                                 if (i < ticks_.size()) ticks_[i] = e.isOn;
                                               }});
    g.Insert(tick.View());
  }

  // The ids of the ticked meals, each followed by "~", in list order.
  std::string Ticked() const {
    std::string ds;
    for (size_t i = 0; i < meals_.size(); ++i)
      if (ticks_[i]) ds += EscapeBodyDelimiters(meals_[i].mealID) + "~";
    return ds;
  }

  std::string SaveBody(bool withMeals) const {
    std::string body = "RunDate=" + EscapeBodyDelimiters(runDate_) + "&ClientID=" + EscapeBodyDelimiters(clientId_) +
                       "&MealTypeID=" + EscapeBodyDelimiters(mealTypeId_) +
                       "&StaffIndex=" + EscapeBodyDelimiters(State().StaffIndex.Text());
    return withMeals ? body + "&DS=" + Ticked() : body;
  }

  void Send(const std::string& command, bool withMeals, std::function<void()> saved) {
    if (State().NetworkCallOn.Truthy()) return;
    ConfirmAndSave(
        {.command = command,
         .postData = SaveBody(withMeals),
         .successWords = {"SaveOK"},
         .savedTitle = "",
         .goBack = false,
         .onSaved = [saved = std::move(saved)](const std::string&) { saved(); },
         .failedTitle = "Save Menu Choice Error",
         .failedTextFor =
             [](const std::string& reply) { return "There seems to be a problem saving your record: " + reply; }});
  }

  void SaveChoice() {
    Send("SaveMenuChoice", true, [this] { Changed(); });
  }

  void SetDefault() {
    Send("SetMealDefault", true,
         [] { ShowSimpleAlert("Default Choice Set", "Default choice has been set for this client and meal type."); });
  }

  void ClearChoice() {
    if (State().NetworkCallOn.Truthy()) return;
    ShowSimpleQuestion(guard(), "Clear Menu Choice?",
                       "Are you sure you want to clear the menu choice for this resident?",
                       [this](const DialogAnswer& a) {
                         if (a.button == 1) Send("ClearMealChoice", false, [this] { Changed(); });
                       });
  }

  void Changed() {
    State().ForceRefresh = true;
    Close();
  }

  std::string runDate_, clientId_, mealTypeId_;
  std::vector<MenuChoiceRow> meals_;
  std::vector<bool> ticks_;
  platform::TableView list_;
};

platform::SceneRegistrar<MealChoice> registrar("mealChoice");

}  // namespace
}  // namespace kitchen
