#pragma once
// What the message and contact tests share: a fresh client and demo home
// for each test, a member of the home's staff signed in, and the few things
// a person does on these screens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "tests/support/driver.h"
#include "tests/support/first_team.h"
#include "tests/support/page.h"

namespace messages {

class MessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drive_ = std::make_unique<driver::Driver>();
    // The message groups list the first team.
    driver::SetAsideTheRestOfTheTeam(*drive_->Home());
    // An alert that an earlier test left up would cover this one's screens.
    core::ClearDialogs();
  }
  void TearDown() override {
    platform::SetHttpObserver(nullptr);
    drive_.reset();
  }

  driver::Driver& d() { return *drive_; }
  demo::Home& home() { return *drive_->Home(); }
  core::SessionState& s() { return core::State(); }

  // The demo home's staff: 101 Amy Holt (carer), 104 Helen Marsh (manager).
  void SignedIn(int staffId, const std::string& name, int admin = 0) {
    s().StaffIndex = staffId;
    s().StaffName = name;
    s().AdminFlag = admin;
  }
  void CloseAlerts() {
    for (int i = 0; i < 5 && core::ShownDialog() && d().Sees("OK"); ++i) d().Tap("OK");
  }
  size_t Count(const std::string& command) { return home().RequestsFor(command).size(); }
  std::string Sql(const std::string& query) {
    auto rows = home().Query(query);
    return rows.empty() || rows[0].empty() ? "" : rows[0][0];
  }
  // Every request exactly as the client sent it.
  void Watch() {
    sent_.clear();
    platform::SetHttpObserver([this](const platform::HttpRequest& r) { sent_.push_back(r); });
  }
  // The body of the last post of a command, as the client sent it.
  std::string PostedBody(const std::string& command) {
    for (auto it = sent_.rbegin(); it != sent_.rend(); ++it)
      if (it->method == "POST" && it->url.find("Command=" + command) != std::string::npos) return it->body;
    return "<not sent>";
  }
  // The visible texts that read so; while an overlay is open, only its own.
  std::vector<driver::Seen> Matches(const std::string& text) {
    platform::Scene* overlay = platform::CurrentOverlay();
    std::vector<driver::Seen> found;
    for (const auto& t : d().Texts()) {
      if (t.text != text) continue;
      bool inOverlay = false;
      for (auto p = t.object; overlay && p; p = p.Parent()) inOverlay = inOverlay || p == overlay->View();
      if (!overlay || inOverlay) found.push_back(t);
    }
    return found;
  }
  // Ticks the box at the right end of a row found by its text (while an
  // overlay is open, a row of the overlay's).
  bool TickRow(const std::string& text) {
    auto found = Matches(text);
    if (found.empty()) return false;
    int nth = 0;
    for (const auto& t : d().Texts()) {
      nth += driver::Trimmed(t.text) == driver::Trimmed(text);
      if (t.object == found[0].object) break;
    }
    return driver::TapOnRow(d(), text, -1, nth);
  }
  // Taps a text that was not on show before (in a list just opened).
  bool TapAdded(const std::string& text, const std::vector<driver::Seen>& before) {
    for (const auto& t : Matches(text)) {
      bool old = false;
      for (const auto& b : before) old = old || (b.x == t.x && b.y == t.y);
      if (old) continue;
      d().TapAt(t.x + t.w / 2, t.y + t.h / 2);
      return true;
    }
    return false;
  }
  // Types into the entry box that a tap on a label's field opens, and
  // confirms it.
  void Enter(const std::string& label, const std::string& text, int nth = 1) {
    ASSERT_TRUE(driver::TapField(d(), label, nth));
    ASSERT_TRUE(d().Type(text));
    ASSERT_TRUE(d().Tap("OK"));
  }

  std::unique_ptr<driver::Driver> drive_;
  std::vector<platform::HttpRequest> sent_;
};

}  // namespace messages
