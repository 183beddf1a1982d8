#pragma once
// Callbacks cannot outlive their owner. Every timer, transition, listener and
// reply handler is registered against a Guard; when the owner (a scene or a
// display object) has gone, the callback is dropped instead of being called.
#include <memory>

namespace platform {

using Guard = std::weak_ptr<const void>;

inline bool Alive(const Guard& g) { return !g.expired(); }

// For owners that are not display objects (scenes, services): ends its
// callbacks when destroyed or when End() is called.
class Lifetime {
 public:
  Lifetime() : token_(std::make_shared<char>(0)) {}
  Lifetime(const Lifetime&) = delete;
  Lifetime& operator=(const Lifetime&) = delete;
  ~Lifetime() = default;

  Guard guard() const { return token_; }
  void End() { token_.reset(); }
  // Starts a new life: callbacks of the old one stay dropped.
  void Renew() { token_ = std::make_shared<char>(0); }

 private:
  std::shared_ptr<char> token_;
};

}  // namespace platform
