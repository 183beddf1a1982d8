// One resident's recorded meals of one day: who recorded what was offered
// and how much was eaten. The carer adds meals through the entry overlay,
// removes a ticked one, or goes back to the list of residents.
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/table_lists.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "recording/food_look.h"
#include "recording/resident_record_screen.h"

namespace recording {
namespace {

using core::State;
using platform::DisplayObject;

constexpr double kTableLeft = 102, kHeadingTop = 150, kHeadingHeight = 40;
// The list ends a little past a whole row, so that no row's text is cut
// across at its foot.
constexpr double kTableTop = kHeadingTop + kHeadingHeight, kTableHeight = 330;
constexpr double kTickWidth = 60;

std::vector<FoodColumn> Columns() {
  // A copy is extended here, so kEntryColumns itself keeps describing the entry alone.
  std::vector<FoodColumn> columns = kEntryColumns;
  columns.push_back({"", kTickWidth});
  return columns;
}

// The heading, the list's width and the tick box's place are all worked out from kEntryColumns, so
// a changed column width moves them together.
double EntriesWidth() {
  double width = 0;
  for (const FoodColumn& c : kEntryColumns) width += c.width;
  return width;
}

// Load() is the one way the day is read: when the screen is shown, after an overlay has ended and
// after a removal. Its reply goes to ShowEntries(), which replaces the entries, the ticks and the
// table together, since a tick is only a position in entries_.
class FoodIntake2 final : public core::Screen {
  void Create(const core::Params& params) override {
    RemovePrevious();
    mcid_ = platform::Field(params, "mcid").Text();
    // The day is kept as the text it arrived as, because that text goes back to the home in Load()
    // and on to the overlay; LongDay() is used for the title alone.
    runDate_ = platform::Field(params, "RunDate").Text();
    name_ = platform::Field(params, "ClientName").Text();
    DrawFoodHeader(View(), "Food Intake for " + name_ + " for the " + LongDay(runDate_), 20);
    View().Insert(FoodHeadingRow(Columns(), kTableLeft, kHeadingTop, kHeadingHeight));
    DrawFoodBar(View());
    View().Insert(FoodButton("Add Record", 100, [this] { AddRecord(); }));
    View().Insert(FoodButton("Remove Record", 270, [this] { RemoveRecord(); }));
    View().Insert(FoodButton("Back to " + State().ResidentPlural.Text(), 920, [this] { BackToResidents(); }));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // Load() posts both the resident and the day, so either one being unusable stops the screen
    // here, before a request is made.
    if (!IsPositiveId(mcid_) || !ReadDay(runDate_)) {
      Ready();
      return ShowAlert({"No <ResidentNoun> Selected",
                        "There is no <ResidentNounL> or day to show records for.  Please choose a "
                        "<ResidentNounL> first."});
    }
    Load();
  }

  void Destroy() override {
    if (table_.Exists()) table_.View().Remove();
  }

  void OverlayEnded(const std::string&) override {
    // Whatever the overlay did, the day is read again.
    State().OverlayShow = false;
    // OverlayShow is cleared before this, because Idle() is false while it is set and the buttons
    // and rows would not respond.
    Load();
  }

  // Acts only while no request runs and no overlay is up.
  static bool Idle() { return !State().NetworkCallOn.Truthy() && !State().OverlayShow.Truthy(); }

  void Load() {
    // Both values are members set once in Create(), so a later call asks for the same resident and
    // day again.
    FetchText("GetFoodIntakeDetail", {mcid_, runDate_}, [this](const std::string& reply) { ShowEntries(reply); });
  }

  void ShowEntries(const std::string& reply) {
    entries_ = FoodIntakeEntryRows(reply);
    // Old ticks must not outlive the old rows: after a removal the same position can hold another
    // record. No starting row is named here, whereas the list of days names its first.
    ticks_.Reset(entries_.size());
    // Load() can run many times on one screen, and without this each reply would lay another list
    // over the last.
    if (table_.Exists()) table_.View().Remove();
    table_ = core::CreateListView({.left = kTableLeft,
                                   .top = kTableTop,
                                   .width = EntriesWidth() + kTickWidth,
                                   .height = kTableHeight,
                                   .onRowRender = [this](const platform::TableRow& row) { DrawEntry(row); },
                                   .onRowTouch = [this](const platform::RowTouchEvent& e) { OnRowTouch(e); }});
    View().Insert(table_.View());
    core::LoadStandardListView(table_, entries_.size(), {.rowHeight = kEntryRowHeight});
  }

  void DrawEntry(const platform::TableRow& row) {
    DisplayObject group = row.group;
    // Row 1 shows entries_[0]. The range test also covers a row that is drawn when the entries
    // have become fewer.
    size_t i = static_cast<size_t>(row.index - 1);
    if (i >= entries_.size()) return;
    // The entry is drawn first and the tick box is inserted after it, so that the box lies on top
    // of the row's white ground.
    DrawEntryRow(row, entries_[i], platform::colors::kWhite);
    // The tick column begins where the entry columns end. A box 40 wide in a column of 60 leaves
    // 10 on either side.
    platform::Switch box = core::CreateYesNoButton({.left = EntriesWidth() + (kTickWidth - 40) / 2,
                                                    .top = row.height / 2 - 20,
                                                    .id = "entry" + std::to_string(row.index),
                                                    .initState = ticks_.IsTicked(i),
                                                    .onSwitch = [this, i](const core::SwitchEvent& e) {
                                                      // The tap is stored only when idle, but the rows are
                                                      // drawn again either way, so a refused tap does not
                                                      // leave the box showing a state that ticks_ lacks.
                                                      if (Idle()) ticks_.Box(i, e.isOn);
                                                      Redraw();
                                                    }});
    group.Insert(box.View());
  }

  void OnRowTouch(const platform::RowTouchEvent& e) {
    // While a removal or an overlay is under way the tick stays where it was.
    if (e.phase != platform::RowTouchPhase::Release || !Idle()) return;
    size_t i = static_cast<size_t>(e.row.index - 1);
    if (i >= entries_.size()) return;
    ticks_.TickOnly(i);
    Redraw();
  }

  // The rows are drawn again once the touch is over: the tick box under the
  // finger hears its tap after the row has heard the touch.
  void Redraw() {
    platform::Soon(guard(), [this] {
      if (table_.Exists()) table_.ReloadData();
    });
  }

  void AddRecord() {
    // A second tap finds OverlayShow or NetworkCallOn set and does nothing.
    if (!Idle()) return;
    // ClientList is a list of id and name pairs. This screen is about one resident, so it holds a
    // single pair, where the screen for all monitored residents sends one pair for each row.
    platform::List pair = {platform::Value(mcid_), platform::Value(name_)};
    core::OverlayShow("foodIntakeOverlay", "fade",
                      platform::MakeParams({{"MCID", mcid_},
                                            {"RunDate", runDate_},
                                            {"ClientName", name_},
                                            {"EditRecordID", -1},
                                            {"ClientList", platform::List{platform::Value(pair)}}}));
  }

  void RemoveRecord() {
    if (!Idle()) return;
    // Nothing is ticked after a fresh load, so a removal needs a choice made on the list as it now
    // stands.
    std::optional<size_t> ticked = ticks_.Ticked();
    if (!ticked) return core::ShowSimpleAlert("No Record Selected", "You must select a record to remove.");
    // The record's key is copied out before the question is asked, so the answer applies to the
    // record that was ticked at that moment and does not depend on positions in entries_.
    std::string record = entries_[*ticked].PKIndex;
    // The screen stays open after a removal and reads the day again, so the removed record leaves
    // the list through the home's own reply and not by editing entries_ here.
    ConfirmAndSave({.questionTitle = "Remove Food Entry Record?",
                    .questionText = "Are you sure you want to remove this record?",
                    .command = "RemoveFoodIntake",
                    .parameters = std::vector<std::string>{State().StaffIndex.Text(), record},
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved = [this](const std::string&) { Load(); },
                    .failedTitle = core::kUnknownErrorTitle,
                    .failedText = core::kUnknownErrorText});
  }

  void BackToResidents() {
    // This button goes to the scene directly, so it tests HaltNav itself as well as Idle().
    if (!Idle() || State().HaltNav.Truthy()) return;
    // Straight to the list picker, with no step back to this day.
    platform::GotoScene("residentSelect",
                        {.effect = platform::Effect::SlideLeft,
                         .time = 800,
                         .params = platform::MakeParams({{"MonType", "FI"}, {"MonDescription", "Food Intake"}})});
  }

  std::string mcid_, runDate_, name_;
  std::vector<FoodIntakeEntryRow> entries_;
  // Holds a position in entries_, not a record's key, and is therefore reset with each reply.
  SingleTick ticks_;
  platform::TableView table_;
};

// The name has to match the one the list of days loads when the carer continues.
platform::SceneRegistrar<FoodIntake2> registrar("foodIntake2");

}  // namespace
}  // namespace recording
