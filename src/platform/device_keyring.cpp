// Protected storage: the system keyring through its secret service, or, when
// there is none, memory that ends with the process. A secret never goes to
// a file of ours, and is never logged.
#include <qt6keychain/keychain.h>

#include <QByteArray>
#include <QString>
#include <map>
#include <string>

#include "platform/device.h"
#include "platform/device_internal.h"
#include "platform/loop.h"

namespace platform {
namespace {

constexpr char kService[] = "Tendwick Mobile";

struct KeyringState {
  std::map<std::string, std::string> memory;
  // Set once a keyring job has failed for want of a keyring: the rest of
  // the run keeps its secrets in memory, without waiting on more failures.
  bool unavailable = false;
};

KeyringState& K() {
  static KeyringState* state = new KeyringState;  // lives for the process
  return *state;
}

bool InMemory() { return internal::StandIns().memoryKeyring || K().unavailable; }

// A job ended in a way that says the keyring itself cannot serve.
void NoteFailure(QKeychain::Error error) {
  if (error != QKeychain::NoError && error != QKeychain::EntryNotFound) K().unavailable = true;
}

void Forget(const std::string& key) {
  auto it = K().memory.find(key);
  if (it == K().memory.end()) return;
  // Overwritten before the memory is given back.
  volatile char* bytes = it->second.data();
  for (size_t i = 0; i < it->second.size(); ++i) bytes[i] = 0;
  K().memory.erase(it);
}

// A keyring job for one key that deletes itself when it has finished.
template <typename Job>
Job* NewJob(const std::string& key) {
  auto* job = new Job(kService);
  job->setAutoDelete(true);
  job->setInsecureFallback(false);  // never a settings file in the clear
  job->setKey(QString::fromStdString(key));
  return job;
}

}  // namespace

void StoreSecret(const Guard& owner, const std::string& key, const std::string& secret,
                 std::function<void(bool ok)> done) {
  if (InMemory()) {
    Forget(key);
    K().memory[key] = secret;
    Soon(owner, [done = std::move(done)] { done(true); });
    return;
  }
  auto* job = NewJob<QKeychain::WritePasswordJob>(key);
  job->setBinaryData(QByteArray::fromStdString(secret));
  QObject::connect(job, &QKeychain::Job::finished, job,
                   [owner, key, secret, done = std::move(done)](QKeychain::Job* j) {
                     bool ok = j->error() == QKeychain::NoError;
                     if (ok) {
                       Forget(key);  // the keyring now holds the newest value
                     } else {
                       NoteFailure(j->error());
                       Forget(key);
                       K().memory[key] = secret;
                       ok = true;
                     }
                     internal::Deliver(owner, [&] { done(ok); });
                   });
  job->start();
}

void ReadSecret(const Guard& owner, const std::string& key,
                std::function<void(bool found, const std::string& secret)> done) {
  auto it = K().memory.find(key);
  if (it != K().memory.end() || InMemory()) {
    bool found = it != K().memory.end();
    std::string secret = found ? it->second : "";
    Soon(owner, [done = std::move(done), found, secret] { done(found, secret); });
    return;
  }
  auto* job = NewJob<QKeychain::ReadPasswordJob>(key);
  QObject::connect(job, &QKeychain::Job::finished, job, [owner, done = std::move(done)](QKeychain::Job* j) {
    NoteFailure(j->error());
    bool found = j->error() == QKeychain::NoError;
    std::string secret = found ? static_cast<QKeychain::ReadPasswordJob*>(j)->binaryData().toStdString() : "";
    internal::Deliver(owner, [&] { done(found, secret); });
  });
  job->start();
}

void DeleteSecret(const Guard& owner, const std::string& key, std::function<void()> done) {
  Forget(key);
  if (InMemory()) {
    Soon(owner, std::move(done));
    return;
  }
  auto* job = NewJob<QKeychain::DeletePasswordJob>(key);
  QObject::connect(job, &QKeychain::Job::finished, job, [owner, done = std::move(done)](QKeychain::Job* j) {
    NoteFailure(j->error());
    internal::Deliver(owner, done);
  });
  job->start();
}

}  // namespace platform
