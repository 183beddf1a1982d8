#pragma once
// What the tests of the review information, the flag note and the document
// link share: the recording fixture's carer and requests, a senior carer
// instead where a test needs one, the notices on the stage, and taps on the
// frontmost of two texts that read alike.
#include <optional>
#include <string>
#include <vector>

#include "core/state/session.h"
#include "platform/display.h"
#include "platform/stage.h"
#include "tests/recording/fixture.h"
#include "tests/support/page.h"

namespace carereview {

class ReviewInfoTest : public recording::RecordingTest {
 protected:
  void SetUp() override {
    RecordingTest::SetUp();
    core::State().ShowCRProposeChanges = "1";
  }
  void Senior() {
    auto& s = core::State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
  }
  // Opens the overlay over a plain screen, as a recording screen does.
  void Show(const std::string& overlay, platform::Params params) {
    Open("test.opener");
    drive_->Overlay(overlay, std::move(params));
  }
  bool TapFront(const std::string& text) {
    std::optional<driver::Seen> front;
    for (const auto& t : drive_->Texts())
      if (t.text == text) front = t;
    if (front) drive_->TapAt(front->x + front->w / 2, front->y + front->h / 2);
    return front.has_value();
  }
  // Opens the drop-down of a label of the overlay (over a page that may
  // show the same words) and chooses a row of it, scrolling the list up
  // until the row shows.
  void Choose(const std::string& label, const std::string& row) {
    ASSERT_TRUE(driver::TapField(*drive_, label, driver::FrontOf(*drive_, label)));
    for (int i = 0; i < 30 && !drive_->Sees(row); ++i) {
      drive_->Drag(512, 520, 512, 420);
      drive_->Wait(1500);
    }
    ASSERT_TRUE(TapFront(row)) << row;
  }
  // The texts of the notices now on the stage.
  std::string Notices() const {
    std::string shown;
    platform::DisplayObject root = platform::StageRoot();
    for (int i = 0; i < root.NumChildren(); ++i) {
      platform::DisplayObject notice = root.Child(i);
      if (notice.Name() != "toast") continue;
      for (int j = 0; j < notice.NumChildren(); ++j) shown += notice.Child(j).Text() + "\n";
    }
    return shown;
  }
  std::vector<std::vector<std::string>> Params(const std::string& command) const {
    std::vector<std::vector<std::string>> all;
    for (const auto& r : drive_->Home()->RequestsFor(command)) {
      std::vector<std::string> p;
      for (int i = 1; i <= 5; ++i) p.push_back(r.Param(i));
      while (!p.empty() && p.back().empty()) p.pop_back();
      all.push_back(p);
    }
    return all;
  }
  using Strings = std::vector<std::vector<std::string>>;
};

}  // namespace carereview
