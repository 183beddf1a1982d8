// The two pickers of one member of staff, both over the home's staff list:
//   "StaffList"      an overlay at the place its opener gives (posL, wid,
//                    posY); a tap on a name hands StaffListStaffID and
//                    StaffListStaffName back. Its close leaves without a
//                    choice, and an empty or refused list closes it at once,
//                    so that nobody is left in front of a box with no names.
//   "fullStaffList"  a screen titled after a kind of record (MonDescription,
//                    empty when not given), one tick a name, "Continue >>"
//                    going on with the ticked member; for the kind "StaPic"
//                    (also when MonType is not given, as the administration
//                    menu opens it) the staff picture screen.
#include <algorithm>
#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/overlay_screen.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "core/toolkit/tick_list.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"
#include "staff/staff_list.h"

namespace theme = core::theme;

namespace staff {
using namespace core;
namespace {

using platform::DisplayObject;

constexpr double kCanvasWidth = 1024, kCanvasHeight = 768;
// A box of 300 holds six whole rows of 44 (264) and part of a seventh.
constexpr double kListBoxHeight = 300, kPickerRow = 44;

// Opening fixes the window, Show asks for the list, and DrawList fills it from rows_. The table
// calls back with row numbers, which Render and Choose turn into entries of rows_, so rows_ must
// stay as it is while the list is up.
class StaffListOverlay final : public OverlayScreen {
 public:
  StaffListOverlay() : OverlayScreen({.title = "Choose Staff", .titleSize = 18}) {}

 private:
  // The defaults centre the list box on the canvas: (1024 - 300) / 2 = 362 across and (768 - 300)
  // / 2 = 234 down. The width is settled before the left edge, whose upper limit depends on it.
  void Opening(const Params& params) override {
    // The opener places the list box; the window is the box under its title.
    double width = std::clamp(platform::Field(params, "wid").NumberOr(300), 240.0, kCanvasWidth);
    // Keeps the whole window on the canvas: a width of 500 at posL 900 is moved back to 1024 - 500
    // = 524. As the width is at most 1024, the upper limit is never below 0, which std::clamp
    // requires.
    double left = std::clamp(platform::Field(params, "posL").NumberOr(362), 0.0, kCanvasWidth - width);
    double height = kListBoxHeight + kOverlayTitleRow;
    // posY is the top of the list box, so the window starts one title row higher. With posY 600
    // the limit moves the box up to 468, where its 300 end at the canvas's lower edge.
    double top =
        std::clamp(platform::Field(params, "posY").NumberOr(234) - kOverlayTitleRow, 0.0, kCanvasHeight - height);
    SetWindow({.left = left, .top = top, .width = width, .height = height});
  }

  void Show(platform::Phase phase) override {
    // asked_ is set before the call goes out, so a second Did, even while the reply is still on
    // its way, neither asks again nor draws a second list.
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    MakeNetworkCall(guard(), Holding([this](const NetworkResponseEvent& e) {
                      Ready();
                      // An unusable reply leaves rows_ empty, so a refused list and an empty one
                      // both take the way out on the next line.
                      if (ReplyIsUsable(e)) rows_ = ReadStaffList(e.response, StaffListUse::Picker);
                      if (rows_.empty()) return Close();
                      DrawList();
                    }),
                    "GetStaffList", {StaffListParam(StaffListUse::Picker)});
  }

  void DrawList() {
    OverlayWindow inside = Inside();
    list_ = CreateListView({.left = inside.left,
                            .top = inside.top,
                            .width = inside.width,
                            .height = inside.height,
                            .onRowRender = [this](const platform::TableRow& row) { Render(row); },
                            .onRowTouch =
                                [this](const platform::RowTouchEvent& e) {
                                  // Only the release chooses; the other touch phases are passed
                                  // over.
                                  if (e.phase == platform::RowTouchPhase::Release) Choose(e.row.index);
                                },
                            .noLines = true});
    Body().Insert(list_.View());
    // The rows are added without their names. Each name is drawn when the table calls onRowRender
    // for its row, so the order of insertion is what ties a row to its member.
    for (size_t i = 0; i < rows_.size(); ++i) list_.InsertRow({.height = kPickerRow});
  }

  void Render(const platform::TableRow& row) {
    // Table rows count from 1 and rows_ from 0, so row 1 shows rows_[0].
    const StaffListRow& member = rows_[static_cast<size_t>(row.index) - 1];
    DisplayObject(row.group).Insert(
        PlacedText(member.StaffName, {.x = 14, .y = kPickerRow / 2, .size = 17, .anchorY = 0.5}));
  }

  void Choose(int index) {
    // The test for an index below 1 comes before the cast, since a negative number would turn into
    // a huge size_t. It also keeps the subtraction below from going under 0.
    if (State().NetworkCallOn.Truthy() || index < 1 || static_cast<size_t>(index) > rows_.size()) return;
    const StaffListRow& member = rows_[static_cast<size_t>(index) - 1];
    // The choice is handed over through the shared state and is written before Close, so it is in
    // place when the opener takes over again. Closing on an empty list does not touch these two
    // values, which then keep what they held.
    State().StaffListStaffID = member.StaffID;
    State().StaffListStaffName = member.StaffName;
    Close();
  }

  void Left() override { list_.View().Remove(); }

  // Whether the list has been asked for; it is never set back, so one overlay asks once.
  bool asked_ = false;
  std::vector<StaffListRow> rows_;
  platform::TableView list_;
};

// The list at its tallest ends at 190 + 470 = 660, clear of the foot bar placed at 712. The tick
// column at 860 lies inside the list's width of 924.
constexpr double kListLeft = 50, kListTop = 190, kListWidth = 924, kListHeight = 470;
constexpr double kHeadingHeight = 45, kRowHeight = 48, kTickColumn = 860;
constexpr double kBottomBand = 712;

// Create draws the title, the foot bar and the button; the list itself appears only when Show's
// load has answered. DrawList gives the tick list the names in the order of rows_, and Continue
// relies on that order to get from the ticked position back to the member.
class FullStaffList final : public Screen {
  void Create(const Params& params) override {
    RemovePrevious();
    monType_ = platform::Field(params, "MonType").Text();
    // A missing kind and an empty one are treated alike.
    if (monType_.empty()) monType_ = "StaPic";
    std::string description = platform::Field(params, "MonDescription").Text();
    View().Insert(CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
    View().Insert(StandardDisplayBox({.color = theme::kFamilyBand}));
    // With no description the title leaves the middle word out altogether, which avoids a double
    // space: "Medication" gives "Record Medication Information", nothing gives "Record
    // Information".
    std::string title = description.empty() ? "Record Information" : "Record " + description + " Information";
    DisplayObject band = platform::NewText({.text = title, .font = "Arial-Bold", .size = 20, .color = theme::kInk});
    band.SetPosition(512, 110);
    View().Insert(band);
    View().Insert(PlacedText("Available Staff Members - Please select one to continue:",
                             {.x = kListLeft, .y = 158, .anchorY = 0.5}));
    View().Insert(FootBar({.y = kBottomBand, .height = 76}));
    View().Insert(WideButton({.text = "Continue >>",
                              .listener = OnRelease([this] { Continue(); }),
                              .id = "continue",
                              .x = 880,
                              .y = kBottomBand,
                              .fontSize = 16,
                              .width = 180,
                              .height = 48}));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    // Runs each time the screen has come into view, so the list is fetched afresh and an earlier
    // tick is lost with the old list.
    LoadInOrder({.steps = {{.command = "GetStaffList",
                            .parameters = [] { return std::vector<std::string>{StaffListParam(StaffListUse::Picker)}; },
                            .read =
                                [this](const std::string& reply) {
                                  rows_ = ReadStaffList(reply, StaffListUse::Picker);
                                  // Drawn directly after rows_ is replaced, so the ticks on show
                                  // always belong to the rows held. An empty reply is drawn too:
                                  // unlike the overlay, this screen stays open with no names in
                                  // its list.
                                  DrawList();
                                  return true;
                                }}}});
  }

  void Destroy() override { list_.View().Remove(); }

  // One tick box a name; ticking one unticks every other.
  void DrawList() {
    // The previous list has to go first, or a reload would leave it on the screen beneath the new
    // one.
    list_.View().Remove();
    std::vector<std::string> names;
    // Every member gets a caption, in order and with none skipped; leaving one out here would make
    // Continue pick the wrong member for each tick after it.
    for (const StaffListRow& member : rows_) names.push_back(member.StaffName);
    list_ = SingleChoiceTickList({.left = kListLeft,
                                  .top = kListTop,
                                  .width = kListWidth,
                                  .maxHeight = kListHeight,
                                  .headingHeight = kHeadingHeight,
                                  .rowHeight = kRowHeight,
                                  .tickColumn = kTickColumn,
                                  .heading = "Staff Member",
                                  .captions = names,
                                  .idPrefix = "staff"});
    View().Insert(list_.View());
  }

  void Continue() {
    if (State().NetworkCallOn.Truthy()) return;
    // Holds no value when nothing is ticked, which keeps a tick on the first name, position 0,
    // distinct from no tick at all.
    std::optional<size_t> ticked = list_.Chosen();
    if (!ticked) return ShowSimpleAlert("No Staff Member Selected", "You must select at least one staff member.");
    // The position counts from 0, so a tick on the third name gives 2 and reads rows_[2], with no
    // shift by one as in the overlay's table.
    const StaffListRow& member = rows_[*ticked];
    if (monType_ != "StaPic") return;
    // Straight to the picture, with no way back to this list.
    LoadScreen("staffPicture",
               {.effect = "slideLeft",
                .params = platform::MakeParams({{"StaffID", member.StaffID}, {"StaffName", member.StaffName}}),
                .time = 800,
                .skipPush = true});
  }

  std::string monType_;
  // Kept after drawing because the tick list is given only names, while going on also needs the
  // member's id.
  std::vector<StaffListRow> rows_;
  SingleChoiceTickList list_;
};

// These names are how other screens open the two pickers, so changing one means changing every
// place that uses it.
platform::SceneRegistrar<StaffListOverlay> overlay("StaffList");
platform::SceneRegistrar<FullStaffList> full("fullStaffList");

}  // namespace
}  // namespace staff
