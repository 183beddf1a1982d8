// The food intake of every resident whose meals are monitored, for one of
// the last seven days: one row per resident with the home's summary of each
// meal. The carer picks a resident and adds a meal for them, or looks at
// that resident's meals of the day, in the food overlays.
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "recording/food_look.h"

namespace theme = core::theme;

namespace recording {
namespace {

using core::State;
using platform::DisplayObject;
using platform::Value;

// The name under which the chosen day is held in the drop-downs' registry. That value lives
// outside the screen, so it is cleared both before the drop-down is made and when the screen is
// destroyed.
constexpr const char* kDateList = "DateList";
constexpr double kTableLeft = 62, kHeadingTop = 190, kHeadingHeight = 35, kRowHeight = 40;
// The list ends a little past a whole row, so that no row's text is cut
// across at its foot.
constexpr double kTableTop = kHeadingTop + kHeadingHeight, kTableHeight = 450;
constexpr double kNameWidth = 250, kMealWidth = 80;
constexpr double kDateY = 160, kDateLeft = 130, kDateWidth = 260;
// The pause before a newly chosen day is asked for, in ms.
constexpr double kDayPause = 100;

// The first heading is the home's own word for a resident, read from the state, so the columns are
// put together at run time.
std::vector<FoodColumn> Columns() {
  std::vector<FoodColumn> columns = {{State().ResidentNoun.Text(), kNameWidth}};
  for (const std::string& meal : kMealHeadings) columns.push_back({meal, kMealWidth});
  return columns;
}

// day_ is the day asked for, rows_ the last reply for it, and selected_ a position in rows_.
// Choosing a day leads through Load() to ShowResidents(); the two buttons lead through Open() to
// an overlay, and OverlayEnded() decides whether the day is read again.
class FoodIntake3 final : public core::Screen {
  void Create(const core::Params& params) override {
    RemovePrevious();
    // Empty when the screen is opened for no one in particular; ShowResidents() then selects
    // nobody.
    preselected_ = platform::Field(params, "ClientID").Text();
    DrawFoodHeader(View(), "Record Food Intake...", 26);
    DisplayObject caption =
        platform::NewText({.text = "Date:", .font = "Arial-Bold", .size = 18, .color = theme::kInk});
    caption.SetAnchor(1, 0.5).SetPosition(kDateLeft - 10, kDateY);
    View().Insert(caption);
    heading_ = FoodHeadingRow(Columns(), kTableLeft, kHeadingTop, kHeadingHeight);
    View().Insert(heading_);
    DrawFoodBar(View());
    View().Insert(FoodButton("Add Record", 700, [this] { Open("foodIntakeOverlay"); }));
    View().Insert(FoodButton("View Details", 880, [this] { Open("foodIntakeOverview"); }));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    selected_.reset();
    days_ = LastSevenDays(DeviceToday());
    core::ChoiceList choices;
    for (const DayChoice& d : days_) choices.push_back({Value(d.value), Value(d.text)});
    core::ClearListValue(kDateList);
    // Show() can run again on the same screen, so the old date field is removed before a new one
    // is built.
    if (dateField_) dateField_.Remove();
    dateField_ = platform::NewGroup();
    View().Insert(dateField_);
    dateField_.Insert(
        core::SuperDropDown({.parent = dateField_,
                             .width = kDateWidth,
                             .left = kDateLeft,
                             .y = kDateY,
                             .list = choices,
                             .name = kDateList,
                             .selectFunction = [this](const std::string&, double, double) { DayChosen(); },
                             .fontSize = 16,
                             .boxHeight = 32,
                             .modalTitle = "Date:"}));
    // Needs the group made above, because it inserts the date's text there, and has to come before
    // Load(), because it sets the day that Load() posts.
    ShowDay(days_.back());
    Load();
  }

  void Destroy() override {
    // The list box and the value are held by the toolkit and not by this screen, so they are
    // cleared here by hand.
    core::SuperDDRemoveListBox();
    core::ClearListValue(kDateList);
    if (table_.Exists()) table_.View().Remove();
    if (cover_) cover_.Remove();
  }

  // Sets the day to ask for and the text on show together, so that the two agree. It does not load
  // anything itself.
  void ShowDay(const DayChoice& day) {
    day_ = day.value;
    dateField_.Insert(core::SetListValue(
        {.name = kDateList, .value = day.value, .text = day.text, .x = kDateLeft, .y = kDateY, .fontSize = 16}));
  }

  void DayChosen() {
    // The registry already holds the new choice at this point while day_ still holds the old one.
    // Either the old day is put back on show or day_ takes the new one.
    std::string chosen = core::GetListValue(kDateList, "").Text();
    if (State().HaltNav.Truthy()) {
      // A load is under way: the day shown stays the one asked for.
      for (const DayChoice& d : days_)
        if (d.value == day_) ShowDay(d);
      return;
    }
    day_ = chosen;
    // The old figures go at once, so that they do not stand under the new date during the pause
    // and the request.
    RemoveMatrix();
    platform::After(guard(), kDayPause, core::Holding([this] { Load(); }));
  }

  void Load() {
    FetchText("GetFoodIntakeMatrix2", {day_, State().StaffIndex.Text(), State().CSGID.Text()},
              [this](const std::string& reply) { ShowResidents(reply); });
  }

  void RemoveMatrix() {
    if (table_.Exists()) table_.View().Remove();
    // An empty handle replaces the removed table, so later tests of Exists() do not find it again.
    table_ = platform::TableView();
  }

  void ShowResidents(const std::string& reply) {
    rows_ = FoodIntakeResidentRows(reply);
    selected_.reset();
    // The selection and the old table go before the reply is tested for rows, so an empty reply
    // leaves neither behind.
    RemoveMatrix();
    if (rows_.empty()) {
      return ShowAlert(
          {"No Active <ResidentPlural>", "We are currently not monitoring any residents for Food Intake."});
    }
    // The search runs after each reply, so a reload selects the resident the screen was opened for
    // again, whoever was picked since. With ids 12, 15 and 15 and a wanted 15, it stops at
    // position 1. An empty id skips the search and cannot match a row whose own id is empty.
    for (size_t i = 0; i < rows_.size() && !preselected_.empty(); ++i)
      if (rows_[i].MCID == preselected_) {
        selected_ = i;
        break;
      }
    table_ = core::CreateListView({.left = kTableLeft,
                                   .top = kTableTop,
                                   .width = kNameWidth + static_cast<double>(kMealHeadings.size()) * kMealWidth,
                                   .height = kTableHeight,
                                   .onRowRender = [this](const platform::TableRow& row) { DrawResident(row); },
                                   .onRowTouch = [this](const platform::RowTouchEvent& e) { OnRowTouch(e); }});
    View().Insert(table_.View());
    core::LoadStandardListView(table_, rows_.size(), {.rowHeight = kRowHeight});
  }

  void DrawResident(const platform::TableRow& row) {
    DisplayObject group = row.group;
    size_t i = static_cast<size_t>(row.index - 1);
    if (i >= rows_.size()) return;
    // One less than the row's height leaves a thin gap between neighbouring rows.
    DisplayObject backing = platform::NewRect(row.width / 2, row.height / 2, row.width, row.height - 1);
    // An empty selection equals no position, so with nobody selected each row is white.
    backing.SetFill(selected_ == i ? kFoodSelected : platform::colors::kWhite);
    group.Insert(backing);
    DisplayObject name =
        platform::NewText({.text = rows_[i].ClientName, .font = "Arial-Bold", .size = 15, .color = theme::kInk});
    // A name starts at 12 and is held to 230, so it ends at 242, inside its column of 250.
    core::ResizeLabelForMaxWidth(name, kNameWidth - 20);
    name.SetAnchor(0, 0.5).SetPosition(12, row.height / 2);
    group.Insert(name);
    double x = kNameWidth;
    for (const std::string& cell : rows_[i].meals.InOrder()) {
      group.Insert(FoodCell(cell, x, kMealWidth, row.height / 2, 12));
      // The step comes after the cell, since x starts past the name: the first meal is at 250, the
      // second at 330.
      x += kMealWidth;
    }
  }

  void OnRowTouch(const platform::RowTouchEvent& e) {
    if (e.phase != platform::RowTouchPhase::Release || State().NetworkCallOn.Truthy()) return;
    size_t i = static_cast<size_t>(e.row.index - 1);
    if (i >= rows_.size()) return;
    selected_ = i;
    // These rows hold no tick box waiting for the same touch, so they can be drawn again at once.
    table_.ReloadData();
  }

  // "Add Record" and "View Details": the overlay for the selected resident
  // and the day shown.
  void Open(const std::string& overlay) {
    auto& s = State();
    // The cover stays for as long as an overlay is up, so a second tap on either button is
    // ignored.
    if (cover_ || s.HaltNav.Truthy()) return;
    // The position is tested against the rows as well, since it is about to be used as an index.
    if (!selected_ || *selected_ >= rows_.size()) {
      return ShowAlert({"No <ResidentNoun> Selected",
                        overlay == "foodIntakeOverlay" ? "Please select the <ResidentNoun> you want to add a record to."
                                                       : "Please select the <ResidentNoun> you want to view."});
    }
    // The overlay holds navigation itself until its own lists have come.
    s.RecordsChanged = 0;
    const FoodIntakeResidentRow& row = rows_[*selected_];
    cover_ = core::FadeScreen();
    View().Insert(cover_);
    core::Params params = platform::MakeParams({{"MCID", row.MCID}, {"ClientName", row.ClientName}, {"RunDate", day_}});
    if (overlay == "foodIntakeOverlay") {
      // The entry overlay gets each resident on the list, not just the selected one; the overview
      // gets the selected one alone.
      platform::List residents;
      for (const FoodIntakeResidentRow& r : rows_)
        residents.push_back(platform::List{Value(r.MCID), Value(r.ClientName)});
      (*params)["EditRecordID"] = -1;
      (*params)["ClientList"] = residents;
    }
    core::OverlayShow(overlay, "fromLeft", params);
  }

  void OverlayEnded(const std::string& overlay) override {
    auto& s = State();
    s.OverlayShow = false;
    if (cover_) cover_.Remove();
    // Open() refuses to run while cover_ is set, so the handle has to be emptied before the call
    // further down.
    cover_ = DisplayObject();
    // Open() sets the count to 0 before it shows an overlay, so what is read here comes from the
    // overlay that has just ended. An unreadable value counts as no change.
    double changed = s.RecordsChanged.NumberOr(0);
    // With -1 the overview asks for the entry overlay to follow. Nothing is loaded in between, so
    // selected_ still points at the same resident.
    if (changed == -1) {
      s.RecordsChanged = 0;
      // The overview may have deleted a meal before it asked for this: the
      // day is read again once the entry overlay ends, saved or not.
      addedFromOverview_ = true;
      return Open("foodIntakeOverlay");
    }
    // If the overview ends with -1 and the entry overlay then ends with 0, the flag alone causes
    // the reload. An overview that ends with 0 causes none, and the list with its selection stays
    // as it is.
    bool reload = changed > 0 || (overlay == "foodIntakeOverlay" && addedFromOverview_);
    // Cleared only after it has been used above, so the next entry overlay opened from the button
    // is judged by its own count.
    if (overlay == "foodIntakeOverlay") addedFromOverview_ = false;
    if (!reload) return;
    s.RecordsChanged = 0;
    Load();
  }

  std::string preselected_, day_;
  std::vector<DayChoice> days_;
  std::vector<FoodIntakeResidentRow> rows_;
  // Empty means nobody is selected. Each reply resets it, because the same position may then
  // belong to someone else.
  std::optional<size_t> selected_;
  bool addedFromOverview_ = false;
  DisplayObject heading_, dateField_, cover_;
  platform::TableView table_;
};

platform::SceneRegistrar<FoodIntake3> registrar("foodIntake3");

}  // namespace
}  // namespace recording
