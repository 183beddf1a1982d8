// The meals chosen for one resident ticked on the residents' meal choices
// board, for the board's date and meal type: shown only, with a word when
// the first of them has been served already.
#include <string>
#include <vector>

#include "core/overlay_screen.h"
#include "core/toolkit/alerts.h"
#include "kitchen/meal_rows.h"
#include "platform/scene.h"

namespace kitchen {
namespace {

using namespace core;

constexpr OverlayWindow kWindow{.left = 302, .top = 120, .width = 420, .height = 440};

class ViewMenuChoice final : public OverlayScreen {
 public:
  ViewMenuChoice() : OverlayScreen({.window = kWindow}) {}

 private:
  void Opening(const platform::Params& params) override {
    clientId_ = platform::Field(params, "clientIDs").Text();
    mealType_ = platform::Field(params, "mealType").Text();
    date_ = platform::Field(params, "date").Text();
    SetTitle(date_ + " - " + platform::Field(params, "mealTypeText").Text());
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    FetchText("GetResidentsMealChoice", {clientId_, mealType_, date_}, [this](const std::string& reply) {
      std::vector<ResidentChoice> choices = ResidentChoices(KitchenRows(reply));
      std::vector<std::string> names;
      names.reserve(choices.size());
      for (const ResidentChoice& c : choices) names.push_back(c.mealName);
      platform::DisplayObject box = platform::NewGroup();
      Body().Insert(box);
      OverlayWindow in = Inside();
      DrawChoicesBox(box, names, in.CentreX() - 132, in.top + 4);
      // Only the first meal's flag tells whether the choice was served.
      if (!choices.empty() && choices.front().Served())
        ShowSimpleAlert("Meal Already Served", "This meal has already been served and cannot be amended.");
    });
  }

  std::string clientId_, mealType_, date_;
};

platform::SceneRegistrar<ViewMenuChoice> registrar("viewMenuChoice");

}  // namespace
}  // namespace kitchen
