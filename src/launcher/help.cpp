// The help area: the maker's help videos, listed by lesson and played after
// a short countdown. The videos are listed by the maker's help site, which
// the site directory finds under its own code; while the area is open the
// device talks to that site, and its own server's address comes back when
// the area closes.
#include <memory>

#include "core/config.h"
#include "core/link/directory.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/header.h"
#include "core/toolkit/theme.h"
#include "launcher/code_field.h"
#include "launcher/look.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/loop.h"
#include "platform/widget_button.h"
#include "platform/widget_scroll.h"

namespace theme = core::theme;

namespace launcher {
using namespace core;
namespace {

using platform::Color;
using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

constexpr double kListLeft = 60, kListTop = 300, kListWidth = 904, kRowHeight = 72, kRows = 5;

// From() fills the fields in the order they are declared from columns 1 to 7, so moving a field
// would shift the columns; selected keeps its default.
struct HelpVideoRow {
  std::string CompetencyTitle, CompetencyDescription, LessonID, LessonTitle, SectionTitle, SectionDescription, VideoURL;
  bool selected = false;
  static HelpVideoRow From(const Row& r) { return {r[1], r[2], r[3], r[4], r[5], r[6], r[7]}; }
};

// The rows of a search reply: "&amp;" read as "&", unescaped, then cut.
std::vector<HelpVideoRow> ReadVideos(const std::string& reply) {
  std::string text = reply;
  // ++at steps past the "&" just put in, so it is not read a second time: "&amp;amp;" becomes
  // "&amp;" and stays so.
  for (size_t at = 0; (at = text.find("&amp;", at)) != std::string::npos; ++at) text.replace(at, 5, "&");
  // The separators are looked for only after unescaping, so an escaped one cuts as well.
  text = platform::Unescape(text);
  std::vector<HelpVideoRow> rows;
  for (const auto& row : split(text, kRowSeparator))
    rows.push_back(HelpVideoRow::From(Row(split(row, kColumnSeparator))));
  // Only the first row of each run of one lesson shows the lesson.
  std::string last;
  // Lesson numbers 3, 3, 4 become 3, blank, 4. last keeps the 3 although the second row is
  // cleared, so a longer run stays blank to its end; 3, 4, 3 would show lesson 3 twice.
  for (auto& row : rows) {
    if (row.LessonID == last) {
      row.LessonID.clear();
      row.LessonTitle.clear();
    } else {
      last = row.LessonID;
    }
  }
  return rows;
}

// A header with the person's name, or without one the area's own heading,
// so that the back arrow is there either way.
DisplayObject HelpHeader() {
  std::string name = State().StaffName.Text();
  return CreateStandardHeader({.buttonSet = 3, .staffName = name, .heading = name.empty() ? "Help Area" : ""});
}

DisplayObject OneLine(const std::string& text, double x, double y, double width, const char* font, double size,
                      Color color) {
  DisplayObject label = platform::NewText(
      {.text = text, .width = width, .height = size * 1.45, .font = font, .size = size, .color = color});
  label.SetAnchor(0, 0).SetPosition(x, y);
  return label;
}

// The screen borrows the shared connection settings. Address and port are saved in Show(),
// replaced with the help site's once the directory has answered, and put back in Destroy(); the
// site code is swapped only for the length of a search. Destroy() must therefore run when the
// screen ends, or the device would keep talking to the help site.
class Help final : public Screen {
  void Create(const Params& params) override {
    searchText_ = platform::Field(params, "SearchText").Text();
    autoplay_ = Is(platform::Field(params, "Autoplay"), 1);
    previousScreen_ = GetPreviousScreen();
    RemovePrevious();
    View().Insert(HelpHeader());
    State().CameraLoaded = 1;
  }

  void Show(platform::Phase phase) override {
    // A second run would save the help site's address as the home's, so built_ lets this happen
    // once.
    if (phase != platform::Phase::Did || built_) return;
    built_ = true;
    auto& s = State();
    homeAddress_ = s.IPAddress;
    homePort_ = s.PortNumber;
    Build();
    // With UserLocalIPAddress other than 0 the directory is not asked, and the search goes to the
    // address already set.
    if (!Is(s.UserLocalIPAddress, 0)) return Search(searchText_);
    ConfigIPAddress(
        guard(),
        [this](const NetworkResponseEvent& e) {
          std::string host = DirectoryField(e.response, 1), port = DirectoryField(e.response, 2);
          // The address is replaced only after this test, so a failed lookup leaves the home's in
          // place; no search is made and the list stays undrawn.
          if (e.isError || host == "FAILED" || host.empty() || port.empty()) {
            ShowSimpleAlert("Invalid Code",
                            "The original site code you entered is invalid.  This may be because your account has "
                            "been removed.  Please contact Tendwick for more information.");
            return Ready();
          }
          State().IPAddress = host;
          State().PortNumber = port;
          Search(searchText_);
        },
        GetConfig().helpSiteCode);
  }

  void Destroy() override {
    auto& s = State();
    // The home's own server again, also when a search never came back.
    if (searching_) s.SiteCode = homeSiteCode_;
    // Without this test a screen closed before its Did phase would write empty values over the
    // home's address.
    if (built_) {
      s.IPAddress = homeAddress_;
      s.PortNumber = homePort_;
    }
    s.CameraLoaded = platform::Value();
    search_.Remove();
  }

  void Build() {
    View().Insert(look::Title("Welcome to the Help Area", 60, 80));
    View().Insert(look::Body(
        "In Tendwick we provide videos to help you understand how to do different things.  We have provided a list of "
        "videos below we think could help you based on the previous screen you were viewing.  If you want to see all "
        "of the help videos just select View All.  If you still need help, touch the button More Help.",
        60, 124, 904));
    View().Insert(look::Text("Search Help: ", {.x = 60, .y = 226}));
    search_ = CodeField(View(), guard(), {.left = 190, .top = 216, .width = 420, .text = searchText_});
    View().Insert(
        look::ActionButton({.text = "Search", .x = 700, .y = 236, .onTap = [this] { Search(search_.Text()); }}));
    View().Insert(look::ActionButton({.text = "View All", .x = 870, .y = 236, .onTap = [this] {
                                        search_.SetText("");
                                        Search("");
                                      }}));
    // The rectangle is placed by its centre, 512 and 480, and is 4 larger than the list, so 2 show
    // on each side.
    DisplayObject border = platform::NewRect(kListLeft + kListWidth / 2, kListTop + kRows * kRowHeight / 2,
                                             kListWidth + 4, kRows * kRowHeight + 4);
    border.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 2);
    View().Insert(border);
    View().Insert(look::BottomBar());
    View().Insert(look::ActionButton(
        {.text = "Report an Issue", .x = 100, .y = look::kBarY, .onTap = [this] {
           LoadScreen("helpMore", {.effect = "slideLeft",
                                   .params = platform::MakeParams({{"PreviousScreen", previousScreen_}}),
                                   .time = 800,
                                   .skipPush = true});
         }}));
    View().Insert(look::ActionButton({.text = "Remote Support",
                                      .x = 512,
                                      .y = look::kBarY,
                                      .onTap = [] { platform::OpenInBrowser(GetConfig().remoteSupportUrl); },
                                      .waitsForRequests = false}));
    View().Insert(
        look::ActionButton({.text = "Watch Video >>", .x = 924, .y = look::kBarY, .onTap = [this] { Watch(); }}));
  }

  // The help site's code stands in State() while the request is out, and searching_ tells
  // Destroy() that the home's must be put back. homeSiteCode_ is read anew at each call, so one
  // search has to end before the next starts.
  void Search(const std::string& text) {
    auto& s = State();
    homeSiteCode_ = s.SiteCode;
    s.SiteCode = GetConfig().helpSiteCode;
    searching_ = true;
    MakeNetworkCall(guard(),
                    [this](const NetworkResponseEvent& e) {
                      auto& s = State();
                      // Put back before the reply is judged, so a failed search restores it too.
                      s.SiteCode = homeSiteCode_;
                      searching_ = false;
                      Ready();
                      // An unusable reply leaves the old list standing and autoplay_ as it was;
                      // the first usable reply uses autoplay_ up, so later searches do not start a
                      // video.
                      if (!ReplyIsUsable(e)) return;
                      videos_ = ReadVideos(e.response);
                      ShowList();
                      if (autoplay_ && !videos_.empty()) Play(videos_.front());
                      autoplay_ = false;
                    },
                    "GetCompetencySearch", {text});
  }

  // The table is built afresh for each usable reply. Row 1 is the heading and the videos follow
  // from row 2, so Render() and the touch listener subtract 2: row 2 is videos_[0].
  void ShowList() {
    list_.View().Remove();
    list_ = platform::TableView({.left = kListLeft,
                                 .top = kListTop,
                                 .width = kListWidth,
                                 .height = kRows * kRowHeight,
                                 .onRowRender = [this](const platform::TableRow& row) { Render(row); },
                                 .onRowTouch =
                                     [this](const platform::RowTouchEvent& e) {
                                       // Only a release on a video row counts; touches are ignored
                                       // on the heading, while a request runs, and when row 2
                                       // holds the message for an empty list.
                                       if (e.phase != platform::RowTouchPhase::Release || e.row.index < 2 ||
                                           State().NetworkCallOn.Truthy() || videos_.empty())
                                         return;
                                       Select(e.row.index - 2);
                                     }});
    View().Insert(list_.View());
    list_.InsertRow({.height = kRowHeight, .isCategory = true, .rowColor = theme::kBand});
    // An empty result still gets one row, in which Render() puts the message.
    size_t rows = std::max<size_t>(videos_.size(), 1);
    for (size_t i = 0; i < rows; ++i) list_.InsertRow({.height = kRowHeight});
  }

  void Render(const platform::TableRow& row) {
    DisplayObject g = row.group;
    if (row.index == 1) {
      g.Insert(OneLine("Area", 14, 24, 220, "Poppins-SemiBold", 16, theme::kInk));
      g.Insert(OneLine("Help Videos - Select One to View", 250, 24, 600, "Poppins-SemiBold", 16, theme::kInk));
      return;
    }
    if (videos_.empty()) {
      g.Insert(
          look::Body("Sorry, no help videos match your search criteria.  Please try again or select More Help in "
                     "the bottom left of this screen.",
                     14, 10, kListWidth - 28));
      return;
    }
    size_t i = row.index - 2;
    const HelpVideoRow& video = videos_[i];
    if (!video.LessonID.empty())
      g.Insert(OneLine(video.LessonID + ". " + video.LessonTitle, 14, 24, 220, "Poppins-Medium", 14, theme::kInk));
    g.Insert(OneLine(video.SectionTitle, 250, 10, 560, "Poppins-Bold", 15, theme::kInk));
    g.Insert(OneLine(video.SectionDescription, 250, 38, 560, "Poppins-Regular", 13, theme::kSoftInk));
    // The listener ignores the new state and calls Select() by index, so the tick and a touch on
    // the row follow one path. With 18 above it and a height of 36, the tick stands centred in the
    // row of 72.
    platform::Switch tick({.left = kListWidth - 60,
                           .top = 18,
                           .width = 36,
                           .height = 36,
                           .style = platform::SwitchStyle::Checkbox,
                           .initialState = video.selected,
                           .onChange = [this, i](bool) { Select(i); }});
    g.Insert(tick.View());
  }

  // One row at most is selected; selecting it again clears it.
  void Select(size_t index) {
    // Read before the loop clears the flags; afterwards the touched row would look unselected, and
    // a second touch could not clear it.
    bool was = videos_[index].selected;
    for (auto& v : videos_) v.selected = false;
    videos_[index].selected = !was;
    // The ticks take their state from selected when a row is drawn, so the rows are drawn again.
    list_.ReloadData();
  }

  void Watch() {
    for (const auto& video : videos_)
      if (video.selected) return Play(video);
    ShowSimpleAlert("Select a Video to Watch", "Please select a video from above to watch.");
  }

  // A five-second countdown over a dimmed screen, then the video.
  void Play(const HelpVideoRow& video) {
    countdown_.Remove();
    countdown_ = platform::NewGroup();
    countdown_.Insert(FadeScreen());
    View().Insert(countdown_);
    // Copied because video refers into videos_, which a new reply replaces, while the countdown
    // may still run.
    std::string url = video.VideoURL;
    // Shared through a pointer so that the count carries over from one tick to the next.
    auto count = std::make_shared<int>(5);
    // Six ticks a second apart: the first five show 5, 4, 3, 2 and 1, the sixth finds 0 and starts
    // the video. The repeat count must stay above the starting number, or the video would never
    // start.
    platform::After(
        countdown_.guard(), 1000,
        [this, count, url] {
          caption_.Remove();
          if (*count == 0) {
            countdown_.Remove();
            return StartVideo(url);
          }
          caption_ = platform::NewGroup();
          caption_.Insert(look::Text("A video will start in: - ", {.x = 512,
                                                                   .y = 300,
                                                                   .size = 28,
                                                                   .font = "Poppins-Medium",
                                                                   .color = platform::colors::kWhite,
                                                                   .align = platform::Align::Center}));
          caption_.Insert(look::Text(std::to_string(*count), {.x = 512,
                                                              .y = 350,
                                                              .size = 96,
                                                              .font = "Poppins-Bold",
                                                              .color = platform::colors::kWhite,
                                                              .align = platform::Align::Center}));
          countdown_.Insert(caption_);
          --*count;
        },
        6);
  }

  // This platform's player plays files only, so the video is watched on
  // the help-video page in the browser, as on a desktop.
  static void StartVideo(const std::string& url) {
    // The address is escaped so that a "?" or "&" within it stays part of the one VideoURL
    // parameter.
    platform::OpenInBrowser(GetConfig().helpVideoUrl + "?VideoURL=" + platform::EscapeForServer(url));
  }

  std::string searchText_, previousScreen_;
  bool autoplay_ = false, built_ = false, searching_ = false;
  // The home's values while the help site's are in use; the first two hold once built_ is set,
  // homeSiteCode_ while searching_ is.
  platform::Value homeAddress_, homePort_, homeSiteCode_;
  CodeField search_;
  platform::TableView list_;
  std::vector<HelpVideoRow> videos_;
  DisplayObject countdown_, caption_;
};

platform::SceneRegistrar<Help> help("help");

}  // namespace
}  // namespace launcher
