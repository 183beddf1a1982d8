// The home of an administrator's own organisation console: the figures of
// every site of the organisation side by side, six sites a page. A site's
// name, its status (when online) or its "Load Site >>" opens the site view,
// from which the site can be corrected or loaded. A loaded site becomes the
// client's current site, and the administrator is signed in there with the
// automatic sign-in's PIN and password, or, without them, goes to the
// site's own sign-in.
//
// All figures are fetched once a load, site after site; paging only draws
// again from what was loaded. Only a reply whose first field is a staff id
// signs anyone in, and a server value names a picture only as a bare file
// name of the client's own pictures.
#include <optional>
#include <string>
#include <vector>

#include "console/auto_login.h"
#include "console/console_rules.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/scroll_cue.h"
#include "core/toolkit/theme.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"
#include "signin/staff_record.h"

namespace console {
namespace {

using namespace core;
using platform::DisplayObject;

constexpr double kBandTop = 90, kBandHeight = 64;
// The table starts 10 below the band (90 + 64 + 10 = 164) and ends at 686, just above the foot,
// which starts at 728 - 34 = 694. A change to one of these heights has to be carried into the
// others.
constexpr double kAreaLeft = 20, kAreaTop = 164, kAreaWidth = 984, kAreaHeight = 522;
constexpr double kLabelWidth = 234, kRowHeight = 52, kCellGap = 6;
constexpr double kFootY = 728;
// The mark of the automatic sign-in: set in green, not set in red.
constexpr platform::Color kSetInk = theme::kDone;
constexpr platform::Color kNotSetInk = theme::kWarning;

// Show fetches the organisation's name; LoadSites then fetches the site list and each site's
// figures, and DrawPage draws one page of them. A position in sites_ is also the column in
// matrix_, so both must come from the same list. Overlays are opened through Open and come back
// through OverlayEnded, where State().RecordsChanged decides whether the dashboard stays, reloads
// or signs in to a site.
class Dashboard final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    auto& s = State();
    // Copied before a site can be opened from here, because loading a site puts that site's values
    // in the same State fields. BackToTheBusiness writes this copy back.
    business_ = {s.SiteCode, s.GUID, s.PinLength, s.SiteGUID};
    View().Insert(CreateStandardHeader({.buttonSet = 13, .staffName = State().StaffName.Text(), .hideBack = true}));
    DisplayObject band = platform::NewRect(0, kBandTop, 1024, kBandHeight);
    band.SetAnchor(0, 0).SetPosition(0, kBandTop);
    band.SetFill(theme::kFamilyBand);
    View().Insert(band);
    DisplayObject company = platform::NewImage("Images/companyIcon.png");
    company.SetAnchor(0, 0.5).SetPosition(20, kBandTop + kBandHeight / 2).SetScale(0.8);
    View().Insert(company);
    // The heading stands without a name until GetBusinessDetails answers and ShowTitle is called
    // again.
    ShowTitle("");
    DisplayObject refresh = platform::NewImage("Images/Refresh.png");
    refresh.SetAnchor(0.5, 0.5).SetPosition(980, kBandTop + kBandHeight / 2).SetScale(0.8);
    refresh.SetTouchSize(theme::kTouchTarget);
    refresh.OnTouch(OnRelease([this] {
      // While HaltNav is set the tap is dropped, not kept for later; "Change" and the paging
      // buttons follow the same rule.
      if (!State().HaltNav.Truthy()) Reload();
    }));
    View().Insert(refresh);

    DisplayObject foot = platform::NewRect(0, kFootY - 34, 1024, 74);
    foot.SetAnchor(0, 0).SetPosition(0, kFootY - 34);
    foot.SetFill(theme::kFamilyBand);
    View().Insert(foot);
    View().Insert(PlacedText("Auto Login: ", {.x = 20, .y = kFootY, .size = 18, .font = "Arial-Bold", .anchorY = 0.5}));
    mark_ = platform::NewGroup();
    View().Insert(mark_);
    View().Insert(StandardButton({.text = "Change",
                                  .listener = OnRelease([this] {
                                    if (!State().HaltNav.Truthy()) Open("autoLoginSet", "fromLeft", nullptr);
                                  }),
                                  .x = 300,
                                  .y = kFootY,
                                  .fontSize = 14}));
    paging_ = platform::NewGroup();
    View().Insert(paging_);
    ShowMark();
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || started_) return;
    // Set before the request goes out, so that a repeated Did phase does not start a second load
    // beside the first.
    started_ = true;
    // The name has a load of its own because it is needed once, while LoadSites runs again on each
    // reload.
    LoadInOrder({.steps = {{.command = "GetBusinessDetails",
                            .readRows =
                                [this](const Rows& rows) {
                                  ShowTitle(rows[1][2]);
                                  return true;
                                }}},
                 .done = [this] { LoadSites(); }});
  }

  void Destroy() override {
    // The table is a scroll view held in area_, so it is taken down here together with a loading
    // notice that may still be up when the screen goes.
    area_.View().Remove();
    ClearLoading();
    State().CameraLoaded = platform::Value();
  }

  void ShowTitle(const std::string& organisation) {
    // The old text goes first, or the new heading would be drawn on top of it.
    title_.Remove();
    title_ = PlacedText("Organisation Dashboard: " + organisation, {.x = 90,
                                                                    .y = kBandTop + kBandHeight / 2,
                                                                    .size = 22,
                                                                    .font = "Arial-Bold",
                                                                    .color = theme::kNavy,
                                                                    .maxWidth = 800,
                                                                    .anchorY = 0.5});
    View().Insert(title_);
  }

  void ShowMark() {
    mark_.RemoveChildren();
    // Asked of the mark file on each call and not remembered, so the text is right after the
    // set-up overlay has stored or forgotten the values.
    bool set = AutoLoginSet();
    mark_.Insert(PlacedText(set ? "Set" : "Not Set", {.x = 132,
                                                      .y = kFootY,
                                                      .size = 18,
                                                      .font = "Arial-Bold",
                                                      .color = set ? kSetInk : kNotSetInk,
                                                      .anchorY = 0.5}));
  }

  // The rest of the loading, also on each reload: the site list, then each
  // site's figures. A refused site keeps its column as it was, and the next
  // one follows.
  void LoadSites() {
    // The old table and paging buttons go before the request. Their listeners hold positions in
    // the old site list, which could mean other sites once sites_ is replaced.
    area_.View().Remove();
    area_ = platform::ScrollView();
    paging_.RemoveChildren();
    View().Insert(DisplayLoading());
    DisplayLoadingStatus("Loading Site Data...");
    // The number of sites is known only when the list has come, so the figure requests cannot be
    // listed as steps; NextFigures hands them out one by one afterwards.
    LoadInOrder({.steps = {{.command = "GetSiteList",
                            .readRows =
                                [this](const Rows& rows) {
                                  sites_ = ReadSiteRows(rows);
                                  // Must come before the first Take, which ignores a site beyond
                                  // the matrix's size. The page starts again at the first, since
                                  // the old one may lie beyond the end of a shorter list.
                                  matrix_.Resize(sites_.size());
                                  page_ = FirstPage(sites_.size());
                                  next_ = 0;
                                  return true;
                                },
                            .shape = {.rowSeparator = "|", .columnSeparator = ";"}}},
                 .next = [this] { return NextFigures(); },
                 .done =
                     [this] {
                       ClearLoading();
                       DrawPage();
                     }});
  }

  std::optional<LoadStep> NextFigures() {
    // Having no step left is what ends the load: with three sites the calls give sites 0, 1 and 2,
    // and the fourth call gives none. With no sites the load ends at once and DrawPage shows its
    // message.
    if (next_ >= sites_.size()) return std::nullopt;
    // The callbacks below capture this copy, because next_ has already moved on to the following
    // site when they run.
    size_t site = next_++;
    return LoadStep{.command = "GetConsoleSiteData",
                    .parameters = [this, site] { return std::vector<std::string>{sites_[site].code}; },
                    .readRows =
                        [this, site](const Rows& rows) {
                          matrix_.Take(site, rows);
                          return true;
                        },
                    .announce = [this, site] { DisplayLoadingStatus("Loading Site Data: " + sites_[site].name); },
                    .passOver = true};
  }

  void Reload() { LoadSites(); }

  // (984 - 234) / 6 = 125, whatever the number of sites on the page. A last page with two sites
  // fills the first two columns and leaves the rest blank.
  double ColumnWidth() const { return (kAreaWidth - kLabelWidth) / static_cast<double>(kSitesAPage); }
  // Takes the column on the page, 0 to 5, not the position in sites_: column 0 starts at 234 and
  // column 5 at 859.
  double ColumnX(size_t column) const { return kLabelWidth + static_cast<double>(column) * ColumnWidth(); }

  void DrawPage() {
    // Table and paging buttons are built anew on each call, so a page turn leaves nothing behind
    // from the page before.
    area_.View().Remove();
    paging_.RemoveChildren();
    // This has to come before the loops: for no sites the page is still 0..0, and sites_[0] would
    // be read from an empty list.
    if (sites_.empty()) {
      area_ = platform::ScrollView({.left = kAreaLeft,
                                    .top = kAreaTop,
                                    .width = kAreaWidth,
                                    .height = kAreaHeight,
                                    .backgroundColor = theme::kPage});
      View().Insert(area_.View());
      area_.Content().Insert(PlacedText("This organisation has no sites to show.",
                                        {.x = 20, .y = 30, .size = 18, .color = theme::kSoftInk}));
      return;
    }
    area_ = platform::ScrollView({.left = kAreaLeft,
                                  .top = kAreaTop,
                                  .width = kAreaWidth,
                                  .height = kAreaHeight,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = theme::kPage});
    View().Insert(area_.View());
    DisplayObject list = area_.Content();
    // y is the top of the next block inside the scrolled content. Each block adds its own height
    // to it, and the final value gives the scroll size.
    double y = 0;
    // The sites' names, each over its column.
    for (size_t i = page_.first; i <= page_.last; ++i) {
      // On the second page, which starts at 6, site 7 stands in column 7 - 6 = 1.
      double x = ColumnX(i - page_.first);
      DisplayObject name = platform::NewText({.text = sites_[i].name,
                                              .x = x + ColumnWidth() / 2,
                                              .y = y + 4,
                                              .width = ColumnWidth() - kCellGap,
                                              .font = "Arial-Bold",
                                              .size = 15,
                                              .align = platform::Align::Center,
                                              .color = theme::kNavy});
      name.SetAnchor(0.5, 0).SetPosition(x + ColumnWidth() / 2, y + 4);
      name.SetTouchSize(theme::kTouchTarget);
      // The listener keeps the position in the whole list, not the column, so it opens the right
      // site on later pages too.
      name.OnTouch(OnRelease([this, i] { OpenSite(i); }));
      list.Insert(name);
    }
    y += 56;
    Label(list, "Current Site Status", y);
    for (size_t i = page_.first; i <= page_.last; ++i) {
      DisplayObject box = Cell(list, i - page_.first, y);
      list.Insert(PlacedText(sites_[i].status, {.x = ColumnX(i - page_.first) + ColumnWidth() / 2,
                                                .y = y + kRowHeight / 2,
                                                .size = 15,
                                                .font = "Arial-Bold",
                                                .color = sites_[i].Online() ? theme::kDone : theme::kWarning,
                                                .maxWidth = ColumnWidth() - 14,
                                                .anchorX = 0.5,
                                                .anchorY = 0.5}));
      // Only the status cell depends on the site being online; the name above and the button below
      // open the site view for an offline site as well, where it can be corrected.
      if (sites_[i].Online()) box.OnTouch(OnRelease([this, i] { OpenSite(i); }));
    }
    y += kRowHeight + kCellGap;
    // shown.row is the index in the full matrix and not in the shortened list. FigureCell needs it
    // that way to find a picture's count five rows further down.
    for (const FigureMatrix::Shown& shown : matrix_.ShownRows()) {
      const FigureMatrix::Row& row = matrix_.Rows()[shown.row];
      if (shown.categoryFirst) {
        DisplayObject band = platform::NewRect(0, y, kAreaWidth, 34);
        band.SetAnchor(0, 0).SetPosition(0, y);
        band.SetFill(theme::kChip);
        list.Insert(band);
        list.Insert(PlacedText(row.category, {.x = 12, .y = y + 17, .size = 16, .font = "Arial-Bold", .anchorY = 0.5}));
        y += 34 + kCellGap;
      }
      Label(list, row.label, y);
      for (size_t i = page_.first; i <= page_.last; ++i) FigureCell(list, shown.row, i, y);
      y += kRowHeight + kCellGap;
    }
    for (size_t i = page_.first; i <= page_.last; ++i) {
      list.Insert(StandardButton({.text = "Load Site >>",
                                  .listener = OnRelease([this, i] { OpenSite(i); }),
                                  .x = ColumnX(i - page_.first) + ColumnWidth() / 2,
                                  .y = y + 28,
                                  .fontSize = 13,
                                  .width = ColumnWidth() - kCellGap,
                                  .height = 44}));
    }
    // The last buttons are centred at y + 28 and 44 high, so they end at y + 50; 64 leaves 14 free
    // below them.
    area_.SetScrollSize(0, y + 64);
    ShowScrollCue(area_, theme::kPage);
    if (page_.HasPrevious())
      paging_.Insert(
          WideButton({.text = "<< Previous", .listener = OnRelease([this] { Turn(false); }), .x = 600, .y = kFootY}));
    if (page_.HasNext(sites_.size()))
      paging_.Insert(
          WideButton({.text = "Next >>", .listener = OnRelease([this] { Turn(true); }), .x = 900, .y = kFootY}));
  }

  void Label(DisplayObject list, const std::string& text, double y) {
    list.Insert(PlacedText(text, {.x = 12,
                                  .y = y + kRowHeight / 2,
                                  .size = 15,
                                  .font = "Arial-Bold",
                                  .width = kLabelWidth - 20,
                                  .anchorY = 0.5}));
  }

  DisplayObject Cell(DisplayObject list, size_t column, double y) {
    // Half the gap goes on each side: a 125-wide column holds a 119-wide box that starts 3 in from
    // its left edge, so neighbouring boxes stand 6 apart.
    double x = ColumnX(column) + kCellGap / 2;
    DisplayObject box = platform::NewRect(x, y, ColumnWidth() - kCellGap, kRowHeight);
    box.SetAnchor(0, 0).SetPosition(x, y);
    box.SetFill(platform::colors::kWhite);
    box.SetStroke(theme::kFrame, 1);
    list.Insert(box);
    // Returned so that the caller can make the box react to touch, as the status row does.
    return box;
  }

  void FigureCell(DisplayObject list, size_t row, size_t site, double y) {
    size_t column = site - page_.first;
    std::string value = matrix_.Value(row, site);
    CellKind kind = KindOf(value);
    // A missing figure leaves its place blank, without a box. A refused value does get the box,
    // but nothing inside it.
    if (kind == CellKind::Empty) return;
    Cell(list, column, y);
    double middle = ColumnX(column) + ColumnWidth() / 2;
    if (kind == CellKind::Text) {
      list.Insert(PlacedText(CellText(value), {.x = middle,
                                               .y = y + kRowHeight / 2,
                                               .size = 15,
                                               .font = "Arial-Bold",
                                               .maxWidth = ColumnWidth() - 14,
                                               .anchorX = 0.5,
                                               .anchorY = 0.5}));
      return;
    }
    if (kind == CellKind::Refused) return;
    // Reached only for the two picture kinds, so the value is a bare file name by now and can be
    // joined to the picture folder.
    DisplayObject picture = platform::NewImage(PicturePath(value));
    // A count that is missing, no number or not above 0 gives none, and the picture is then
    // centred alone as a plain one is.
    std::optional<long long> count = kind == CellKind::CountedPicture ? matrix_.Count(row, site) : std::nullopt;
    if (count) {
      // Picture and number share the cell around its middle: the picture's centre is 22 to the
      // left, and the number starts 4 to the right.
      picture.SetAnchor(0.5, 0.5).SetPosition(middle - 22, y + kRowHeight / 2);
      list.Insert(picture);
      list.Insert(
          PlacedText(std::to_string(*count),
                     {.x = middle + 4, .y = y + kRowHeight / 2, .size = 18, .font = "Arial-Bold", .anchorY = 0.5}));
    } else {
      picture.SetAnchor(0.5, 0.5).SetPosition(middle, y + kRowHeight / 2);
      list.Insert(picture);
    }
  }

  void Turn(bool forward) {
    auto& s = State();
    if (s.HaltNav.Truthy()) return;
    // Both functions return the page unchanged when there is nowhere to go, so a stray call only
    // draws the same page again.
    page_ = forward ? NextPage(page_, sites_.size()) : PreviousPage(page_, sites_.size());
    DrawPage();
  }

  void OpenSite(size_t site) {
    if (site >= sites_.size()) return;
    // Cleared before the site view opens, so that what OverlayEnded finds was set during this
    // visit and is not left from an earlier one.
    State().RecordsChanged = 0;
    Open("consoleSiteView", "fade", platform::MakeParams({{"SiteID", sites_[site].siteId}}));
  }

  void Open(const std::string& overlay, const std::string& effect, Params params) {
    // One overlay at a time: a second tap while one is showing would otherwise replace cover_ and
    // ask for another.
    if (State().OverlayShow.Truthy()) return;
    cover_.Remove();
    cover_ = FadeScreen();
    View().Insert(cover_);
    OverlayShow(overlay, effect, std::move(params));
    // If the overlay did not come up, OverlayEnded will not run to take the cover away, so it has
    // to go here.
    if (!State().OverlayShow.Truthy()) cover_.Remove();
  }

  void OverlayEnded(const std::string&) override {
    auto& s = State();
    cover_.Remove();
    // Open refuses while this flag is set, so without the reset no further overlay could be opened
    // from the dashboard.
    s.OverlayShow = false;
    ShowMark();
    // 1 loads the sites again, 2 means a site has been loaded and goes on to the sign-in, and
    // other values leave the page as it is. The value is set back to 0 before acting on it, so it
    // is not acted on twice.
    if (Is(s.RecordsChanged, 1)) {
      s.RecordsChanged = 0;
      return Reload();
    }
    if (!Is(s.RecordsChanged, 2)) return;
    s.RecordsChanged = 0;
    if (!AutoLoginSet()) {
      // PinLength is now the loaded site's: 4 leads to "login"; 6, or a value that is no number
      // and so counts as 0, leads to "login6".
      LoadScreen(SignInPadFor(s.PinLength.NumberOr(0)),
                 {.effect = "slideLeft", .params = platform::MakeParams({{"paramData1", 0}, {"paramData2", "None"}})});
      return;
    }
    // The mark can exist while the keyring no longer finds a value. SignIn then sends "" for it,
    // and the reply decides as for other values.
    ReadAutoLogin(guard(), [this](const std::string& pin, const std::string& password) { SignIn(pin, password); });
  }

  // Only a reply that names a member of staff by their id signs anyone in.
  // Any other (a refusal, an empty reply, a refused account, an error page)
  // leads to the site's administrator pad, where the administrator signs in
  // by hand; a sign-in lost on the way leaves the console at the business.
  void SignIn(const std::string& pin, const std::string& password) {
    // Both tests must pass: the failure text may not appear anywhere in the reply, and its fields
    // must be judged Accepted. ConfirmAndSave uses this to choose between onSaved and onRefused.
    auto signsIn = [](const std::string& reply) {
      return reply.find("FAILED!!!") == std::string::npos &&
             signin::Judge(signin::ReplyFields(reply, kColumnSeparator)) == signin::Verdict::Accepted;
    };
    // The password is escaped because it may hold characters such as "&" that separate the posted
    // values. goBack is off since each outcome picks its own way on: the menu, an administrator
    // pad, or staying here.
    ConfirmAndSave(
        {.command = "AdminLogin",
         .postData = "PinNumber=" + pin + "&AP=" + platform::EscapeForServer(password),
         .accountIsReply = true,
         .accepted = signsIn,
         .savedTitle = "",
         .goBack = false,
         .onSaved =
             [](const std::string& reply) {
               // The staff record is filled before the menu is loaded, so that the menu opens with
               // the administrator already signed in.
               signin::FillSignedInStaff(signin::StaffSource::AdminLogin, signin::ReplyFields(reply, kColumnSeparator));
               LoadScreen("adminMenu", {.effect = "slideLeft"});
             },
         .onRefused =
             [this](const std::string&) {
               ShowSimpleAlert("Invalid Login Details", "The information you entered is invalid.  Please try again.");
               auto& s = State();
               // Unlike SignInPadFor, there is no default here: a PIN length other than 4 or 6 has
               // no administrator pad, and the console returns to the business instead.
               std::string pad = Is(s.PinLength, 4) ? "adminLogin" : Is(s.PinLength, 6) ? "adminLogin6" : "";
               if (pad.empty()) return BackToTheBusiness();
               LoadScreen(pad, {.effect = "slideLeft", .params = platform::MakeParams({{"Console", 1}})});
             },
         .onNoReply = [this] { BackToTheBusiness(); }});
  }

  // The console stays: it is pointed at the organisation again, so that
  // its lists and the next site it loads are asked for under the business
  // code, not under the site that was being loaded.
  void BackToTheBusiness() {
    // Only these four State values are put back. sites_, matrix_ and page_ were not touched by the
    // attempt, so the table on screen still holds and needs no reload.
    auto& s = State();
    s.SiteCode = business_.siteCode;
    s.GUID = business_.guid;
    s.PinLength = business_.pinLength;
    s.SiteGUID = business_.siteGuid;
  }

  // The organisation's identity, as the dashboard was opened with it.
  struct Identity {
    platform::Value siteCode, guid, pinLength, siteGuid;
  } business_;
  bool started_ = false;
  size_t next_ = 0;  // the site whose figures are fetched next
  DisplayObject title_, mark_, paging_, cover_;
  platform::ScrollView area_;
  // Replaced as a whole when a site list arrives; the listeners on the page hold positions in it,
  // which OpenSite checks against its size.
  std::vector<ConsoleSiteRow> sites_;
  FigureMatrix matrix_;
  // Names real sites only while sites_ is not empty.
  SitePage page_;
};

platform::SceneRegistrar<Dashboard> registrar("consoleDashboardNew");

}  // namespace
}  // namespace console
