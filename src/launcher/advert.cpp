// The maker's message to a person who has just signed in: a picture, an
// optional "Find Out More?" link and "Continue", which records that the
// message was seen and goes on to the web hub launcher. Without a message
// the screen passes straight on.
#include <cctype>

#include "core/link/pictures.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/toolkit/header.h"
#include "core/toolkit/theme.h"
#include "launcher/look.h"
#include "platform/device.h"
#include "platform/picture_file.h"

namespace theme = core::theme;

namespace launcher {
using namespace core;
namespace {

using platform::DisplayObject;

constexpr double kBarTop = 708;

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (unsigned char c : text)
    if (!std::isdigit(c)) return false;
  return true;
}

void OpenLauncher() { LoadScreen("launcher.screen2_cloud", {.effect = "slideLeft"}); }

class Advert final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    content_ = platform::NewGroup();
    content_.SetAlpha(0);
    View().Insert(content_);
    content_.Insert(CreateStandardHeader({.buttonSet = 777}));
    DisplayObject bar = platform::NewRect(512, (kBarTop + 768) / 2, 1024, 768 - kBarTop);
    bar.SetFill(theme::kBand);
    content_.Insert(bar);
    content_.Insert(look::ActionButton({.text = "Continue", .x = 930, .y = 738, .onTap = [this] { Confirm(); }}));
  }

  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did || asked_) return;
    asked_ = true;
    MakeNetworkCall(
        guard(),
        [this](const NetworkResponseEvent& e) {
          auto fields = split(e.response, kColumnSeparator);
          // The id names the picture's file: only a number will do.
          if (e.response.find("NoAdvert") != std::string::npos || fields.size() < 2 || !AllDigits(fields[1]))
            return PassOn();
          advertId_ = fields[1];
          address_ = fields.size() >= 3 ? fields[2] : "";
          Picture({.type = "TWAdvert_Mobile",
                   .id = advertId_,
                   .siteGuid = State().SiteCode.Text(),
                   .fileName = "twAdvert" + advertId_ + ".jpg"},
                  [this](const std::string& path) { ShowMessage(path); });
        },
        "GetAdvertDetails", {State().StaffIndex.Text()});
  }

  // Straight on to the launcher, with nothing to confirm.
  static void PassOn() {
    Ready();
    OpenLauncher();
  }

  void ShowMessage(const std::string& path) {
    // A message whose picture cannot be had is not shown, nor confirmed.
    if (path.empty() || !platform::PictureFileSize(path)) return PassOn();
    content_.Insert(
        look::Text("Important Message from Tendwick",
                   {.x = 512, .y = 70, .size = 24, .font = "Poppins-SemiBold", .align = platform::Align::Center}));
    DisplayObject frame = platform::NewRoundedRect(512, 409, 850 + 24, 570 + 24, 14);
    frame.SetFill(platform::colors::kWhite);
    content_.Insert(frame);
    content_.Insert(platform::NewImageFile(path, 850, 570).SetPosition(512, 409));
    if (!address_.empty()) {
      content_.Insert(look::ActionButton({.text = "Find Out More?", .x = 94, .y = 738, .onTap = [this] {
                                            State().CameraLoaded = 1;
                                            platform::OpenInBrowser(address_);
                                          }}));
    }
    content_.SetAlpha(1);
    Ready();
  }

  void Confirm() {
    if (advertId_.empty()) return;
    // Seen is seen: the launcher opens whatever the answer.
    ConfirmAndSave({.command = "Confirm_TWAdvert",
                    .postData = "StaffID=" + State().StaffIndex.Text() + "&TWAdvert=" + advertId_,
                    .accepted = [](const std::string&) { return true; },
                    .savedTitle = "",
                    .goBack = false,
                    .onSaved = [](const std::string&) { OpenLauncher(); },
                    .onFailed = OpenLauncher});
  }

  bool asked_ = false;
  std::string advertId_, address_;
  DisplayObject content_;
};

platform::SceneRegistrar<Advert> advert("twAdvert");

}  // namespace
}  // namespace launcher
