#pragma once
// The splash screen's night sky: a rocket lifts off in smoke through falling
// stars while the app's icon drops in and flips, then the title and the
// button "Continue  >" appear.
#include <functional>
#include <random>
#include <vector>

#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/loop.h"

namespace core {

class Intro {
 public:
  // Builds the intro group, hidden, inside `parent`; `onContinue` runs at
  // every finished touch of the button.
  Intro(platform::DisplayObject parent, std::function<void()> onContinue);
  // Starts the animation: `startMs` after entering the screen it fades in.
  void Play(double startMs = 3000);
  // Stops the repeating timers (the stars and the rocket freeze).
  void Freeze();
  // After Freeze, once the timers of what follows are set: the smoke, which
  // sinks on, is drawn as one picture a little later.
  void SettleSmoke();
  platform::DisplayObject Group() const { return group_; }

 private:
  struct Star {
    platform::DisplayObject dot;
    double fall = 0;
  };
  void IconStrand();
  void LaunchStrand();

  std::function<void()> onContinue_;
  platform::DisplayObject group_, icon_, rockets_, smokes_, backdrop_;
  std::vector<Star> stars_;
  std::vector<platform::DisplayObject> rocketFrames_, smokeFrames_;
  int rocketFrame_ = 0, smokeShown_ = 0;
  std::vector<platform::TimerHandle> repeating_;
  std::mt19937 random_;
};

// "Images/Rocket/Rocket_00001.png" ... and "Images/Smoke/Smoke_00088.png".
std::string RocketFrameName(int n);
std::string SmokeFrameName(int n);

}  // namespace core
