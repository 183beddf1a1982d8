#pragma once
// The navigation hold (HaltNav): while it is up, no screen opens and back
// does nothing. It is taken by what the screen waits for, never written by
// a screen: opening a screen takes it until the screen is built (Ready), a
// request that must be answered before anything else is touched takes it
// until its reply, and so does a fade or a timer that puts the screen's
// rows up. Each lets it go as it ends, however it ends: answered, failed,
// or dropped with its screen.
//
//   MakeNetworkCall(guard(), Holding([this](const NetworkResponseEvent& e) { ... }), "GetThing");
//
// A holding callback lets the hold go as it is first called (for a request:
// at the reply that ends it, not at an upload's progress), before its own
// code runs, so that the reply may open the next screen or send the next
// held request; or as the last copy of it is dropped, uncalled. The hold
// comes down when no holding callback is left and nothing else holds.
#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace core {

// One taking of the hold. Copies share it; it is let go by Release() or
// when the last copy goes.
class Hold {
 public:
  Hold();
  void Release() const;
  bool Held() const;

 private:
  struct Token;
  std::shared_ptr<Token> token_;
};

// The hold taken by opening a screen: holds taken before it no longer let
// it go, so that a request dropped with the screen it belonged to does not
// free the next one before that is built.
void TakeOpeningHold();
// The screen is built, or its loading has stopped: navigation may go on.
// The holds still taken then no longer count.
void ReleaseAllHolds();

// A request's reply: it tells its progress apart from its end.
template <typename T>
concept RequestReply = requires(const T& e) {
  e.phase;
  e.isError;
};

template <typename F>
class Holding {
 public:
  explicit Holding(F then) : then_(std::move(then)) {}

  template <typename... Args>
  requires std::invocable<F&, Args...> std::invoke_result_t<F&, Args...>
  operator()(Args&&... args) {
    if constexpr ((RequestReply<std::decay_t<Args>> && ...) && sizeof...(Args) == 1) {
      // A request's progress goes on holding; the reply that ends it does not.
      if (((args.phase == "ended" || args.isError) && ...)) hold_.Release();
    } else {
      hold_.Release();
    }
    return then_(std::forward<Args>(args)...);
  }

 private:
  Hold hold_;
  F then_;
};

}  // namespace core
