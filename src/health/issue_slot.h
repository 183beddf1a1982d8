#pragma once
// One of a health issue's three pictures, in a frame of 300 by 183: empty
// (the blank picture), a photo from the camera or the library, a picture
// made in the picture overlay, or the issue's stored picture, which may still
// be on its way or may not have come at all. What the slot sends with the
// issue is the id of its upload: nothing for an empty slot, and a stored
// picture goes up again as shown.
#include <functional>
#include <optional>
#include <string>

#include "core/link/uploads.h"
#include "platform/display.h"
#include "platform/lifetime.h"

namespace health {

struct IssueSlotOptions {
  double left = 0, top = 0;
  int number = 1;  // 1 to 3: names its files and its upload
  std::string caption;
  // The empty slot's question: its title, and whether it offers the
  // picture overlay ("Advanced") with "Load Photo" rather than "Load".
  std::string questionTitle = "Take or Load Photo";
  bool advanced = false;
  std::function<void()> onAdvanced;
  // Whether a touch may act now.
  std::function<bool()> mayAct;
};

class IssueSlot {
 public:
  enum class Holds { Nothing, Photo, Picture, Stored, Loading, NotLoaded };

  IssueSlot() = default;
  IssueSlot(const IssueSlot&) = delete;
  IssueSlot& operator=(const IssueSlot&) = delete;

  void Make(platform::DisplayObject parent, platform::Guard owner, IssueSlotOptions options);
  void Empty();
  // A file of the temporary folder that the picture overlay made.
  void TakeMade(const std::string& fileName);
  // The issue's stored picture is on its way; then it came (a file of the
  // temporary folder) or did not ("").
  void Loading();
  void Loaded(const std::string& fileName);
  Holds holds() const { return holds_; }
  // Holds a picture that goes with the issue.
  bool HasPicture() const { return holds_ == Holds::Photo || holds_ == Holds::Picture || holds_ == Holds::Stored; }
  // A stored picture that is not shown yet: the issue must not be saved as
  // though it had none.
  bool Waiting() const { return holds_ == Holds::Loading || holds_ == Holds::NotLoaded; }
  std::optional<core::ImageUpload> Upload(const std::string& staffIndex) const;
  void ShowProgress(const std::string& text);

 private:
  void Touched();
  void Show(const std::string& path, Holds holds);
  void ShowText(const std::string& text, Holds holds);

  IssueSlotOptions options_;
  platform::Guard owner_;
  platform::DisplayObject parent_, content_, progress_;
  Holds holds_ = Holds::Nothing;
  std::string file_;  // a made picture's file
};

inline constexpr double kSlotWidth = 300, kSlotHeight = 183;

}  // namespace health
