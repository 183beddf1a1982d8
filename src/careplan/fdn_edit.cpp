// Editing a resident's food, drink and nutrition: likes, dislikes, health
// issues that concern food, how meal choices are made and why. "Save"
// posts them all and steps back to the view, which reads them again.
#include "careplan/fdn_look.h"
#include "careplan/fdn_rules.h"
#include "careplan/section_frame.h"
#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/widget_scroll.h"

namespace careplan {
namespace {

namespace theme = core::theme;
using core::State;
using platform::DisplayObject;

// The one key under which the dropdown is made, given its stored text, read by Save and cleared,
// so all four uses must agree.
constexpr const char* kMealChoice = "mealChoice";
constexpr double kPageLeft = 50, kPageTop = 136, kBarTop = 700;
// Two columns with three insets: (924 - 60) / 2 = 432.
constexpr double kHalf = (kFdnPageWidth - 3 * kFdnInset) / 2;
constexpr double kFullWidth = kFdnPageWidth - 2 * kFdnInset;
constexpr double kChoiceLeft = 290;
// The edit fields in the order they are made and read back.
enum Field { kLikes = 1, kDislikes, kHealth, kReason };

// LoadSection clears the shared fields, fetches the resident's row and hands it to BuildForm; Save
// later reads the text back from the toolkit by field number and dropdown name. The class itself
// holds no copy of the form, so what is on the screen is what gets posted.
class FoodDrinkNutritionEditor final : public SectionScreen {
 public:
  FoodDrinkNutritionEditor()
      : SectionScreen({.caption = "Food, Drink & Nutrition", .portalCaption = "Food, Drink and Nutrition"}) {}

 private:
  void LoadSection() override {
    // Comes before anything is built, because Save reads the fields by number and the numbering
    // has to begin with this form's own.
    ClearFields();
    // A relative whom the portal does not let edit gets no form to save.
    if (!PortalAllowsEditing()) return Loaded();
    FetchCut("GetClientNutrition", {ResidentId()}, [this](const core::Rows& rows) {
      // Without a row there is no form and no Save button, but Loaded still has to run. Rows are
      // counted from 1, so rows[1] below is the first.
      if (rows.empty()) return Loaded();
      BuildForm(NutritionRow::From(rows[1]));
      Loaded();
    });
  }

  // Edit fields live inside the page's scroll view, so each box's frame
  // and text are drawn where the page puts them.
  void BuildForm(const NutritionRow& n) {
    // The view is 700 - 136 - 6 = 558 high while the groups end at y 582, so the form scrolls a
    // little above the fixed bar.
    platform::ScrollView page({.left = kPageLeft,
                               .top = kPageTop,
                               .width = kFdnPageWidth,
                               .height = kBarTop - kPageTop - 6,
                               .horizontalScrollDisabled = true,
                               .backgroundColor = std::nullopt});
    Content().Insert(page.View());
    DisplayObject c = page.Content();
    double y = 4;
    c.Insert(FdnGroup("Likes & Dislikes", y, 186));
    c.Insert(FdnCaption("Food and Drink you Like:", kFdnInset, y + 58, "Images/thumbUp.png"));
    c.Insert(FdnCaption("Food and Drink you Dislike:", 2 * kFdnInset + kHalf, y + 58, "Images/thumbDown.png"));
    // The four Edit calls must stay in the order of the Field enum: Save asks for field 1 as the
    // likes, 2 as the dislikes, and so on. Swapping two calls would store each text under the
    // other's name.
    c.Insert(Edit(n.FoodLikes, kFdnInset + 5, y + 128, kHalf - 10, 80, "FoodLikes", "Food and Drink you Like"));
    c.Insert(Edit(n.FoodDislikes, 2 * kFdnInset + kHalf + 5, y + 128, kHalf - 10, 80, "FoodDislikes",
                  "Food and Drink you Dislike"));
    y += 186 + 10;
    c.Insert(FdnGroup("Health & Food Issues", y, 162));
    c.Insert(FdnCaption("Any Health Issues Relating to Food (Allergies etc):", kFdnInset, y + 58));
    c.Insert(Edit(n.HealthConcerns, kFdnInset + 5, y + 108, kFullWidth - 10, 60, "HealthConcerns",
                  "Any Health Issues Relating to Food (Allergies etc)"));
    y += 162 + 10;
    c.Insert(FdnGroup("Menu & Choice", y, 210));
    c.Insert(FdnCaption("How are meal choices made:", kFdnInset, y + 62));
    core::ChoiceList options;
    // The numbers only tell the options apart in the list; Save posts the text, so rewording an
    // option changes what is stored from then on.
    int value = 1;
    for (const std::string& text : MealChoiceApproaches(State().ResidentNoun.Text()))
      options.push_back({value++, text});
    DisplayObject choice = core::SuperDropDown({.width = kFdnPageWidth - kFdnInset - kChoiceLeft,
                                                .left = kChoiceLeft,
                                                .y = y + 62,
                                                .list = options,
                                                .name = kMealChoice,
                                                .fontSize = 14,
                                                .boxHeight = 40,
                                                .modalTitle = "How are meal choices made:"});
    // The stored sentence is shown as it is, even one that is neither
    // option, and saved unchanged unless another is chosen.
    choice.Insert(core::SetListValue({.name = kMealChoice,
                                      .value = platform::Value(),
                                      .text = n.FoodChoice,
                                      .x = kChoiceLeft,
                                      .y = y + 62,
                                      .fontSize = 14}));
    // Inserted before the dropdown so that it lies beneath it. The dropdown is 924 - 20 - 290 =
    // 614 wide, and the frame stands out 4 units on either side.
    c.Insert(Frame(kChoiceLeft + (kFdnPageWidth - kFdnInset - kChoiceLeft) / 2, y + 62,
                   kFdnPageWidth - kFdnInset - kChoiceLeft + 8, 48));
    c.Insert(choice);
    c.Insert(FdnCaption("Reason for this approach:", kFdnInset, y + 104));
    // The last field made, which brings the count up to kReason, the number Save waits for.
    c.Insert(Edit(n.Reason, kFdnInset + 5, y + 160, kFullWidth - 10, 60, "Reason", "Reason for this approach"));

    // The bar and button go into the screen's content, not the page's, so they stay put while the
    // form scrolls.
    DisplayObject bar = platform::NewRect(512, (kBarTop + 768) / 2, 1024, 768 - kBarTop);
    bar.SetFill(theme::kBand);
    Content().Insert(bar);
    // The button's right edge falls at 974, in line with the page's (50 + 924).
    Content().Insert(core::StandardButton({.text = "Save",
                                           .listener = core::OnRelease([this] { Save(); }),
                                           .x = 974 - 90,
                                           .y = (kBarTop + 768) / 2,
                                           .fontSize = 18,
                                           .bold = true,
                                           .width = 180,
                                           .height = 50}));
  }

  // The fields lie on the white groups: a frame shows where each one is.
  static DisplayObject Frame(double cx, double cy, double w, double h) {
    DisplayObject frame = platform::NewRoundedRect(cx, cy, w, h, 8);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kFrame, 1.5);
    return frame;
  }

  // Here `y` is the field's middle, unlike FdnBox, which takes its top. The frame goes in first,
  // behind the text, and stands 9 units clear above and below: an 80 high field gets a 98 high
  // frame.
  static DisplayObject Edit(const std::string& text, double x, double y, double w, double h, const char* id,
                            const char* title) {
    DisplayObject group = platform::NewGroup();
    // The edit box spans x to x + w + 10.
    group.Insert(Frame(x + w / 2 + 5, y, w + 18, h + 18));
    group.Insert(core::MultilineLabelEdit(
                     {.text = text, .x = x, .y = y, .width = w, .height = h, .fontSize = 15, .id = id, .title = title})
                     .group);
    return group;
  }

  // Gathers the form into a NutritionRow and posts it for the resident under the current staff
  // index.
  void Save() {
    auto& s = State();
    // Returns silently while a guard or an overlay is up, or when fewer than four fields exist, as
    // when no form was built; the reads below count on all four.
    if (s.GuardUp() || s.OverlayShow.Truthy() || core::GetMultiLineMax() < kReason) return;
    // The three menu fields stay empty here. That loses nothing, as NutritionBody does not send
    // them.
    NutritionRow fields{.FoodLikes = core::GetMultiLineText(kLikes),
                        .FoodDislikes = core::GetMultiLineText(kDislikes),
                        .HealthConcerns = core::GetMultiLineText(kHealth),
                        .FoodChoice = core::GetListText(kMealChoice, platform::Value("")).Text(),
                        .Reason = core::GetMultiLineText(kReason)};
    ConfirmAndSave({.command = "SaveClientNutrition",
                    .postData = NutritionBody(ResidentId(), fields, s.StaffIndex.Text()),
                    .pageIsNoReply = true,
                    .successWords = {"Completed"},
                    .savedTitle = "Record Saved",
                    .savedText = "Food, Drink & Nutrition saved!",
                    .savedStays = true,
                    .failedTitle = "Error",
                    .failedText = "Your records have not been saved. Please contact support."});
  }

  // Runs on loading and again on leaving, because the edits and the dropdown's value live in the
  // toolkit and not in this object; left alone, they could carry one resident's answers into the
  // next form.
  void ClearFields() {
    core::DestroyMultiLineEdits();
    core::ClearListValue(kMealChoice);
  }
  void LeaveSection() override { ClearFields(); }
};

// The food and drink view opens the editor by this string, so the two must change together.
platform::SceneRegistrar<FoodDrinkNutritionEditor> registrar("carePlan_FDN_Edit");

}  // namespace
}  // namespace careplan
