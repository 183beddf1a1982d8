// Going back online, and the link's seam into the store while offline.
#include <memory>

#include "core/offline/internal.h"
#include "core/offline/offline.h"
#include "core/state/session.h"
#include "core/toolkit/replies.h"
#include "platform/files.h"

namespace core {
namespace {

// What the save page answers when it has stored a post.
bool Accepted(const std::string& reply) { return SaysSuccess(reply, {"SUCCESS", "COMPLETED", "Completed"}); }

// Must run only once the queue is empty, because the database deleted here also holds the queued
// posts. WriteOfflineFile creates the lock file and sets WorkingOffline, so both are undone
// together.
void GoOnline() {
  platform::RemoveFile(kOfflineLockFile, platform::Folder::Documents);
  platform::RemoveFile(kOfflineDatabase, platform::Folder::Documents);
  DeleteOfflineSecrets();
  State().WorkingOffline = 0;
}

// One attempt to go online, kept alive by the callback of the request in flight. Posts before
// `next` have been accepted and taken off the queue, so `next` is both the index of the current
// post and the number sent.
struct Run {
  std::vector<QueuedPost> posts;
  size_t next = 0;
  platform::Guard owner;
  std::function<void(const OnlineResult&)> done;
};

// The owner's guard decides only whether the result is reported, not whether the posts are sent.
void Finish(const std::shared_ptr<Run>& run, const OnlineResult& result) {
  if (run->done && platform::Alive(run->owner)) run->done(result);
}

// Sends one post and calls itself from the reply, so a post goes out only after the one before it
// was accepted. With three posts and the second refused, `next` is 1, so sent is 1 and kept is 3 -
// 1 = 2.
void SendNext(const std::shared_ptr<Run>& run) {
  if (run->next == run->posts.size()) {
    GoOnline();
    Finish(run, {.online = true, .sent = static_cast<int>(run->posts.size())});
    return;
  }
  const QueuedPost& post = run->posts[run->next];
  // The queued data begins with "&"; alone it means the screen sent none.
  std::string fields = post.postData.starts_with("&") ? post.postData.substr(1) : post.postData;
  // The store's own lifetime carries the run, so that leaving the screen
  // that asked never stops it half way.
  static auto* store = new platform::Lifetime;
  SendLinkRequest(store->guard(),
                  {.callType = "Post",
                   .method = "POST",
                   .url = ServerBase() + "twSave2.aspx?Command=" + post.command,
                   .headers = {{"Content-Type", "application/x-www-form-urlencoded"}, {"Accept-Language", "en-US"}},
                   .body = PostBody(fields),
                   .timeoutMs = 60000,
                   // A failure keeps the post queued for the next try.
                   .resend = false},
                  [run](const NetworkResponseEvent& e) {
                    const QueuedPost& sent = run->posts[run->next];
                    // The order of the tests matters: a post leaves the queue only after its reply
                    // was accepted, and a removal that fails stops the run too.
                    if (e.isError || !Accepted(e.response) || !RemoveQueuedPost(sent.fileid)) {
                      int kept = static_cast<int>(run->posts.size() - run->next);
                      Finish(run, {.online = false,
                                   .sent = static_cast<int>(run->next),
                                   .kept = kept,
                                   .problem = e.isError ? e.response : "The server did not accept " + sent.command});
                      return;
                    }
                    ++run->next;
                    SendNext(run);
                  });
}

}  // namespace

void ForceOnline(const platform::Guard& owner, std::function<void(const OnlineResult&)> done) {
  auto run = std::make_shared<Run>();
  run->posts = QueuedPosts();
  run->owner = owner;
  run->done = std::move(done);
  SendNext(run);
}

void InstallOfflineStore() {
  SetOfflineAnswers({.command = OfflineResponse,
                     .post = OfflinePost,
                     .later = [](const std::vector<std::string>& list, std::function<void(const std::string&)> reply) {
                       // False declines the command; true means the answer comes through `reply`
                       // once storage has been read. The test for an empty list must come first,
                       // as list[0] needs an element.
                       if (list.empty() || list[0] != "GetOverridePassword") return false;
                       static auto* store = new platform::Lifetime;
                       ReadOfflineSecret(store->guard(), kOfflineOverrideKey,
                                         [reply = std::move(reply)](const std::string& password) {
                                           // An empty password is passed on as "" without the
                                           // ending, so it stays distinct from a stored one.
                                           reply(password.empty() ? "" : password + "çÆ");
                                         });
                       return true;
                     }});
}

}  // namespace core
