#pragma once
// What the sign-in tests share: a fresh client and demo home for each test,
// and the few things a person does on the sign-in screens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"

namespace signin {

// The administration sign-in's password field stands under this heading.
inline constexpr const char* kPasswordLabel = "Enter your Administration Password: ";

// Stands in for a screen that another area of the client provides, while
// that screen is not registered; a registered one is left alone.
class StandIn {
 public:
  explicit StandIn(std::string name) : name_(std::move(name)) {
    if (platform::IsSceneRegistered(name_)) return;
    platform::RegisterScene(name_, [] { return std::make_unique<Plain>(); });
    mine_ = true;
  }
  ~StandIn() {
    if (mine_) platform::UnregisterScene(name_);
  }
  bool mine() const { return mine_; }

 private:
  struct Plain : platform::Scene {
    void Show(platform::Phase) override { core::State().HaltNav = platform::Value(); }
  };
  std::string name_;
  bool mine_ = false;
};

class Journey : public ::testing::Test {
 protected:
  void SetUp() override { drive_ = std::make_unique<driver::Driver>(); }
  void TearDown() override {
    platform::SetHttpObserver(nullptr);
    drive_.reset();
  }

  driver::Driver& d() { return *drive_; }
  demo::Home& home() { return *drive_->Home(); }
  core::SessionState& s() { return core::State(); }

  static platform::Params SignInParams(const std::string& task = "None", platform::Value id = 0) {
    return platform::MakeParams({{"paramData1", id}, {"paramData2", task}});
  }
  // Opens a screen as a person finds it: with its entry alerts closed.
  void Open(const std::string& scene, platform::Params params = SignInParams()) {
    d().Open(scene, std::move(params));
    CloseAlerts();
  }
  void CloseAlerts() {
    for (int i = 0; i < 5 && core::ShownDialog() && d().Sees("OK"); ++i) d().Tap("OK");
  }
  void TypePin(const std::string& pin) {
    for (char c : pin) ASSERT_TRUE(d().Tap(std::string(1, c))) << "no key " << c;
  }
  void Delete() { ASSERT_TRUE(d().Tap("keyDelete.png")); }
  int FilledCircles() {
    int n = 0;
    for (const auto& p : d().Pictures()) n += p.text.find("pinDotFilled") != std::string::npos;
    return n;
  }
  int Circles() {
    int n = 0;
    for (const auto& p : d().Pictures()) n += p.text.find("signin/pinDot") != std::string::npos;
    return n;
  }
  // The screen opened, or the alert that says it is not on this device yet.
  bool Attempted(const std::string& scene) {
    // Opened and perhaps moved on already, or not in this build.
    for (const auto& entry : core::State().BackStructure)
      if (entry.ScreenName == scene) return true;
    return d().Scene() == scene || d().Sees("This screen (" + scene + ") is not available on this device.");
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
  // Every request exactly as the client sent it.
  void Watch() {
    sent_.clear();
    platform::SetHttpObserver([this](const platform::HttpRequest& r) { sent_.push_back(r); });
  }
  const platform::HttpRequest* SentTo(const std::string& what) {
    for (const auto& r : sent_)
      if (r.url.find(what) != std::string::npos) return &r;
    return nullptr;
  }
  // A site whose staff sign in to work by face.
  void FaceSite(const std::string& target = "80", const std::string& readIn = "1", const std::string& readOut = "1",
                const std::string& skip = "0", const std::string& bypass = "0") {
    home().Script("GetSystemSetting", {.text = "1ÆPin AccessÆFacial RecognitionÆ" + bypass + "ÆHBH-Æ" + target + "Æ" +
                                               skip + "Æ" + readIn + "Æ" + readOut,
                                       .times = 1});
    platform::WriteFile("updatePopup.txt", platform::Folder::Documents, s().VersionNumber.Text());
  }
  // The sign-in settings of the pads: the device's method, then sign-in to work's.
  void PadSite(const std::string& loginMethod, const std::string& signInMethod) {
    home().Script("GetSystemSetting", {.text = "1Æ" + loginMethod + "Æ" + signInMethod + "Æ0ÆHBH-", .times = 1});
  }

  std::unique_ptr<driver::Driver> drive_;
  std::vector<platform::HttpRequest> sent_;
};

}  // namespace signin
