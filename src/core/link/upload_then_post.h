#pragma once
// A record that carries pictures is posted only once every picture is on
// the home's server and has its id there. The pictures go up side by side;
// every 500 ms the helper looks whether each has its id, and once all have
// it hands the ids to the caller's post. An upload that fails in transport,
// is refused ("User Not Active") or answers anything but a number fails the
// whole record: the checks stop, the alert is shown, nothing is posted, and
// the caller is told so that the user gets the save back. The checks and
// the uploads' replies end with the helper (a member of the screen), so
// leaving the screen stops them.
#include <functional>
#include <string>
#include <vector>

#include "core/link/server_link.h"
#include "core/link/uploads.h"
#include "platform/lifetime.h"
#include "platform/loop.h"

namespace core {

struct UploadThenPostOptions {
  // In the order the record names them.
  std::vector<ImageUpload> pictures;
  // Every picture has its id (in the order given, none for no pictures):
  // post the record now.
  std::function<void(const std::vector<std::string>& ids)> post;
  // An upload failed and its alert is up; nothing will be posted.
  std::function<void()> failed;
  // Each progress event of picture i, for screens that show one.
  std::function<void(size_t i, const NetworkResponseEvent& event)> progress;
  // Picture i has its id.
  std::function<void(size_t i, const std::string& id)> uploaded;
};

// The time between two looks at the uploads, in ms.
inline constexpr double kUploadCheckMs = 500;

class UploadThenPost {
 public:
  UploadThenPost() = default;
  UploadThenPost(const UploadThenPost&) = delete;
  UploadThenPost& operator=(const UploadThenPost&) = delete;

  // Starts the uploads and the checks; a record already under way is
  // dropped first.
  void Start(UploadThenPostOptions options);
  // Ends the checks and forgets the uploads' replies; nothing is posted.
  void Stop();
  // Between Start and the post or the failure.
  bool Running() const { return running_; }

  // True for an upload's reply that is a picture's id: digits only.
  static bool IsPictureId(const std::string& reply);

 private:
  void Check();
  void Fail();

  UploadThenPostOptions options_;
  std::vector<std::string> ids_;
  bool running_ = false;
  platform::Lifetime life_;
};

}  // namespace core
