#pragma once
// Wrong PINs on the staff sign-in pads, counted on the device. The fifth,
// sixth and seventh lock the pad for 1, 3 and 5 minutes; the eighth wipes
// the device's settings so that it must be set up again. The count lives in
// the attempts file; a lock in force is written down too, so that closing
// and reopening the client does not lift it early.
#include "platform/display.h"

namespace signin {

class FailedPins {
 public:
  // `host` is the group the lock cover goes over (the pad's view).
  // `readStored`: start from the stored count (`login`), or from 0 (`login6`).
  FailedPins(platform::DisplayObject host, bool readStored);
  ~FailedPins();
  FailedPins(const FailedPins&) = delete;
  FailedPins& operator=(const FailedPins&) = delete;

  // One more wrong PIN, after the pad's own alert.
  void Failed();
  // An admitted attempt: the stored count goes, and the pad's count is 0.
  void Clear();
  int Count() const { return count_; }
  // The lock cover is up: no PIN is taken.
  bool Locked() const { return cover_.Exists(); }

 private:
  void Lock(double ms);

  platform::DisplayObject host_, cover_;
  int count_ = 0;
};

}  // namespace signin
