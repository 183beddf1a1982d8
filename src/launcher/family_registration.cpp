// Pairing a relative's device with its care home by the family code that
// the home gave the relative: twelve letters, digits or blanks beginning
// "FF". The directory says where the home's server is; the settings file
// then holds the code, and every start leads to the relatives' sign-in.
// Nothing is sent to the home itself: the account is looked up at sign-in.
#include "core/files/local_files.h"
#include "core/link/directory.h"
#include "core/navigation/navigation.h"
#include "core/screen.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/header.h"
#include "launcher/code_field.h"
#include "launcher/look.h"
#include "launcher/registration.h"

namespace launcher {
using namespace core;
namespace {

using platform::DisplayObject;

constexpr double kLeft = 60;
constexpr size_t kFamilyCodeLength = 12;
constexpr const char* kInvalidCode = "Invalid Code";

class FriendsFamilyRegistration final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    View().Insert(CreateStandardHeader({.buttonSet = 3, .heading = "Friends & Family Registration ..."}));
    View().Insert(look::BottomBar());
    View().Insert(look::ActionButton({.text = "<< Go Back", .x = 100, .y = look::kBarY, .onTap = [] { GoBack(); }}));
    View().Insert(
        look::ActionButton({.text = "Continue ...", .x = 924, .y = look::kBarY, .onTap = [this] { Continue(); }}));
  }

  void Show(platform::Phase phase) override {
    if (phase == platform::Phase::Did) code_.Focus();
    if (phase != platform::Phase::Will || code_.Exists()) return;
    View().Insert(look::Title("Have you got a code?", kLeft, 90));
    DisplayObject text = look::Body(
        "You have chosen to set-up this tablet using a Friends and Family Code.  To do this you need to enter your "
        "security code below.  The Care Home you are associated with would have provided you with a valid code.",
        kLeft, 145, 900);
    View().Insert(text);
    View().Insert(look::Text("Enter your Friends and Family Code below: -",
                             {.x = kLeft, .y = look::Below(text, 20), .font = "Poppins-Medium"}));
    View().Insert(look::Text("Security Code:", {.x = kLeft, .y = 318}));
    code_ = CodeField(View(), guard(), {.left = 260, .top = 308, .width = 400, .kind = "restrict"});
    Ready();
  }

  void Destroy() override { code_.Remove(); }

  void Continue() {
    std::string code = code_.Text();
    // Blanks count towards the length and stay in the code.
    if (code.size() != kFamilyCodeLength || UpperCase(code.substr(0, 2)) != "FF") {
      ShowSimpleAlert(kInvalidCode,
                      "The code you are entering is not correct.  Please check with the Care Home to ensure it is "
                      "accurate.");
      return;
    }
    auto& s = State();
    s.SiteCode = UpperCase(code);
    s.TabletName = "Device1";
    ConfigIPAddress(guard(), [](const NetworkResponseEvent& e) {
      auto& s = State();
      if (e.isError) {
        ShowSimpleAlert("Network Connection Error",
                        "There seems to be a problem connecting to Tendwick.  Check your internet connection.");
        return;
      }
      if (DirectoryField(e.response, 1) == "FAILED") {
        ShowSimpleAlert(kInvalidCode, "We cannot find the code you have entered in our systems.");
        return;
      }
      s.IPAddress = DirectoryField(e.response, 6);
      s.PortNumber = DirectoryField(e.response, 7);
      s.UseSSL = "s";
      s.UserLocalIPAddress = 0;
      CreateSettingsFile();
      LoadScreen("splash", {.effect = "fade", .time = 2500});
    });
  }

  CodeField code_;
};

platform::SceneRegistrar<FriendsFamilyRegistration> registrar("friendsFamilyReg");

}  // namespace
}  // namespace launcher
