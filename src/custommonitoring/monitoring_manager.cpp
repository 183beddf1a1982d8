// The administrators' list of monitoring types: by state (active,
// deactivated, draft), one type's record below the list with its default
// schedule, and activating, deactivating, deleting or designing a type.
// The administration menu opens from the tab at the left edge.
#include <string>
#include <utility>

#include <vector>

#include "admin/admin_menu_host.h"
#include "core/editor_screen.h"
#include "core/link/builders.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/groups.h"
#include "core/toolkit/radio_row.h"
#include "core/toolkit/rounded_buttons.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "custommonitoring/type_records.h"
#include "platform/scene.h"

namespace custommonitoring {
namespace {

using namespace core;
using platform::DisplayObject;

// Lists the monitoring types of one filter and works on the one that is opened. FetchList fills
// rows_ and DrawList rebuilds the page from them; a tap on a row goes through OpenType, a scroll,
// FetchRecord and DrawPanel. The record's buttons either send a command through Post, which
// fetches the list again once saved, or lead to an overlay or another screen. How an overlay ended
// is read in OverlayEnded from the shared State, with opened_ telling which one it was.
constexpr double kWidth = 924, kRowHeight = 40, kListTop = 100;
constexpr double kScrollMs = 800;
// The filters in the order of their radio buttons.
constexpr TypeFilter kFilters[] = {TypeFilter::Active, TypeFilter::Deactivated, TypeFilter::Draft};

// Anchored at its left edge and vertical middle, so y is the centre of the text: a table row
// passes its top plus half the row height.
DisplayObject Text(const std::string& text, double x, double y, double size = 15, bool bold = false, double width = 0,
                   platform::Color color = theme::kInk) {
  DisplayObject t = platform::NewText(
      {.text = text, .width = width, .font = bold ? "Arial-Bold" : "Arial", .size = size, .color = color});
  t.SetAnchor(0, 0.5).SetPosition(x, y);
  return t;
}

class MonitoringManager final : public EditorScreen {
 public:
  MonitoringManager()
      : EditorScreen({.headerButtons = 11,
                      .band = {.title = "Manage Monitoring Types..."},
                      .form = EditorForm{},
                      .foot = {{.caption = "Change Layout", .act = [this] { ChangeLayout(); }},
                               {.caption = "Create New...", .act = [this] { CreateNew(); }}}}) {}

 private:
  // OverlayEnded does not use the name it is given, so this mark is how it tells the overlays
  // apart. It has to be set before the overlay opens.
  enum class Opened { None, AdminMenu, Schedule, Template };

  void DrawStill() override {
    // The menu is not opened through OpenOverlay, so no dark layer is held in fade_ for it.
    // OverlayEnded therefore handles it before it touches the layer.
    View().Insert(admin::AdminMenuTab([this] {
      State().RecordsChanged = 0;
      opened_ = Opened::AdminMenu;
      return true;
    }));
  }

  void DrawForm() override {
    Form().Insert(Text("Use this screen to create, amend and manage monitoring types.", 20, 25));
    FetchList();
  }

  // The list page, rebuilt whole from each reply.

  void FetchList() {
    // rows_ is replaced before DrawList runs, so all sizes worked out from ListBottom there
    // already count the new rows.
    Fetch("GetMonitoringAdminList", {FilterParam(filter_)}, [this](const Rows& rows) {
      rows_ = ReadAdminRows(rows);
      DrawList();
    });
  }

  void DrawList() {
    // The record panel hangs in the form and not in list_, so removing the list would leave it
    // standing.
    ClosePanel(false);
    list_.Remove();
    list_ = platform::NewGroup();
    Form().Insert(list_);
    size_t chosen = 0;
    for (size_t i = 0; i < 3; ++i)
      if (kFilters[i] == filter_) chosen = i;
    // The radios are part of list_ and are made anew with each list, which is why the chosen one
    // is looked up from filter_ first.
    radios_.Make(list_, {.captions = {"Active Only: ", "Deactive Only: ", "Draft Only: "},
                         .left = 20,
                         .centreY = 65,
                         .chosen = chosen,
                         .onPress = [this](size_t index) {
                           // While a call is running the press is not taken, and the light goes
                           // back to the filter still in force. With the active list shown, a
                           // press on the third radio ends in Light(0).
                           if (State().NetworkCallOn.Truthy()) return radios_.Light(ChosenIndex());
                           // Set before the fetch, because the request, the headings, the cells
                           // and later the record's panel all read filter_.
                           filter_ = kFilters[index];
                           FetchList();
                         }});
    std::vector<std::string> heads = ListHeadings(filter_, State().ResidentPlural.Text());
    // Index 0 is the heading, so the value at rows_[i] is drawn as row i + 1.
    DrawRow(heads, 0, true);
    for (size_t i = 0; i < rows_.size(); ++i) DrawRow(ListCells(rows_[i], filter_), i + 1, false);
    // The rectangle held here went away with the old list, and the old position may mean another
    // type in the new rows_.
    highlighted_ = DisplayObject();
    chosen_ = -1;
    FormArea().SetScrollSize(kWidth, ListBottom() + 20);
  }

  size_t ChosenIndex() const {
    for (size_t i = 0; i < 3; ++i)
      if (kFilters[i] == filter_) return i;
    return 0;
  }

  // The extra one is the heading row. Three types give 100 + 40 * 4 = 260; an empty list gives
  // 140.
  double ListBottom() const { return kListTop + kRowHeight * static_cast<double>(rows_.size() + 1); }

  void DrawRow(const std::vector<std::string>& cells, size_t index, bool heading) {
    DisplayObject row = platform::NewGroup();
    double top = kListTop + kRowHeight * static_cast<double>(index);
    // The rectangle is placed by its centre. Row 2 has its top at 180 and its centre at 200, and
    // is 884 wide, 20 short of the page on both sides.
    DisplayObject ground = platform::NewRect(kWidth / 2, top + kRowHeight / 2, kWidth - 40, kRowHeight);
    ground.SetFill(heading ? theme::kNavy : platform::colors::kWhite).SetStroke(theme::kLine);
    row.Insert(ground);
    const double columns[] = {30, 400, 590, 760};
    // Cells past the fourth have no column and are dropped; a shorter row leaves its last columns
    // blank.
    for (size_t c = 0; c < cells.size() && c < 4; ++c)
      row.Insert(
          Text(cells[c], columns[c], top + kRowHeight / 2, 15, heading, 0, heading ? theme::kInkOnDark : theme::kInk));
    list_.Insert(row);
    if (heading) return;
    // Heading rows have returned by now, so index is at least 1 and index - 1 cannot wrap around.
    // The row's rectangle goes along so that OpenType can colour it.
    AddTouchTapHandler(row,
                       [this, ground, index](const platform::TouchEvent&) {
                         if (!State().NetworkCallOn.Truthy()) OpenType(index - 1, ground);
                       },
                       {.scrollTarget = FormArea(), .verticalScroll = true});
  }

  // One type's record.

  void OpenType(size_t index, DisplayObject ground) {
    if (index >= rows_.size()) return;
    // The old row is whitened before the new one is coloured, so a second tap on the same row
    // still leaves it highlighted.
    if (highlighted_.Exists()) highlighted_.SetFill(platform::colors::kWhite);
    highlighted_ = std::move(ground);
    highlighted_.SetFill(theme::kOpenedMonitoringType);
    chosen_ = static_cast<int>(index);
    // Kept as a copy of its own: the actions and FetchRecord go by this id and not by the row,
    // also after the panel has closed.
    typeId_ = rows_[index].id;
    // Room for the record below the list, so that the scroll can reach it.
    FormArea().SetScrollSize(kWidth, ListBottom() + 430);
    // Content moves up by a negative y. With three rows ListBottom is 260 and y is -140, which
    // leaves the list's end 120 below the top of the area. The record is asked for only when the
    // scroll is over.
    FormArea().ScrollToPosition(
        {.y = -(ListBottom() + 10 - 130), .time = kScrollMs, .onComplete = [this] { FetchRecord(); }});
  }

  void FetchRecord() {
    Fetch("GetMonitoringRecord", {typeId_, FilterParam(filter_)}, [this](const Rows& rows) {
      std::optional<TypeRecord> record = ReadTypeRecord(rows);
      // An unreadable reply leaves record_ and whatever panel is shown as they were.
      if (!record) {
        ShowSimpleAlert("Record Not Loaded", "This monitoring type's record could not be read.");
        return;
      }
      record_ = *record;
      DrawPanel();
    });
  }

  void DrawPanel() {
    // Drawn again after a save, the record stays where the user had it.
    const double at = FormArea().ContentPosition().y;
    // This shrinks the scroll area to the list alone, so the position has to be read before it and
    // is put back last, once the area has its full size again.
    ClosePanel(false);
    auto& s = State();
    panel_ = platform::NewGroup();
    double top = ListBottom() + 30, x = 40, value = 260;
    DisplayObject frame = platform::NewRect(kWidth / 2, top + 190, kWidth - 40, 400);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kNavy, 2);
    panel_.Insert(frame);
    DisplayObject icon = platform::NewImage("Images/monitoringIcon.png", 40, 40);
    icon.SetAnchor(0, 0.5).SetPosition(x, top + 30);
    panel_.Insert(icon);
    panel_.Insert(Text("Monitoring Type Record", x + 55, top + 30, 19, true));
    double y = top + 80;
    // Writes at y and then moves y on, since y is captured by reference. The name stands at top +
    // 80, the frequency caption at top + 116.
    auto line = [&](const std::string& caption, const std::string& text, double height = 36) {
      panel_.Insert(Text(caption, x, y, 15, true));
      panel_.Insert(Text(text, value, y, 15, false, 420));
      y += height;
    };
    line("Name:", record_.name);
    panel_.Insert(Text("Default Frequency:", x, y, 15, true));
    // Hung from its top edge so that a long narrative grows downwards; the 9 lifts its first line
    // level with the caption. The 64 added to y below leaves room for more than one line.
    DisplayObject narrative = platform::NewText({.text = record_.narrative, .width = 420, .size = 15});
    narrative.SetAnchor(0, 0).SetPosition(value, y - 9);
    panel_.Insert(narrative);
    Button("Modify...", 780, y + 10, [this] { ModifySchedule(); });
    y += 64;
    line(record_.HoursBased() ? "Missed Threshold:" : "Postpone Days:", GraceText(record_));
    panel_.Insert(Text("Active Record:", x, y, 15, true));
    // The switch only shows the state; touching it changes nothing.
    platform::Switch active = CreateYesNoButton({.left = value,
                                                 .top = y - 18,
                                                 .initState = record_.active ? 1 : 0,
                                                 .onSwitch = [this, on = record_.active](const SwitchEvent&) {
                                                   // The handler goes through activeSwitch_ because the
                                                   // switch is still being made when the handler is
                                                   // written. The state is captured by value, so it
                                                   // puts back what this panel was drawn with.
                                                   if (activeSwitch_.Exists()) activeSwitch_.SetState(on);
                                                 }});
    activeSwitch_ = active;
    panel_.Insert(active.View());
    y += 44;
    std::string plural = s.ResidentPlural.Text();
    // The cases add different numbers of lines, so the buttons are placed from the y each one
    // leaves. Close Record, drawn after the switch, shares that row.
    switch (PanelState(record_, filter_)) {
      case TypePanel::Deactivated:
        line("Deactivated By:", record_.deactivatedBy);
        line("Deactivated When:", record_.deactivatedWhen);
        Button("Activate Record", 620, y + 10, [this] { Post("ActivateMonitoring", "MonID"); });
        break;
      case TypePanel::Draft:
        line("Created By:", record_.createdBy);
        line("Created When:", record_.createdWhen);
        Button("Delete Record", 460, y + 10, [this] { DeleteDraft(); });
        Button("Edit Record", 620, y + 10, [this] { EditDraft(); });
        break;
      case TypePanel::Active:
        line("Assigned " + plural + ":", Assigned());
        // The line above has already moved y on by 36; taking it off puts this button on the row
        // of the assigned count.
        Button("Modify...", 780, y - 36, [] { LoadScreen("manageMonitoring", {.effect = "slideLeft"}); });
        Button("Deactivate Record", 620, y + 10, [this] { Deactivate(); });
        break;
    }
    Button("Close Record", 780, y + 10, [this] { ClosePanel(true); });
    Form().Insert(panel_);
    // The frame ends at top + 190 + 200 = top + 390, so 20 stay free below it.
    FormArea().SetScrollSize(kWidth, top + 410);
    FormArea().ScrollToPosition({.y = at, .time = 0});
  }

  // The button object is held in buttons_ as well as its view in the panel; ClosePanel lets go of
  // both together.
  void Button(const std::string& caption, double x, double y, std::function<void()> act) {
    auto button = NewStandardButton({.x = x,
                                     .y = y,
                                     .width = 150,
                                     .height = 40,
                                     .onClickListener = [act = std::move(act)](const platform::TouchEvent&) { act(); },
                                     .label = caption,
                                     .fontSize = 15});
    buttons_.push_back(button);
    panel_.Insert(button->View());
  }

  // The count comes from the list's row, not from the fetched record. With no row chosen it is
  // "0".
  std::string Assigned() const {
    if (chosen_ < 0 || static_cast<size_t>(chosen_) >= rows_.size()) return "0";
    return rows_[static_cast<size_t>(chosen_)].fourth;
  }

  // Also called with no panel open, in which case the scroll size is left alone. It keeps typeId_,
  // record_ and chosen_, so EditDraft can close the panel first and still open the right type.
  void ClosePanel(bool scrollBack) {
    if (panel_.Exists()) FormArea().SetScrollSize(kWidth, ListBottom() + 20);
    panel_.Remove();
    panel_ = DisplayObject();
    buttons_.clear();
    if (scrollBack) FormArea().ScrollToPosition({.y = 0, .time = kScrollMs});
  }

  // The record's actions.

  void Deactivate() {
    // A text that is not a number counts as 0 and so does not stop the deactivation; "3" does.
    if (platform::Value(Assigned()).NumberOr(0) > 0) {
      ShowSimpleAlert("Assigned " + State().ResidentPlural.Text(),
                      "You cannot deactivate a monitoring type if it has assigned residents.");
      return;
    }
    Post("DeactivateMonitoring", "MonID");
  }

  void DeleteDraft() {
    ShowSimpleQuestion(guard(), "Delete Record?", "Are you sure you want to delete this monitoring record? ",
                       [this](const DialogAnswer& answer) {
                         // Buttons count from 1 in the order given, so 1 is "Yes"; another answer
                         // sends nothing.
                         if (answer.button == 1) Post("DeleteMonitoringRecord", "MonitoringID");
                       },
                       {"Yes", "No"});
  }

  // The commands name the type's id differently, MonID or MonitoringID, so the caller passes the
  // key. After a save the page scrolls to the top before the list is fetched and redrawn.
  void Post(const std::string& command, const std::string& key) {
    if (State().NetworkCallOn.Truthy()) return;
    std::string body =
        NetworkParamsBuilder().Append(key, platform::Value(typeId_)).Append("StaffID", State().StaffIndex).postString();
    ConfirmAndSave({.command = command,
                    .postData = body,
                    .successWords = {"COMPLETED"},
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved =
                        [this](const std::string&) {
                          ClosePanel(false);
                          FormArea().ScrollToPosition(
                              {.y = 0, .time = kScrollMs, .onComplete = [this] { FetchList(); }});
                        },
                    .onRefused = TypePostRefused});
  }

  void EditDraft() {
    ClosePanel(false);
    OpenDesigner(typeId_, false);
  }

  static void OpenDesigner(const std::string& id, bool fromTemplate) {
    // From a template the id goes as a number, with TemplateID 1 beside it; a draft's id goes as
    // the text it is. A template id that is not a number becomes 0.
    platform::Params params =
        fromTemplate ? platform::MakeParams({{"CustMonitoringID", platform::Value(id).NumberOr(0)}, {"TemplateID", 1}})
                     : platform::MakeParams({{"CustMonitoringID", id}});
    LoadScreen("customMonitoring", {.effect = "slideLeft", .params = params});
  }

  // The overlays.

  void ModifySchedule() {
    auto& s = State();
    if (s.OverlayShow.Truthy()) return;
    // Cleared first, so that an old 2 cannot make OverlayEnded take an unchanged schedule for a
    // saved one.
    s.RecordsChanged = 0;
    // Must come before OpenOverlay, which sets it back to None when the overlay does not open.
    opened_ = Opened::Schedule;
    OpenOverlay("frequencyOverlay", ScheduleParams(record_, filter_));
  }

  // Over the dark layer; an overlay that cannot open takes the layer away.
  void OpenOverlay(const std::string& name, platform::Params params = nullptr) {
    fade_ = FadeScreen();
    View().Insert(fade_);
    OverlayShow(name, "fromLeft", std::move(params));
    // OverlayShow in the State tells whether the overlay did open; if so, the layer stays until
    // OverlayEnded removes it.
    if (State().OverlayShow.Truthy()) return;
    fade_.Remove();
    fade_ = DisplayObject();
    opened_ = Opened::None;
  }

  void CreateNew() {
    auto& s = State();
    if (s.OverlayShow.Truthy() || s.NetworkCallOn.Truthy() || !Built()) return;
    ClosePanel(false);
    opened_ = Opened::Template;
    OpenOverlay("customMonitoringTemplate");
  }

  void ChangeLayout() {
    if (State().NetworkCallOn.Truthy() || !Built()) return;
    ClosePanel(false);
    LoadScreen("recordCarePlanCommon2", {.effect = "slideLeft", .params = platform::MakeParams({{"testMode", 1}})});
  }

  void OverlayEnded(const std::string&) override {
    auto& s = State();
    // ModifySchedule and CreateNew refuse to start while this is set.
    s.OverlayShow = false;
    // Taken and cleared before the branches, so none of the early returns leaves an old mark
    // behind.
    Opened opened = opened_;
    opened_ = Opened::None;
    if (opened == Opened::AdminMenu) return admin::DispatchAdminMenuChoice({.jump = admin::JumpVariant::Direct});
    fade_.Remove();
    fade_ = DisplayObject();
    // Only 2 leads to further work here; with another value the dark layer goes and the page stays
    // as it is.
    if (!Is(s.RecordsChanged, 2)) return;
    s.RecordsChanged = 0;
    // A changed schedule redraws only the record; a new type from a template goes straight to the
    // designer under the id left in newIndex.
    if (opened == Opened::Schedule) return FetchRecord();
    if (opened == Opened::Template) OpenDesigner(s.newIndex.Text(), true);
  }

  TypeFilter filter_ = TypeFilter::Active;
  std::vector<AdminRow> rows_;
  TypeRecord record_;
  std::string typeId_;
  // Position in rows_ of the opened type, or -1 for none.
  int chosen_ = -1;
  Opened opened_ = Opened::None;
  RadioRow radios_;
  DisplayObject list_, panel_, highlighted_, fade_;
  platform::Switch activeSwitch_;
  std::vector<std::shared_ptr<StandardButtonObject>> buttons_;
};

platform::SceneRegistrar<MonitoringManager> registrar("monitoringManager");

}  // namespace
}  // namespace custommonitoring
