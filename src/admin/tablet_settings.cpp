// How this device is connected: the kind of connection its site code
// names, the site's description as the home gives it, the device's name
// and whether the server address was typed in at set-up, with "Change ..."
// leading to set-up for a new connection code. The name can be edited here
// but is not kept: leaving and coming back shows the stored name again.
// The global passwords are read for the time the page shows and never shown.
#include <memory>
#include <string>
#include <vector>

#include "admin/admin_menu_host.h"
#include "core/editor_screen.h"
#include "core/files/local_files.h"
#include "core/navigation/navigation.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/placed_text.h"
#include "core/toolkit/text_box.h"
#include "core/toolkit/theme.h"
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

class TabletSettings final : public EditorScreen {
 public:
  TabletSettings()
      : EditorScreen({.headerButtons = 3,
                      .band = {.title = "Connection Settings..."},
                      .form = EditorForm{.left = 50, .top = 142, .width = 924, .height = 548, .scrolls = false}}) {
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
  }

  void LeaveForm() override {
    name_.reset();
    security_.clear();
  }

  void OverlayEnded(const std::string&) override { DispatchAdminMenuChoice({.jump = JumpVariant::Direct}); }

  std::string type_, local_, description_;
  std::vector<GlobalPassword> security_;
  std::shared_ptr<TextBoxObject> name_;
};

platform::SceneRegistrar<TabletSettings> registrar("tabletSettings");

}  // namespace
}  // namespace admin
