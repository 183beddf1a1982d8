// The device's medication settings, which the home keeps: who may record
// creams, the administration window, the expiry and PRN warnings, the red
// flag period and the medication password, with the home's current status
// above them and a reset of the device below.
//
// The home sends eight records, in a fixed order, each a caption, a text to
// show and the value kept. Each of the three buttons posts at once, without
// a question; a reply that says the change was made, or that it failed,
// takes the form away and reads the settings again, so that the page shows
// what the home now keeps. The medication password is typed into a masked
// field that starts empty: the current one is never shown.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "admin/admin_menu_host.h"
#include "admin/device_reset.h"
#include "admin/settings_rows.h"
#include "core/config.h"
#include "core/editor_screen.h"
#include "core/link/builders.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/replies.h"
#include "core/toolkit/text_box.h"
#include "platform/http.h"
#include "platform/scene.h"

namespace admin {
namespace {

using namespace core;
using platform::DisplayObject;

// One of the home's medication settings: its caption, the text shown and
// the value kept.
struct Setting {
  std::string caption, text, value;
};
constexpr size_t kSettings = 8;

// The drop-downs of records 3 to 7, by name, with their choices.
struct SettingChoice {
  const char* name;
  ChoiceList list;
};

ChoiceList Minutes(std::initializer_list<int> values, const std::string& unit) {
  ChoiceList list;
  for (int v : values) list.push_back({std::to_string(v), std::to_string(v) + " " + unit});
  return list;
}

const std::array<SettingChoice, 5>& Choices() {
  static const std::array<SettingChoice, 5> choices{{
      {"txtCreams", {{"1", "All Care Staff"}, {"0", "Only Medication Administrators"}}},
      {"txtAdminWindow", Minutes({30, 60, 90, 120, 150, 180, 210}, "minutes")},
      {"txtAdminExpire", Minutes({60, 120, 180, 240, 300, 360}, "minutes")},
      {"txtPrnWarning", Minutes({60, 120, 180, 240, 300, 360}, "minutes")},
      {"txtRedFlag",
       {{"0", "0 Days"}, {"1", "1 Day"}, {"2", "2 Days"}, {"3", "3 Days"}, {"4", "4 Days"}, {"5", "5 Days"}}},
  }};
  return choices;
}

// Which of the three posts is being sent.
enum class Change { ResetUsers, Settings, Password };

class SettingsThisDevice final : public EditorScreen {
 public:
  SettingsThisDevice()
      : EditorScreen({.headerButtons = 11,
                      .hideBack = true,
                      .band = {.title = "Control Advanced Settings"},
                      .form = EditorForm{.left = 50, .top = 142, .width = 924, .height = 548},
                      .dropDowns = {"txtCreams", "txtAdminWindow", "txtAdminExpire", "txtPrnWarning", "txtRedFlag"}}) {
    Options().loads = {Read("GetThisDeviceSettings")};
  }

 private:
  EditorLoad Read(const std::string& command) {
    return {.command = command, .readRows = [this](const Rows& rows) {
              for (size_t i = 0; i < kSettings; ++i) settings_[i] = {rows[i + 1][1], rows[i + 1][2], rows[i + 1][3]};
              return true;
            }};
  }

  void DrawStill() override { Page().Insert(AdminMenuTab()); }

  void DrawForm() override {
    SettingsRows rows(Form());
    rows.Text("Use this screen to manage the advanced settings for your system.");

    rows.Heading("Current Status");
    for (size_t i : {0, 1}) rows.Boxed(settings_[i].caption, settings_[i].text);
    rows.Button("Reset", [this] { Send(Change::ResetUsers); });

    rows.Heading("Core Settings");
    for (size_t i = 0; i < Choices().size(); ++i) {
      const Setting& s = settings_[i + 2];
      std::optional<ChoiceRow> preset;
      if (!s.value.empty() || !s.text.empty()) preset = ChoiceRow{s.value, s.text};
      rows.DropDown(s.caption, Choices()[i].name, Choices()[i].list, preset);
    }
    rows.Button("Save Changes", [this] { Send(Change::Settings); });

    rows.Heading("Security");
    password_ = rows.Field(settings_[7].caption, "", "restrict", true);
    rows.Button("Update", [this] { Send(Change::Password); });

    rows.Heading("Reset Device");
    rows.TextWithButton("You can reset this device by touching the button on the right.", "Reset Device",
                        [] { ResetThisDevice(); });
    rows.End(FormArea());
  }

  void LeaveForm() override { password_.reset(); }

  void Send(Change change) {
    change_ = change;
    Save();
  }

  bool Asks() const override { return false; }

  // The demonstration site's medication password stays as it is.
  bool Check() override {
    if (change_ != Change::Password || State().SiteCode.Text() != GetConfig().adminDemoSiteCode) return true;
    ShowSimpleAlert("Demonstration Site",
                    "As you are using the Demonstration Site you cannot change this setting. If you need help please "
                    "contact Tendwick on " +
                        GetConfig().supportPhone + ".");
    return false;
  }

  std::optional<SaveOptions> SaveRequest() override {
    NetworkParamsBuilder b(true);
    b.Append("StaffID", State().StaffIndex.Text());
    std::string command = "ResetMedicationUsers";
    if (change_ == Change::Settings) {
      command = "SaveMedicationSettings";
      for (const SettingChoice& c : Choices()) b.Append(c.name, GetListValue(c.name, platform::Value("-1")));
    } else if (change_ == Change::Password) {
      command = "UpdateMedicationPassword";
      b.Append("AdminPassword", password_ ? password_->GetText() : "");
    }
    // A reply that names a failure is answered as one that succeeded is:
    // the settings are read again and the outcome told.
    return SaveOptions{
        .command = command,
        .postData = b.postString(),
        .accepted = [](const std::string& reply) { return !IsWebPage(reply) && (Failed(reply) || Completed(reply)); },
        .savedTitle = "",
        .goBack = false,
        .onSaved = [this](const std::string& reply) { Answered(reply); }};
  }

  static bool Failed(const std::string& reply) { return reply.find("FAILED") != std::string::npos; }
  static bool Completed(const std::string& reply) { return reply.find("COMPLETED") != std::string::npos; }

  void Answered(const std::string& reply) {
    Options().loads = {Read("GetMedSystemSetting")};
    Reload();
    if (Failed(reply))
      ShowSimpleAlert("Settings Updated Failed", "Your update failed with the following error: " + QuotedReply(reply));
    else
      ShowSimpleAlert("Settings Updated", "Your System Settings have been updated.");
  }

  void OverlayEnded(const std::string&) override { DispatchAdminMenuChoice({.jump = JumpVariant::Direct}); }

  std::array<Setting, kSettings> settings_;
  std::shared_ptr<TextBoxObject> password_;
  Change change_ = Change::Settings;
};

platform::SceneRegistrar<SettingsThisDevice> registrar("settingsThisDevice");

}  // namespace
}  // namespace admin
