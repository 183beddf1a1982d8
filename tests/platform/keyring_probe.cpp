// Stores, reads and deletes a secret through the platform's protected
// storage, one step a run, so that a script can check what survives a run
// and what reaches the disk. Exit status 0 when the step went as expected.
//
//   keyring_probe DATA_ROOT store KEY SECRET    stored
//   keyring_probe DATA_ROOT read KEY SECRET     found, and equal
//   keyring_probe DATA_ROOT absent KEY          not found
//   keyring_probe DATA_ROOT delete KEY          deleted
//   keyring_probe DATA_ROOT roundtrip KEY SECRET   stored, then found and equal in the same run
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/app.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/lifetime.h"

namespace {

// Waits for an answer on the loop, for at most 30 seconds.
template <typename Done>
bool Wait(Done done) {
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!done() && std::chrono::steady_clock::now() < end) platform::ProcessEvents(10);
  return done();
}

bool Store(const platform::Guard& owner, const std::string& key, const std::string& secret) {
  std::optional<bool> ok;
  platform::StoreSecret(owner, key, secret, [&](bool result) { ok = result; });
  return Wait([&] { return ok.has_value(); }) && *ok;
}

std::optional<std::string> Read(const platform::Guard& owner, const std::string& key) {
  bool answered = false;
  std::optional<std::string> value;
  platform::ReadSecret(owner, key, [&](bool found, const std::string& secret) {
    answered = true;
    if (found) value = secret;
  });
  Wait([&] { return answered; });
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: keyring_probe DATA_ROOT store|read|absent|delete|roundtrip KEY [SECRET]\n");
    return 2;
  }
  platform::InitApp(argc, argv, {.headless = true});
  platform::SetDataRoot(argv[1]);
  const std::string step = argv[2], key = argv[3], secret = argc > 4 ? argv[4] : "";
  platform::Lifetime life;

  if (step == "store") return Store(life.guard(), key, secret) ? 0 : 1;
  if (step == "read") return Read(life.guard(), key) == secret ? 0 : 1;
  if (step == "absent") return Read(life.guard(), key) ? 1 : 0;
  if (step == "delete") {
    bool deleted = false;
    platform::DeleteSecret(life.guard(), key, [&] { deleted = true; });
    return Wait([&] { return deleted; }) ? 0 : 1;
  }
  if (step == "roundtrip") return Store(life.guard(), key, secret) && Read(life.guard(), key) == secret ? 0 : 1;
  std::fprintf(stderr, "unknown step %s\n", step.c_str());
  return 2;
}
