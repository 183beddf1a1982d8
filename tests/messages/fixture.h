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
#include "tests/support/driver.h"

namespace core {

class MessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drive_ = std::make_unique<driver::Driver>();
    // An alert that an earlier test left up would cover this one's screens.
    ClearDialogs();
  }
  void TearDown() override {
    platform::SetHttpObserver(nullptr);
    drive_.reset();
  }

  driver::Driver& d() { return *drive_; }
  demo::Home& home() { return *drive_->Home(); }
  SessionState& s() { return State(); }

  // The demo home's staff: 101 Amy Holt (carer), 104 Helen Marsh (manager).
  void SignedIn(int staffId, const std::string& name, int admin = 0) {
    s().StaffIndex = staffId;
    s().StaffName = name;
    s().AdminFlag = admin;
  }
  void CloseAlerts() {
    for (int i = 0; i < 5 && ShownDialog() && d().Sees("OK"); ++i) d().Tap("OK");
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
  // Taps at a place level with a visible text.
  bool TapBeside(const std::string& text, double x, double dy = 0) {
    for (const auto& t : d().Texts())
      if (t.text == text) {
        d().TapAt(x, t.y + t.h / 2 + dy);
        return true;
      }
    return false;
  }
  // Types into the entry box that a tap at (x, y) opens, and confirms it.
  void Enter(double x, double y, const std::string& text) {
    d().TapAt(x, y);
    ASSERT_TRUE(d().Type(text));
    ASSERT_TRUE(d().Tap("OK"));
  }

  std::unique_ptr<driver::Driver> drive_;
  std::vector<platform::HttpRequest> sent_;
};

}  // namespace core
