// Links the signed-in member of staff to an account of the web edition:
// first the person's e-mail address, which the home checks (an account
// exists, or the attempt ends with the reason), then that account's
// password, which maps the two accounts. It closes with a code in
// RecordsChanged that tells the form host what follows (cloud_link_rules.h);
// any closing without another code means "back".
//
// The password is read from its field only to be sent, and goes into no
// log, file or alert; a failure of both attempts to send it keeps the page
// and what was typed (it is sent as a save), so the address that carries
// it never reaches the error screen either.
#include <string>

#include "core/overlay_screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/images.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/theme.h"
#include "custommonitoring/cloud_link_rules.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/transition.h"

namespace custommonitoring {
namespace {

namespace theme = core::theme;
using core::OnRelease;
using core::State;
using platform::DisplayObject;

constexpr const char* kEmailField = "txtEmailAddress";
constexpr const char* kPasswordField = "txtPassword";
// The box in the middle, under the banner.
constexpr core::OverlayWindow kBox{.left = 252, .top = 212, .width = 520, .height = 500};
constexpr double kBannerTop = 22, kBannerHeight = 170, kFieldWidth = 420;

constexpr const char* kSkipBanner =
    "The area you are trying to access has greater functionality if you use Tendwick Cloud.  We can show you that "
    "version now, but you will first need to link your staff account to a Tendwick Cloud User Account. Enter your "
    "email address below to continue.  Alternatively, you can skip this step and we will show you the current TW "
    "Mobile Version.";
constexpr const char* kOnlyBanner =
    "The area you are trying to access is only available if you use Tendwick Cloud.  To access this area you first "
    "need to link your staff account to a Tendwick Cloud User Account. Enter your email address below to continue. ";

class CloudEmailPassword final : public core::OverlayScreen {
 public:
  CloudEmailPassword()
      : OverlayScreen({.title = "Tendwick Cloud - Confirm Access",
                       .window = kBox,
                       .closeEffect = platform::Effect::SlideLeft,
                       .closeMs = 400}) {}

 private:
  void Opening(const platform::Params& params) override {
    area_ = platform::Field(params, "area").Text();
    canSkip_ = platform::Field(params, "canSkip").NumberOr(0) == 1;
  }

  void DrawStill() override {
    State().RecordsChanged = kCloudClosed;
    DrawBanner();
    page_ = platform::NewGroup();
    Body().Insert(page_);
    DrawEmailPage();
    page_.SetAlpha(0);
    platform::TransitionTo(page_, {.alpha = 1, .time = 300});
  }

  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) Ready();
  }

  void Left() override { RemoveFields(); }

  void RemoveFields() {
    for (const char* id : {kEmailField, kPasswordField})
      if (core::CoolEdit_GetHandle(id)) core::CoolEdit_Destroy(id);
  }

  // Stays over both pages.
  void DrawBanner() {
    DisplayObject banner = platform::NewGroup();
    banner.Insert(core::DialogPanel(platform::kCanvasWidth / 2, kBannerTop + kBannerHeight / 2, 900, kBannerHeight));
    DisplayObject text = platform::NewText({.text = canSkip_ ? kSkipBanner : kOnlyBanner,
                                            .width = 840,
                                            .font = "Arial",
                                            .size = 18,
                                            .align = platform::Align::Center,
                                            .color = theme::kInk});
    text.SetAnchor(0.5, 0.5).SetPosition(platform::kCanvasWidth / 2, kBannerTop + kBannerHeight / 2);
    banner.Insert(text);
    // Touches on the banner go no further than the overlay.
    banner.OnTouch([](const platform::TouchEvent&) { return true; });
    banner.SetAlpha(0);
    WindowGroup().Insert(banner);
    platform::TransitionTo(banner, {.alpha = 1, .time = 200});
  }

  DisplayObject Caption(const std::string& text, double y, double size = 18, bool bold = true, double width = 0) {
    DisplayObject t = platform::NewText({.text = text,
                                         .width = width,
                                         .font = bold ? "Arial-Bold" : "Arial",
                                         .size = size,
                                         .align = platform::Align::Center,
                                         .color = theme::kInk});
    t.SetAnchor(0.5, 0).SetPosition(kBox.CentreX(), y);
    page_.Insert(t);
    return t;
  }

  void Button(const std::string& text, double y, std::function<void()> act) {
    page_.Insert(core::WideButton4({.text = text,
                                    .listener = OnRelease([act = std::move(act)] {
                                      if (!State().NetworkCallOn.Truthy() && !core::ShownDialog()) act();
                                    }),
                                    .id = text,
                                    .x = kBox.CentreX(),
                                    .y = y}));
  }

  void Brand() {
    page_.Insert(core::StandardImage({.name = "newBrand.png", .x = kBox.CentreX(), .y = kBox.top + 112}));
  }

  void Field(const char* id, const std::string& type) {
    DisplayObject field = platform::NewGroup();
    page_.Insert(field);
    core::CoolEdit({.x = kBox.CentreX() - kFieldWidth / 2,
                    .y = kBox.top + 206,
                    .width = kFieldWidth,
                    .fontSize = 18,
                    .id = id,
                    .group = field,
                    .type = type});
  }

  void DrawEmailPage() {
    Brand();
    Caption("Enter your email address:", kBox.top + 158);
    Field(kEmailField, "email");
    Button("Continue...", kBox.top + 290, [this] { CheckEmail(); });
    Caption("If you have not registered for Cloud yet, please follow this process so we can set you up now.",
            kBox.top + 340, 16, false, 440);
    if (canSkip_)
      Button("Skip This", kBox.top + 440, [this] { AskToSkip(); });
    else
      Button("Exit Process", kBox.top + 440, [this] { Close(); });
  }

  // The box fades out, is drawn anew as the password page, and fades in;
  // the banner stays.
  void ShowPasswordPage() {
    platform::TransitionTo(page_, {.alpha = 0, .time = 500, .onComplete = [this] {
                                     DrawPasswordPage();
                                     platform::TransitionTo(page_, {.alpha = 1, .time = 500});
                                   }});
  }

  void DrawPasswordPage() {
    RemoveFields();
    page_.RemoveChildren();
    SetTitle("Tendwick Cloud - Sign In...");
    Brand();
    Caption("Enter your cloud password:", kBox.top + 158);
    // The web edition's password is the person's own choice: any printable
    // character may be in it.
    Field(kPasswordField, "anyPassword");
    Button("Continue...", kBox.top + 290, [this] { CheckPassword(); });
    Caption("If you have forgotten your password please follow this link: ", kBox.top + 350, 16, false, 440);
    Button("Link", kBox.top + 420, [this] {
      State().RecordsChanged = kCloudForgotPassword;
      Close();
    });
  }

  void CheckEmail() {
    std::string email = core::CoolEdit_GetText(kEmailField);
    if (!IsCloudEmailAddress(email))
      return core::ShowSimpleAlert("Invalid Email", "The email address entered is not a valid email address.");
    FetchText("TW2_Account_Check", {State().StaffIndex.Text(), email}, [this](const std::string& reply) {
      State().RecordsChanged = kCloudClosed;
      AccountCheck check = ReadAccountCheck(reply);
      if (check.exists) {
        username_ = check.username;
        return ShowPasswordPage();
      }
      int code = check.code;
      core::ShowSimpleAlert(guard(), check.title, check.text, [this, code](const core::DialogAnswer&) {
        State().RecordsChanged = code;
        Close();
      });
    });
  }

  void CheckPassword() {
    std::string password = core::CoolEdit_GetText(kPasswordField);
    if (password.size() < 6) {
      core::CoolEdit_SetText(kPasswordField, "");
      return core::ShowSimpleAlert("Invalid Password", "This password is invalid.");
    }
    // It maps the two accounts: a save, kept on the page when it cannot be
    // sent.
    FetchText("TW2_CredentialsCheck", {State().StaffIndex.Text(), username_, password, area_},
              [this](const std::string& reply) {
                State().RecordsChanged = kCloudClosed;
                if (core::IsWebPage(reply))
                  return core::ShowSimpleAlert(
                      "Network Connection Error",
                      "There seems to be a problem connecting to Tendwick.  Please try again.");
                CredentialsCheck check = ReadCredentialsCheck(reply);
                switch (check.outcome) {
                  case CredentialsCheck::Outcome::Valid:
                    State().RecordsChanged = kCloudLinked;
                    return Close();
                  case CredentialsCheck::Outcome::Incorrect:
                    return core::ShowSimpleAlert(guard(), check.title, check.text,
                                                 [this](const core::DialogAnswer&) { DrawPasswordPage(); });
                  case CredentialsCheck::Outcome::Refused:
                    return core::ShowSimpleAlert(guard(), check.title, check.text,
                                                 [this](const core::DialogAnswer&) { Close(); });
                }
              },
              {.save = true});
  }

  void AskToSkip() {
    core::ShowSimpleAlert(guard(), "Skip Cloud Access",
                          "You have chosen to skip Cloud Access for this area.  We will remember this setting until "
                          "you sign back into the app.",
                          [this](const core::DialogAnswer&) {
                            State().SkipCloudIfPossible = 1;
                            State().RecordsChanged = kCloudSkipped;
                            Close();
                          });
  }

  std::string area_, username_;
  bool canSkip_ = false;
  DisplayObject page_;
};

platform::SceneRegistrar<CloudEmailPassword> registrar("cloud_Email_Password");

}  // namespace
}  // namespace custommonitoring
