#include "core/toolkit/ping_pong.h"

#include <memory>

#include "platform/app.h"

namespace core {
namespace {

struct PingPong : std::enable_shared_from_this<PingPong> {
  platform::DisplayObject target;
  platform::TransitionOptions ping, pong;
  int iterations = 1, done = 0;

  void Leg(bool there) {
    platform::TransitionOptions leg = there ? ping : pong;
    std::shared_ptr<PingPong> self = shared_from_this();
    leg.onComplete = [self, there] {
      if (there) return self->Leg(false);
      ++self->done;
      if (self->iterations > 0 && self->done >= self->iterations) return;
      self->Leg(true);
    };
    platform::TransitionTo(target, std::move(leg));
  }
};

platform::TransitionOptions Side(platform::TransitionOptions side, const PingPongParams& p) {
  side.time = p.time;
  side.easing = p.transition;
  side.delay = p.delay;
  if (!p.tag.empty()) side.tag = p.tag;
  side.onComplete = nullptr;
  return side;
}

}  // namespace

void pingPong(platform::DisplayObject target, PingPongParams params) {
  if (!params.ping || !params.pong) {
    platform::ConsoleLine("Can't start ping-pong transition as both sides haven't been passed as params.");
    return;
  }
  auto run = std::make_shared<PingPong>();
  run->target = std::move(target);
  run->ping = Side(*params.ping, params);
  run->pong = Side(*params.pong, params);
  run->iterations = params.iterations;
  run->Leg(true);
}

}  // namespace core
