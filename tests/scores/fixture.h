#pragma once
// What the score screen tests share: one driver against the demo home, a
// carer signed in, a screen to come back to, and the bodies the client
// sent, byte for byte.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/link/server_link.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"

namespace scores {

class ScoreScreenTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    drive_ = new driver::Driver();
    // The screen a picker would be: the score screens step back to it.
    platform::RegisterScene(kOpener, [] { return std::make_unique<Opener>(); });
  }
  static void TearDownTestSuite() {
    platform::UnregisterScene(kOpener);
    delete drive_;
    drive_ = nullptr;
  }
  void SetUp() override {
    drive_->StartTest();
    sent_.clear();
    platform::SetHttpObserver([this](const platform::HttpRequest& r) { sent_.push_back(r); });
    core::State().StaffIndex = 101;
    core::State().StaffName = "Amy Holt";
  }
  void TearDown() override {
    platform::SetHttpObserver(nullptr);
    core::ClearDialogs();
    platform::ResetScenes();
  }

  static demo::Home& Home() { return *drive_->Home(); }
  static driver::Driver& Drive() { return *drive_; }

  // Opens a score screen for Edith Carr as a resident picker does.
  static void OpenFor(const std::string& scene, int mcid) {
    Drive().Open(kOpener);
    Drive().Open(scene, platform::MakeParams({{"ClientID", mcid},
                                              {"ClientName", "Edith Carr"},
                                              {"ClientSex", "Female"},
                                              {"Source", "Normal"},
                                              {"RealClientID", 7}}));
  }

  // Every post of a command's body, as the client sent it, oldest first.
  std::vector<std::string> Posts(const std::string& command) const {
    std::vector<std::string> bodies;
    for (const auto& r : sent_)
      if (r.method == "POST" && r.url.find("Command=" + command) != std::string::npos) bodies.push_back(r.body);
    return bodies;
  }
  // The whole body the client sends for the screen's own fields.
  static std::string Body(const std::string& fields) { return core::PostBody(fields); }

  // A visible text that starts with `prefix`.
  static std::optional<driver::Seen> TextStarting(const std::string& prefix) {
    for (const auto& t : Drive().Texts())
      if (t.text.rfind(prefix, 0) == 0) return t;
    return std::nullopt;
  }
  // Answers the question on show.
  static void Answer(const std::string& button) { ASSERT_TRUE(Drive().Tap(button)) << "no " << button; }

  static int Rows(const std::string& sql) { return static_cast<int>(Home().Query(sql).size()); }

  static constexpr const char* kOpener = "test.scoresOpener";

 private:
  struct Opener final : platform::Scene {
    void Create(const platform::Params&) override {
      for (const auto& name : platform::KeptScenes())
        if (name != Name()) platform::RemoveScene(name);
    }
    void Show(platform::Phase phase) override {
      if (phase == platform::Phase::Did) core::State().HaltNav = platform::Value();
    }
  };

  static driver::Driver* drive_;
  std::vector<platform::HttpRequest> sent_;
};

inline driver::Driver* ScoreScreenTest::drive_ = nullptr;

}  // namespace scores
