#pragma once
// What the tests of the developers' screens share: the developer setting on,
// the test identity of a carer of the demo home, and the demo home standing
// in for the log server.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/state/session.h"
#include "demo/home.h"
#include "platform/display.h"
#include "tests/launcher/fixture.h"

namespace developer {

class DeveloperTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    core::Config c = core::GetConfig();
    c.developerScreens = true;
    c.developerStaffIndex = "101";
    c.developerStaffName = "Amy Holt";
    c.developerClientId = "7";
    c.developerVisitIndex = "3";
    c.webViewTestUrl = "http://" + HomeHost() + "/Cloud/test";
    c.logServerHost = HomeHost();
    core::SetConfig(c);
  }
  static std::string HomeHost() { return "127.0.0.1:" + std::to_string(Home().HttpPort()); }
  static void SetConfig(void (*change)(core::Config&)) {
    core::Config c = core::GetConfig();
    change(c);
    core::SetConfig(c);
  }
  // The messages the log server received, in order.
  static std::vector<std::string> Logged() {
    std::vector<std::string> messages;
    for (const auto& r : Home().RequestsFor("raw"))
      messages.push_back(nlohmann::json::parse(r.body, nullptr, false).value("@mt", "?"));
    return messages;
  }
  // A photo for the camera to give next: a green box 160 by 120.
  static void QueuePhoto(const std::string& name = "task_photo.jpg") {
    std::string photo = Drive().DataRoot() + "/" + name;
    platform::DisplayObject box = platform::NewRect(80, 60, 160, 120);
    box.SetFill(platform::Color::Rgb(60, 160, 90));
    ASSERT_TRUE(box.Capture(photo));
    box.Remove();
    Drive().Run({"photo", photo});
  }
};

}  // namespace developer
