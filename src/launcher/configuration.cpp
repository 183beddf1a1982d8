// The single-page device configuration of an earlier generation: a name, a
// site code, optionally a typed server address, and the demonstration site.
#include <memory>
#include <optional>

#include "core/config.h"
#include "core/files/local_files.h"
#include "core/screen.h"
#include "core/toolkit/alerts.h"
#include "launcher/code_field.h"
#include "launcher/look.h"
#include "launcher/registration.h"
#include "platform/widget_text.h"

namespace launcher {
using namespace core;
namespace {

using platform::DisplayObject;

// Register() checks the fields, stores the name in State() and hands the code to flow_. A valid
// site then brings the settings file and the splash screen through the handler set in Create().
class OldConfiguration final : public Screen {
  void Create(const Params&) override {
    RemovePrevious();
    auto& s = State();
    flow_ = std::make_unique<RegistrationFlow>(
        guard(), kOldConfigurationRules, RegistrationFlow::Handlers{.validSite = [] {
          CreateSettingsFile();
          platform::GotoScene("splash", {.effect = platform::Effect::SlideLeft, .time = 800});
        }});
    View().Insert(look::Text("Enter Device Name:", {.x = 60, .y = 150}));
    name_ =
        CodeField(View(), guard(), {.left = 300, .top = 140, .width = 420, .kind = "", .text = s.TabletName.Text()});
    View().Insert(look::Text("Enter Site Code:", {.x = 60, .y = 220}));
    code_ = CodeField(View(), guard(), {.left = 300, .top = 210, .width = 420, .kind = "", .text = s.SiteCode.Text()});
    View().Insert(look::ActionButton({.text = "Register", .x = 140, .y = 470, .onTap = [this] { Register(); }}));
    View().Insert(look::ActionButton({.text = "Advanced", .x = 320, .y = 470, .onTap = [this] { ToggleAdvanced(); }}));
    View().Insert(look::ActionButton({.text = "Demo System", .x = 500, .y = 470, .onTap = [this] { DemoSystem(); }}));
    View().Insert(look::Text("Version: " + s.VersionNumber.Text(), {.x = 60, .y = 720, .size = 14}));
    Ready();
  }

  void Destroy() override {
    name_.Remove();
    code_.Remove();
    RemoveAdvanced();
  }

  // advanced_ doubles as the open flag. Opening builds both fields anew from State(), so an
  // address typed before closing is not kept.
  void ToggleAdvanced() {
    if (advanced_) return RemoveAdvanced();
    advanced_ = platform::NewGroup();
    View().Insert(advanced_);
    advanced_.Insert(look::Text("Local IP Address:", {.x = 60, .y = 290}));
    address_ = CodeField(advanced_, guard(),
                         {.left = 300, .top = 280, .width = 280, .kind = "", .text = State().IPAddress.Text()});
    port_ = CodeField(advanced_, guard(),
                      {.left = 600, .top = 280, .width = 120, .kind = "number", .text = State().PortNumber.Text()});
  }

  // Destroy() and DemoSystem() call this whether the panel is open or not; Remove() on a field
  // never drawn returns at once.
  void RemoveAdvanced() {
    address_.Remove();
    port_.Remove();
    advanced_.Remove();
    // The handle is emptied because ToggleAdvanced() and Register() test it to learn whether the
    // panel is open.
    advanced_ = DisplayObject();
  }

  void DemoSystem() {
    // With the panel closed, Register() sends no typed address along with the demonstration code.
    RemoveAdvanced();
    name_.SetText("TABLET1");
    code_.SetText(GetConfig().demoSiteCode);
    ShowSimpleAlert("Demo Account Set-up", "Simply touch Register to load the demonstration system.");
  }

  void Register() {
    platform::ClearKeyboardFocus();
    std::string name = name_.Text(), code = code_.Text();
    if (name.empty()) return ShowSimpleAlert("No Device Name Entered", "Please enter a device name.");
    if (code.empty())
      return ShowSimpleAlert("No Site Code Entered", "Please enter a valid Site Code for your Tendwick System.");
    std::optional<TypedAddress> typed;
    // An open panel makes both host and port compulsory; a closed one leaves typed empty, and the
    // code goes alone.
    if (advanced_) {
      typed = TypedAddress{.host = address_.Text(), .port = port_.Text()};
      if (typed->host.empty() || typed->port.empty())
        return ShowSimpleAlert("No IP Address Entered", "Please enter a valid IP Address for your Tendwick System.");
    }
    // Stored before SubmitCode(), so the name is in State() by the time the validSite handler
    // writes the settings file. It is kept as typed, without a change of case.
    State().TabletName = name;
    flow_->SubmitCode(code, typed);
  }

  std::unique_ptr<RegistrationFlow> flow_;
  CodeField name_, code_, address_, port_;
  DisplayObject advanced_;
};

platform::SceneRegistrar<OldConfiguration> configuration("configuration");

}  // namespace
}  // namespace launcher
