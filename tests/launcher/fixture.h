#pragma once
// What the set-up, hand-over and administration tests share: one driver
// against the demo home, with the site directory pointed at the home; the
// bodies the client sent, byte for byte; and stand-ins for screens of other
// areas that record how they were opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/config.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/app.h"
#include "platform/http.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/widget_text.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"

namespace launcher {

// A screen of another area, standing in while a test runs: it records the
// parameters it was opened with.
class StandIn {
 public:
  explicit StandIn(std::string name) : name_(std::move(name)) {
    Opened().erase(name_);
    std::string n = name_;
    platform::RegisterScene(n, [] { return std::make_unique<Recorder>(); });
  }
  ~StandIn() { platform::UnregisterScene(name_); }
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  bool WasOpened() const { return Opened().count(name_) > 0; }
  platform::Value Param(const std::string& key) const {
    auto it = Opened().find(name_);
    return it == Opened().end() ? platform::Value() : platform::Field(it->second, key);
  }

 private:
  struct Recorder final : platform::Scene {
    void Create(const platform::Params& params) override {
      Opened()[Name()] = params ? params : std::make_shared<platform::Table>();
      for (const auto& name : platform::KeptScenes())
        if (name != Name()) platform::RemoveScene(name);
    }
    void Show(platform::Phase phase) override {
      if (phase == platform::Phase::Did) core::State().HaltNav = platform::Value();
    }
  };
  static std::map<std::string, platform::Params>& Opened() {
    static std::map<std::string, platform::Params> opened;
    return opened;
  }
  std::string name_;
};

class LauncherTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { drive_ = new driver::Driver(); }
  static void TearDownTestSuite() {
    delete drive_;
    drive_ = nullptr;
  }
  void SetUp() override {
    drive_->StartTest();
    before_ = core::GetConfig();
    core::Config c = before_;
    std::string https = "https://127.0.0.1:" + std::to_string(Home().HttpsPort());
    c.directoryUrl = https + "/Director/";
    c.websiteUrl = https + "/Web/";
    c.helpUrl = https + "/Help/";
    core::SetConfig(c);
    sent_.clear();
    openedBefore_ = drive_->Opened().size();
    platform::SetHttpObserver([this](const platform::HttpRequest& r) { sent_.push_back(r); });
  }
  void TearDown() override {
    platform::SetHttpObserver(nullptr);
    core::SetConfig(before_);
    core::ClearDialogs();
    platform::ResetScenes();
  }

  static demo::Home& Home() { return *drive_->Home(); }
  static driver::Driver& Drive() { return *drive_; }

  // The commands the home received, in order.
  static std::vector<std::string> Commands() {
    std::vector<std::string> names;
    for (const auto& r : Home().Requests()) names.push_back(r.command);
    return names;
  }
  static size_t Count(const std::string& command) { return Home().RequestsFor(command).size(); }

  // The body of the last post of a command, as the client sent it.
  std::string PostBody(const std::string& command) const {
    for (auto it = sent_.rbegin(); it != sent_.rend(); ++it)
      if (it->method == "POST" && it->url.find("Command=" + command) != std::string::npos) return it->body;
    return "";
  }
  // The address of the last request whose address holds `part`.
  std::string SentUrl(const std::string& part) const {
    for (auto it = sent_.rbegin(); it != sent_.rend(); ++it)
      if (it->url.find(part) != std::string::npos) return it->url;
    return "";
  }

  // Opens a screen anew, also when it is the one shown (opening the screen
  // shown leaves the load guard up, so another screen comes between).
  static void OpenFresh(const std::string& scene, platform::Params params = nullptr) {
    if (drive_->Scene() == scene) drive_->Open("launcher.screen_error");
    drive_->Open(scene, std::move(params));
  }

  // Types into the field at (x, y), as a person taps and types; what the
  // field held goes first.
  static void TypeAt(double x, double y, const std::string& text) {
    drive_->TapAt(x, y);
    platform::FocusedTextField().SetText("");
    drive_->Type(text);
  }

  // Types into the field of a label (found as page.h finds it), as a
  // person taps and types; what the field held goes first.
  static void TypeInto(const std::string& label, const std::string& text, int nth = 1) {
    ASSERT_TRUE(driver::TapField(*drive_, label, nth));
    ASSERT_TRUE(platform::FocusedTextField().Exists()) << "no input box for \"" << label << "\"";
    platform::FocusedTextField().SetText("");
    drive_->Type(text);
  }

  // Moves the clock on without letting timers and transitions settle, for
  // looking at what a screen shows part of the way through.
  static void Advance(double ms) {
    for (double done = 0; done < ms; done += 20) platform::AdvanceClock(20);
    platform::ProcessEvents(0);
  }
  // A tap that does not wait for what it starts to settle.
  static void QuickTap(double x, double y) {
    platform::DispatchTouch(platform::TouchPhase::Began, 1, x, y);
    platform::AdvanceClock(60);
    platform::DispatchTouch(platform::TouchPhase::Ended, 1, x, y);
    platform::ProcessEvents(0);
  }
  // The same on a text on show, or else a picture (by part of its name),
  // at its middle; false when neither is on show.
  static bool QuickTap(const std::string& textOrPicture) {
    std::optional<driver::Seen> seen = driver::FindText(*drive_, textOrPicture);
    for (const driver::Seen& p : drive_->Pictures())
      if (!seen && !p.covered && p.text.find(textOrPicture) != std::string::npos) seen = p;
    if (!seen) return false;
    QuickTap(seen->x + seen->w / 2, seen->y + seen->h / 2);
    return true;
  }

  // What the browser was given since the test began.
  std::vector<std::string> NewlyOpened() const {
    auto all = drive_->Opened();
    return {all.begin() + std::min(openedBefore_, all.size()), all.end()};
  }

  static bool SeesAlert(const std::string& title, const std::string& text = "") {
    return drive_->Sees(title) && (text.empty() || drive_->Sees(text));
  }
  // The screen was asked for: it opened (and perhaps moved on), or it is
  // not in this build.
  static void NotAvailable(const std::string& screen) {
    bool opened = drive_->Scene() == screen;
    for (const auto& entry : core::State().BackStructure) opened |= entry.ScreenName == screen;
    EXPECT_TRUE(opened || drive_->Sees("This screen (" + screen + ") is not available on this device."))
        << "expected the screen " << screen;
  }

  static driver::Driver* drive_;
  std::vector<platform::HttpRequest> sent_;
  core::Config before_;
  size_t openedBefore_ = 0;
};

inline driver::Driver* LauncherTest::drive_ = nullptr;

}  // namespace launcher
