/*
 * Animates a rocket launch under a falling star field and then offers a button to go on. The
 * constructor builds every picture at once inside a transparent group, so the animation itself
 * mostly shows, hides and moves existing objects. Play fades the group in and then starts two
 * independent strands, one for the icon, title and button and one for the launch. The launch
 * strand keeps its repeating timers in a shared list, which Freeze cancels; SettleSmoke comes
 * after that and tidies up smoke that was cut short.
 */
#include "core/startup/intro.h"

#include <chrono>
#include <cstdio>

#include "core/config.h"
#include "core/startup/intro_frames.h"
#include "core/toolkit/picture_buttons.h"
#include "platform/clock/calendar_clock.h"
#include "platform/one_picture.h"
#include "platform/transition.h"

namespace core {
namespace {
using platform::DisplayObject;
using platform::Easing;

// Pads the number to five digits: ("Smoke", 7) gives "Images/Smoke/Smoke_00007.png". The frame
// generator accepts exactly five digits, so the padding has to stay.
std::string Frame(const char* kind, int n) {
  char name[64];
  std::snprintf(name, sizeof name, "Images/%s/%s_%05d.png", kind, kind, n);
  return name;
}

// How long after Continue smoke that stopped building becomes one picture.
constexpr double kSmokeSettlesMs = 400;
}  // namespace

std::string RocketFrameName(int n) { return Frame("Rocket", n); }
std::string SmokeFrameName(int n) { return Frame("Smoke", n); }

Intro::Intro(DisplayObject parent, std::function<void()> onContinue)
    : onContinue_(std::move(onContinue)), random_(static_cast<unsigned>(platform::CalendarMs())) {
  // The function is empty, but calling it ties this code to the source file whose static registrar
  // supplies the frames. A linker may leave out a library object that nothing refers to, and the
  // registrar with it.
  EnsureIntroFrames();
  group_ = platform::NewGroup();
  parent.Insert(group_);
  group_.SetAlpha(0);
  auto uniform = [this](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); };
  for (int i = 0; i < 100; ++i) {
    DisplayObject dot = platform::NewCircle(uniform(1, 1000), uniform(1, 700), 1);
    float alpha = static_cast<float>(uniform(4, 10)) / 10.f;
    dot.SetFill(platform::colors::kWhite.WithAlpha(alpha)).SetStroke(platform::colors::kWhite.WithAlpha(alpha), 1);
    group_.Insert(dot);
    // Each star gets its own step of 5 to 15 units per tick, so they fall at different speeds.
    stars_.push_back({dot, static_cast<double>(uniform(5, 15))});
  }
  icon_ = platform::NewImage("Images/rocketIcon.png");
  icon_.SetPosition(512, -100).SetScale(0.4);
  // Drawn askew until it lands; the tilt stands in for the corner offsets.
  icon_.SetRotation(-12);
  group_.Insert(icon_);
  rockets_ = platform::NewGroup();
  group_.Insert(rockets_);
  for (int n = 1; n <= 63; ++n) {
    DisplayObject frame = platform::NewImage(RocketFrameName(n));
    // Only frame 1 starts visible. The nozzle exit is at 248 in a frame whose middle is 176, so at
    // half size it appears at 612 + 72 x 0.5 = 648, close to the 646 where the smoke begins.
    frame.SetPosition(512, 612).SetScale(0.5).SetVisible(n == 1);
    rockets_.Insert(frame);
    rocketFrames_.push_back(frame);
  }
  smokes_ = platform::NewGroup();
  group_.Insert(smokes_);
  for (int n = 1; n <= 88; ++n) {
    DisplayObject frame = platform::NewImage(SmokeFrameName(n));
    // This position and scale must match kSmokeFrameCentre and kSmokeScale, from which the
    // generator works out where each puff goes.
    frame.SetPosition(512, 440).SetScale(0.8).SetVisible(false);
    smokes_.Insert(frame);
    smokeFrames_.push_back(frame);
  }
  backdrop_ = platform::NewImage("Images/rocketLandscape.png");
  backdrop_.SetPosition(512, 670);
  // Inserted last, so that the landscape lies over the rocket and the smoke.
  group_.Insert(backdrop_);
}

// The strands start when the fade ends, so with 3000 they begin at 3300 ms.
void Intro::Play(double startMs) {
  platform::TransitionTo(group_, {.alpha = 1, .time = 300, .delay = startMs, .onComplete = [this] {
                                    IconStrand();
                                    LaunchStrand();
                                  }});
}

void Intro::IconStrand() {
  platform::TransitionTo(icon_, {.y = 300, .time = 600, .delay = 120, .onComplete = [this] {
                                   icon_.SetRotation(0);
                                   platform::TransitionTo(icon_, {.xScale = -0.4, .time = 400});
                                   // The flip back waits 500 ms while the flip out takes 400, so
                                   // the two never drive xScale at the same time.
                                   platform::TransitionTo(
                                       icon_, {.xScale = 0.4, .time = 500, .delay = 500, .easing = Easing::OutExpo});
                                   DisplayObject title = platform::NewText({.text = GetConfig().appTitle,
                                                                            .x = 512,
                                                                            .y = 400,
                                                                            .width = 800,
                                                                            .font = "Poppins-Regular",
                                                                            .size = 40,
                                                                            .align = platform::Align::Center,
                                                                            .color = platform::colors::kWhite});
                                   group_.Insert(title);
                                   group_.Insert(WideButton4({.text = "Continue  >",
                                                              .listener =
                                                                  [this](const platform::TouchEvent& e) {
                                                                    if (e.phase == platform::TouchPhase::Ended)
                                                                      onContinue_();
                                                                    return true;
                                                                  },
                                                              .x = 512,
                                                              .y = 480},
                                                             true));
                                 }});
}

void Intro::LaunchStrand() {
  platform::Guard g = group_.guard();
  // Runs 88 times at 20 ms, once for each smoke frame, so the last appears at 1760 ms. The
  // generator counts on this interval when it places the puffs.
  repeating_.push_back(platform::After(
      g, 20,
      [this] {
        if (smokeShown_ < static_cast<int>(smokeFrames_.size())) smokeFrames_[smokeShown_++].SetVisible(true);
        // The smoke has stopped building: it sinks on as one picture, not as
        // eighty-eight drawn over each other at every frame (which kept each
        // of the start's requests, once Continue is tapped, waiting behind a
        // frame of 13 to 22 ms). The picture is made now, not at the tap.
        if (smokeShown_ == static_cast<int>(smokeFrames_.size())) platform::PaintAsOnePicture(smokes_);
      },
      88));
  // This handle is not kept for Freeze. The button that leads there appears only after the icon's
  // 720 ms, when this wait is over.
  platform::After(g, 300, [this, g] {
    platform::TransitionTo(backdrop_, {.y = 900, .time = 1500, .easing = Easing::InExpo});
    // The sinking starts at 300 + 400 = 700 ms. Delay, distance and duration are repeated in the
    // generator's kSink constants and have to change together with them.
    platform::TransitionTo(smokes_, {.deltaY = 500, .time = 2500, .delay = 400});
    platform::TransitionTo(rockets_, {.deltaY = -700, .time = 1500, .easing = Easing::InQuint});
    repeating_.push_back(platform::After(
        g, 50,
        [this] {
          rocketFrames_[rocketFrame_].SetVisible(false);
          // Wraps round from index 62 to 0, so the flame keeps flickering until Freeze.
          rocketFrame_ = (rocketFrame_ + 1) % static_cast<int>(rocketFrames_.size());
          rocketFrames_[rocketFrame_].SetVisible(true);
        },
        0));
    repeating_.push_back(platform::After(
        g, 120,
        [this] {
          for (auto& star : stars_) {
            star.dot.SetVisible(true);
            // A star at 795 with a step of 10 would reach 805, so it is hidden and put at -10; the
            // next tick shows it again.
            if (star.dot.Y() + star.fall > 800) {
              star.dot.SetVisible(false).SetY(-10);
            } else {
              // Ends within the 120 ms tick, so the next one reads a settled position.
              platform::TransitionTo(star.dot, {.deltaY = star.fall, .time = 100});
            }
          }
        },
        0));
  });
}

void Intro::Freeze() {
  for (auto& t : repeating_) platform::Cancel(t);
  repeating_.clear();
}

// Acts only on 1 to 87 visible frames: at 0 there is nothing to paint, and at 88 the launch strand
// has already made the picture.
void Intro::SettleSmoke() {
  // Stopped before it had built up: what smoke there is becomes one picture
  // a little later, in the wait before a start's directory lookup (making it
  // costs a frame twice as long as any other); a start that asks at once has
  // left the splash by then.
  if (smokeShown_ > 0 && smokeShown_ < static_cast<int>(smokeFrames_.size()))
    platform::After(smokes_.guard(), kSmokeSettlesMs, [this] { platform::PaintAsOnePicture(smokes_); });
}

}  // namespace core
