// The handover: the recent notes of every resident, read at the change of
// shift, narrowed by time, red flag, a search, the care service group, a
// note filtering group and the role of whoever wrote them.
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

#include "core/link/note_video.h"
#include "core/link/pictures.h"
#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/navigation/section_maps.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/bands.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/header.h"
#include "core/toolkit/multiline_edits.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/switches.h"
#include "core/toolkit/theme.h"
#include "handover/analysis_frame.h"
#include "handover/handover_notes.h"
#include "handover/note_list.h"
#include "platform/clock/calendar_clock.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace handover {
namespace {

using core::OnRelease;
using core::State;
using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr const char* kViewsField = "txtHandover";
constexpr const char* kResidentField = "txtResList";
// CloseWindow finds and destroys the two date fields by these ids.
constexpr const char* kStartField = "txtStartDate";
constexpr const char* kEndField = "txtEndDate";
// Time filter codes: red-flagged notes, the last 8, 24 or 48 hours, and a
// search.
constexpr int kRedFlagged = 0, kSearched = 72;
constexpr double kBandY = 100, kFilterY = 140, kListLeft = 92, kListTop = 186;
// The role button's right edge meets the right end of the band above it.
constexpr double kFilterButtonX = 900;

// dd/mm/yyyy of the day that many days before today.
std::string DaysAgo(int days) {
  std::tm tm = platform::LocalCalendar();
  // The day may drop to zero or below, and mktime carries it into the month before: the 3rd less 7
  // gives -4, which becomes a day late in the previous month.
  tm.tm_mday -= days;
  // Noon keeps a clock change of an hour from tipping the result into a neighbouring day.
  tm.tm_hour = 12;
  std::mktime(&tm);
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", tm.tm_mday, tm.tm_mon + 1, tm.tm_year + 1900);
  return buffer;
}

// The notes screen. A load runs as a chain: ReadCareGroups, FetchResidents, ReadResidents,
// FetchNotes, ReadNotes, BuildList. Later choices join it part-way: a care service group at
// FetchResidents, a time or a view at FetchNotes, and the roles at BuildList, without a request.
// code_, groupParam_ and careGroup_ decide what the server is asked for, while roleFilter_ narrows
// the notes already here.
class Handover final : public core::Screen {
  void Create(const core::Params&) override {
    RemovePrevious();
    auto& s = State();
    s.RecordsChanged = 0;
    DisplayObject band = platform::NewRect(512, kBandY, 926, 42);
    band.SetFill(theme::kBand);
    View().Insert(band);
    View().Insert(core::PlacedText(s.CareNoun.Text() == "Care" ? "Handover Notes:" : "Service Notes:",
                                   {.x = 60, .y = kBandY, .size = 18, .font = "Arial-Bold", .anchorY = 0.5}));
    View().Insert(core::PlacedText("Set Views:", {.x = 610, .y = kBandY, .font = "Arial-Bold", .anchorY = 0.5}));
    chooser_.Make(View(), guard(), {.labelX = 240, .labelY = kBandY, .onChosen = [this](const std::string& id) {
                                      // Stored before the fetch, which sends it. The residents,
                                      // the search criteria and the notes are then all renewed for
                                      // that group.
                                      careGroup_ = id;
                                      FetchResidents();
                                    }});
    // Stays empty until the note filtering groups are answered and ShowViews fills it.
    views_ = platform::NewGroup();
    View().Insert(views_);
    list_.Make(View(), {.left = kListLeft,
                        .top = kListTop,
                        .onPicture = [this](const std::string& id) { OpenPicture(id); },
                        .onVideo = [this](const std::string& id) { AskToPlay(id); }});
    filters_ = platform::NewGroup();
    View().Insert(filters_);
    // The header comes before any reply is judged: a refused one still
    // leaves the way off the screen.
    View().Insert(core::CreateStandardHeader({.buttonSet = 1, .staffName = State().StaffName.Text()}));
  }

  void Show(platform::Phase phase) override {
    // Acting on one phase alone keeps a single showing of the screen from starting the chain more
    // than once.
    if (phase != platform::Phase::Did) return;
    FetchText("GetAvailableCareServicesGroups", {State().StaffIndex.Text()},
              core::Holding([this](const std::string& r) { ReadCareGroups(r); }), {.ready = false});
  }

  void Destroy() override {
    // Fields, lists and values are registered by name outside this object, so they are given up
    // here explicitly and not left to go with the view.
    CloseWindow();
    chooser_.Close();
    list_.ClosePopUp();
    core::SuperDDRemoveListBox();
    core::ClearListValue(kViewsField);
  }

  // Loading: the care service groups, their residents, the notes and, the
  // first time, the note filtering groups. Each request holds the screen
  // until its reply, and the list frees it once built.

  void ReadCareGroups(const std::string& reply) {
    auto& s = State();
    // The device's group is the starting point. A later choice changes careGroup_ and leaves the
    // session's value as it is.
    careGroup_ = s.CSGID.Text();
    chooser_.Load(Centres(core::GetListDatasetFromResponse(core::DecodeReply(reply), true, "Æ", "ç"),
                          s.ResidentPlural.Text(), careGroup_));
    FetchResidents();
  }

  void FetchResidents() {
    core::MakeNetworkCall(guard(), core::Holding([this](const core::NetworkResponseEvent& e) {
                            core::Rows rows;
                            // Refused, the screen still gets its filters, to ask again.
                            if (!core::LoadDataSet(e, rows, {.rowSeparator = "|", .columnSeparator = "¬"})) {
                              ShowFilters();
                              return Ready();
                            }
                            ReadResidents(rows);
                          }),
                          "AllResidents3", {State().StaffIndex.Text(), careGroup_});
  }

  void ReadResidents(const core::Rows& rows) {
    auto& s = State();
    // Started afresh because the resident searched for before may not belong to the group now in
    // force. The dates run from seven days back up to today.
    criteria_ = {.residentId = "-1",
                 .residentName = "All " + s.ResidentPlural.Text(),
                 .startDate = DaysAgo(7),
                 .endDate = DaysAgo(0)};
    // The entry for all carries the same id and text as the fresh criteria, so the search window
    // opens on a choice that is in its list.
    residents_ = {{"-1", "All " + s.ResidentPlural.Text()}};
    for (const auto& r : rows) residents_.push_back({r[1], r[2]});
    // A search is dropped with the residents it was made among.
    if (code_ == kSearched) code_ = 8;
    FetchNotes();
  }

  // code_ is 0, 8, 24 or 48 here, never the search code: ReadResidents and ChooseView turn a
  // search back to 8, and the radio for it opens the window instead of calling ChooseTime.
  void FetchNotes() {
    auto& s = State();
    FetchText("GetHandoverNotes2", {std::to_string(code_), groupParam_, s.StaffIndex.Text(), careGroup_},
              core::Holding([this](const std::string& r) { ReadNotes(r); }), {.ready = false});
  }

  void ReadNotes(const std::string& reply) {
    // Answers both the plain fetch and the search. The roles were gathered from the notes now
    // being replaced, so neither the ticks nor the filter outlive them.
    roles_.clear();
    roleFilter_.clear();
    if (!firstLoad_) {
      // A new object replaces the old one instead of changing it, because the list may still be
      // showing the notes it shares with received_.
      received_ = std::make_shared<const NoteReply>(reply);
      return BuildList();
    }
    // Cleared before the request goes out, so that later replies take the short way above and the
    // groups are asked for once.
    firstLoad_ = false;
    // The first time, the note filtering groups are asked for before the
    // notes are read, so that the home answers while thousands of notes are
    // decoded here; the list is built once both are in.
    core::MakeNetworkCall(guard(), core::Holding([this](const core::NetworkResponseEvent& e) {
                            core::Rows groups;
                            // A refused reply leaves the fixed views only.
                            core::LoadDataSet(e, groups);
                            choices_ = ViewChoices(groups);
                            ShowViews();
                            // Whichever side finishes second builds the list. If this reply comes
                            // before the notes are decoded, firstNotesRead_ is still false and the
                            // check at the end of ReadNotes does the building; otherwise it is
                            // done here.
                            groupsIn_ = true;
                            if (firstNotesRead_) BuildList();
                          }),
                          "GetNoteFilteringGroups", {});
    received_ = std::make_shared<const NoteReply>(reply);
    firstNotesRead_ = true;
    if (groupsIn_) BuildList();
  }

  // The common end of a load and of a change of roles. It draws the filter row again, which
  // ChooseTime and ChooseView take away while they wait.
  void BuildList() {
    // With no role ticked the list shows the notes kept here, uncopied.
    if (roleFilter_.empty()) {
      list_.Show(received_);
    } else {
      // Narrowed from the full reply and not from what is on show, so that roles can be added back
      // without asking the server.
      list_.Show(received_->ByRole(roleFilter_));
    }
    Ready();
    ShowFilters();
  }

  // The row of time filters, drawn once the notes are.

  void ShowFilters() {
    // Drawn from scratch out of code_, roleFilter_ and criteria_. Calling this therefore also puts
    // back a radio that was pressed without its choice taking effect.
    filters_.RemoveChildren();
    DisplayObject radios = platform::NewGroup();
    filters_.Insert(radios);
    struct Option {
      const char* text;
      int code;
    };
    double x = 60;
    for (auto [text, code] :
         {Option{"Red Flag Only: ", kRedFlagged}, Option{"Last 8 Hours: ", 8}, Option{"Last 24 Hours: ", 24},
          Option{"Last 48 Hours: ", 48}, Option{"Search: ", kSearched}}) {
      DisplayObject caption =
          core::PlacedText(text, {.x = x, .y = kFilterY, .size = 14, .font = "Arial-Bold", .anchorY = 0.5});
      filters_.Insert(caption);
      // The radios follow the measured captions: a first caption 100 wide puts its radio at 60 +
      // 100 + 4 = 164 and the next caption at 220.
      x += caption.Width() + 4;
      platform::Switch radio = core::CreateRadioButton(
          {.left = x,
           .top = kFilterY - 21,  // the 42-high picture centred on its caption
           .id = std::to_string(code),
           .initState = code == code_ ? 1 : 0,
           .onSwitch = [this, code = code](const core::SwitchEvent&) {
             // Opening the search leaves code_ alone until Search runs. The call is put off
             // because ChooseTime removes the row that holds the pressed radio.
             platform::Soon(guard(), [this, code] { code == kSearched ? OpenSearch() : ChooseTime(code); });
           }});
      radios.Insert(radio.View());
      x += 56;
    }
    filters_.Insert(core::WideButton4({.text = "Filter By Role",
                                       .listener = OnRelease([this] { OpenRoles(); }),
                                       .id = "roles",
                                       .x = kFilterButtonX,
                                       .y = kFilterY}));
    if (!roleFilter_.empty())
      filters_.Insert(core::PlacedText("Role Filter: On", {.x = kFilterButtonX - 55,
                                                           .y = kFilterY + 30,
                                                           .size = 13,
                                                           .font = "Arial-Bold",
                                                           .color = theme::kAccent,
                                                           .anchorY = 0.5}));
    if (code_ == kSearched)
      filters_.Insert(
          core::PlacedText(CriteriaLine(criteria_), {.x = 60, .y = kFilterY + 30, .size = 13, .anchorY = 0.5}));
  }

  void ChooseTime(int code) {
    // The press has already changed the radio on screen, so the row is redrawn to show the code
    // still in force.
    if (State().GuardUp()) return ShowFilters();
    code_ = code;
    // The row and the notes go at once, so nothing on screen belongs to the old time while the
    // request is out; BuildList brings both back.
    filters_.RemoveChildren();
    list_.Clear();
    FetchNotes();
  }

  void ShowViews() {
    views_.RemoveChildren();
    // The entry of an earlier field goes first, then SetListValue registers the view in force
    // under the same name.
    core::ClearListValue(kViewsField);
    core::ChoiceList rows;
    for (const auto& c : choices_) rows.push_back({c.value, c.text});
    DisplayObject field =
        core::SuperDropDown({.width = 230,
                             .left = 700,
                             .y = kBandY,
                             .list = rows,
                             .name = kViewsField,
                             .selectFunction = [this](const std::string&, double, double) { ChooseView(); },
                             .boxHeight = 30,
                             .modalTitle = "Set Views:"});
    field.Insert(core::SetListValue(
        {.name = kViewsField, .value = shownView_.value, .text = shownView_.text, .x = 700, .y = kBandY}));
    views_.Insert(field);
  }

  void ChooseView() {
    auto value = core::GetListValue(kViewsField).Number();
    if (!value) return;
    for (const auto& c : choices_)
      if (c.value == *value) shownView_ = c;
    // Values 3 to 6 are screens of their own, so 5 leaves for the movements view. Any other value
    // stays here and asks for notes with the choice's groupId.
    if (*value >= 3 && *value <= 6) return core::LoadHandoverScreen(static_cast<int>(*value));
    groupParam_ = shownView_.groupId;
    // A new view is of the recent notes: a search in force ends.
    if (code_ == kSearched) code_ = 8;
    filters_.RemoveChildren();
    list_.Clear();
    FetchNotes();
  }

  // The windows over a dark layer: search, care service group and roles.

  void OpenWindow(const std::string& title) {
    // One window at a time: the fields have fixed names, and those of an earlier window must be
    // gone before new ones are made.
    CloseWindow();
    window_ = platform::NewGroup();
    window_.Insert(core::FadeScreen());
    window_.Insert(core::StandardOverlay({.title = title, .onClose = [this](const TouchEvent& e) {
                                            if (e.phase == TouchPhase::Ended)
                                              platform::Soon(guard(), [this] {
                                                CloseWindow();
                                                // A press on the search radio may have opened this
                                                // window; the redraw returns the mark to the code
                                                // that still applies.
                                                ShowFilters();
                                              });
                                            // The touch is consumed in all its phases, so it does
                                            // not reach what lies under the window.
                                            return true;
                                          }}));
    View().Insert(window_);
  }

  void CloseWindow() {
    // Destroy and OpenWindow call this without knowing whether a window is open.
    if (!window_.Exists()) return;
    for (const char* id : {kStartField, kEndField})
      if (core::CoolEdit_GetHandle(id)) core::CoolEdit_Destroy(id);
    core::DestroyMultiLineEdits();
    core::SuperDDRemoveListBox();
    core::ClearListValue(kResidentField);
    window_.Remove();
  }

  // The fields are filled from criteria_, so the window opens again on the last search until the
  // residents are read anew.
  void OpenSearch() {
    OpenWindow("Search Care Notes...");
    auto& s = State();
    window_.Insert(
        core::PlacedText(s.ResidentNoun.Text() + ":", {.x = 140, .y = 180, .font = "Arial-Bold", .anchorY = 0.5}));
    DisplayObject resident = core::SuperDropDown({.width = 360,
                                                  .left = 300,
                                                  .y = 180,
                                                  .list = residents_,
                                                  .name = kResidentField,
                                                  .boxHeight = 30,
                                                  .modalTitle = s.ResidentNoun.Text() + ":"});
    resident.Insert(core::SetListValue(
        {.name = kResidentField, .value = criteria_.residentId, .text = criteria_.residentName, .x = 300, .y = 180}));
    window_.Insert(resident);
    window_.Insert(core::PlacedText("Start Date: ", {.x = 140, .y = 240, .font = "Arial-Bold", .anchorY = 0.5}));
    core::CoolEdit({.startText = criteria_.startDate,
                    .x = 300,
                    .y = 240,
                    .width = 160,
                    .id = kStartField,
                    .group = window_,
                    .type = "date"});
    window_.Insert(core::PlacedText("End Date: ", {.x = 140, .y = 300, .font = "Arial-Bold", .anchorY = 0.5}));
    core::CoolEdit({.startText = criteria_.endDate,
                    .x = 300,
                    .y = 300,
                    .width = 160,
                    .id = kEndField,
                    .group = window_,
                    .type = "date"});
    window_.Insert(core::PlacedText("Search Phrase:", {.x = 140, .y = 360, .font = "Arial-Bold", .anchorY = 0.5}));
    window_.Insert(
        core::MultilineLabelEdit(
            {.text = criteria_.phrase, .x = 140, .y = 470, .width = 740, .height = 160, .title = "Search Phrase"})
            .group);
    window_.Insert(core::WideButton4(
        {.text = "Search...", .listener = OnRelease([this] { Search(); }), .id = "runSearch", .x = 800, .y = 640}));
  }

  void Search() {
    if (State().GuardUp()) return;
    // All the fields are read before CloseWindow, which destroys them and clears the resident's
    // entry. Without a value there the search covers all residents, id "-1".
    criteria_.residentId = core::GetListValue(kResidentField, "-1").Text();
    criteria_.residentName = core::GetListText(kResidentField, "").Text();
    criteria_.startDate = core::CoolEdit_GetText(kStartField);
    criteria_.endDate = core::CoolEdit_GetText(kEndField);
    // The phrase is the one multiline edit this window makes, and it is fetched by number.
    criteria_.phrase = core::GetMultiLineText(1);
    code_ = kSearched;
    CloseWindow();
    // Drawn before the reply, so the search radio and the line of criteria show while the request
    // is out.
    ShowFilters();
    auto& s = State();
    FetchText("GetHandoverNotesSearch", {SearchText(criteria_), s.StaffIndex.Text(), careGroup_},
              core::Holding([this](const std::string& r) { ReadNotes(r); }), {.ready = false});
  }

  void OpenRoles() {
    if (State().GuardUp()) return;
    // Gathered on the first opening after a reply and kept from then on, so ticks are still there
    // when the window is opened again.
    if (roles_.empty())
      for (const auto& role : received_->Roles()) roles_.push_back({role, false});
    OpenWindow("Filter Handover by Role:");
    platform::TableView list(
        {.left = 130,
         .top = 150,
         .width = 760,
         .height = 450,
         .onRowRender =
             [this](const platform::TableRow& row) {
               // This table has no heading, so row 1 is role 0. An index below 1 would wrap to a
               // huge value, which the next check turns away.
               size_t i = static_cast<size_t>(row.index - 1);
               if (i >= roles_.size()) return;
               DisplayObject g(row.group);
               g.Insert(core::PlacedText(roles_[i].first, {.x = 16, .y = row.height / 2, .anchorY = 0.5}));
               DisplayObject tick =
                   platform::NewImage(roles_[i].second ? "Images/checkOn.png" : "Images/checkOff.png", 34, 34);
               tick.SetPosition(row.width - 40, row.height / 2);
               g.Insert(tick);
             },
         .onRowTouch =
             [this](const platform::RowTouchEvent& e) {
               size_t i = static_cast<size_t>(e.row.index - 1);
               if (e.phase != platform::RowTouchPhase::Release || i >= roles_.size()) return;
               // Changes the tick alone; the notes on show stay as they are until SetRoleFilter
               // runs.
               roles_[i].second = !roles_[i].second;
               platform::Soon(guard(), [this] { rolesList_.ReloadData(); });
             }});
    // Kept as a member because the touch handler's deferred reload runs long after this method and
    // its local have ended.
    rolesList_ = list;
    for (size_t i = 0; i < roles_.size(); ++i) list.InsertRow({.height = 50});
    window_.Insert(list.View());
    window_.Insert(core::WideButton4({.text = "Set Filter",
                                      .listener = OnRelease([this] { SetRoleFilter(); }),
                                      .id = "setFilter",
                                      .x = 800,
                                      .y = 660}));
  }

  void SetRoleFilter() {
    // Rebuilt from the ticks: with the first and third of three roles ticked it holds those two.
    // With none ticked it is empty, which BuildList takes as no filter.
    roleFilter_.clear();
    for (const auto& [role, ticked] : roles_)
      if (ticked) roleFilter_.push_back(role);
    CloseWindow();
    BuildList();
  }

  // A note's picture and video.

  void OpenPicture(const std::string& noteId) {
    // One overlay at a time: a second tap while a picture is up does nothing.
    if (State().OverlayShow.Truthy()) return;
    cover_.Remove();
    cover_ = core::FadeScreen();
    View().Insert(cover_);
    core::OverlayShow("imageViewOverlay", "fade", platform::MakeParams({{"NoteIDs", platform::List{noteId}}}));
    // If the overlay did not come up, OverlayEnded will not follow, and the dark layer would stay
    // over the screen.
    if (!State().OverlayShow.Truthy()) cover_.Remove();
  }

  void OverlayEnded(const std::string&) override {
    cover_.Remove();
    // Cleared so that OpenPicture, which refuses while this is set, accepts the next tap.
    State().OverlayShow = false;
  }

  void AskToPlay(const std::string& noteId) {
    // An id that fails the check is dropped without a message, before any request is made from it.
    if (State().GuardUp() || !core::IsSafeServerId(noteId)) return;
    ConfirmAndSave(core::NoteVideoRequest(guard(), noteId, true));
  }

  // The screen opens on the last 8 hours.
  int code_ = 8;
  // "-1" stands for all residents and holds until ReadCareGroups puts the device's group in its
  // place.
  std::string groupParam_ = "1", careGroup_ = "-1";
  bool firstLoad_ = true;
  // The first load's notes are read, and the note filtering groups are in.
  bool firstNotesRead_ = false, groupsIn_ = false;
  CentreChooser chooser_;
  core::ChoiceList residents_;
  SearchCriteria criteria_;
  // Starts as an empty reply and not as null: after a refused resident list the role button is on
  // screen with no notes read, and OpenRoles dereferences this.
  std::shared_ptr<const NoteReply> received_ = std::make_shared<NoteReply>();
  // The ticks in the roles window, as role and state. They take effect when SetRoleFilter copies
  // the ticked ones to roleFilter_.
  std::vector<std::pair<std::string, bool>> roles_;
  std::vector<std::string> roleFilter_;
  // The choices without any filtering groups, until the reply with the groups replaces them.
  std::vector<ViewChoice> choices_ = ViewChoices({});
  // Has to agree with groupParam_: both start at group "1", so the field names the view that the
  // first request asks for.
  ViewChoice shownView_ = {2, "Default", "1"};
  NoteList list_;
  platform::TableView rolesList_;
  DisplayObject views_, filters_, window_, cover_;
};

// Constructing this at program start registers the screen under its scene name.
platform::SceneRegistrar<Handover> registrar("handover");

}  // namespace
}  // namespace handover
