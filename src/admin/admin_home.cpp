// The administrator's home: the site's name and logo, five panels filled one
// after another (service status, the two-week calendar, rota cover for 21
// days, incidents of the last 30 days, recent messages), five quick buttons
// and the tab of the administration menu. Administrator rights start here,
// so the screen opens only for a person who has them; anyone else is sent
// to the administrator sign-in.
#include <array>
#include <cmath>

#include "admin/admin_menu_host.h"
#include "admin/two_week_calendar.h"
#include "core/link/pictures.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/foot_bar.h"
#include "core/toolkit/header.h"
#include "core/toolkit/labels.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"
#include "platform/picture_file.h"
#include "platform/transition.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace admin {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// Panel frames: left, top, width, height.
struct Frame {
  // Corner and size rather than a centre, so Panel and the Build methods can add their offsets to
  // left and top. Rounded rectangles are placed by their centre, which Panel works out from these
  // four numbers.
  double left, top, width, height;
};
// The five frames form two columns. The left one runs from x 46 to 516 and the right one from 530
// to 1000. Stacked panels stand 10 apart (status ends at 316, cover starts at 326), and both
// columns end at 662, so a change to one height has to be taken from its neighbour.
constexpr Frame kStatus{46, 146, 470, 170};
constexpr Frame kCalendar{530, 146, 470, 290};
constexpr Frame kCover{46, 326, 470, 186};
constexpr Frame kIncidents{46, 522, 470, 140};
constexpr Frame kMessages{530, 446, 470, 216};
constexpr double kTitleBand = 36, kListRow = 48, kMessageRow = 72;
// The rota cover tiles: a finger's height each, a row of seven a week.
constexpr double kTileWidth = 60, kTileHeight = 44, kTileColumns = 65, kTileRows = 47;

// Codes other than 1, 2 and 3 give nullptr. BuildStatus tests for that and then draws the caption
// without an icon.
const char* StatusPicture(const std::string& code) {
  if (code == "1") return "GoodSmaller.png";
  if (code == "2") return "OngoingSmaller.png";
  if (code == "3") return "UrgentSmaller.png";
  return nullptr;
}

// IncidentID is added only when an incident is named. The quick button calls this with no argument
// and so sends just Origin and ResidentID, while a row of the incident panel adds its own ID.
Params IncidentAnalysisParams(const std::string& incident = "") {
  Params p = platform::MakeParams({{"Origin", 1}, {"ResidentID", 0}});
  if (!incident.empty()) p->insert_or_assign("IncidentID", incident);
  return p;
}

void Open(const std::string& screen, Params params = nullptr) {
  LoadScreen(screen, {.effect = "slideLeft", .params = std::move(params)});
}

// Listeners act on the end of a touch only, but still return true for its other phases.
bool Ended(const TouchEvent& e) { return e.phase == TouchPhase::Ended; }

// Places text by its top left corner. With a width the height is fixed at 1.45 times the size, so
// 14 gives 20.3, room for one line. A width of 0 passes height 0 as well and is used where the
// length of the line is not known beforehand.
DisplayObject Label(const std::string& text, double x, double y, double width, const char* font, double size,
                    Color color, platform::Align align = platform::Align::Left) {
  DisplayObject label = platform::NewText({.text = text,
                                           .width = width,
                                           .height = width > 0 ? size * 1.45 : 0,
                                           .font = font,
                                           .size = size,
                                           .align = align,
                                           .color = color});
  label.SetAnchor(0, 0).SetPosition(x, y);
  return label;
}

// A white panel with its title band; content goes below the band.
DisplayObject Panel(const Frame& f, const std::string& title) {
  DisplayObject group = platform::NewGroup();
  // The frame's corner is turned into a centre here: kStatus, 470 by 170 at 46, 146, is drawn
  // around 281, 231.
  DisplayObject box = platform::NewRoundedRect(f.left + f.width / 2, f.top + f.height / 2, f.width, f.height, 10);
  box.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  group.Insert(box);
  group.Insert(Label(title, f.left + 14, f.top + 8, f.width - 28, "Poppins-SemiBold", 15, theme::kInk));
  group.Insert(platform::NewLine({{f.left + 10, f.top + kTitleBand}, {f.left + f.width - 10, f.top + kTitleBand}},
                                 theme::kLine, 1));
  return group;
}

// Loading runs in two stages. Show fetches the site rows, DrawFixedPart draws them and fades them
// in, and the end of that fade calls StartPanels. This fetches the five tables in order, and only
// when the last has arrived does BuildPanels draw them together, fade them in and call Finish. A
// refused reply at either stage goes straight to Finish. The tables stay in members because list
// rows read them again when they are drawn or touched.
class AdminHome final : public Screen {
  void Create(const Params&) override {
    auto& s = State();
    allowed_ = Is(s.AdminFlag, 1);
    // Leaves before any state is changed or anything is drawn. Show reads allowed_ and does the
    // redirecting, once the screen has arrived.
    if (!allowed_) return;
    s.cplanIndex = 1;
    // The menu's ShowFolder sends this ID with its request, so a menu opened from a newly created
    // home starts at folder 0 and not at the folder last browsed.
    s.AdminMenuID = 0;
    s.AdminFlag = 1;
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 12, .staffName = s.StaffName.Text(), .hideBack = true}));
    layer_ = platform::NewGroup();
    layer_.SetAlpha(0);
    View().Insert(layer_);
    // The tab is given a function and not a value, so it reads finished_ at each touch. Until
    // Finish has run, a touch on the tab opens nothing.
    View().Insert(AdminMenuTab([this] { return finished_; }));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    if (!allowed_) return SendToSignIn();
    // Show can run again for the same object, so the menu tab is held back anew until this round
    // of loading has finished.
    finished_ = false;
    State().cplanIndex = 1;
    // The panels load once the fixed part has faded in (StartPanels).
    LoadInOrder({.steps = {{.command = "GetMedAdminHome",
                            .readRows =
                                [this](const Rows& rows) {
                                  DrawFixedPart(rows);
                                  return true;
                                },
                            .shape = {.rowSeparator = "~"}}},
                 .refused = [this] { Finish(); },
                 .holdAfterDone = true});
  }

  // Runs after the menu has closed, with or without a choice. DispatchAdminMenuChoice calls
  // removeView only when there is one, so closing the menu without choosing leaves this screen's
  // content standing.
  void OverlayEnded(const std::string&) override {
    DispatchAdminMenuChoice({.jump = JumpVariant::Direct, .removeView = [this] { View().RemoveChildren(); }});
  }

  // Without administrator rights the sign-in for them opens instead; going
  // back from it returns to the screen before this one.
  void SendToSignIn() {
    Ready();
    // This screen's own entry is dropped before the sign-in is loaded; otherwise going back would
    // land here, and an unauthorised person would be sent to the sign-in again.
    PopBackEntry();
    // A PinLength not yet set counts as four digits. Any value other than 4 opens the six digit
    // screen.
    bool fourDigits = State().PinLength.IsEmpty() || Is(State().PinLength, 4);
    LoadScreen(fourDigits ? "adminLogin" : "adminLogin6", {.effect = "slideLeft"});
  }

  // One panel's list, with the status line that says it is on its way.
  LoadStep PanelLoad(const std::string& caption, const std::string& command, Rows& into) {
    // The caption is copied into the step, but `into` is kept by reference and written when the
    // reply comes. It must therefore be a member of the screen, never a local of the caller.
    // StaffIndex is read when the parameters are asked for, not when the step is built.
    return {.command = command,
            .parameters = [] { return std::vector<std::string>{State().StaffIndex.Text()}; },
            .readRows =
                [&into](const Rows& rows) {
                  // An empty reply is stored like any other; BuildIncidents and BuildMessages turn
                  // an empty table into a notice.
                  into = rows;
                  return true;
                },
            .announce = [this, caption] { status_.SetText(caption); }};
  }

  // The common end of loading, reached when the panels have faded in or when either load is
  // refused. Both loads set holdAfterDone, and after them Ready is called nowhere else. Setting
  // finished_ is what lets the menu tab open, so a new way out of the loading has to come through
  // here too.
  void Finish() {
    Ready();
    finished_ = true;
    loading_.Remove();
    status_.Remove();
  }

  void DrawFixedPart(const Rows& site) {
    auto& s = State();
    layer_.Insert(Label("Administration of Tendwick", 46, 74, 0, "Poppins-SemiBold", 24, theme::kInk));
    // One line, squeezed across where the home's details run longer.
    DisplayObject details =
        Label("Your Site Details: " + site[1][1], 46, 112, 0, "Poppins-Regular", 16, theme::kSoftInk);
    // Starting at x 46, a limit of 700 ends the line at 746, short of the logo's frame on the
    // right.
    core::ResizeLabelForMaxWidth(details, 700);
    layer_.Insert(details);
    // Rows and their columns count from 1 throughout this screen, so this is the first column of
    // the seventh site row. Without a "1" there, neither the logo nor its frame is drawn.
    if (site[7][1] == "1") ShowLogo();
    layer_.Insert(core::FootBar({.y = 718, .height = 100}));
    std::string care = s.CareNoun.Text();
    struct Quick {
      std::string text;
      std::function<void()> open;
    };
    std::array<Quick, 5> quick = {{
        {"Show " + care + " Plans", [] { Open("carePlan"); }},
        {"Add a " + care + " Note", [] { Open("generalNote"); }},
        {"Record Information",
         [] {
           Open("recordCarePlanCommon2", platform::MakeParams({{"testMode", 0}}));
         }},
        {"Incident Analysis", [] { Open("IncidentAnalysis", IncidentAnalysisParams()); }},
        {"View Handover", [] { Open("handover"); }},
    }};
    for (size_t i = 0; i < quick.size(); ++i) {
      // The listener outlives `quick`, which is local to this method, so it holds its own copy of
      // the function.
      auto open = quick[i].open;
      // Buttons stand 195 apart from x 122, giving 122, 317, 512, 707 and 902. The third falls on
      // 512, the middle of the row, so a sixth button would need new spacing.
      layer_.Insert(ImageButton(ButtonStyle::Wide4, {.text = quick[i].text,
                                                     .listener =
                                                         [open](const TouchEvent& e) {
                                                           if (Ended(e)) open();
                                                           return true;
                                                         },
                                                     .id = quick[i].text,
                                                     .x = 122 + 195.0 * static_cast<double>(i),
                                                     .y = 718}));
    }
    // The panel requests wait for this fade to end, so the loading picture does not appear over a
    // half drawn page.
    platform::TransitionTo(layer_, {.alpha = 1, .time = 350, .onComplete = [this] { StartPanels(); }});
  }

  void ShowLogo() {
    // The frame is drawn before the picture is asked for, and the logo is inserted over it when
    // the callback brings a path.
    DisplayObject frame = platform::NewRect(930, 100, 150, 72);
    frame.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
    layer_.Insert(frame);
    Picture({.type = "Logo", .id = "1", .siteGuid = State().SiteCode.Text(), .fileName = "logo.jpg"},
            [this](const std::string& path) {
              // A logo that cannot be had or shown leaves the frame empty.
              if (path.empty() || !platform::PictureFileSize(path)) return;
              DisplayObject logo = platform::NewImageFile(path);
              logo.SetPosition(930, 100);
              // The box of 140 by 62 is 10 smaller each way than the frame of 150 by 72, which
              // leaves a margin of 5 on each side.
              fitImage(logo, 140, 62);
              layer_.Insert(logo);
            });
  }

  // One factor serves both directions, so the proportions are kept. A picture of 700 by 124 gives
  // 0.2 and 0.5; the smaller wins and it shows as 140 by 24.8. A small picture is enlarged by the
  // same rule. A width or height of 0 leaves the scale alone, which avoids dividing by zero.
  static void fitImage(DisplayObject object, double w, double h) {
    double ow = object.Width(), oh = object.Height();
    if (ow > 0 && oh > 0) object.SetScale(std::min(w / ow, h / oh));
  }

  void StartPanels() {
    loading_ = platform::NewImage("Images/loading.jpg");
    loading_.SetPosition(512, 384);
    View().Insert(loading_);
    status_ = Label("Getting Service Status...", 312, 470, 400, "Poppins-Medium", 16, theme::kSoftInk,
                    platform::Align::Center);
    View().Insert(status_);
    // The panels get a group of their own at alpha 0, so they can be drawn unseen and then faded
    // in as one.
    panels_ = platform::NewGroup();
    panels_.SetAlpha(0);
    View().Insert(panels_);
    // A refused reply ends the loading and leaves the header and the menu
    // tab usable.
    LoadInOrder({.steps = {PanelLoad("Getting Service Status...", "HomeStatusSummary", statusRows_),
                           PanelLoad("Getting Calendar...", "GetCalendarTwoWeeks", calendarRows_),
                           PanelLoad("Getting Rota & Cover...", "GetCoverOverview", coverRows_),
                           PanelLoad("Getting Incident Data...", "GetIncidentData30Days", incidentRows_),
                           PanelLoad("Getting Your Messages...", "GetRecentMessages", messageRows_)},
                 .done = [this] { BuildPanels(); },
                 .refused = [this] { Finish(); },
                 .holdAfterDone = true});
  }

  // Called only after the fifth table has been stored, since the methods below read all of them.
  // The loading picture stays up while the panels are built in the hidden group. The menu tab
  // stays shut until the fade of 400 ms has ended and Finish runs.
  void BuildPanels() {
    status_.Remove();
    BuildStatus();
    BuildCalendar();
    BuildCover();
    BuildIncidents();
    BuildMessages();
    loading_.Remove();
    platform::TransitionTo(panels_, {.alpha = 1, .time = 400, .onComplete = [this] { Finish(); }});
  }

  void BuildStatus() {
    panels_.Insert(Panel(kStatus, "Service Status as at " + NowTimeText()));
    // The order is tied to the reply: caption i takes its code from row i + 1 of statusRows_,
    // column 2. Moving a caption without the matching row would put the wrong icon above it.
    const std::array<std::string, 5> captions = {"Sign In / Out Status", "Allocation Status",
                                                 State().ResidentNoun.Text() + " Tasks", "Other Tasks", "Alert Tasks"};
    for (size_t i = 0; i < captions.size(); ++i) {
      // Icons are centred at x 93, 187, 281, 375 and 469. Captions are 90 wide on a step of 94, so
      // neighbours stay 4 apart and the last one ends at 514, inside the panel's edge at 516.
      double x = kStatus.left + 47 + 94.0 * static_cast<double>(i), y = kStatus.top + 86;
      if (const char* picture = StatusPicture(statusRows_[i + 1][2])) {
        DisplayObject icon = platform::NewImage(std::string("Images/") + picture);
        icon.SetPosition(x, y);
        icon.OnTouch([](const TouchEvent& e) {
          if (Ended(e)) Open("HomeScreen");
          return true;
        });
        panels_.Insert(icon);
      }
      // A caption too long for one line takes two, whole.
      DisplayObject caption = platform::NewText({.text = captions[i],
                                                 .width = 90,
                                                 .font = "Poppins-Regular",
                                                 .size = 11,
                                                 .align = platform::Align::Center,
                                                 .color = theme::kSoftInk});
      caption.SetAnchor(0, 0).SetPosition(x - 45, kStatus.top + 124);
      panels_.Insert(caption);
    }
  }

  void BuildCalendar() {
    panels_.Insert(Panel(kCalendar, "Your Calendar for the next Two Weeks"));
    // Below the title band 246 is left (290 - 36 - 8). Rounding down to whole rows keeps the list
    // from ending in a cut row.
    double rows = std::floor((kCalendar.height - kTitleBand - 8) / kCalendarRowHeight);
    panels_.Insert(CalendarList(calendarRows_, {.left = kCalendar.left + 6,
                                                .top = kCalendar.top + kTitleBand + 4,
                                                .width = kCalendar.width - 12,
                                                .height = rows * kCalendarRowHeight,
                                                .onRelease = [](const CalendarLine&) { Open("calendar"); }}));
  }

  void BuildCover() {
    panels_.Insert(Panel(kCover, "Rota Cover Status - Next 21 Days"));
    // Both limits matter: a longer reply stops at 21 tiles, which fill the three rows of seven,
    // and a shorter one simply draws fewer.
    for (size_t i = 1; i <= 21 && i <= coverRows_.size(); ++i) {
      const Row& day = coverRows_[i];
      bool needed = day.Number(2) > 0;
      // The day number counts from 1, so 1 is taken off before it is split into weeks. Day 9 gives
      // row 1, column 1, and its tile is centred at 46 + 40 + 65 = 151 across and 326 + 36 + 6 +
      // 22 + 47 = 437 down.
      size_t row = (i - 1) / 7, column = (i - 1) % 7;
      double x = kCover.left + 40 + kTileColumns * static_cast<double>(column);
      double y = kCover.top + kTitleBand + 6 + kTileHeight / 2 + kTileRows * static_cast<double>(row);
      DisplayObject box = platform::NewRoundedRect(x, y, kTileWidth, kTileHeight, 5);
      box.SetFill(needed ? theme::kWarning : theme::kMist).SetStroke(theme::kLine, 1);
      // Days from the first tile, which sends 0; the ninth tile sends 8. The listener keeps its
      // own copy, as `i` moves on with the loop.
      int offset = static_cast<int>(i) - 1;
      box.OnTouch([offset](const TouchEvent& e) {
        if (Ended(e)) Open("absencesAdmin", platform::MakeParams({{"InitialDate", offset}}));
        return true;
      });
      panels_.Insert(box);
      // The label repeats both columns as text, so the figure can be read as well as the colour. A
      // second column of 2 gives the warning fill with white text, and 0 gives the pale fill with
      // dark text.
      panels_.Insert(Label(day[1] + ": " + day[2], x - 28, y - 9, 56, "Poppins-Medium", 11,
                           needed ? platform::colors::kWhite : theme::kInk, platform::Align::Center));
    }
  }

  // A list of rows inside a panel; `fill` draws row n (from 1).
  DisplayObject PanelList(const Frame& f, double rowHeight, size_t count,
                          std::function<void(const platform::TableRow&)> fill,
                          std::function<void(size_t row)> released) {
    // Only whole rows are shown. Incidents have 140 - 36 - 8 = 96, exactly two rows of 48;
    // messages have 172, which holds two rows of 72 with 28 to spare. Further rows are reached by
    // scrolling.
    double rows = std::floor((f.height - kTitleBand - 8) / rowHeight);
    platform::TableView list({.left = f.left + 6,
                              .top = f.top + kTitleBand + 4,
                              .width = f.width - 12,
                              .height = rows * rowHeight,
                              .onRowRender = std::move(fill),
                              .onRowTouch = [released = std::move(released)](const platform::RowTouchEvent& e) {
                                // The row index counts from 1, as Rows does, so callers can use it
                                // on their table without a shift.
                                if (e.phase == platform::RowTouchPhase::Release) released(e.row.index);
                              }});
    for (size_t i = 0; i < count; ++i) list.InsertRow({.height = rowHeight});
    return list.View();
  }

  void BuildIncidents() {
    panels_.Insert(Panel(kIncidents, "Previous 30 Days of Incidents"));
    double width = kIncidents.width - 12;
    // An empty table still gets a list, with a single row that carries the notice. Touching that
    // row does nothing, as there is no incident to open.
    if (incidentRows_.empty()) {
      panels_.Insert(PanelList(
          kIncidents, kListRow, 1,
          [width](const platform::TableRow& row) {
            DisplayObject(row.group).Insert(
                Label("No Incidents in Last 30 Days.", 10, 13, width - 20, "Poppins-Regular", 14, theme::kInk));
          },
          [](size_t) {}));
      return;
    }
    // Drawing and touch both look the incident up by row number in incidentRows_. That table must
    // therefore keep its rows and their order for as long as the list stands. A released row
    // passes on column 1 of its incident.
    panels_.Insert(PanelList(
        kIncidents, kListRow, incidentRows_.size(),
        [this, width](const platform::TableRow& row) {
          const Row& incident = incidentRows_[row.index];
          // Who and what take two lines where one does not hold them.
          double column = width * 0.45;
          // The text is measured at size 14 against its column of 206.1 (458 * 0.45). A wider one
          // is set at size 13 in a box 40 high from y 4, which ends at 44 and so stays inside the
          // row of 48.
          bool oneLine = platform::MeasureText({.text = incident[2], .font = "Poppins-Medium", .size = 14}).x <= column;
          DisplayObject what = oneLine ? Label(incident[2], 10, 13, column, "Poppins-Medium", 14, theme::kInk)
                                       : platform::NewText({.text = incident[2],
                                                            .width = column,
                                                            .height = 40,
                                                            .font = "Poppins-Medium",
                                                            .size = 13,
                                                            .color = theme::kInk});
          if (!oneLine) what.SetAnchor(0, 0).SetPosition(10, 4);
          DisplayObject(row.group).Insert(what);
          DisplayObject(row.group).Insert(
              Label(incident[3], 20 + width * 0.45, 13, width * 0.55 - 30, "Poppins-Regular", 14, theme::kSoftInk));
        },
        [this](size_t n) { Open("IncidentAnalysis", IncidentAnalysisParams(incidentRows_[n][1])); }));
  }

  void BuildMessages() {
    panels_.Insert(Panel(kMessages, "Your Recent Messages"));
    double width = kMessages.width - 12;
    // Unlike the empty incident list, the notice row here can be touched and opens the messages
    // screen.
    if (messageRows_.empty()) {
      panels_.Insert(PanelList(
          kMessages, kMessageRow, 1,
          [width](const platform::TableRow& row) {
            DisplayObject(row.group).Insert(
                Label("No Recent Messages Received.", 10, 18, width - 20, "Poppins-Regular", 14, theme::kInk));
          },
          [](size_t) { Open("messages"); }));
      return;
    }
    panels_.Insert(PanelList(
        kMessages, kMessageRow, messageRows_.size(),
        [this, width](const platform::TableRow& row) {
          const Row& message = messageRows_[row.index];
          DisplayObject(row.group).Insert(Label("Sent by: ", 10, 4, 0, "Poppins-Regular", 13, theme::kSoftInk));
          DisplayObject(row.group).Insert(Label(message[3], 72, 4, width - 90, "Poppins-Bold", 13, theme::kInk));
          // The message in two lines at most.
          DisplayObject text = platform::NewText({.text = message[4],
                                                  .width = width - 20,
                                                  .height = 38,
                                                  .font = "Poppins-Regular",
                                                  .size = 13,
                                                  .color = theme::kInk});
          text.SetAnchor(0, 0).SetPosition(10, 26);
          DisplayObject(row.group).Insert(text);
        },
        [](size_t) { Open("messages"); }));
  }

  // allowed_ is settled in Create and read in Show. finished_ is false while loading runs and
  // opens the menu tab once it is true.
  bool allowed_ = false, finished_ = false;
  DisplayObject layer_, panels_, loading_, status_;
  // Filled one by one through the references given to PanelLoad. The incident and message lists go
  // on reading theirs after the panels are built.
  Rows statusRows_, calendarRows_, coverRows_, incidentRows_, messageRows_;
};

platform::SceneRegistrar<AdminHome> adminMenu("adminMenu");

}  // namespace
}  // namespace admin
