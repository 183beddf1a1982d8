#include "signin/lockout.h"

#include <algorithm>
#include <chrono>
#include <string>

#include "core/files/local_files.h"
#include "core/toolkit/alerts.h"
#include "platform/clock/calendar_clock.h"
#include "platform/files.h"
#include "platform/loop.h"
#include "platform/scene.h"

namespace signin {
namespace {

// When a lock in force ends, in milliseconds of the wall clock.
constexpr const char* kLockFile = "attemptsLock.txt";
constexpr double kLongestLock = 300000;

double WallMs() { return static_cast<double>(platform::CalendarMs()); }

// The lock for a count: its length and caption; 0 for none.
double LockMs(int count) {
  switch (count) {
    case 5:
      return 60000;
    case 6:
      return 180000;
    case 7:
      return 300000;
    default:
      return 0;
  }
}

std::string Caption(double ms) {
  if (ms <= 60000) return "Locked for 1 minute.";
  if (ms <= 180000) return "Locked for 3 minutes.";
  return "Locked for 5 minutes.";
}

// What is left of a lock written down before; 0 when none is in force.
double RemainingLock() {
  auto text = platform::ReadFile(kLockFile, platform::Folder::Documents);
  if (!text) return 0;
  auto colon = text->find(':');
  auto until = platform::ParseNumber(core::LastLine(colon == std::string::npos ? "" : text->substr(colon + 1)));
  if (!until) return 0;
  // A clock set back cannot make a lock longer than the longest.
  return std::clamp(*until - WallMs(), 0.0, kLongestLock);
}

}  // namespace

FailedPins::FailedPins(platform::DisplayObject host, bool readStored) : host_(std::move(host)) {
  count_ = readStored ? core::GetAttempts() : 0;
  if (double left = RemainingLock(); left > 0) Lock(left);
}

FailedPins::~FailedPins() { cover_.Remove(); }

void FailedPins::Failed() {
  ++count_;
  core::LogAttempts(count_);
  if (count_ > 7) {
    core::DeleteSettingsFile();
    core::ClearCSGLocationFile();
    platform::GotoScene("splash", {.effect = platform::Effect::Fade, .time = 2000});
    // The start screen clears the dialogs it finds: the pad's alert is shown again over it.
    core::ShowSimpleAlert("Incorrect Pin Number", "Your pin number is not correct.");
    return;
  }
  if (double ms = LockMs(count_); ms > 0) {
    core::ShowSimpleAlert("Device Locked", "The device locked due to excessive invalid login attempts.");
    platform::WriteFile(kLockFile, platform::Folder::Documents,
                        "LockedUntil:" + std::to_string(static_cast<long long>(WallMs() + ms)) + "\n");
    Lock(ms);
  }
}

void FailedPins::Clear() {
  count_ = 0;
  core::ClearAttempts();
  platform::RemoveFile(kLockFile, platform::Folder::Documents);
}

void FailedPins::Lock(double ms) {
  cover_.Remove();
  cover_ = platform::NewGroup();
  cover_.SetName("lockCover");
  cover_.Insert(core::FadeScreen());
  cover_.Insert(platform::NewText({.text = Caption(ms),
                                   .x = 512,
                                   .y = 384,
                                   .font = "Poppins-SemiBold",
                                   .size = 34,
                                   .align = platform::Align::Center,
                                   .color = platform::colors::kWhite}));
  host_.Insert(cover_);
  platform::DisplayObject cover = cover_;
  platform::After(cover_.guard(), ms, [cover]() mutable {
    cover.Remove();
    platform::RemoveFile(kLockFile, platform::Folder::Documents);
  });
}

}  // namespace signin
