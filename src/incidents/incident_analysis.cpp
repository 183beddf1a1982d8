// The analysis of the home's incidents and accidents: for a range of months,
// and one type, injury and location if wished, five count tables with a
// total, or the list of the incidents themselves, each of which opens in the
// record viewer. From the administration it covers everybody and may be
// narrowed to residents or staff and one person; from a care plan it is one
// resident's. It stands on the analysis frame (core/analysis_frame.h).
#include <string>
#include <utility>
#include <vector>

#include "admin/admin_menu_host.h"
#include "core/analysis_frame.h"
#include "core/navigation/navigation.h"
#include "core/navigation/section_maps.h"
#include "core/relatives.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/header.h"
#include "core/toolkit/images.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/scroll_cue.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/table_lists.h"
#include "core/toolkit/theme.h"
#include "incidents/incident_analysis_rules.h"
#include "incidents/incident_lists.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace incidents {
namespace {

namespace theme = core::theme;
using core::OnRelease;
using core::State;
using platform::DisplayObject;

// The area ends at 210 + 480 = 690, just above the bottom bar, which is 76 high around 730 and so
// starts at 692.
constexpr double kBandY = 100, kTitleY = 150, kTotalY = 186, kAreaTop = 210, kAreaHeight = 480, kBarY = 730;
// The area starts clear of the side tab at the left edge (44 wide) and ends
// where the right one begins.
constexpr double kAreaLeft = 48, kAreaWidth = 936, kTableWidth = 452, kTableRow = 30;
// What the right-hand tables leave free at the area's right edge, where the
// scroll bar runs.
constexpr double kScrollBarRoom = 10;
// The person list goes by one of these two names, depending on whose incidents are shown.
// RemovePerson clears both, so it need not know which was in use.
constexpr const char* kStaffPerson = "txtMasterStaff";
constexpr const char* kResidentPerson = "txtMasterResident";
// These must be the names that FillOptions gives its lists. ClearOptionFields goes by this array,
// so a list missing from it would keep its old choice after a restart.
constexpr const char* kPanelFields[] = {"txtFromRange", "txtToRange", "txtIncidentType", "txtInjuryType",
                                        "txtLocation"};

// The overlays whose answer the screen reads when they close.
enum class Opened { None, AdminMenu, SectionMenu, Residents, MasterLog, Record };

struct DetailRow {
  std::string id, date, time, estimate, type, location, injury, person, summary, formId, formGuid, assigneeType,
      assigneeId;
  // The fields are filled by position, so their order in the struct and the columns here must
  // change together. Columns 9 and 10 of the reply are not used.
  static DetailRow From(const core::Row& r) {
    return {r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8], r[11], r[12], r[13], r[14], r[15]};
  }
};

// With this anchor x is the left edge of the text and y the middle of its line, so a caption and a
// box given the same y line up.
DisplayObject Text(const std::string& text, double x, double y, double size, const char* font = "Arial",
                   platform::Color color = theme::kInk) {
  DisplayObject t = platform::NewText({.text = text, .font = font, .size = size, .color = color});
  t.SetAnchor(0, 0.5).SetPosition(x, y);
  return t;
}

// Where the analysis was opened from, and what that changes: the whole home
// from the administration, with its menu tab and the buttons of whose
// incidents; one resident from a care plan, with the care plan's edge tabs
// and the resident's name in the title.
struct Origin {
  int number;  // the "Origin" parameter
  int headerButtons;
  bool wholeHome;
};
// The number is what the filter starts from, and wholeHome decides which tabs, radio buttons and
// loading steps the screen gets.
constexpr Origin kFromAdministration{1, 11, true}, kFromCarePlan{2, 1, false};

// The two views, one switch each: the five count tables, or the list of
// the incidents themselves.
struct ViewChoice {
  bool summary;
  const char* id;
  const char* caption;
};
constexpr ViewChoice kViews[] = {{true, "summary", ":Summary View"}, {false, "detail", ":Detailed View"}};

// The screen runs in rounds. Initialise resets the filter and loads the lists, DrawBody then makes
// the total and the area, and the view's data fills them. Later changes of filter or view go
// through LoadView, which sends only the last of these steps. The windows opened over the screen
// report back through OverlayEnded, which may start a new round.
class IncidentAnalysis final : public core::AnalysisScreen {
  // The options panel has the same top, left edge and width as the area, so it lies in the place
  // of the first results. Its height of 184 must hold the rows that FillOptions draws.
  core::AnalysisShape Shape() const override {
    return {.headerButtons = from_->headerButtons,
            .helpContext = "Incident Analysis",
            .bandIcon = "IncidentIcon.png",
            .left = kAreaLeft,
            .width = kAreaWidth,
            .panelTop = kAreaTop,
            .panelHeight = 184};
  }

  void ReadParams(const platform::Params& params) override {
    // Only 2 means a care plan; a missing origin or any other number counts as the administration.
    from_ = platform::Field(params, "Origin").NumberOr(1) == 2 ? &kFromCarePlan : &kFromAdministration;
    residentId_ = platform::Field(params, "ResidentID").Text();
    // This is kept until the first summary is drawn and then opened once, by ShowSummary.
    pendingIncident_ = platform::Field(params, "IncidentID").Text();
  }

  void BuildBody() override {
    auto& s = State();
    // The group goes in before the tabs and the bar, so that they lie above it. Initialise empties
    // it at every restart, while what is inserted straight into the view stays.
    body_ = platform::NewGroup();
    View().Insert(body_);
    if (from_->wholeHome) {
      // The menu is noted as the window to expect, for OverlayEnded to read. The result tells the
      // tab whether it may open, which it may not while the guard is up.
      View().Insert(admin::AdminMenuTab([this] {
        opened_ = Opened::AdminMenu;
        return !State().GuardUp();
      }));
      MakeRadios();
    } else {
      View().Insert(core::CarePlanSectionSelect(EdgeTab(Opened::SectionMenu, "carePlanOverlay", "fromLeft")));
      // A relative's device reads the linked resident alone.
      if (!core::RelativesMode())
        View().Insert(core::CarePlanResidentSelect(EdgeTab(Opened::Residents, "residentSelectOverlay", "fromRight")));
    }
    DisplayObject bar = platform::NewRect(512, kBarY, 1024, 76);
    bar.SetFill(theme::kBand);
    View().Insert(bar);
    // A relative reads the analysis and records nothing.
    bool relative = core::RelativesMode();
    if (!relative)
      View().Insert(core::WideButton4({.text = "Record Incident",
                                       .listener = OnRelease([] {
                                         if (!State().GuardUp())
                                           core::LoadScreen("recordIncident", {.effect = "slideLeft"});
                                       }),
                                       .id = "record",
                                       .x = 150,
                                       .y = kBarY}));
    // A setting that is absent or not a number counts as 0 and leaves the button in place.
    if (!relative && s.IncidentAdminOnly.NumberOr(0) == 0)
      View().Insert(core::WideButton4({.text = "View Master Log",
                                       .listener = OnRelease([this] { OpenMasterLog(); }),
                                       .id = "log",
                                       .x = 874,
                                       .y = kBarY}));
  }

  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) Initialise();
  }

  // The values of the drop-downs are kept by name outside this object. Without the clearing, the
  // next opening could start with this one's choices.
  void Destroy() override {
    AnalysisScreen::Destroy();
    ClearOptionFields();
    core::ClearListValue(kStaffPerson);
    core::ClearListValue(kResidentPerson);
    State().CameraLoaded = 0;
  }

  // The tabs at the edges of a care plan screen.
  std::function<bool(const platform::TouchEvent&)> EdgeTab(Opened which, const char* overlay, const char* effect) {
    return [this, which, overlay, effect](const platform::TouchEvent& e) {
      // Only the end of a touch opens the overlay, and only when no other is open. The answer is
      // true in every case, so the touch does not reach what lies below the tab.
      if (e.phase != platform::TouchPhase::Ended || State().OverlayShow.Truthy() || State().GuardUp()) return true;
      opened_ = which;
      core::OverlayShow(overlay, effect);
      return true;
    };
  }

  // The three buttons of whose incidents, in the band, and the person
  // drop-down that two of them bring.

  void MakeRadios() {
    // The old buttons are removed first, so the method can run again at each restart and bring
    // "All Types" back as the chosen one.
    radios_.Remove();
    radios_ = platform::NewGroup();
    View().Insert(radios_);
    struct Choice {
      std::string caption;
      int whose;
    };
    // Each button is placed after the measured width of the caption before it, since the word for
    // residents comes from the session. A first caption 70 wide puts the second button at 110 + 46
    // + 70 + 24 = 250.
    double x = 110;
    for (const Choice& c :
         {Choice{"All Types", kEverybody}, Choice{State().ResidentPlural.Text() + " Only", kResidentsOnly},
          Choice{"Staff Only", kStaffOnly}}) {
      platform::Switch radio = core::CreateRadioButton(
          {.left = x,
           .top = kBandY - 21,
           .id = std::to_string(c.whose),
           .initState = c.whose == kEverybody ? 1 : 0,
           .onSwitch = [this, whose = c.whose](const core::SwitchEvent&) { ChooseWhose(whose); }});
      radios_.Insert(radio.View());
      DisplayObject caption = Text(c.caption, x + 46, kBandY, 15, "Arial-Bold", platform::colors::kWhite);
      radios_.Insert(caption);
      x += 46 + caption.Width() + 24;
    }
    // The person list starts just after the last caption, wherever that ended.
    personX_ = x + 10;
  }

  // Removing the drop-down does not clear the value stored under its name, so both names are
  // cleared as well.
  void RemovePerson() {
    person_.Remove();
    core::ClearListValue(kStaffPerson);
    core::ClearListValue(kResidentPerson);
  }

  // A change of whose incidents discards the person chosen before, because an id from the staff
  // list means nothing among the residents. "0" stands for all of them, and is also the first row
  // of either list. Everybody needs no person list, so that choice loads at once and goes no
  // further.
  void ChooseWhose(int whose) {
    CloseOptions();
    RemovePerson();
    filter_.whose = whose;
    filter_.personId = "0";
    if (whose == kEverybody) return LoadView();
    bool staff = whose == kStaffOnly;
    const char* name = staff ? kStaffPerson : kResidentPerson;
    std::string all = staff ? " All Staff" : " All " + State().ResidentPlural.Text();
    // This is a copy. Inserting the "All" row into lists_ itself would add one more at each change
    // of button.
    core::ChoiceList list = staff ? lists_.staff : lists_.residents;
    list.insert(list.begin(), core::ChoiceRow{"0", all});
    // The width takes what is left up to x = 963: a list that starts at 560 is 975 - 560 - 12 =
    // 403 wide.
    person_ = core::SuperDropDown({.width = 975 - personX_ - 12,
                                   .left = personX_,
                                   .y = kBandY,
                                   .list = list,
                                   .name = name,
                                   .selectFunction =
                                       [this, name](const std::string&, double, double) {
                                         // The callback takes the chosen value from the store by
                                         // name, as its own arguments are not used.
                                         filter_.personId = core::GetListValue(name, "0").Text();
                                         LoadView();
                                       },
                                   .boxHeight = 30,
                                   .modalTitle = staff ? "Staff Only" : State().ResidentPlural.Text() + " Only"});
    person_.Insert(core::SetListValue({.name = name, .value = "0", .text = all, .x = personX_, .y = kBandY}));
    View().Insert(person_);
  }

  // Every opening, a change of resident and a change in the record viewer
  // start again from here: the filter, the view and the controls that show
  // them go back to their start.

  void Initialise() {
    ResetOptions();
    ClearOptionFields();
    body_.RemoveChildren();
    // Emptying the body has destroyed the old area, so the handle is emptied too. Until DrawBody
    // makes a new one, LoadView does nothing, which keeps a touch during loading from starting a
    // second request.
    area_ = DisplayObject();
    // For a care plan the filter starts with the resident held now, so residentId_ must be set
    // before a restart, as OverlayEnded does.
    filter_ = AnalysisFilter::Start(from_->number, residentId_, core::TodayText());
    summaryView_ = true;
    // The radio buttons and the person list lie outside the body, so emptying it does not reset
    // them.
    if (from_->wholeHome) {
      RemovePerson();
      MakeRadios();
    }
    loading_ = core::DisplayLoading();
    body_.Insert(loading_);
    core::DisplayLoadingStatus("Loading Data Sets...");
    // The order matters. The resident's name must be there before DrawBody writes the title, and
    // the lists' reply must have drawn the body before the view's data comes to fill it.
    std::vector<core::LoadStep> steps;
    if (!from_->wholeHome)
      steps.push_back({.command = "GetCarePlan_Client",
                       .parameters = [this] { return std::vector<std::string>{residentId_}; },
                       .readRows =
                           [this](const core::Rows& rows) {
                             residentName_ = rows[1][1];
                             return true;
                           }});
    steps.push_back({.command = "GetIncidentLists_v2",
                     .parameters =
                         [] {
                           return std::vector<std::string>{"1", State().StaffIndex.Text()};
                         },
                     .readRows =
                         [this](const core::Rows& rows) {
                           lists_ = ReadIncidentLists(rows);
                           core::ClearLoading();
                           loading_.Remove();
                           // This makes total_ and area_, into which the next step draws its
                           // reply.
                           DrawBody();
                           return true;
                         }});
    // summaryView_ was set to true above, so a restart ends in the summary, whichever view was
    // shown before.
    steps.push_back(ViewStep());
    LoadInOrder({.steps = std::move(steps)});
  }

  void DrawBody() {
    std::string title = !from_->wholeHome && !residentName_.empty() ? "Incident Analysis for " + residentName_
                                                                    : std::string("Incident Analysis");
    DisplayObject t = Text(title, kAreaLeft, kTitleY, 22, "Arial-Bold", theme::kNavy);
    // A long name makes the title smaller instead of letting it run past the area.
    core::ResizeLabelForMaxWidth(t, 860);
    body_.Insert(t);
    DisplayObject box = platform::NewRect(kAreaLeft + 170, kTotalY, 340, 32);
    box.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    body_.Insert(box);
    total_ = platform::NewGroup();
    body_.Insert(total_);
    DisplayObject switches = platform::NewGroup();
    body_.Insert(switches);
    // The switches start at 560 and 770. Both handles are kept so that FlipView can set the two
    // together.
    double x = 560;
    for (const auto& v : kViews) {
      platform::Switch sw = core::CreateOnOffButton({.left = x,
                                                     .top = kTotalY - 16,
                                                     .id = v.id,
                                                     .initState = v.summary ? 1 : 0,
                                                     .onSwitch = [this](const core::SwitchEvent&) { FlipView(); }});
      (v.summary ? summarySwitch_ : detailSwitch_) = sw;
      switches.Insert(sw.View());
      switches.Insert(Text(v.caption, x + sw.View().Width() + 6, kTotalY, 15, "Arial-Bold"));
      x += 210;
    }
    area_ = platform::NewGroup();
    body_.Insert(area_);
  }

  // The group is emptied first, so that a new total does not lie on top of the old one. The
  // summary gives the total from the server's reply, the detailed view the number of its rows.
  void ShowTotal(long long total) {
    total_.RemoveChildren();
    total_.Insert(
        Text("Total Number of Incidents: " + std::to_string(total), kAreaLeft + 12, kTotalY, 16, "Arial-Bold"));
  }

  // Both switches call this, and the state they report is not used: a touch on either one changes
  // the view. Both are then set from summaryView_, so that one is on and the other off, even when
  // the touched switch was the one already on.
  void FlipView() {
    summaryView_ = !summaryView_;
    summarySwitch_.SetState(summaryView_);
    detailSwitch_.SetState(!summaryView_);
    Reload();
  }

  // The data for the view shown, with the filter as it stands: at once
  // (LoadView), or with the view emptied first (Reload).

  void Reload() override {
    if (area_.Exists()) area_.RemoveChildren();
    LoadView();
  }

  void LoadView() {
    // Without an area the start is still loading. A change of filter made then is not lost,
    // because the waiting step reads the filter when it is sent.
    if (area_.Exists()) LoadInOrder({.steps = {ViewStep()}});
  }

  // The data of the view shown, with the filter as it stands when it is sent.
  core::LoadStep ViewStep() {
    // The command is fixed when the step is made, and the lambda below keeps the same choice in
    // summary. A reply is thus read as the view it was asked for, even if the switch has been
    // flipped while it was on its way.
    return {.command = summaryView_ ? "IncidentSummaryData" : "IncidentDetailData",
            .parameters = [this] { return filter_.Params(); },
            .readRows =
                [this, summary = summaryView_](const core::Rows& rows) {
                  if (summary) {
                    ShowSummary(ReadSummary(rows));
                    return true;
                  }
                  // The rows are stored before they are drawn, because the list view asks for them
                  // by index in DrawEntry and OpenEntry.
                  details_.clear();
                  for (const core::Row& r : rows) details_.push_back(DetailRow::From(r));
                  ShowDetails();
                  return true;
                }};
  }

  void ShowSummary(const Summary& summary) {
    ShowTotal(summary.total);
    area_.RemoveChildren();
    platform::ScrollView scroll({.left = kAreaLeft,
                                 .top = kAreaTop,
                                 .width = kAreaWidth,
                                 .height = kAreaHeight,
                                 .horizontalScrollDisabled = true,
                                 .backgroundColor = std::nullopt});
    area_.Insert(scroll.View());
    // Each column keeps its own foot, so a long table pushes down only those below it. Tables 0, 2
    // and 4 go left, 1 and 3 right.
    double columnY[2] = {0, 0};
    for (size_t i = 0; i < summary.tables.size(); ++i) {
      int column = static_cast<int>(i % 2);
      // The right column starts at 936 - 10 - 452 = 474, which leaves 22 between the two columns.
      double left = column == 0 ? 0 : kAreaWidth - kScrollBarRoom - kTableWidth;
      // One empty row separates the tables. A first table with three rows ends at 30 + 30 + 90 =
      // 150, and the next in its column starts at 180.
      columnY[column] = DrawTable(scroll.Content(), summary.tables[i], left, columnY[column]) + kTableRow;
    }
    core::ShowScrollCue(scroll, theme::kPage);
    if (!pendingIncident_.empty()) {
      // The id is taken and cleared before the record opens. A change in that record restarts the
      // screen and draws the summary again, which would otherwise open the same record once more.
      std::string id = pendingIncident_;
      pendingIncident_.clear();
      OpenRecord(id);
    }
  }

  // One table at (left, top); the foot of the table.
  static double DrawTable(DisplayObject parent, const SummaryTable& table, double left, double top) {
    // Every part is a whole number of rows high, so that the area, which is
    // too, never shows a line cut across at its foot.
    parent.Insert(Text(table.title, left, top + kTableRow / 2, 17, "Arial-Bold", theme::kNavy));
    double y = top + kTableRow;
    DisplayObject head = platform::NewRect(left + kTableWidth / 2, y + kTableRow / 2, kTableWidth, kTableRow);
    head.SetFill(theme::kNavy);
    parent.Insert(head);
    parent.Insert(Text(table.heading, left + 10, y + kTableRow / 2, 14, "Arial-Bold", platform::colors::kWhite));
    parent.Insert(
        Text("No. Incidents", left + kTableWidth - 120, y + kTableRow / 2, 14, "Arial-Bold", platform::colors::kWhite));
    y += kTableRow;
    // The lambda holds y by reference and moves it down one row at each call, so the final y is
    // the foot that the method returns.
    auto row = [&](const std::string& label, const std::string& count) {
      DisplayObject back = platform::NewRect(left + kTableWidth / 2, y + kTableRow / 2, kTableWidth, kTableRow);
      back.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
      parent.Insert(back);
      DisplayObject l = Text(label, left + 10, y + kTableRow / 2, 14);
      // The label may be 452 - 150 = 302 wide and so ends at 312 at most, 20 before the count,
      // which starts at 332.
      core::ResizeLabelForMaxWidth(l, kTableWidth - 150);
      parent.Insert(l);
      parent.Insert(Text(count, left + kTableWidth - 120, y + kTableRow / 2, 14, "Arial-Bold"));
      y += kTableRow;
    };
    // A table without rows still gets one line, so its foot is at three rows, 90 below its top.
    if (table.rows.empty()) row("No Incidents on File", "");
    for (const auto& [label, count] : table.rows) row(label, count);
    return y;
  }

  void ShowDetails() {
    ShowTotal(static_cast<long long>(details_.size()));
    area_.RemoveChildren();
    constexpr double kEntry = 96;
    // The list is 30 shorter than the area and ends at 660, which leaves room for the hint line at
    // 678.
    list_ = core::CreateListView({.left = kAreaLeft,
                                  .top = kAreaTop,
                                  .width = kAreaWidth,
                                  .height = kAreaHeight - 30,
                                  .onRowRender = [this](const platform::TableRow& row) { DrawEntry(row); },
                                  .onRowTouch =
                                      [this](const platform::RowTouchEvent& e) {
                                        // Rows count from 1 and details_ from 0. The check on the
                                        // size also makes a touch on the "No Incidents on File"
                                        // row do nothing, since k is 0 and details_ is empty then.
                                        size_t k = static_cast<size_t>(e.row.index - 1);
                                        if (e.phase == platform::RowTouchPhase::Release && k < details_.size())
                                          OpenEntry(details_[k]);
                                      }});
    area_.Insert(list_.View());
    // There is at least one row, so that DrawEntry is called and can write the notice when nothing
    // was found.
    size_t rows = std::max<size_t>(details_.size(), 1);
    for (size_t i = 0; i < rows; ++i) list_.InsertRow({.height = details_.empty() ? 50 : kEntry});
    area_.Insert(Text("Touch or Click An Entry to See Full Incident Record", kAreaLeft, kAreaTop + kAreaHeight - 12, 14,
                      "Arial-Bold", theme::kSoftInk));
  }

  void DrawEntry(const platform::TableRow& row) {
    DisplayObject g(row.group);
    // The row carries only its index, and the entry is looked up in details_ at the moment of
    // drawing. An index past the end is the notice row, 50 high, with its text at half of that.
    size_t k = static_cast<size_t>(row.index - 1);
    if (k >= details_.size()) {
      g.Insert(Text("No Incidents on File", 12, 25, 15, "Arial-Bold"));
      return;
    }
    const DetailRow& d = details_[k];
    // The value starts 4 after the measured end of its caption and shrinks to fit what remains. A
    // caption 80 wide in a width of 300 leaves the value 212, so it does not run into the next
    // column.
    auto pair = [&](const std::string& caption, const std::string& value, double x, double y, bool bold, double width) {
      DisplayObject c = Text(caption, x, y, 13, "Arial-Bold", theme::kSoftInk);
      g.Insert(c);
      DisplayObject v = Text(value, x + c.Width() + 4, y, 13, bold ? "Arial-Bold" : "Arial");
      core::ResizeLabelForMaxWidth(v, width - c.Width() - 8);
      g.Insert(v);
    };
    pair("Incident ID: ", d.id, 12, 20, true, 300);
    pair("Date / Time: ", d.date + " " + d.time, 12, 46, false, 300);
    pair("Estimated Time?: ", d.estimate, 12, 72, false, 300);
    pair("Affected Person: ", d.person, 320, 20, true, 330);
    g.Insert(Text("Summary of Incident: ", 320, 46, 13, "Arial-Bold", theme::kSoftInk));
    // The text is first cut by ShortSummary and then fitted to 320, so it ends by 640, before the
    // third column at 660.
    DisplayObject summary = Text(ShortSummary(d.summary), 320, 72, 13);
    core::ResizeLabelForMaxWidth(summary, 320);
    g.Insert(summary);
    pair("Type: ", d.type, 660, 20, true, 280);
    pair("Location: ", d.location, 660, 46, false, 280);
    pair("Injury?: ", d.injury, 660, 72, false, 280);
    // The line lies at 94, just inside the entry's height of 96.
    g.Insert(core::DrawLine({.leftX = 6, .leftY = 94, .rightX = kAreaWidth - 6, .rightY = 94, .color = theme::kLine}));
  }

  void OpenEntry(const DetailRow& d) {
    if (State().GuardUp() || State().OverlayShow.Truthy()) return;
    // The form guid decides where an entry opens. Without one it is shown in the record window
    // over this screen; with one the app leaves for the form's own screen, which gets the form's
    // ids and the assignee.
    if (d.formGuid.empty()) return OpenRecord(d.id);
    core::LoadScreen("cloud_SingleCustom_Template", {.effect = "slideLeft",
                                                     .params = platform::MakeParams({{"MCID", 0},
                                                                                     {"ClientName", ""},
                                                                                     {"ClientSex", ""},
                                                                                     {"Source", "Normal"},
                                                                                     {"ClientID", d.assigneeId},
                                                                                     {"TryItFirst", 0},
                                                                                     {"CustMonitoringID", d.formId},
                                                                                     {"FormInstanceGuid", d.formGuid},
                                                                                     {"AssigneeType", d.assigneeType},
                                                                                     {"AssigneeID", d.assigneeId}})});
  }

  // The windows over the analysis and what they hand back.

  void ShowOverWindow(Opened which, const std::string& name, platform::Params params) {
    // A cover left from an earlier window goes first, as the handle can hold only one.
    cover_.Remove();
    cover_ = core::FadeScreen();
    View().Insert(cover_);
    // This is set before the overlay is shown, so that OverlayEnded knows whose answer it is
    // reading.
    opened_ = which;
    core::OverlayShow(name, "fade", std::move(params));
    // When the overlay did not open, nothing will end it, so the cover has to be taken away here.
    if (!State().OverlayShow.Truthy()) cover_.Remove();
  }

  // This does not check the guard or an open overlay itself. OpenEntry does so before calling; the
  // other callers are the first summary and the answer of the master log.
  void OpenRecord(const std::string& id) {
    ShowOverWindow(Opened::Record, "IncidentRecord", platform::MakeParams({{"IncidentID", id}}));
  }

  void OpenMasterLog() {
    if (State().GuardUp() || State().OverlayShow.Truthy()) return;
    ShowOverWindow(Opened::MasterLog, "IncidentMasterLog",
                   platform::MakeParams({{"NonAdmin", from_->wholeHome ? 0 : 1}}));
  }

  // One shared number, RecordsChanged, carries the answer of whichever window has closed, and its
  // meaning depends on the window, so opened_ must be read with it. The branches that act on the
  // number set it back to 0, or the next window to close could seem to give the same answer again.
  void OverlayEnded(const std::string&) override {
    auto& s = State();
    s.OverlayShow = false;
    cover_.Remove();
    Opened which = opened_;
    // The note is cleared before the branches run, because one of them may open another window and
    // set it anew.
    opened_ = Opened::None;
    double result = s.RecordsChanged.NumberOr(0);
    switch (which) {
      case Opened::AdminMenu:
        return admin::DispatchAdminMenuChoice({.jump = admin::JumpVariant::Load});
      case Opened::SectionMenu:
      case Opened::Residents:
        // From the edge tabs, 3 means that another resident was chosen. That id is taken from the
        // session and the whole screen starts again with it.
        if (result == 3) {
          s.RecordsChanged = 0;
          residentId_ = s.ClientID.Text();
          return Initialise();
        }
        // 2 means that another section was chosen, and newIndex holds its number. The area is
        // emptied before that screen is loaded.
        if (result == 2) {
          s.RecordsChanged = 0;
          if (area_.Exists()) area_.RemoveChildren();
          core::LoadCarePlanScreen(static_cast<core::CarePlanSection>(s.newIndex.NumberOr(0)));
        }
        return;
      case Opened::Record:
        // 1 means that the record was changed, so every count may differ and all is loaded again.
        // The filter goes back to its start as well.
        if (result == 1) {
          s.RecordsChanged = 0;
          Initialise();
        }
        return;
      case Opened::MasterLog:
        if (result > 0) {
          // Here the number is itself the id of the incident picked in the log. It is taken as
          // text before the reset: 4812 opens the record "4812".
          std::string id = s.RecordsChanged.Text();
          s.RecordsChanged = 0;
          // The log's window is still on its way out.
          platform::Soon(guard(), [this, id] { OpenRecord(id); });
        }
        return;
      case Opened::None:
        return;
    }
  }

  // The further filter options.

  DisplayObject OptionsContent() const override { return area_; }

  void ClearOptionFields() override {
    // A list box that is still open goes first, since it belongs to one of the fields cleared
    // next.
    core::SuperDDRemoveListBox();
    for (const char* name : kPanelFields) core::ClearListValue(name);
  }

  DisplayObject PanelList(DisplayObject panel, const char* name, const core::ChoiceList& list,
                          const std::string& current, double left, double y, double width,
                          const std::function<void(const core::ChoiceRow&)>& chosen) {
    // The lambda outlives this call, so it holds its own copies of the list and of the callback.
    DisplayObject field = core::SuperDropDown({.width = width,
                                               .left = left,
                                               .y = y,
                                               .list = list,
                                               .name = name,
                                               .selectFunction =
                                                   [name, list, chosen](const std::string&, double, double) {
                                                     std::string value = core::GetListValue(name, "").Text();
                                                     // The stored value is matched back to its row so
                                                     // that the caller gets the whole row, with both id
                                                     // and text. A value that is in no row changes
                                                     // nothing.
                                                     for (const auto& row : list)
                                                       if (row[0].Text() == value) return chosen(row);
                                                   },
                                               .boxHeight = 30});
    // The field opens with the filter's present value. When no row has that value, the field is
    // left without one.
    for (const auto& row : list)
      if (row[0].Text() == current)
        field.Insert(core::SetListValue({.name = name, .value = row[0], .text = row[1].Text(), .x = left, .y = y}));
    panel.Insert(field);
    return field;
  }

  // Each choice is written to filter_ at once, but nothing is fetched from here; the results
  // change only when the view is loaded again. The lines lie at 22, 62, 106 and 150 below the top,
  // within the panel's 184.
  void FillOptions(DisplayObject p, double top, double) override {
    double x = kAreaLeft + 16, y = top + 22;
    p.Insert(Text("Further Filter Options:", x, y, 17, "Arial-Bold", theme::kNavy));
    y += 40;
    p.Insert(Text("Date Range:", x, y, 15, "Arial-Bold"));
    PanelList(p, "txtFromRange", lists_.dateRanges, filter_.fromDate, x + 130, y, 220,
              [this](const core::ChoiceRow& r) { filter_.fromDate = r[0].Text(); });
    p.Insert(Text("  to ", x + 354, y, 15, "Arial-Bold"));
    PanelList(p, "txtToRange", lists_.dateRanges, filter_.toDate, x + 394, y, 220,
              [this](const core::ChoiceRow& r) { filter_.toDate = r[0].Text(); });
    y += 44;
    p.Insert(Text("Incident Type:", x, y, 15, "Arial-Bold"));
    // The id and its text are stored together, so that both come from the same row. The date lists
    // need only the id.
    PanelList(p, "txtIncidentType", lists_.types, filter_.typeId, x + 130, y, 300, [this](const core::ChoiceRow& r) {
      filter_.typeId = r[0].Text();
      filter_.typeText = r[1].Text();
    });
    p.Insert(Text("Injury Type:", x + 460, y, 15, "Arial-Bold"));
    PanelList(p, "txtInjuryType", lists_.injuries, filter_.injuryId, x + 570, y, 300, [this](const core::ChoiceRow& r) {
      filter_.injuryId = r[0].Text();
      filter_.injuryText = r[1].Text();
    });
    y += 44;
    p.Insert(Text("Location:", x, y, 15, "Arial-Bold"));
    PanelList(p, "txtLocation", lists_.locations, filter_.locationId, x + 130, y, 300,
              [this](const core::ChoiceRow& r) {
                filter_.locationId = r[0].Text();
                filter_.locationText = r[1].Text();
              });
  }

  // This points to one of the two constants above and is not null even before ReadParams, so Shape
  // can follow it at any time. It owns nothing.
  const Origin* from_ = &kFromAdministration;
  std::string residentId_, residentName_, pendingIncident_;
  Opened opened_ = Opened::None;
  AnalysisFilter filter_;
  bool summaryView_ = true;
  IncidentLists lists_;
  std::vector<DetailRow> details_;
  platform::Switch summarySwitch_, detailSwitch_;
  platform::TableView list_;
  // This is only a starting value: MakeRadios measures the captions and replaces it before a
  // person list can be built.
  double personX_ = 560;
  DisplayObject body_, area_, total_, loading_, radios_, person_, cover_;
};

// The name given here is the one by which other screens load this one, so it must change together
// with them.
platform::SceneRegistrar<IncidentAnalysis> registrar("IncidentAnalysis");

}  // namespace
}  // namespace incidents
