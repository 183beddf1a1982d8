// The overlay that lists one resident's recorded meals of one day. The
// carer may delete a highlighted meal, or ask for the entry overlay to add
// one; RecordsChanged tells the screen beneath which: 1 after a deletion,
// -1 for "Add Record".
#include "core/navigation/navigation.h"
#include "core/overlay_screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "recording/food_look.h"

namespace theme = core::theme;

namespace recording {
namespace {

using core::State;

// The large window runs from x 92 to 932 and from y 59 to 709.
constexpr double kListLeft = 122, kHeadingTop = 140, kHeadingHeight = 40, kListHeight = 410;
// The list ends a little past a whole row, so that no row's text is cut
// across at its foot.
constexpr double kListTop = kHeadingTop + kHeadingHeight, kBandTop = 645, kBandY = 671;
// The bar's foot, clear of the window's rounded corners.
constexpr double kBandBottom = 697;

// Summed from the same columns the heading row is drawn with, so a changed column width needs no
// second figure here.
double ListWidth() {
  double width = 0;
  for (const FoodColumn& c : kEntryColumns) width += c.width;
  return width;
}

// The entries on show and the highlighted row live here, and both are replaced together whenever a
// reply comes. Opening keeps the resident and day, DrawStill lays out what stays put, and Show
// asks for the meals. A deletion asks for them again, so the list follows the server rather than a
// local guess.
class FoodIntakeOverview final : public core::OverlayScreen {
 public:
  FoodIntakeOverview() : OverlayScreen({}) {}

 private:
  void Opening(const core::Params& params) override {
    mcid_ = platform::Field(params, "MCID").Text();
    runDate_ = platform::Field(params, "RunDate").Text();
    SetTitle("View Meal Choice for " + platform::Field(params, "ClientName").Text() + " - " + runDate_);
  }

  void DrawStill() override {
    Body().Insert(FoodHeadingRow(kEntryColumns, kListLeft, kHeadingTop, kHeadingHeight));
    // The band is centred between its top and foot: (645 + 697) / 2 = 671, the same y the buttons
    // stand on, with a height of 52.
    platform::DisplayObject band = platform::NewRect(512, (kBandTop + kBandBottom) / 2, 836, kBandBottom - kBandTop);
    band.SetFill(theme::kBand);
    Body().Insert(band);
    Body().Insert(WindowButton("Cancel", 200, [] { Hide(); }));
    Body().Insert(WindowButton("Delete", 512, [this] { Delete(); }));
    // The -1 is set before hiding, so it is already in place when the screen beneath takes over.
    Body().Insert(WindowButton("Add Record", 824, [] {
      State().RecordsChanged = -1;
      Hide();
    }));
  }

  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) Load();
  }

  // The overlay may be left before the first reply has built a list, hence the check.
  void Left() override {
    if (list_.Exists()) list_.View().Remove();
  }

  // A press during a network call is dropped, not kept for later, so Cancel, Delete and Add Record
  // all wait for a running load or deletion to end.
  static platform::DisplayObject WindowButton(const std::string& caption, double x, std::function<void()> onRelease) {
    platform::DisplayObject button = FoodButton(caption, x, [onRelease = std::move(onRelease)] {
      if (!State().NetworkCallOn.Truthy()) onRelease();
    });
    button.SetY(kBandY);
    return button;
  }

  static void Hide() {
    platform::HideOverlay(platform::Effect::Fade, 250);
    State().OverlayShow = false;
  }

  void Load() {
    FetchText("GetFoodIntakeDetail", {mcid_, runDate_}, [this](const std::string& reply) { ShowEntries(reply); });
  }

  // The entries and the selection are set before the list is built, because DrawEntry reads both
  // as rows are rendered. The selection goes back to 0, as an old row number could now mean
  // another meal.
  void ShowEntries(const std::string& reply) {
    entries_ = FoodIntakeEntryRows(reply);
    selected_ = 0;
    // After a deletion a list is already on show; without this the new one would lie over it.
    if (list_.Exists()) list_.View().Remove();
    list_ = core::CreateListView({.left = kListLeft,
                                  .top = kListTop,
                                  .width = ListWidth(),
                                  .height = kListHeight,
                                  .onRowRender = [this](const platform::TableRow& row) { DrawEntry(row); },
                                  .onRowTouch = [this](const platform::RowTouchEvent& e) { OnRowTouch(e); }});
    Body().Insert(list_.View());
    core::LoadStandardListView(list_, entries_.size(), {.rowHeight = kEntryRowHeight});
  }

  void DrawEntry(const platform::TableRow& row) {
    // Table rows count from 1 and entries_ from 0, so row 3 shows entries_[2].
    size_t i = static_cast<size_t>(row.index - 1);
    if (i >= entries_.size()) return;
    DrawEntryRow(row, entries_[i],
                 static_cast<size_t>(row.index) == selected_ ? kFoodSelected : platform::colors::kWhite);
  }

  void OnRowTouch(const platform::RowTouchEvent& e) {
    if (e.phase != platform::RowTouchPhase::Release || State().NetworkCallOn.Truthy()) return;
    if (static_cast<size_t>(e.row.index) > entries_.size()) return;
    selected_ = static_cast<size_t>(e.row.index);
    // Redraws the rows through DrawEntry, so that the earlier highlight turns white as the new one
    // is coloured.
    list_.ReloadData();
  }

  void Delete() {
    // With no row highlighted the button does nothing, and the check keeps selected_ - 1 within
    // entries_.
    if (selected_ == 0 || selected_ > entries_.size()) return;
    ConfirmAndSave({.command = "RemoveFoodIntake",
                    .parameters = std::vector<std::string>{State().StaffIndex.Text(), entries_[selected_ - 1].PKIndex},
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [this](const std::string&) {
                          // The flag is raised only once the deletion is saved. Loading again
                          // clears the highlight, so another Delete needs a new choice.
                          State().RecordsChanged = 1;
                          Load();
                        },
                    .failedTitle = core::kUnknownErrorTitle,
                    .failedText = core::kUnknownErrorText});
  }

  std::string mcid_, runDate_;
  std::vector<FoodIntakeEntryRow> entries_;
  size_t selected_ = 0;  // the highlighted row from 1; 0 for none
  platform::TableView list_;
};

platform::SceneRegistrar<FoodIntakeOverview> registrar("foodIntakeOverview");

}  // namespace
}  // namespace recording
