// The meal type picker: the meal types that the home offers a resident,
// with who last took the resident's choice of each and when; one is ticked
// and "Continue..." leads on. Two screens share it:
//
//   |                       | mealType                      | mealType2                    |
//   |-----------------------|-------------------------------|------------------------------|
//   | "Continue..." opens   | menuView2 (the resident's     | menuView (the kitchen's      |
//   |                       | choice by date)               | daily menu)                  |
//   | care review button    | "View " + CareNoun + " Review"| none                         |
//
// Opened without a resident (the administration menu names mealType2 bare),
// it lists every meal type of the home.
#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "kitchen/meal_rows.h"
#include "platform/loop.h"
#include "platform/scene.h"

namespace kitchen {
namespace {

using namespace core;
using platform::DisplayObject;

struct PickerShape {
  const char* next;
  bool review;
};

constexpr double kListLeft = 60, kListTop = 200, kListWidth = 904, kListHeight = 470;
constexpr double kHeadingHeight = 44, kRowHeight = 56;
constexpr double kNameX = 20, kByX = 400, kWhenX = 640, kTickX = 840;

// A meal type offered for the resident, with the last change of the choice.
struct MealTypeList {
  std::string MealTypeID, MealTypeName, LastUpdatedBy, UpdateWhen;
  bool ticked = false;
  std::string By() const { return LastUpdatedBy == "The System" || LastUpdatedBy == "DONOTSHOW" ? "" : LastUpdatedBy; }
  std::string When() const {
    if (LastUpdatedBy == "The System") return "Never";
    return LastUpdatedBy == "DONOTSHOW" ? "" : UpdateWhen;
  }
};

template <PickerShape const& kShape>
class MealTypePicker final : public Screen {
  void Create(const platform::Params& params) override {
    RemovePrevious();
    platform::Value id = platform::Field(params, "ClientID");
    resident_ = id.IsEmpty() ? "-1" : id.Text();
    name_ = platform::Field(params, "ClientName").Text();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    View().Insert(StandardDisplayBox({.color = theme::kFamilyBand}));
    View().Insert(PlacedText(
        name_.empty() ? "Select a Meal Type" : "Select a Meal Type for " + name_,
        {.x = 70, .y = 110, .size = 20, .font = "Arial-Bold", .color = theme::kNavy, .maxWidth = 880, .anchorY = 0.5}));
    View().Insert(PlacedText("Please select a meal type:", {.x = kListLeft, .y = 170, .size = 18, .anchorY = 0.5}));
    list_ = CreateListView({.left = kListLeft,
                            .top = kListTop,
                            .width = kListWidth,
                            .height = kListHeight,
                            .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
                            .onRowTouch =
                                [this](const platform::RowTouchEvent& e) {
                                  taps_.Touch(e, [this](int index) { Choose(static_cast<size_t>(index - 2), true); });
                                }});
    View().Insert(list_.View());
    View().Insert(
        WideButton({.text = "Continue...", .listener = OnRelease([this] { Continue(); }), .x = 824, .y = 718}));
    if (kShape.review)
      View().Insert(WideButton({.text = "View " + State().CareNoun.Text() + " Review",
                                .listener = OnRelease([this] { OpenReview(); }),
                                .x = 200,
                                .y = 718,
                                .fitCaption = true}));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    FetchText("GetMealTypesForResident", {resident_}, [this](const std::string& reply) {
      types_.clear();
      for (const Row& r : KitchenRows(reply)) types_.push_back({r[1], r[2], r[3], r[4]});
      list_.DeleteAllRows();
      list_.InsertRow({.height = kHeadingHeight, .isCategory = true, .rowColor = theme::kGridHeading});
      for (size_t i = 0; i < types_.size(); ++i) list_.InsertRow({.height = kRowHeight});
    });
  }

  void OverlayEnded(const std::string&) override {
    State().OverlayShow = false;
    cover_.Remove();
  }

  void DrawRow(const platform::TableRow& row) {
    DisplayObject g = row.group;
    double middle = row.height / 2;
    if (row.index == 1) {
      for (auto [text, x] : {std::pair{"Meal Types", kNameX}, {"Update By", kByX}, {"Updated When", kWhenX}})
        g.Insert(PlacedText(text, {.x = x,
                                   .y = middle,
                                   .size = 16,
                                   .font = "Arial-Bold",
                                   .color = platform::colors::kWhite,
                                   .anchorY = 0.5}));
      return;
    }
    size_t i = static_cast<size_t>(row.index - 2);
    if (i >= types_.size()) return;
    const MealTypeList& t = types_[i];
    g.Insert(PlacedText(
        t.MealTypeName,
        {.x = kNameX, .y = middle, .size = 17, .font = "Arial-Bold", .maxWidth = kByX - kNameX - 16, .anchorY = 0.5}));
    g.Insert(PlacedText(t.By(), {.x = kByX, .y = middle, .size = 16, .maxWidth = kWhenX - kByX - 16, .anchorY = 0.5}));
    g.Insert(
        PlacedText(t.When(), {.x = kWhenX, .y = middle, .size = 16, .maxWidth = kTickX - kWhenX - 16, .anchorY = 0.5}));
    platform::Switch tick = CreateYesNoButton({.left = kTickX,
                                               .top = middle - 24,
                                               .id = "mealType" + t.MealTypeID,
                                               .initState = t.ticked,
                                               .onSwitch = [this, i](const SwitchEvent& e) {
                                                 taps_.BoxPressed();
                                                 Choose(i, e.isOn);
                                               }});
    g.Insert(tick.View());
  }

  // One meal type at most is ticked: ticking one unticks every other.
  void Choose(size_t at, bool on) {
    if (at >= types_.size() || State().NetworkCallOn.Truthy()) return;
    for (size_t i = 0; i < types_.size(); ++i) types_[i].ticked = on && i == at;
    platform::Soon(guard(), [this] { list_.ReloadData(); });
  }

  void Continue() {
    if (State().NetworkCallOn.Truthy()) return;
    for (const MealTypeList& t : types_)
      if (t.ticked)
        return LoadScreen(kShape.next, {.effect = "slideLeft",
                                        .params = platform::MakeParams({{"MCID", resident_},
                                                                        {"ClientName", name_},
                                                                        {"MealTypeID", t.MealTypeID},
                                                                        {"MealTypeName", t.MealTypeName}})});
    ShowSimpleAlert("No " + State().ResidentPlural.Text() + " Selected",
                    "You must select at least one " + State().ResidentNounL.Text() + ".");
  }

  void OpenReview() {
    if (State().OverlayShow.Truthy()) return;
    cover_.Remove();
    cover_ = FadeScreen();
    View().Insert(cover_);
    OverlayShow("careReviewInfo", "fromLeft", platform::MakeParams({{"clientID", resident_}, {"sectionID", 3}}));
    if (!State().OverlayShow.Truthy()) cover_.Remove();
  }

  std::string resident_, name_;
  std::vector<MealTypeList> types_;
  RowOrTick taps_{guard()};
  platform::TableView list_;
  DisplayObject cover_;
};

constexpr PickerShape kForResident{.next = "menuView2", .review = true};
constexpr PickerShape kForKitchen{.next = "menuView", .review = false};

platform::SceneRegistrar<MealTypePicker<kForResident>> registrar("mealType");
platform::SceneRegistrar<MealTypePicker<kForKitchen>> registrar2("mealType2");

}  // namespace
}  // namespace kitchen
