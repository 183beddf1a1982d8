#include "core/offline/internal.h"

#include "platform/device.h"

namespace core {
namespace {

// The store itself owns the writes, so that they finish whatever screen
// asked for them.
platform::Lifetime& Store() {
  static auto* life = new platform::Lifetime;
  return *life;
}

}  // namespace

void StoreOfflineSecret(const std::string& key, const std::string& secret) {
  platform::StoreSecret(Store().guard(), key, secret, [](bool) {});
}

void ReadOfflineSecret(const platform::Guard& owner, const std::string& key,
                       std::function<void(const std::string&)> done) {
  platform::ReadSecret(owner, key,
                       [done = std::move(done)](bool found, const std::string& secret) { done(found ? secret : ""); });
}

void DeleteOfflineSecrets() {
  platform::DeleteSecret(Store().guard(), kOfflinePinKey, [] {});
  platform::DeleteSecret(Store().guard(), kOfflineOverrideKey, [] {});
}

}  // namespace core
