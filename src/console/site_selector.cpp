// The start of a device that the staff of an organisation share: the
// organisation's name and its sites, each with "Load Site >>". Choosing a
// site writes it into the console mode file and registers the device with
// that site; once registered the client starts again at the splash
// screen, which opens the site's own staff sign-in. The header's site
// picture later brings the device back here to choose another site.
//
// A refused registration puts the console mode file and the site code back
// as they were, so that the next start does not go to a site with which
// the device is not registered. The device's own values (its id, model and
// platform) go out with "&", "=", "%" and "+" escaped.
#include <optional>
#include <string>
#include <vector>

#include "console/console_rules.h"
#include "core/files/local_files.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/header.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/scroll_cue.h"
#include "core/toolkit/theme.h"
#include "launcher/registration.h"
#include "platform/files.h"
#include "platform/scene.h"
#include "platform/widget_scroll.h"

namespace console {
namespace {

using namespace core;
using platform::DisplayObject;

constexpr double kBandTop = 90, kBandHeight = 70;
constexpr double kListLeft = 60, kListTop = 230, kListWidth = 904, kListHeight = 500, kRowHeight = 84;

class SiteSelector final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 5, .staffName = State().StaffName.Text(), .hideBack = true}));
    DisplayObject band = platform::NewRect(0, kBandTop, 1024, kBandHeight);
    band.SetAnchor(0, 0).SetPosition(0, kBandTop);
    band.SetFill(theme::kFamilyBand);
    View().Insert(band);
    DisplayObject company = platform::NewImage("Images/companyIcon.png");
    company.SetAnchor(0, 0.5).SetPosition(20, kBandTop + kBandHeight / 2);
    View().Insert(company);
    organisation_ = platform::NewGroup();
    View().Insert(organisation_);
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    Fetch("GetBusinessDetails", {},
          [this](const Rows& rows) {
            organisation_.Insert(PlacedText("Organisation: " + rows[1][2], {.x = 110,
                                                                            .y = kBandTop + kBandHeight / 2,
                                                                            .size = 22,
                                                                            .font = "Arial-Bold",
                                                                            .color = theme::kNavy,
                                                                            .anchorY = 0.5}));
            AskSites();
          },
          {.ready = false});
  }

  void AskSites() {
    Fetch("GetSiteList", {}, [this](const Rows& rows) { BuildList(ReadSiteRows(rows)); },
          {.shape = {.rowSeparator = "|", .columnSeparator = ";"}});
  }

  void Destroy() override {
    list_.View().Remove();
    State().CameraLoaded = platform::Value();
  }

  void BuildList(std::vector<ConsoleSiteRow> sites) {
    sites_ = std::move(sites);
    View().Insert(PlacedText("Please select a site from the list below:",
                             {.x = kListLeft, .y = 186, .size = 20, .font = "Arial-Bold"}));
    list_ = platform::ScrollView({.left = kListLeft,
                                  .top = kListTop,
                                  .width = kListWidth,
                                  .height = kListHeight,
                                  .horizontalScrollDisabled = true,
                                  .backgroundColor = theme::kPage});
    View().Insert(list_.View());
    for (size_t i = 0; i < sites_.size(); ++i) {
      double y = static_cast<double>(i) * kRowHeight;
      DisplayObject row = platform::NewRect(0, y, kListWidth, kRowHeight - 8);
      row.SetAnchor(0, 0).SetPosition(0, y);
      row.SetFill(platform::colors::kWhite);
      row.SetStroke(theme::kFrame, 1);
      list_.Content().Insert(row);
      DisplayObject picture = platform::NewImage("Images/siteIcon.png");
      picture.SetAnchor(0, 0.5).SetPosition(14, y + (kRowHeight - 8) / 2).SetScale(0.6);
      list_.Content().Insert(picture);
      list_.Content().Insert(PlacedText(
          sites_[i].name,
          {.x = 90, .y = y + (kRowHeight - 8) / 2, .size = 22, .font = "Arial-Bold", .maxWidth = 560, .anchorY = 0.5}));
      list_.Content().Insert(WideButton({.text = "Load Site >>",
                                         .listener = OnRelease([this, i] { Load(i); }),
                                         .x = kListWidth - 110,
                                         .y = y + (kRowHeight - 8) / 2}));
    }
    ShowScrollCue(list_, theme::kPage);
  }

  void Load(size_t index) {
    auto& s = State();
    if (index >= sites_.size() || s.NetworkCallOn.Truthy() || s.HaltNav.Truthy()) return;
    const ConsoleSiteRow& site = sites_[index];
    // What is put back if the site refuses the device.
    std::optional<std::string> before = platform::ReadFile("consoleMode.txt", platform::Folder::Documents);
    platform::Value codeBefore = s.SiteCode;
    CreateConsoleFile(ConsoleModeId(ConsoleMode::SharedStaff), site.code, site.name);
    s.SiteCode = site.code;
    // A site that refuses the device, or a registration lost on the way,
    // leaves the console as it was; nobody is signed in to the site yet, so
    // every reply that came is judged as a registration's.
    auto putBack = [before, codeBefore] {
      if (before) {
        platform::WriteFile("consoleMode.txt", platform::Folder::Documents, *before);
      } else {
        platform::RemoveFile("consoleMode.txt", platform::Folder::Documents);
      }
      State().SiteCode = codeBefore;
    };
    ConfirmAndSave({.command = "RegisterDevice2",
                    .postData = launcher::RegisterDeviceBody(),
                    .accountIsReply = true,
                    .accepted =
                        [](const std::string& reply) {
                          return launcher::JudgeRegisterReply(reply) == launcher::RegisterOutcome::Registered;
                        },
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved = [](const std::string&) { LoadScreen("splash", {.effect = "slideUp", .time = 800}); },
                    .onRefused =
                        [](const std::string& reply) {
                          launcher::ShowRegisterRefusal(launcher::JudgeRegisterReply(reply), reply);
                        },
                    .onFailed = putBack});
  }

  bool asked_ = false;
  DisplayObject organisation_;
  platform::ScrollView list_;
  std::vector<ConsoleSiteRow> sites_;
};

platform::SceneRegistrar<SiteSelector> registrar("siteSelector");

}  // namespace
}  // namespace console
