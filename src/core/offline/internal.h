#pragma once
// The offline store's own helpers: its two secrets in protected storage
// (the locked staff member's PIN and the override password) and the
// database's queue of posts.
#include <functional>
#include <string>

#include "platform/lifetime.h"

namespace core {

inline constexpr const char* kOfflinePinKey = "tendwick.offline.pin";
inline constexpr const char* kOfflineOverrideKey = "tendwick.offline.override";

void StoreOfflineSecret(const std::string& key, const std::string& secret);
// "" when protected storage holds nothing under the key.
void ReadOfflineSecret(const platform::Guard& owner, const std::string& key,
                       std::function<void(const std::string& secret)> done);
void DeleteOfflineSecrets();

// An identifier as SQL writes it quoted, embedded quotes doubled.
std::string QuotedName(const std::string& name);
// Takes a post off the queue once the server has it.
bool RemoveQueuedPost(long long fileid);

}  // namespace core
