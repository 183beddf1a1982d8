#pragma once
// A fixture for the kit's tests: the shared suite against a demo home
// (whose reset also clears the stage, where the kit's dialogs lie), and
// touches sent exactly where a test wants them.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/http.h"
#include "platform/inspect.h"
#include "platform/lifetime.h"
#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/transition.h"
#include "platform/widget_text.h"
#include "tests/support/driver.h"
#include "tests/support/suite.h"

namespace core {

class KitTest : public driver::DemoHomeTest {
 protected:
  void TearDown() override { platform::SetHttpObserver(nullptr); }

  static driver::Driver& Drive() { return *drive_; }
  // The owner of the dialogs' answers, as a screen is.
  platform::Guard Owner() const { return owner_.guard(); }
  platform::Lifetime owner_;

  // One finger: down at the first point, through the moves, up at the last.
  static void Touch(std::initializer_list<platform::Point> path) {
    auto it = path.begin();
    platform::DispatchTouch(platform::TouchPhase::Began, 1, it->x, it->y);
    platform::Point last = *it;
    for (++it; it != path.end(); ++it) {
      platform::AdvanceClock(16);
      platform::DispatchTouch(platform::TouchPhase::Moved, 1, it->x, it->y);
      last = *it;
    }
    platform::AdvanceClock(16);
    platform::DispatchTouch(platform::TouchPhase::Ended, 1, last.x, last.y);
    drive_->Settle();
  }
  static void TapAt(double x, double y) { Touch({{x, y}}); }
  static platform::Point Centre(platform::DisplayObject o) {
    platform::Bounds b = o.ContentBounds();
    return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
  }
  static void TapOn(platform::DisplayObject o) {
    platform::Point c = Centre(o);
    TapAt(c.x, c.y);
  }
  static bool Sees(const std::string& text) { return drive_->Sees(text); }
  // The visible texts and fields, as the user reads them.
  static std::vector<std::string> Shown() {
    std::vector<std::string> out;
    for (const auto& t : drive_->Texts()) out.push_back(t.text);
    return out;
  }
};

// What a piece of code writes to the console (standard error).
template <typename Fn>
std::string ConsoleOf(Fn&& fn) {
  std::fflush(stderr);
  ::testing::internal::CaptureStderr();
  fn();
  std::fflush(stderr);
  return ::testing::internal::GetCapturedStderr();
}

}  // namespace core
