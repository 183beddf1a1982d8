#pragma once
// What the recording screen tests share: a care assistant of the demo home
// at work, every request the client sends, and the few things a carer does
// on these screens.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "tests/support/page.h"
#include "tests/support/suite.h"

namespace recording {

inline constexpr const char* kAmysGuid = "a3d5e7f1-2b4c-4d6e-8f01-23456789ab01";
inline constexpr const char* kHomeSite = "6f1c2a9e-4b7d-4e21-9a3c-0d5e8f7b2c14";
inline constexpr const char* kLarchfield = "9a4e2c71-5d3b-4f86-b0c9-1e7a6d2f4b58";

// Stands in for the screen a recording screen was opened from, so that a
// step back has somewhere to go.
struct Opener : platform::Scene {
  void Show(platform::Phase) override { core::State().HaltNav = platform::Value(); }
};

class RecordingTest : public driver::DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    platform::RegisterScene("test.opener", [] { return std::make_unique<Opener>(); });
    auto& s = core::State();
    s.StaffIndex = 101;
    s.StaffName = "Amy Holt";
    s.StaffGuid = kAmysGuid;
    s.QRCodePrefix = "HBH-";
    s.UsePicturesMobile = 0;
    sent_.clear();
    platform::SetHttpObserver([this](const platform::HttpRequest& r) { sent_.push_back(r); });
  }
  void TearDown() override {
    // A saved notice stays on the stage for two seconds: let it go, so that
    // it lies over no later test's screen.
    drive_->Wait(2500);
    platform::SetHttpObserver(nullptr);
    platform::UnregisterScene("test.opener");
  }

  // Opens the screen as if from another one, with its entry alerts closed.
  void Open(const std::string& scene, platform::Params params = nullptr) {
    drive_->Open("test.opener");
    drive_->Open(scene, std::move(params));
  }
  void CloseAlert(const std::string& title) {
    EXPECT_TRUE(drive_->Sees(title)) << title;
    drive_->Tap("OK");
  }
  // Types a comment through the comment field's editor.
  void TypeComment(const std::string& text, int field = 1) {
    ASSERT_TRUE(drive_->Tap("EditButtonSmall.png", field));
    ASSERT_TRUE(drive_->Type(text));
    ASSERT_TRUE(drive_->Tap("OK"));
  }
  // The bodies of the posts of a command, as the client sent them.
  std::vector<std::string> Posts(const std::string& command) const {
    std::vector<std::string> bodies;
    for (const auto& r : sent_)
      if (r.method == "POST" && r.url.ends_with("twSave2.aspx?Command=" + command)) bodies.push_back(r.body);
    return bodies;
  }
  std::string Today(int daysBack = 0) const {
    return drive_->Home()
        ->Query("SELECT strftime('%d/%m/%Y', date('now', 'localtime', ?1))", {"-" + std::to_string(daysBack) + " days"})
        .at(0)
        .at(0);
  }
  // The time a form's time field shows, HH:MM ("" when none shows).
  std::string ShownTime() const {
    for (const auto& t : drive_->Texts())
      if (t.text.size() == 9 && t.text.substr(0, 2) == "  " && t.text[4] == ':') return t.text.substr(2, 5);
    return "";
  }
  // Opens the date box of a label and taps the day so many days back in its
  // list: the last text on show that ends with that day's date, as the box
  // may show the same day above the list.
  void ChooseDay(const std::string& label, int daysBack) {
    ASSERT_TRUE(driver::TapField(*drive_, label));
    const std::string date = " " + Today(daysBack);
    std::optional<driver::Seen> row;
    for (const auto& t : drive_->Texts())
      if (t.text.ends_with(date)) row = t;
    ASSERT_TRUE(row) << "no day" << date;
    drive_->TapAt(row->x + row->w / 2, row->y + row->h / 2);
  }
  std::string SiteFields() const {
    return "SiteCode=" + core::State().SiteIdentity() + "&DeviceName=Lounge%20Tablet&SystemCode=TWLau&";
  }

  std::vector<platform::HttpRequest> sent_;
};

}  // namespace recording
