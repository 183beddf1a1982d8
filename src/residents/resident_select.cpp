// The list picker: the residents monitored for one kind of record as rows
// of a table, with who recorded for each last and when. One resident is
// ticked, by hand or by scanning the resident's fob where the kind needs
// it, and Continue opens the kind's recording screen. It writes nothing into
// the shared state: the resident travels in the next screen's params.
#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "platform/scene.h"
#include "residents/picker_screen.h"

namespace theme = core::theme;

namespace residents {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;

// The heading band is centred on kListTop - 16 and 32 high, so it spans 173 to 205 and ends where
// the list begins. Moving kListTop moves the band and its labels along.
constexpr double kListLeft = 50, kListTop = 205, kListWidth = 924, kListHeight = 460, kRowHeight = 50;
// Offsets from the list's left edge, not screen positions. The headings add kListLeft (the first
// column stands at 50 + 430 = 480), while DrawRow uses the bare number inside the row's own group.
// Both must change together to stay in line.
constexpr double kByColumn = 430, kWhenColumn = 660, kTickColumn = 870;
constexpr double kBottomBand = 712;

// Leaving, death and reactivation choose a person, not a record.
bool ChoosesPerson(const std::string& monType) { return monType == "RLE" || monType == "RLD" || monType == "REA"; }

// Show asks for the kind's rows, OnRows builds the table and DrawRow paints a row when the table
// wants it. ticks_ is the one record of the choice: the touch handlers change it and reload the
// list, and nothing is read back from the boxes themselves.
class ResidentSelect final : public PickerScreen {
 public:
  ResidentSelect() : PickerScreen(PickerKind::List) {}

 private:
  void Create(const Params& params) override {
    // Comes first because the title, the sentence above the list and the choice of columns below
    // all read picker_.
    ReadPicker(params);
    auto& s = State();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = s.StaffName.Text()}));
    View().Insert(StandardDisplayBox());
    DisplayObject title =
        platform::NewText({.text = "Select a " + s.ResidentNoun.Text() + " for " + picker_.MonDescription,
                           .font = "Arial-Bold",
                           .size = 20,
                           .color = platform::colors::kWhite});
    title.SetPosition(490, 110);
    View().Insert(title);
    View().Insert(StandardImage(
        {.name = "switchResidents.png", .x = 945, .y = 110, .listener = [this](const platform::TouchEvent& e) {
           return SwitchPicker(e);
         }}));
    bool person = ChoosesPerson(picker_.MonType);
    View().Insert(core::PlacedText(person ? "Please select a " + s.ResidentNounL.Text() + " from the list:"
                                          : s.ResidentPlural.Text() + " we are monitoring for " +
                                                picker_.MonDescription + " - Please select one to continue:",
                                   {.x = kListLeft, .y = 158, .anchorY = 0.5}));
    // Placed by its centre: 512 is 50 + 924 / 2, so the band covers exactly the width of the list.
    DisplayObject heading = platform::NewRect(512, kListTop - 16, kListWidth, 32);
    heading.SetFill(theme::kBand);
    View().Insert(heading);
    View().Insert(core::PlacedText(
        s.ResidentNoun.Text(),
        {.x = kListLeft + 20, .y = kListTop - 16, .font = "Arial-Bold", .color = theme::kNavy, .anchorY = 0.5}));
    if (!person) {
      View().Insert(core::PlacedText("Update By", {.x = kListLeft + kByColumn,
                                                   .y = kListTop - 16,
                                                   .font = "Arial-Bold",
                                                   .color = theme::kNavy,
                                                   .anchorY = 0.5}));
      View().Insert(core::PlacedText("Updated When", {.x = kListLeft + kWhenColumn,
                                                      .y = kListTop - 16,
                                                      .font = "Arial-Bold",
                                                      .color = theme::kNavy,
                                                      .anchorY = 0.5}));
    }
    View().Insert(core::FootBar({.y = kBottomBand, .height = 76}));
    View().Insert(WideButton({.text = "Continue...",
                              .listener = [this](const platform::TouchEvent& e) { return OnContinue(e); },
                              .id = "continue",
                              .x = 900,
                              .y = kBottomBand}));
  }

  void Show(platform::Phase phase) override {
    // Loading waits until the screen has fully come on show, and it runs again each time that
    // happens, so the rows are fetched afresh on a return to this screen.
    if (phase == platform::Phase::Did) LoadPicker();
  }

  void Destroy() override { list_ = platform::TableView(); }

  void OnQrAnswer() override {
    // qrOn_ does more than bring up the icon: it also makes OnTickBox and OnRowTouch leave the
    // ticks alone, so a scan is then the way to choose.
    if (!qrOn_) return;
    View().Insert(StandardImage(
        {.name = "QRCodeIcon.png", .x = 70, .y = kBottomBand, .listener = [this](const platform::TouchEvent& e) {
           if (e.phase == platform::TouchPhase::Ended && !State().GuardUp())
             ScanFob("Please scan the " + State().ResidentNounL.Text() + " QR Code...");
           return true;
         }}));
    ShowSimpleAlert("QR Scan Required", "Please note, for this area of monitoring you are requried to scan a " +
                                            State().ResidentPluralL.Text() + " QR Code.");
  }

  void OnRows(const std::string&) override {
    // With no rows there is no table to build. The way back hangs on the dialog's answer, so the
    // message is read before the screen goes.
    if (rows_.empty()) {
      Ready();
      ShowSimpleAlert(guard(), "No Active " + State().ResidentPlural.Text(),
                      "We are currently not monitoring any residents for " + picker_.MonDescription + ".",
                      [](const DialogAnswer&) { GoBack(); });
      return;
    }
    BuildList();
    Ready();
  }

  // The boxes take their state from ticks_ only while a row is drawn, so a changed tick shows
  // after a reload.
  void OnTicksChanged() override { list_.ReloadData(); }

  void BuildList() {
    // A further reply builds a new table, and without this the former one would stay in the view
    // beneath it.
    if (list_.Exists()) list_.View().Remove();
    list_ = CreateListView({.left = kListLeft,
                            .top = kListTop,
                            .width = kListWidth,
                            .height = kListHeight,
                            .onRowRender = [this](const platform::TableRow& row) { DrawRow(row); },
                            .onRowTouch = [this](const platform::RowTouchEvent& e) { OnRowTouch(e); }});
    View().Insert(list_.View());
    // The table is given only a count and a height. What a row says is looked up in rows_ by its
    // index when it is drawn.
    LoadStandardListView(list_, rows_.size(), {.rowHeight = kRowHeight});
  }

  void DrawRow(const platform::TableRow& row) {
    // Table rows count from 1 and rows_ from 0, so row 1 shows rows_[0]. An index of 0 would wrap
    // to a huge size_t and be turned away by the check below.
    size_t i = static_cast<size_t>(row.index - 1);
    if (i >= rows_.size()) return;
    const MonResidentRow& r = rows_[i];
    double middle = row.height / 2;
    DisplayObject group = row.group;
    group.Insert(
        core::PlacedText(r.DisplayName, {.x = 20, .y = middle, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
    group.Insert(core::PlacedText(r.ShownUpdatedBy(), {.x = kByColumn, .y = middle, .anchorY = 0.5}));
    group.Insert(core::PlacedText(r.ShownUpdatedWhen(), {.x = kWhenColumn, .y = middle, .anchorY = 0.5}));
    // Reads ticks_ with an index checked against rows_, so the two must keep the same length. The
    // callback holds i by value, as the row object is gone by the time the box is touched.
    platform::Switch tick = CreateYesNoButton({.left = kTickColumn,
                                               .top = middle - 20,
                                               .id = "tick" + std::to_string(row.index),
                                               .initState = static_cast<bool>(ticks_[i]),
                                               .onSwitch = [this, i](const SwitchEvent&) { OnTickBox(i); }});
    group.Insert(tick.View());
  }

  void OnTickBox(size_t i) {
    // With a scan required the box cannot be changed by hand.
    if (!qrOn_) TickOnly(i);
    // Runs in both cases: when a scan is required ticks_ has not changed, and drawing the row
    // again puts the touched box back to its recorded state.
    list_.ReloadData();
  }

  void OnRowTouch(const platform::RowTouchEvent& e) {
    // Acts on the release alone, so the earlier phases of a touch choose nobody, and not while a
    // request is under way.
    if (e.phase != platform::RowTouchPhase::Release || qrOn_ || State().NetworkCallOn.Truthy()) return;
    size_t i = static_cast<size_t>(e.row.index - 1);
    if (i >= ticks_.size()) return;
    // Clearing all before setting one keeps the choice single. With three rows, a touch on table
    // row 2 gives false, true, false; touching the same row again leaves it ticked.
    ticks_.assign(ticks_.size(), false);
    ticks_[i] = true;
    list_.ReloadData();
  }

  bool SwitchPicker(const platform::TouchEvent& e) {
    // The kind of record goes along in the params, so the picture picker opens on the same kind.
    // The tick is not carried here by this screen's own code.
    if (e.phase == platform::TouchPhase::Ended)
      LoadScreen(kPicturePicker, {.effect = "slideRight", .params = picker_.ToParams(false)});
    return true;
  }

  bool OnContinue(const platform::TouchEvent& e) {
    // Phases other than the end of the touch are taken as handled and otherwise ignored, as is a
    // touch while the guard is up.
    if (e.phase != platform::TouchPhase::Ended || State().GuardUp()) return true;
    // By hand one row at most is ticked; the last one counts.
    Continue(LastTicked());
    return true;
  }

  platform::TableView list_;
};

platform::SceneRegistrar<ResidentSelect> registrar("residentSelect");

}  // namespace
}  // namespace residents
