#pragma once
// The family of the care review's edit overlays: each shows what it edits
// in a window with a close icon and "Save Changes", posts one command, and
// on the home's "SUCCESS" closes with RecordsChanged 1 so that the page
// beneath reads its data again. A refusal keeps the overlay open with what
// was entered; closing it saves nothing.
//
//   | Overlay       | edits                                  | command (mode 0 / twin) | refusal says              |
//   |---------------|----------------------------------------|-------------------------|---------------------------|
//   | crEditStart1  | the invitation answers, the involvement | SaveStartA              | unknown error             |
//   | crEditStart2  | the weight and the overview            | SaveStartB              | "Have you entered a valid |
//   |               |                                        |                         | weight?"                  |
//   | editField     | a section's text, or the conclusion    | SaveText                | unknown error             |
//   | radioBoxEdit  | a section's level of need              | SaveLevel               | unknown error             |
#include <string>

#include "carereview/review_commands.h"
#include "core/screen.h"
#include "platform/display.h"

namespace carereview {

struct EditOverlayShape {
  std::string window;  // the window's picture
  double width = 720, height = 340;
  ReviewCommand command;
  std::string failedTitle = "unknown Error";
  std::string failedText = "There was an unknown error saving your record.  Please contact support.";
};

class EditOverlay : public core::Screen {
 protected:
  explicit EditOverlay(EditOverlayShape shape) : shape_(std::move(shape)) {}

  // Draws the overlay's fields into Window(), between its top and its
  // "Save Changes".
  virtual void BuildFields(const platform::Params& params) = 0;
  // The body of the post: the overlay's fields, free text escaped.
  virtual std::string Body() const = 0;
  // Takes down what floats above the window (native text boxes).
  virtual void TakeDown() {}

  platform::DisplayObject Window() const { return window_; }
  double Top() const { return 384 - shape_.height / 2; }
  double Left() const { return 512 - shape_.width / 2; }
  double Bottom() const { return 384 + shape_.height / 2; }
  // The "Save Changes" button's centre height.
  double SaveY() const { return Bottom() - 44; }

  // Escapes a value for a form body. Ids and numbers pass unchanged, and a
  // value from elsewhere can never add a field of its own.
  static std::string Escaped(const std::string& text);

 private:
  void Create(const platform::Params& params) final;
  void Destroy() final { TakeDown(); }
  void Save();
  void Close();

  EditOverlayShape shape_;
  platform::DisplayObject window_;
};

}  // namespace carereview
