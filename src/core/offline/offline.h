#pragma once
// The offline store. A device can be taken offline for one area of work and
// locked to the staff member who took it offline. While it is offline the
// server link hands every command and post here: the store answers a few
// commands from data sets copied beforehand into "TWData.db", applies the
// one post it knows to its copy, and queues every post. Going back online
// sends the queued posts first, in order; a post that does not get through
// keeps the device offline with it and the rest still queued.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/link/server_link.h"
#include "core/toolkit/replies.h"
#include "platform/lifetime.h"

namespace core {

inline constexpr const char* kOfflineLockFile = "offline.txt";
inline constexpr const char* kOfflineDatabase = "TWData.db";

// 1 while the lock file exists, else 0.
int IsOffline();
// Takes the device offline for an area ("Pre Assessment"), locked to the
// signed-in staff member, whose PIN goes to protected storage. A lock that
// exists already is kept as it is, with its user and PIN.
void WriteOfflineFile(const std::string& mode);
// A field of the lock file (1 "Mode" to 9 "KitchenFlag"); nothing without
// a lock file.
std::optional<std::string> OfflineField(size_t position);
// The locked staff member's name.
std::string LoginOfflineName();
// The locked staff member's PIN from protected storage ("" when none).
void LoginOfflinePin(const platform::Guard& owner, std::function<void(const std::string& pin)> done);
// The offline sign-in. The response is shaped like the server's sign-in
// reply: the PIN, then fields 3 to 9 of the lock file, each followed by
// ";"; "Incorrect Pin Number;Incorrect Pin Number" for a wrong PIN; "" with
// no lock file.
void LoginOffline(const platform::Guard& owner, NetworkCallback callback, const std::string& pin);

// Stores one synchronised data set as a table named after its command, with
// the columns of `columnList` (","-separated), every value as text. Result
// 0 for success, else the database's error code.
int StoreDataSet(const std::string& table, const std::string& columnList, const Rows& rows);
// The answer to a command while offline ("" for one the store does not
// hold); `commandList` is the command and its ten parameters.
std::string OfflineResponse(const std::vector<std::string>& commandList);
// Applies and queues a post; `postData` is "&" and the screen's fields.
// The answer is "SUCCESS;COMPLETED".
std::string OfflinePost(const std::string& command, const std::string& postData);

struct QueuedPost {
  long long fileid = 0;
  std::string displayData, command, postData, storeDate;
};
// The posts made offline and not yet sent, oldest first.
std::vector<QueuedPost> QueuedPosts();

struct OnlineResult {
  bool online = false;
  int sent = 0;
  int kept = 0;  // posts still queued after a failure
  std::string problem;
};
// Takes the device back online: sends the queued posts in order, then
// deletes the lock, the database and the stored secrets. A post that fails
// in transport or is not accepted stops the run: it and the rest stay
// queued and the device stays offline. `done` runs before ForceOnline
// returns when nothing is queued.
void ForceOnline(const platform::Guard& owner, std::function<void(const OnlineResult&)> done = nullptr);

// Points the server link's offline answers at this store.
void InstallOfflineStore();

}  // namespace core
