#include "core/state/hold.h"

#include "core/state/session.h"

namespace core {
namespace {

struct Holds {
  // Holds taken since the screen was last opened or freed, not yet let go.
  int taken = 0;
  // Which of those times they were taken after; a hold taken before the
  // last one no longer counts.
  unsigned since = 0;
};
Holds& H() {
  static auto* h = new Holds;
  return *h;
}

void StartAfresh() {
  ++H().since;
  H().taken = 0;
}

}  // namespace

struct Hold::Token {
  unsigned since = H().since;
  bool released = false;
  void Release() {
    if (released) return;
    released = true;
    if (since != H().since) return;
    if (--H().taken == 0) State().HaltNav = platform::Value();
  }
  ~Token() { Release(); }
};

Hold::Hold() : token_(std::make_shared<Token>()) {
  ++H().taken;
  State().HaltNav = 1;
}

void Hold::Release() const { token_->Release(); }

bool Hold::Held() const { return !token_->released; }

void TakeOpeningHold() {
  StartAfresh();
  State().HaltNav = 1;
}

void ReleaseAllHolds() {
  // What is still out of the holds before no longer keeps the screen: a
  // request of a form that has closed, whose reply is yet to come, cannot
  // keep up a hold that a later request took and let go.
  StartAfresh();
  State().HaltNav = platform::Value();
}

}  // namespace core
