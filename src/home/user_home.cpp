// The user home screen: where a signed-in member of staff works from. Six
// option tiles, the pane of public messages and the next two weeks of the
// person's calendar, the task pane, the unread-message badge and, on a
// device fixed to a care service group, the group tile. On entering it
// runs one chain of requests; nothing on it answers a touch until the
// chain has finished.
#include <cmath>
#include <memory>

#include "admin/two_week_calendar.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/header.h"
#include "core/toolkit/theme.h"
#include "home/home_look.h"
#include "home/task_pane.h"
#include "launcher/sign_out.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/transition.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace home {
using namespace core;
namespace {

using platform::DisplayObject;
using namespace look;

// The frames share their edges on a page 1024 wide: both panes end at 1008, leaving 16 as on the
// left, and the task pane and the group tile both end at 730.
constexpr PanelFrame kCalendarPane{.left = 352, .top = 74, .width = 656, .height = 244};
constexpr PanelFrame kTaskPane{.left = 352, .top = 330, .width = 656, .height = 400};
constexpr double kColumnLeft = 16, kColumnWidth = 320;
// Two tiles and their gap fill the column exactly: 155 + 10 + 155 = 320.
constexpr double kTileWidth = 155, kTileHeight = 176, kTileGap = 10, kTilesTop = 266;
constexpr PanelFrame kGroupTile{.left = kColumnLeft, .top = 652, .width = kColumnWidth, .height = 78};

// Settings reads the answers by position, so a name added or moved here changes the numbers used
// there.
const char* kSettings = "AllocationOn;ForceMessageReadonSignOut;SignInMethod;BiometricTaskList;StaffMenu_Access";

void ViewAccessAlert() {
  ShowSimpleAlert("Access Denied",
                  "Your account does not have permission to view this. If you believe this is an error please contact "
                  "an administrator");
}

void Open(const std::string& screen, Params params = nullptr) {
  LoadScreen(screen, {.effect = "slideLeft", .params = std::move(params)});
}

// One entry of the group choice list.
struct GroupChoice {
  // -1 stands for all residents, the entry GroupStep puts at the head of the list.
  double id = -1;
  std::string name;
};

// The requests run one after another, each sent from the handler of the one before: the incident
// setting, the groups, the calendar, the settings, the tasks and last the message count.
// LoadStarting is 1 from Show until Badge or ChainRefused sets it to 0, and Idle reads it to hold
// back touches. Choosing another group enters the same chain again at GroupStep.
class UserHome final : public Screen {
  void Create(const Params&) override {
    auto& s = State();
    RemovePrevious();
    DisplayObject page = platform::NewRect(512, 384, 1024, 768);
    page.SetFill(theme::kMist);
    View().Insert(page);
    View().Insert(CreateStandardHeader({.buttonSet = 9, .staffName = s.StaffName.Text()}));
    tiles_ = platform::NewGroup();
    // The tiles stay invisible until GroupStep has found that the person may use this device's
    // group.
    tiles_.SetAlpha(0);
    View().Insert(tiles_);
    BuildTiles();
    // The panes have a layer of their own, so a rebuilt set goes back to the same depth, below the
    // loading picture, the badge and the group list, which are added to the view later.
    panesLayer_ = platform::NewGroup();
    View().Insert(panesLayer_);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    auto& s = State();
    // Set before the first request, so that tiles touched during the chain do nothing.
    s.LoadStarting = 1;
    s.AssessmentMode = 0;
    ResetExternalSiteUser();
    MakeNetworkCall(guard(),
                    [this](const NetworkResponseEvent& e) {
                      auto values = split(e.response, kRowSeparator);
                      // An empty reply or one that is not a number stores 0, and the chain goes on
                      // in either case.
                      State().IncidentAdminOnly = values.empty() ? 0.0 : platform::ParseNumber(values[0]).value_or(0);
                      MakeNetworkCall(guard(), [this](const NetworkResponseEvent& g) { GroupStep(g); },
                                      "GetAvailableCareServicesGroups", {State().StaffIndex.Text()});
                    },
                    "GetSystemSetting", {"IncidentAdminOnly"});
  }

  void OverlayEnded(const std::string&) override {
    State().OverlayShow = false;
    // There is no pane while the chain runs or when the shift has no allocation, which is why the
    // flag is cleared here and not left to the pane.
    if (taskPane_) taskPane_->OverlayEnded();
  }

  void Destroy() override {
    // The pane is drawn inside panes_, so it is taken down before that group is removed.
    taskPane_.reset();
    RemovePanes();
    groupList_.Remove();
  }

  // Static, so that callbacks holding no pointer to the screen can ask it too. A value that is not
  // a number counts as idle.
  static bool Idle() { return State().LoadStarting.NumberOr(0) == 0; }

  // The tiles.

  DisplayObject PanelTile(double top, const std::string& picture, const std::string& caption, int id) {
    DisplayObject tile = platform::NewGroup();
    PanelFrame f{.left = kColumnLeft, .top = top, .width = kColumnWidth, .height = 62};
    tile.Insert(Card(f));
    DisplayObject icon = platform::NewImage("Images/" + picture, 46, 46);
    icon.SetPosition(f.left + 38, top + 31);
    tile.Insert(icon);
    tile.Insert(
        Text(caption, {.x = f.left + 74, .y = top + 17, .size = 18, .font = "Poppins-Medium", .color = theme::kNavy}));
    // The id is the case number in OptionClick, so the two must be changed together.
    OnRelease(tile, [this, id] { OptionClick(id); });
    tiles_.Insert(tile);
    return tile;
  }

  // Slots fill two columns row by row. Slot 3 is row 1, column 1, so its corner lies at x = 16 +
  // 165 = 181 and y = 266 + 186 = 452.
  void PictureTile(int slot, const std::string& picture, const std::string& caption, int id) {
    int row = slot / 2, column = slot % 2;
    double x = kColumnLeft + column * (kTileWidth + kTileGap);
    double y = kTilesTop + row * (kTileHeight + kTileGap);
    DisplayObject tile = platform::NewGroup();
    DisplayObject image = platform::NewImage("Images/" + picture, kTileWidth, kTileHeight);
    image.SetPosition(x + kTileWidth / 2, y + kTileHeight / 2);
    tile.Insert(image);
    // The caption sits in the light band along the foot of the picture.
    tile.Insert(Text(caption, {.x = x + 8,
                               .y = y + kTileHeight - 52,
                               .width = kTileWidth - 16,
                               .height = 46,
                               .size = 13.5,
                               .font = "Poppins-SemiBold",
                               .color = theme::kNavy,
                               .align = platform::Align::Center}));
    OnRelease(tile, [this, id] { OptionClick(id); });
    tiles_.Insert(tile);
  }

  void BuildTiles() {
    auto& s = State();
    // The site's own words are put into the captions when the tiles are built; a later change of
    // them does not reach tiles already drawn.
    std::string care = s.CareNoun.Text();
    tiles_.Insert(Text("Your Options:", {.x = kColumnLeft + 4, .y = 80, .size = 21, .font = "Poppins-SemiBold"}));
    PanelTile(120, "SignOutIcon.png", "Sign Out of Work", 10);
    PanelTile(190, "handOverIcon.png", care == "Care" ? "View Handover Notes" : "View Service Notes", 9);
    PictureTile(0, "imgStuffForStaff.png", "Your Staff Menu", 2);
    PictureTile(1, "imgRecordCarePlan.png", "Record " + care + " Plan Information", 3);
    PictureTile(2, "imgResNotes.png", "View " + s.ResidentPlural.Text() + " " + care + " Plans", 4);
    PictureTile(3, "imgHomeStatus.png", "View Service Status", 5);
  }

  // All tiles, the group tile and the no-allocation tile come through here, so the Idle test below
  // covers them all. An id without a case does nothing.
  void OptionClick(int id) {
    if (!Idle()) return;
    auto& s = State();
    bool careRights = s.BasicCareFlag.NumberOr(0) >= 1;
    switch (id) {
      case 10:
        return SignOutOfWork();
      case 9:
        return careRights ? Open("handover") : ViewAccessAlert();
      case 2:
        if (!Is(s.AgencyUser, 0))
          return ShowSimpleAlert("Access Denied", "As an agency worker you do not have access to the staff menu.");
        // Only the value 1 opens the menu. Settings leaves the access value unset when the server
        // sends no number, and that leads to the refusal below.
        if (Is(s.StaffMenu_Access, 1)) return Open("staff2");
        return ShowSimpleAlert("Access Denied",
                               "You currently do not have access to this area. Please consult your manager.");
      case 3:
        // Without care rights the tile is not refused but leads to the incident screen instead.
        if (careRights) return Open("recordCarePlanCommon2", platform::MakeParams({{"testMode", 0}}));
        return Open("recordIncident");
      case 4:
        if (!careRights) return ViewAccessAlert();
        // Resets the chosen client, so that the care plan screen does not start with one left over
        // in the session.
        s.ClientID = 0;
        return Open("carePlan");
      case 5:
        return Open("HomeScreen");
      case 11:
        // Administrators may pick another group; other staff are told which one the device is
        // fixed to.
        if (Is(s.AdminFlag, 1)) return ShowGroupChoice();
        return ShowSimpleAlert("Locked to CSG", "This device is locked to a the CSG: " + groupName_ + ".");
      case 1: {
        // Comes from the tile shown when there is no allocation. Status 1 means nothing
        // outstanding, 2 opens the task list, and 0 or a value that is no number gives the
        // allocation message.
        double status = s.StaffStatus.NumberOr(0);
        if (status == 1)
          return ShowSimpleAlert("No Outstanding Tasks", "You do not have any outstanding tasks to view.");
        if (status > 1) return Open("taskList");
        return ShowSimpleAlert("No Allocation",
                               "Your system is configured for Allocations, but no allocation exists for this shift.  "
                               "Either turn off Allocations or create an Allocation for the shift.");
      }
    }
  }

  // Signing out of work, by the site's rules.
  void SignOutOfWork() {
    // The two settings were stored by Settings during the chain. They are empty when the calendar
    // was refused on the first load, as Settings has not run then.
    launcher::SignOutFacts facts = launcher::SignOutFacts::Now(signOutMethod_, messagesOnSignOut_);
    launcher::SignOutStep step =
        DecideSignOut(facts, {launcher::SignOutRule::BiometricForStaff, launcher::SignOutRule::OutstandingTasks,
                              launcher::SignOutRule::ForcedReading, launcher::SignOutRule::FaceTerminal});
    // Any step other than SignOutHere is handed over whole, and no sign-out is sent from this
    // screen.
    if (step != launcher::SignOutStep::SignOutHere) return launcher::TakeSignOutStep(step, facts);
    launcher::SendSignOut(guard(), [] { launcher::ShowSignOutCompleted(); });
  }

  // The care service group.

  void GroupStep(const NetworkResponseEvent& reply) {
    // Handles the group reply on entry and after SwitchGroup. It rebuilds the choices, draws the
    // tile when a group applies, and then either goes on to RefreshHomeScreen or ends in the
    // locked message.
    auto& s = State();
    groups_ = {{-1, "All " + s.ResidentPlural.Text()}};
    Rows rows;
    bool parsed = LoadDataSet(reply, rows);
    for (const Row& row : rows) groups_.push_back({row.Number(1, 0), row[2]});
    // CSGShown keeps the tile once it has been drawn. After a switch to "All" CSGID is -1 and the
    // first test fails, but the tile must remain so that a group can be chosen again.
    bool showsGroup = s.CSGID.NumberOr(-1) > -1 || Is(s.CSGShown, 1);
    bool found = false;
    // More than one entry means that the server sent at least one group beside the "All" entry
    // added above.
    if (parsed && groups_.size() > 1 && showsGroup) {
      groupName_.clear();
      for (const GroupChoice& g : groups_) {
        // The "All" entry takes part in the search, so a CSGID of -1 finds it. If an id occurs
        // twice, the later name is kept.
        if (g.id != s.CSGID.NumberOr(-1)) continue;
        groupName_ = g.name;
        found = true;
      }
      s.CSGShown = 1;
      DrawGroupTile();
    }
    // Also reached when the reply is refused or holds no groups, as found is then still false.
    // LoadStarting stays 1 here, so the tiles do not answer while the question is up.
    if (showsGroup && !found) {
      Ready();
      // Nothing else stops this sign-out: not tasks, messages or the site's way of signing out.
      ShowSimpleQuestion(
          guard(), "Tablet Locked to CSG", "This tablet is locked to a CSG you do not have access too.",
          [g = guard()](const DialogAnswer&) { launcher::SendSignOut(g, [] { launcher::ShowSignOutCompleted(); }); },
          {"OK"});
      return;
    }
    tiles_.SetAlpha(1);
    RefreshHomeScreen();
  }

  void DrawGroupTile() {
    // GroupStep may run again after a switch, so the tile with the old name goes first.
    groupTile_.Remove();
    groupTile_ = platform::NewGroup();
    groupTile_.Insert(Card(kGroupTile));
    DisplayObject icon = platform::NewImage("Images/csgGroup.png", 52, 52);
    icon.SetPosition(kGroupTile.left + 40, kGroupTile.top + kGroupTile.height / 2);
    groupTile_.Insert(icon);
    groupTile_.Insert(Text("CSG Group:\n" + groupName_, {.x = kGroupTile.left + 80,
                                                         .y = kGroupTile.top + 12,
                                                         .width = kColumnWidth - 92,
                                                         .height = 56,
                                                         .size = 16,
                                                         .font = "Poppins-Medium",
                                                         .color = theme::kNavy}));
    OnRelease(groupTile_, [this] { OptionClick(11); });
    tiles_.Insert(groupTile_);
  }

  void ShowGroupChoice() {
    groupList_.Remove();
    groupList_ = platform::NewGroup();
    // The cover is part of the same group as the list, so one Remove takes both away.
    groupList_.Insert(FadeScreen());
    DisplayObject back = platform::NewImage("Images/listBackground.png");
    back.SetPosition(512, 400);
    groupList_.Insert(back);
    groupList_.Insert(
        Text("Select a value from the below list:",
             {.x = 512, .y = 178, .size = 19, .font = "Poppins-SemiBold", .align = platform::Align::Center}));
    // The rows read their own copy, because GroupStep replaces groups_ when a reply arrives.
    auto choices = std::make_shared<std::vector<GroupChoice>>(groups_);
    platform::TableView list({
        .left = 302,
        .top = 222,
        .width = 420,
        .height = 5 * 60,
        .onRowRender =
            [choices](const platform::TableRow& row) {
              // Table rows count from 1 and the vector from 0, here and in the touch handler
              // below.
              DisplayObject(row.group).Insert(
                  Text((*choices)[row.index - 1].name, {.x = 20, .y = 16, .width = 380, .height = 28, .size = 17}));
            },
        .onRowTouch =
            [this, choices](const platform::RowTouchEvent& e) {
              if (e.phase == platform::RowTouchPhase::Release) SwitchGroup((*choices)[e.row.index - 1].id);
            },
    });
    for (size_t i = 0; i < choices->size(); ++i) list.InsertRow({.height = 60, .rowOverColor = theme::kChosen});
    groupList_.Insert(list.View());
    DisplayObject close = platform::NewImage("Images/closeWindow.png");
    close.SetPosition(748, 178);
    OnRelease(close, [this] { groupList_.Remove(); });
    groupList_.Insert(close);
    View().Insert(groupList_);
  }

  // Closes the screen to touches, clears the panes and asks for the groups again. The reply goes
  // to GroupStep, which looks for the new CSGID among the groups sent.
  void SwitchGroup(double id) {
    auto& s = State();
    s.CSGID = id;
    s.LoadStarting = 1;
    // The task pane must go before the group that holds it, and its end also drops a reload that
    // is still waiting for its reply.
    taskPane_.reset();
    RemovePanes();
    MakeNetworkCall(guard(), [this](const NetworkResponseEvent& e) { GroupStep(e); }, "GetCareServicesGroups",
                    {s.StaffIndex.Text()});
    groupList_.Remove();
  }

  // The panes.

  void RemovePanes() {
    panes_.Remove();
    loading_.Remove();
    badge_.Remove();
  }

  // Replaces the line of text under the loading picture. It is placed in loading_, which must
  // therefore exist, and disappears together with it.
  void Status(const std::string& text) {
    status_.Remove();
    status_ = Text(text, {.x = kCalendarPane.left + kCalendarPane.width / 2,
                          .y = 500,
                          .size = 15,
                          .font = "Poppins-Medium",
                          .color = platform::colors::kWhite,
                          .align = platform::Align::Center});
    loading_.Insert(status_);
  }

  // Ends a chain that a refused reply stopped: the tiles and the header answer.
  void ChainRefused() {
    // The panes stay invisible, since ShowPanes does not run. LoadStarting must go back to 0 here,
    // or Idle would hold the tiles closed.
    loading_.Remove();
    Ready();
    State().LoadStarting = 0;
  }

  // Clears the old panes, puts up the loading picture and starts the second half of the chain with
  // the calendar. The task pane is reset first because it draws inside the panes.
  void RefreshHomeScreen() {
    taskPane_.reset();
    RemovePanes();
    loading_ = platform::NewGroup();
    DisplayObject card = platform::NewImage("Images/loading.png");
    card.SetPosition(kCalendarPane.left + kCalendarPane.width / 2, 414);
    loading_.Insert(card);
    // The picture joins the view before Status adds its text to it.
    View().Insert(loading_);
    Status("Getting Calendar Details...");
    panes_ = platform::NewGroup();
    // The panes are filled while invisible and faded in together by ShowPanes.
    panes_.SetAlpha(0);
    panesLayer_.Insert(panes_);
    std::string staff = State().StaffIndex.Text();
    MakeNetworkCall(guard(),
                    [this, staff](const NetworkResponseEvent& e) {
                      // The rows are kept in calendar_, since the pane is not built until two more
                      // replies have come.
                      if (!LoadDataSet(e, calendar_)) return ChainRefused();
                      MakeNetworkCall(guard(), [this](const NetworkResponseEvent& r) { Settings(r); },
                                      "GetSystemSetting", {kSettings});
                    },
                    "GetCalendarTwoWeeks", {staff});
  }

  void Settings(const NetworkResponseEvent& e) {
    auto& s = State();
    auto values = split(e.response, kRowSeparator);
    // Counts from 1 and gives an empty text for a value the reply lacks: with three values sent,
    // value(5) is empty.
    auto value = [&values](size_t n) { return n <= values.size() ? values[n - 1] : std::string(); };
    allocationFlag_ = value(1);
    messagesOnSignOut_ = value(2);
    signOutMethod_ = value(3);
    auto access = platform::ParseNumber(value(5));
    // A value that is no number is stored as unset rather than as 0, and either way the staff menu
    // stays closed.
    s.StaffMenu_Access = access ? Value(*access) : Value();
    // Only the exact text "Yes" selects the allocated form; an empty or different answer leads to
    // the resident task list.
    PaneForm form = allocationFlag_ == "Yes" ? PaneForm::Allocated : PaneForm::ResidentTasks;
    if (form == PaneForm::Allocated) Status("Getting Allocated Tasks...");
    MakeNetworkCall(guard(),
                    [this, form](const NetworkResponseEvent& r) {
                      Rows rows;
                      // The separators must belong to the same form as the command below, since
                      // the allocated list is split differently.
                      if (!LoadDataSet(r, rows, TaskPane::Shape(form))) return ChainRefused();
                      bool allocated = form == PaneForm::Allocated;
                      // Two signs count as no allocation: a staff status of 0 or less, or the
                      // server's sentence in the reply. The resident form ignores both.
                      bool noAllocation =
                          allocated && (State().StaffStatus.NumberOr(0) <= 0 || AllocationNotCompleted(r.response));
                      // The rows are captured by value, because the allocated form runs this after
                      // a short delay, when the reply handler and its local rows are gone.
                      auto build = [this, rows, form, noAllocation] {
                        status_.Remove();
                        BuildCalendarPane();
                        if (noAllocation)
                          NoAllocationTile();
                        else
                          BuildTaskPane(form, rows);
                        ShowPanes();
                      };
                      // The delayed build is tied to the guard, as the screen may have closed by
                      // then.
                      if (allocated)
                        platform::After(guard(), 10, build);
                      else
                        build();
                    },
                    TaskPane::Command(form), {s.StaffIndex.Text()});
  }

  void BuildCalendarPane() {
    panes_.Insert(TitledPanel(kCalendarPane, "Public Messages and Your Calendar"));
    // The height is rounded down to whole rows, so that no row is cut off at the foot of the pane.
    double rows = std::floor((kCalendarPane.height - kTitleBand - 10) / admin::kCalendarRowHeight);
    // The list's callback gets a copy of its own, independent of calendar_, which the next refresh
    // overwrites.
    auto entries = std::make_shared<Rows>(calendar_);
    panes_.Insert(admin::CalendarList(calendar_, {.left = kCalendarPane.left + 8,
                                                  .top = kCalendarPane.ContentTop(),
                                                  .width = kCalendarPane.width - 16,
                                                  .height = rows * admin::kCalendarRowHeight,
                                                  .onRelease = [entries](const admin::CalendarLine& line) {
                                                    // The line for an empty today is turned away before
                                                    // entries is indexed with it.
                                                    if (!Idle() || line.kind == admin::CalendarLine::Kind::EmptyToday)
                                                      return;
                                                    admin::CalendarEntry entry =
                                                        admin::CalendarEntry::From((*entries)[line.entry]);
                                                    // Kind 0 is a public message, shown in full as an
                                                    // alert. A kind that is not a number does not equal
                                                    // 0 and opens the calendar, like the other kinds.
                                                    if (platform::ParseNumber(entry.kind) == 0.0)
                                                      return ShowSimpleAlert("Public Message", entry.detail);
                                                    Open("calendar");
                                                  }}));
  }

  void BuildTaskPane(PaneForm form, const Rows& rows) {
    // The pane is drawn into panes_ and so fades in with the rest, but its dimming goes into the
    // view, where it can cover the tiles as well.
    taskPane_ = std::make_unique<TaskPane>(View(), panes_,
                                           TaskPaneOptions{.frame = kTaskPane,
                                                           .form = form,
                                                           .canTap = [] { return Idle(); },
                                                           .onNoAllocation = [this] { NoAllocationTile(); }});
    taskPane_->Build(rows);
  }

  // The picture in the task pane's place when the shift has no allocation.
  void NoAllocationTile() {
    // Does nothing on the first build. When a reload leads here, the pane that made the call is
    // destroyed by this line, so the caller must return without using it.
    taskPane_.reset();
    DisplayObject tile = platform::NewGroup();
    tile.Insert(Card(kTaskPane));
    DisplayObject picture = platform::NewImage("Images/noAllocation.png");
    picture.SetPosition(kTaskPane.left + kTaskPane.width / 2, kTaskPane.top + 180);
    tile.Insert(picture);
    tile.Insert(Text("No allocation for this shift yet", {.x = kTaskPane.left + kTaskPane.width / 2,
                                                          .y = kTaskPane.top + 330,
                                                          .size = 18,
                                                          .font = "Poppins-SemiBold",
                                                          .color = theme::kNavy,
                                                          .align = platform::Align::Center}));
    tile.Insert(Text("Touch here to see your tasks", {.x = kTaskPane.left + kTaskPane.width / 2,
                                                      .y = kTaskPane.top + 362,
                                                      .size = 14,
                                                      .color = theme::kSoftInk,
                                                      .align = platform::Align::Center}));
    OnRelease(tile, [this] { OptionClick(1); });
    panes_.Insert(tile);
  }

  // The message count is requested when the fade is complete, so the badge request is the last
  // link of the chain.
  void ShowPanes() {
    loading_.Remove();
    platform::TransitionTo(panes_, {.alpha = 1, .time = 100, .onComplete = [this] {
                                      MakeNetworkCall(guard(), [this](const NetworkResponseEvent& e) { Badge(e); },
                                                      "GetMessageCount", {State().StaffIndex.Text()});
                                    }});
  }

  void Badge(const NetworkResponseEvent& e) {
    // A refresh can bring a new count, so the old badge goes first, also when the new count is 0.
    badge_.Remove();
    auto count = platform::ParseNumber(trim(e.response));
    // A failed reply, a text that is no number and a count of 0 all leave the screen without a
    // badge.
    if (!e.isError && count && *count > 0) {
      badge_ = platform::NewGroup();
      DisplayObject picture = platform::NewImage("Images/messageAlert.png");
      picture.SetPosition(480, 30);
      badge_.Insert(picture);
      // "9" shows as 9 and "12" as 9+, which keeps the text small enough for the bubble.
      std::string shown = *count > 9 ? "9+" : platform::FormatNumber(std::floor(*count));
      // On the red bubble of the picture, whose centre is at (501, 18).
      badge_.Insert(Text(shown, {.x = 501,
                                 .y = 9,
                                 .size = 12.5,
                                 .font = "Poppins-Bold",
                                 .color = platform::colors::kWhite,
                                 .align = platform::Align::Center}));
      OnRelease(badge_, [] {
        if (Idle()) LoadScreen("messages");
      });
      View().Insert(badge_);
    }
    // Outside the test above, so the chain ends and touches are let in whether or not there is a
    // badge.
    Ready();
    State().LoadStarting = 0;
  }

  DisplayObject tiles_, groupTile_, groupList_, panesLayer_, panes_, loading_, status_, badge_;
  std::vector<GroupChoice> groups_;
  std::string groupName_;
  std::string allocationFlag_, messagesOnSignOut_, signOutMethod_;
  // Filled by the calendar reply and read by BuildCalendarPane later in the same chain.
  Rows calendar_;
  // Empty during a load and while the no-allocation tile is shown, so it must be tested before
  // use.
  std::unique_ptr<TaskPane> taskPane_;
};

// Registers the screen under the name by which other screens open it, when the program starts.
platform::SceneRegistrar<UserHome> registrar("home2");

}  // namespace
}  // namespace home
