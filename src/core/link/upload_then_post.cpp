/*
 * Uploads a record's pictures side by side and hands their ids to the caller's post once all have
 * one. Start sends one upload for each picture and sets the first timed Check; each good reply
 * fills its own slot of ids_, and Check looks for slots still empty. A bad reply goes to Fail,
 * which ends the whole attempt.
 */
#include "core/link/upload_then_post.h"

#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"

namespace core {

bool UploadThenPost::IsPictureId(const std::string& reply) {
  if (reply.empty()) return false;
  for (char c : reply)
    if (c < '0' || c > '9') return false;
  return true;
}

void UploadThenPost::Start(UploadThenPostOptions options) {
  Stop();
  options_ = std::move(options);
  ids_.assign(options_.pictures.size(), "");
  running_ = true;
  for (size_t i = 0; i < options_.pictures.size(); ++i) {
    PostNetworkImage2(
        life_.guard(),
        [this, i](const NetworkResponseEvent& e) {
          if (!running_) return;
          if (!e.isError && e.phase != "ended") {
            if (options_.progress) options_.progress(i, e);
            return;
          }
          // A refused or failed upload has its alert; an answer that is not
          // an id (an error page, say) is a failed upload as well.
          if (!ReplyArrived(e)) return Fail();
          std::string id = trim(e.response);
          if (!IsPictureId(id)) {
            ShowSimpleAlert("Upload Failed", "Your picture could not be saved.  Please try again.");
            return Fail();
          }
          ids_[i] = id;
          if (options_.uploaded) options_.uploaded(i, id);
        },
        options_.pictures[i]);
  }
  platform::After(life_.guard(), kUploadCheckMs, [this] { Check(); });
}

void UploadThenPost::Check() {
  if (!running_) return;
  for (const auto& id : ids_)
    if (id.empty()) {
      platform::After(life_.guard(), kUploadCheckMs, [this] { Check(); });
      return;
    }
  // Cleared before post runs, so that post may call Start again; the copies keep the callback and
  // the ids alive if it does.
  running_ = false;
  auto post = options_.post;
  std::vector<std::string> ids = ids_;
  if (post) post(ids);
}

void UploadThenPost::Fail() {
  // Copied before Stop and called last, so that failed may start a new record, which replaces
  // options_.
  auto failed = options_.failed;
  Stop();
  if (failed) failed();
}

void UploadThenPost::Stop() {
  running_ = false;
  life_.Renew();
  ids_.clear();
}

}  // namespace core
