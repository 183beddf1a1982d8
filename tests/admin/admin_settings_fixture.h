#pragma once
// What the tests of the administration's settings screens share: the
// home's manager signed in as an administrator.
#include "core/toolkit/named_dropdowns.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/widget_text.h"
#include "tests/launcher/fixture.h"

namespace admin {

class AdminSettingsTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    auto& s = core::State();
    s.StaffIndex = 104;
    s.StaffName = "Helen Marsh";
    s.AdminFlag = 1;
  }
  // The post's body from its first own key on.
  std::string Fields(const std::string& command, const std::string& firstKey) const {
    std::string body = PostBody(command);
    size_t at = body.find(firstKey + "=");
    return at == std::string::npos ? "" : body.substr(at);
  }
  static int Shown(const std::string& text) {
    int n = 0;
    for (const auto& t : Drive().Texts()) n += t.text == text;
    return n;
  }
  // Taps the text drawn last of those that read `text`: the one on top,
  // an entry of a list that stands over the page.
  static void TapTopmost(const std::string& text) {
    std::optional<driver::Seen> top;
    for (const auto& t : Drive().Texts())
      if (t.text == text) top = t;
    ASSERT_TRUE(top) << "no \"" << text << "\"";
    Drive().TapAt(top->x + top->w / 2, top->y + top->h / 2);
  }
  // Taps the drop-down of a label and then the entry of its list.
  static void Pick(const std::string& label, const std::string& entry) {
    ASSERT_TRUE(driver::TapField(Drive(), label));
    TapTopmost(entry);
  }
  static std::string File(const std::string& name) {
    return platform::ReadFile(name, platform::Folder::Documents).value_or("(none)");
  }
  // Scrolls the form down until the text shows, as a person would.
  static void Reach(const std::string& shown) {
    for (int i = 0; i < 12 && !Drive().Sees(shown); ++i) Down();
  }
  // Opens a text box by the text it shows and types a new one in.
  static void Retype(const std::string& shown, const std::string& text) {
    Reach(shown);
    ASSERT_TRUE(Drive().Tap(shown)) << "no \"" << shown << "\"";
    platform::FocusedTextField().SetText("");
    Drive().Type(text);
    Drive().Tap("Continue");
  }
  static void Down() {
    Drive().Drag(500, 640, 500, 340);
    Drive().Wait(1500);  // the page comes to rest
  }
  static std::string Esc(const std::string& s) { return platform::EscapeForServer(s); }
  // Opens the drop-down that shows `shown` and picks `entry` in its list.
  static void PickShown(const std::string& shown, const std::string& entry) {
    Reach(shown);
    ASSERT_TRUE(Drive().Tap(shown)) << "no \"" << shown << "\"";
    TapTopmost(entry);
  }
};

}  // namespace admin
