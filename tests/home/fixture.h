#pragma once
// What the home and task tests share: a fresh client and demo home for each
// test (what one test saves never reaches the next), the people who use the
// screens, and the bodies the client sent, byte for byte.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "tests/launcher/fixture.h"
#include "tests/support/driver.h"

namespace home {

class HomeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drive_ = std::make_unique<driver::Driver>();
    core::ClearDialogs();
    platform::SetHttpObserver([this](const platform::HttpRequest& r) { sent_.push_back(r); });
  }
  void TearDown() override {
    platform::SetHttpObserver(nullptr);
    core::ClearDialogs();
    drive_.reset();
  }

  driver::Driver& d() { return *drive_; }
  demo::Home& home() { return *drive_->Home(); }

  // The care assistant at the start of her shift.
  static void Carer() {
    auto& s = core::State();
    s.StaffIndex = 101;
    s.StaffName = "Amy Holt";
    s.BasicCareFlag = 1;
    s.SeniorFlag = 0;
    s.StaffStatus = 1;
  }
  // The senior carer, who may put care tasks off.
  static void Senior() {
    auto& s = core::State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.BasicCareFlag = 1;
    s.SeniorFlag = 1;
    s.StaffStatus = 2;
  }

  // Opens a screen anew, as the header's buttons do after the sign-in
  // screen; a screen already shown is left for a moment first, since
  // opening the screen on show does not build it again.
  void OpenFromSplash(const std::string& scene, platform::Params params = nullptr) {
    if (d().Scene() == scene) d().Open("test.previous");
    core::State().HaltNav = platform::Value();
    core::PushBackEntry("splash", nullptr);
    d().Open(scene, std::move(params));
  }

  std::vector<std::string> Commands() {
    std::vector<std::string> names;
    for (const auto& r : home().Requests()) names.push_back(r.command);
    return names;
  }
  size_t Count(const std::string& command) { return home().RequestsFor(command).size(); }
  std::string Sql(const std::string& query) {
    auto rows = home().Query(query);
    return rows.empty() || rows[0].empty() ? "" : rows[0][0];
  }
  // The bodies of every post of a command, as the client sent them.
  std::vector<std::string> Bodies(const std::string& command) const {
    std::vector<std::string> bodies;
    for (const auto& r : sent_)
      if (r.method == "POST" && r.url.find("Command=" + command) != std::string::npos) bodies.push_back(r.body);
    return bodies;
  }
  static std::string Prefix() { return "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&"; }
  bool SeesAlert(const std::string& title, const std::string& text = "") {
    return core::ShownDialog() && d().Sees(title) && (text.empty() || d().Sees(text));
  }
  void CloseAlert() { d().Tap("OK"); }
  // A text on show that starts so (titles that end with the time).
  bool SeesStarting(const std::string& start) {
    for (const auto& t : d().Texts())
      if (t.text.rfind(start, 0) == 0) return true;
    return false;
  }

  std::unique_ptr<driver::Driver> drive_;
  std::vector<platform::HttpRequest> sent_;
  launcher::StandIn previous_{"test.previous"};
};

}  // namespace home
