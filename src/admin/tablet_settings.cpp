// How this device is connected: the kind of connection its site code
// names, the site's description as the home gives it, the device's name
// and whether the server address was typed in at set-up, with "Change ..."
// leading to set-up for a new connection code.
//
// The device's name and the site's three passwords (for the tablet, the
// administration and the organisation console) are edited here and kept
// only by "Save": the passwords go to the home, the name to this device's
// settings, and the device starts again. Leaving without saving keeps the
// stored name. The passwords are held for the time the page shows, in
// masked fields, and never shown.
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "admin/admin_menu_host.h"
#include "core/editor_screen.h"
#include "core/files/local_files.h"
#include "core/link/builders.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/text_box.h"
#include "core/toolkit/theme.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/scene.h"

namespace admin {
namespace {

using namespace core;
using platform::DisplayObject;

constexpr double kCaptionX = 20, kBoxX = 300, kBoxWidth = 560;

// The kind of connection that a site code's prefix names.
std::string ConnectionType(std::string code) {
  for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (code.rfind("SIT", 0) == 0) return "Site Specific";
  if (code.rfind("BUS", 0) == 0) return "Business Console";
  if (code.rfind("FF", 0) == 0) return "Friends & Family";
  return "";
}

// "&#x0D;" dropped, "&amp;" made "&", then unescaped.
std::string Cleaned(std::string s) {
  for (size_t at = 0; (at = s.find("&#x0D;", at)) != std::string::npos;) s.erase(at, 6);
  for (size_t at = 0; (at = s.find("&amp;", at)) != std::string::npos; ++at) s.replace(at, 5, "&");
  return platform::Unescape(s);
}

// A password of the site's global security rows: which one, and what.
struct GlobalPassword {
  std::string name, detail;
};

// The passwords that this page edits: the name of their row, and the key
// of the save that carries them.
struct PasswordField {
  const char* name;
  const char* key;
};
constexpr PasswordField kPasswords[] = {{"Password for Tablet", "txtTabletPassword"},
                                        {"Password for Admin", "txtAdminPassword"},
                                        {"Password for Business Console", "txtConsolePassword"}};

// settings.txt with its device name replaced and every other field kept as
// stored; none when the file names no device.
std::optional<std::string> Renamed(const std::string& settings, const std::string& name) {
  size_t at = settings.rfind("DeviceName:");
  if (at == std::string::npos) return std::nullopt;
  at += 11;
  size_t end = settings.find_first_of(";\n", at);
  return settings.substr(0, at) + name + (end == std::string::npos ? "" : settings.substr(end));
}

class TabletSettings final : public EditorScreen {
 public:
  TabletSettings()
      : EditorScreen({.headerButtons = 3,
                      .band = {.title = "Connection Settings..."},
                      .form = EditorForm{.left = 50, .top = 142, .width = 924, .height = 548},
                      .foot = {{"Save", EditorStep::Save}}}) {
    Options().loads = {{.command = "GetGlobalSecurity",
                        .read =
                            [this](const std::string& reply) {
                              security_.clear();
                              for (const std::string& row : split(Cleaned(reply), kRowSeparator)) {
                                std::vector<std::string> f = split(row, kColumnSeparator);
                                security_.push_back({f.size() > 0 ? f[0] : "", f.size() > 1 ? f[1] : ""});
                              }
                              return true;
                            }},
                       {.command = "GetSystemDescription", .read = [this](const std::string& reply) {
                          description_ = Cleaned(reply);
                          return true;
                        }}};
  }

 private:
  void DrawStill() override {
    LoadSettingsFile();
    type_ = ConnectionType(State().SiteCode.Text());
    local_ = Is(State().UserLocalIPAddress, 0) ? "No" : "Yes";
    Page().Insert(AdminMenuTab());
  }

  void DrawForm() override {
    DisplayObject form = Form();
    DisplayObject intro = PlacedText(
        "You can use the below screen to configure your Tendwick connection.  By selecting Change you can configure a "
        "new connection code.  Connection codes were sent to you when you registered for your Tendwick Systems.  ",
        {.x = kCaptionX, .y = 20, .size = 16, .width = 880});
    form.Insert(intro);
    double y = 40 + intro.Height();
    form.Insert(PlacedText("Connection Details", {.x = kCaptionX, .y = y, .size = 19, .font = "Arial-Bold"}));
    y += 60;
    auto row = [&](const std::string& caption, const std::string& text, double height = 44) {
      form.Insert(PlacedText(caption, {.x = kCaptionX, .y = y + 22, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
      DisplayObject box = platform::NewRect(kBoxX, y, kBoxWidth, height);
      box.SetAnchor(0, 0).SetPosition(kBoxX, y);
      box.SetFill(platform::colors::kWhite);
      box.SetStroke(theme::kFrame, 1);
      form.Insert(box);
      form.Insert(PlacedText(text, {.x = kBoxX + 12, .y = y + 12, .size = 16, .width = kBoxWidth - 24}));
      y += height + 20;
    };
    row("Type of Connection", type_);
    row("Description", description_, 110);
    form.Insert(
        PlacedText("Device Name", {.x = kCaptionX, .y = y + 22, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
    name_ = NewTextBox({.field = {.width = kBoxWidth, .height = 44, .text = State().TabletName.Text()},
                        .restrictChars = "restrict",
                        .modal = {.title = "Device Name"}});
    name_->View().SetPosition(kBoxX + kBoxWidth / 2, y + 22);
    form.Insert(name_->View());
    y += 64;
    row("Local Setup", local_);
    form.Insert(WideButton({.text = "Change ...",
                            .listener = OnRelease([] {
                              if (State().NetworkCallOn.Truthy()) return;
                              LoadScreen("setup", {.effect = "slideRight"});
                            }),
                            .x = kBoxX + kBoxWidth - 90,
                            .y = y + 30}));
    y += 90;
    passwords_.clear();
    for (const PasswordField& p : kPasswords) {
      form.Insert(PlacedText(p.name, {.x = kCaptionX, .y = y + 22, .size = 17, .font = "Arial-Bold", .anchorY = 0.5}));
      // Any characters: a password of the site's may hold more than
      // letters and digits.
      auto box =
          NewTextBox({.field = {.width = kBoxWidth, .height = 44}, .isSecure = true, .modal = {.title = p.name}});
      std::string current = Password(p.name);
      if (!current.empty()) box->SetText(current);
      box->View().SetPosition(kBoxX + kBoxWidth / 2, y + 22);
      form.Insert(box->View());
      passwords_.push_back(box);
      y += 64;
    }
    FormArea().SetScrollSize(924, y + 20);
  }

  std::string Password(const std::string& name) const {
    for (const GlobalPassword& p : security_)
      if (p.name == name) return p.detail;
    return "";
  }

  std::string Typed(size_t i) const { return i < passwords_.size() ? passwords_[i]->GetText() : ""; }

  bool Check() override {
    if (!name_ || name_->GetText().size() < 3) {
      ShowSimpleAlert("Invalid Device Name", "You device name is not long enough.");
      return false;
    }
    // The tablet's, the console's, then the administration's.
    for (size_t i : {0, 2, 1}) {
      std::string typed = Typed(i);
      if (!typed.empty() && typed.size() < 4) {
        ShowSimpleAlert("Password Not Long Enough",
                        "If you are going to have a password, make sure it is longer than 3 characters long!");
        return false;
      }
    }
    return true;
  }

  std::optional<SaveOptions> SaveRequest() override {
    NetworkParamsBuilder b(true);
    b.Append("txtBusSiteCode", State().SiteCode.Text());
    for (size_t i = 0; i < std::size(kPasswords); ++i) b.Append(kPasswords[i].key, Typed(i));
    return SaveOptions{.command = "SaveGlobalSettings",
                       .postData = b.postString(),
                       .successWords = {"Completed"},
                       .savedTitle = "",
                       .goBack = false,
                       .onSaved = [name = name_->GetText()](const std::string&) { KeepName(name); },
                       .failedTitle = "unknown Error",
                       .failedText = "There was an unknown error saving your record.  Please contact support."};
  }

  // The name goes into this device's settings, all else there as it was,
  // and the device starts again with them.
  static void KeepName(const std::string& name) {
    State().TabletName = name;
    std::string settings = platform::ReadFile("settings.txt", platform::Folder::Documents).value_or("");
    if (std::optional<std::string> renamed = Renamed(settings, name))
      platform::WriteFile("settings.txt", platform::Folder::Documents, *renamed);
    else
      CreateSettingsFile();
    platform::GotoScene("splash", {.effect = platform::Effect::Fade, .time = 2500});
  }

  void LeaveForm() override {
    name_.reset();
    passwords_.clear();
    security_.clear();
  }

  void OverlayEnded(const std::string&) override { DispatchAdminMenuChoice({.jump = JumpVariant::Direct}); }

  std::string type_, local_, description_;
  std::vector<GlobalPassword> security_;
  std::shared_ptr<TextBoxObject> name_;
  std::vector<std::shared_ptr<TextBoxObject>> passwords_;
};

platform::SceneRegistrar<TabletSettings> registrar("tabletSettings");

}  // namespace
}  // namespace admin
