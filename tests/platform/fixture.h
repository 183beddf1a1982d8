/*
 * Gives tests derived from the fixture the same empty starting state by cleaning both before and
 * after each one, on the virtual clock both times, since the real clock returns only after the
 * last cleaning.
 */
#pragma once
// A clean stage on a virtual clock for each test.
#include <gtest/gtest.h>

#include "platform/loop.h"
#include "platform/scene.h"
#include "platform/stage.h"
#include "platform/transition.h"

namespace platform {

class StageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseVirtualClock();
    Clean();
  }
  void TearDown() override {
    Clean();
    UseRealClock();
  }
  static void Clean() {
    ResetScenes();
    CancelAllTimers();
    CancelAllTransitions();
    DisplayObject root = StageRoot();
    // Goes from the last child down, so that a removal does not shift the indexes still to be
    // visited.
    for (int i = root.NumChildren() - 1; i >= 0; --i)
      if (!(root.Child(i) == SceneLayer())) root.Child(i).Remove();
    SceneLayer().RemoveChildren();
    SetUncaughtFailureListener(nullptr);
  }
  static void Tap(double x, double y) {
    DispatchTouch(TouchPhase::Began, 1, x, y);
    DispatchTouch(TouchPhase::Ended, 1, x, y);
  }
};

}  // namespace platform
