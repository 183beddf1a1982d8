#include "core/state/hold.h"

#include "core/state/session.h"

namespace core {
namespace {

struct Holds {
  // Holds taken since the screen was opened and not yet let go.
  int taken = 0;
  // Which opening they were taken under.
  unsigned opening = 0;
};
Holds& H() {
  static auto* h = new Holds;
  return *h;
}

}  // namespace

struct Hold::Token {
  unsigned opening = H().opening;
  bool released = false;
  void Release() {
    if (released) return;
    released = true;
    if (opening != H().opening) return;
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
  ++H().opening;
  H().taken = 0;
  State().HaltNav = 1;
}

void ReleaseAllHolds() { State().HaltNav = platform::Value(); }

}  // namespace core
