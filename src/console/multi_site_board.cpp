// A board over every site of an organisation, served by the manager
// portal: one line a site with its status and, for each online site, the
// traffic lights of its home summary (sign-in, allocation, residents'
// tasks, other tasks). Touching a site opens the site view, from which it
// can be corrected or loaded; a loaded site opens its staff sign-in by the
// site's PIN length. The cog leads to the connection settings.
//
// The summaries are asked for side by side, each in the name of its site
// (GUID is set to the site's GUID for its post), and each reply fills only
// the line of the site it names. The organisation's identity is kept and
// put back before the list is asked for again and before an overlay opens.
#include <optional>
#include <string>
#include <vector>

#include "console/console_rules.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/scroll_cue.h"
#include "core/toolkit/theme.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace console {
namespace {

using namespace core;
using platform::DisplayObject;

constexpr double kPanelLeft = 20, kPanelTop = 84, kPanelWidth = 984, kPanelHeight = 600;
constexpr double kListLeft = 40, kListTop = 196, kListWidth = 944, kListHeight = 470, kRowHeight = 56;
// The columns' centres (the sites' names start at the left).
constexpr double kStatusX = 470, kSignInX = 590, kAllocationX = 700, kResTasksX = 810, kOtherTasksX = 900;
constexpr double kFootY = 722;

class MultiSiteBoard final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 0}));
    DisplayObject panel = platform::NewRect(kPanelLeft, kPanelTop, kPanelWidth, kPanelHeight);
    panel.SetAnchor(0, 0).SetPosition(kPanelLeft, kPanelTop);
    panel.SetFill(theme::kPage);
    panel.SetStroke(theme::kFrame, 1);
    View().Insert(panel);
    strap_ = platform::NewGroup();
    View().Insert(strap_);
    DisplayObject heading = platform::NewRect(kListLeft, kListTop - 44, kListWidth, 40);
    heading.SetAnchor(0, 0).SetPosition(kListLeft, kListTop - 44);
    heading.SetFill(theme::kFamilyBand);
    View().Insert(heading);
    auto caption = [&](const std::string& text, double x, double anchor) {
      View().Insert(PlacedText(text, {.x = x,
                                      .y = kListTop - 24,
                                      .size = 15,
                                      .font = "Arial-Bold",
                                      .color = theme::kNavy,
                                      .anchorX = anchor,
                                      .anchorY = 0.5}));
    };
    caption("Your Sites", kListLeft + 14, 0);
    caption("Status", kStatusX, 0.5);
    caption("Sign In", kSignInX, 0.5);
    caption("Allocation", kAllocationX, 0.5);
    caption("Res Tasks", kResTasksX, 0.5);
    caption("Other Tasks", kOtherTasksX, 0.5);

    DisplayObject cog = platform::NewImage("Images/Cog.png");
    cog.SetAnchor(0.5, 0.5).SetPosition(50, kFootY);
    cog.SetTouchSize(theme::kTouchTarget);
    cog.OnTouch(OnRelease([] { LoadScreenPassword("tabletSettings", "slideLeft", nullptr, 800); }));
    View().Insert(cog);
    View().Insert(PlacedText("Touch a Site Name for Further Options",
                             {.x = 100, .y = kFootY, .size = 16, .color = theme::kSoftInk, .anchorY = 0.5}));
    View().Insert(WideButton({.text = "Refresh Page",
                              .listener = OnRelease([this] {
                                auto& s = State();
                                if (s.NetworkCallOn.Truthy() || s.OverlayShow.Truthy()) return;
                                PutIdentityBack();
                                Load();
                              }),
                              .x = 690,
                              .y = kFootY}));
    View().Insert(WideButton({.text = "Add New Site",
                              .listener = OnRelease([this] {
                                auto& s = State();
                                if (s.NetworkCallOn.Truthy() || s.OverlayShow.Truthy()) return;
                                s.RecordsChanged = 0;
                                Open("consoleAddSite", platform::MakeParams({{"SiteID", -1}}));
                              }),
                              .x = 900,
                              .y = kFootY}));
    Load();
  }

  void Destroy() override {
    list_.View().Remove();
    cover_.Remove();
  }

  void PutIdentityBack() {
    if (kept_) State().GUID = *kept_;
  }

  // The list holds navigation until its reply has come, whatever it says.
  // Besides the one judgement, the portal refuses an organisation it no
  // longer knows with "Failed: Invalid": the device starts again, under the
  // account alert. The start screen clears the dialogs as it is made, so the
  // alert comes once it is there.
  void Load() {
    SaveOptions list = ReadingPost("GetSiteList", "", [this](const std::string& reply) {
      Build(ReadBoardSites(reply));
      AskSummaries();
    });
    list.portal = true;
    list.holds = true;
    list.accepted = [](const std::string& reply) { return reply.find("Failed: Invalid") == std::string::npos; };
    list.onRefused = [](const std::string&) {
      LoadScreen("splash", {.effect = "slideLeft", .time = 800});
      ShowAccountNotActive();
    };
    ConfirmAndSave(std::move(list));
  }

  void Build(std::vector<BoardSite> sites) {
    sites_ = std::move(sites);
    lines_.assign(sites_.size(), DisplayObject());
    for (const BoardSite& site : sites_)
      if (!site.organisation.empty()) State().CompanyName = site.organisation;
    strap_.RemoveChildren();
    strap_.Insert(PlacedText(State().CompanyName.Text() + " - " + "Your Business Console", {.x = kListLeft,
                                                                                            .y = kPanelTop + 34,
                                                                                            .size = 24,
                                                                                            .font = "Arial-Bold",
                                                                                            .color = theme::kNavy,
                                                                                            .maxWidth = kListWidth,
                                                                                            .anchorY = 0.5}));
    list_.View().Remove();
    list_ = platform::ScrollView({.left = kListLeft,
                                  .top = kListTop,
                                  .width = kListWidth,
                                  .height = kListHeight,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = platform::colors::kWhite});
    View().Insert(list_.View());
    for (size_t i = 0; i < sites_.size(); ++i) {
      double y = static_cast<double>(i) * kRowHeight;
      DisplayObject row = platform::NewRect(0, y, kListWidth, kRowHeight);
      row.SetAnchor(0, 0).SetPosition(0, y);
      row.SetFill(i % 2 ? theme::kPage : platform::colors::kWhite);
      auto open = OnRelease([this, i] {
        if (State().OverlayShow.Truthy()) return;
        State().RecordsChanged = 0;
        Open("consoleSiteView", platform::MakeParams({{"SiteID", sites_[i].siteId}}));
      });
      row.OnTouch(open);
      list_.Content().Insert(row);
      DisplayObject name = PlacedText(sites_[i].name, {.x = 14,
                                                       .y = y + kRowHeight / 2,
                                                       .size = 18,
                                                       .font = "Arial-Bold",
                                                       .maxWidth = kStatusX - kListLeft - 80,
                                                       .anchorY = 0.5});
      name.SetTouchSize(theme::kTouchTarget);
      name.OnTouch(open);
      list_.Content().Insert(name);
      list_.Content().Insert(
          PlacedText(sites_[i].status,
                     {.x = kStatusX - kListLeft, .y = y + kRowHeight / 2, .size = 16, .anchorX = 0.5, .anchorY = 0.5}));
      lines_[i] = platform::NewGroup();
      list_.Content().Insert(lines_[i]);
      if (sites_[i].Online())
        lines_[i].Insert(PlacedText("Loading...", {.x = kSignInX - kListLeft - 30,
                                                   .y = y + kRowHeight / 2,
                                                   .size = 16,
                                                   .color = theme::kSoftInk,
                                                   .anchorY = 0.5}));
    }
    ShowScrollCue(list_, platform::colors::kWhite);
  }

  void AskSummaries() {
    auto& s = State();
    kept_ = s.GUID.Text();
    for (const BoardSite& site : sites_) {
      if (!site.Online()) continue;
      s.GUID = site.guid;
      SaveOptions summary = ReadingPost("GetHomeSummary", platform::EscapeForServer(site.guid),
                                        [this](const std::string& reply) { Fill(ReadHomeSummary(reply)); });
      summary.portal = true;
      ConfirmAndSave(std::move(summary));
    }
  }

  void Fill(const HomeSummary& summary) {
    for (size_t i = 0; i < sites_.size(); ++i) {
      if (summary.guid.empty() || sites_[i].guid != summary.guid || !lines_[i]) continue;
      lines_[i].RemoveChildren();
      double y = static_cast<double>(i) * kRowHeight + kRowHeight / 2;
      const std::pair<const std::string*, double> cells[] = {{&summary.signIn, kSignInX},
                                                             {&summary.allocation, kAllocationX},
                                                             {&summary.residentTasks, kResTasksX},
                                                             {&summary.otherTasks, kOtherTasksX}};
      for (const auto& [status, x] : cells) {
        std::string picture = StatusPicture(*status);
        if (picture.empty()) continue;
        DisplayObject light = platform::NewImage(picture);
        light.SetAnchor(0.5, 0.5).SetPosition(x - kListLeft, y);
        lines_[i].Insert(light);
      }
    }
  }

  void Open(const std::string& overlay, Params params) {
    PutIdentityBack();
    cover_.Remove();
    cover_ = FadeScreen();
    View().Insert(cover_);
    OverlayShow(overlay, "fade", std::move(params));
    if (!State().OverlayShow.Truthy()) cover_.Remove();
  }

  void OverlayEnded(const std::string&) override {
    auto& s = State();
    cover_.Remove();
    s.OverlayShow = false;
    if (Is(s.RecordsChanged, 1)) {
      s.RecordsChanged = 0;
      PutIdentityBack();
      Load();
    } else if (Is(s.RecordsChanged, 2)) {
      s.RecordsChanged = 0;
      // The sign-in that suits the loaded site: four digits or six.
      LoadScreen(SignInPadFor(s.PinLength.NumberOr(0)),
                 {.effect = "slideLeft", .params = platform::MakeParams({{"paramData1", 0}, {"paramData2", "None"}})});
    }
  }

  DisplayObject strap_, cover_;
  platform::ScrollView list_;
  std::vector<BoardSite> sites_;
  std::vector<DisplayObject> lines_;
  std::optional<std::string> kept_;
};

platform::SceneRegistrar<MultiSiteBoard> registrar("multiple");

}  // namespace
}  // namespace console
