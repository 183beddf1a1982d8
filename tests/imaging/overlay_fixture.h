#pragma once
// The picture and video overlay opened over a blank screen on the demo
// home, with the helpers its tests share.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "imaging/advanced_image.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/loop.h"
#include "platform/picture_file.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"
#include "tests/support/tour.h"

namespace imaging {

using core::State;

inline platform::DisplayObject FindNamed(platform::DisplayObject root, const std::string& name) {
  if (root.Name() == name) return root;
  for (int i = 0; i < root.NumChildren(); ++i)
    if (auto found = FindNamed(root.Child(i), name)) return found;
  return {};
}

class Overlay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { drive_ = new driver::Driver(); }
  static void TearDownTestSuite() {
    delete drive_;
    drive_ = nullptr;
  }
  void SetUp() override {
    drive_->StartTest();
    closed_ = 0;
  }
  void TearDown() override {
    platform::SetHttpObserver(nullptr);
    platform::ResetScenes();
  }

  // Opens the overlay over the tests' plain page, as a screen beneath would.
  void Open(platform::Params params = platform::MakeParams(), bool settle = true) {
    core::PushBackEntry("splash", nullptr);
    drive_->Open(driver::kTourBackdrop);
    State().ReturnVariable = "";
    SetAdvancedImageCloseListener([this] { ++closed_; });
    core::OverlayShow("advancedImage", "fromRight", std::move(params));
    if (settle) drive_->Settle();
  }
  void Answer(const std::string& button) { ASSERT_TRUE(drive_->Tap(button)) << button; }
  bool SeesPicture(const std::string& name) { return driver::SeesPicture(*drive_, name); }
  void FillFirstFrame(const std::string& caption) {
    ASSERT_TRUE(drive_->Tap("blankImage6.png", 1));  // the first frame's placeholder
    Answer("btnBookIcon.png");
    Answer(caption);
  }
  void DrawModeOn() { ASSERT_TRUE(driver::TapField(*drive_, "Draw Mode:")); }
  std::string Temp(const std::string& name) { return platform::PathOf(name, platform::Folder::Temporary); }
  // A video file of `bytes` bytes, queued as the next one the device yields.
  void QueueVideo(int64_t bytes, double seconds = 12.5) {
    std::string path = drive_->DataRoot() + "/clip.mp4";
    std::ofstream(path, std::ios::binary) << std::string(static_cast<size_t>(bytes), 'v');
    drive_->Run({"video", path, seconds});
  }
  void ChooseVideo() {
    Answer("Video");
    Answer("blankVideo.png");
    Answer("Load Video");
  }

  static driver::Driver* drive_;
  int closed_ = 0;
};
inline driver::Driver* Overlay::drive_ = nullptr;

}  // namespace imaging
