#pragma once
// The family of the care review's edit overlays: each shows what it edits
// in a window of the kit's overlay frame (its title, its close button) with
// "Save Changes" along its foot, posts one command, and
// on the home's "SUCCESS" closes with RecordsChanged 1 so that the page
// beneath reads its data again. A refusal keeps the overlay open with what
// was entered; closing it saves nothing.
//
//   | Overlay       | title                      | edits                                   | command    | refusal says
//   |
//   |---------------|----------------------------|-----------------------------------------|------------|---------------------------|
//   | crEditStart1  | Involvement in This Review | the invitation answers, the involvement | SaveStartA | unknown error
//   | | crEditStart2  | Weight and Overview        | the weight and the overview             | SaveStartB | "Have you
//   entered a valid | |               |                            |                                         | |
//   weight?"                  | | editField     | Edit the Care Review       | a section's text, or the conclusion |
//   SaveText   | unknown error             | | radioBoxEdit  | Level of Need              | a section's level of need
//   | SaveLevel  | unknown error             |
#include <string>

#include "carereview/review_commands.h"
#include "core/overlay_screen.h"
#include "platform/display.h"

namespace carereview {

struct EditOverlayShape {
  std::string title;
  // The fields' height between the title row and the foot; the window is
  // centred on the canvas.
  double width = 720, height = 340;
  ReviewCommand command;
  std::string failedTitle = "unknown Error";
  std::string failedText = "There was an unknown error saving your record.  Please contact support.";
};

class EditOverlay : public core::OverlayScreen {
 protected:
  explicit EditOverlay(EditOverlayShape shape);

  // Draws the overlay's fields into Window(), between Top() and its
  // "Save Changes".
  virtual void BuildFields(const platform::Params& params) = 0;
  // The body of the post: the overlay's fields, free text escaped.
  virtual std::string PostBody() const = 0;
  // Takes down what floats above the window (native text boxes).
  virtual void TakeDown() {}

  platform::DisplayObject Window() const { return OverlayScreen::Body(); }
  // The fields' area: 10 units above the foot of the title row, so that a
  // first caption 44 units under Top() stands clear of the row's rule.
  double Top() const { return Inside().top - 10; }
  double Bottom() const { return Options().window.Bottom(); }
  // The "Save Changes" button's centre height.
  double SaveY() const { return Bottom() - 44; }

  // Escapes a value for a form body. Ids and numbers pass unchanged, and a
  // value from elsewhere can never add a field of its own.
  static std::string Escaped(const std::string& text);

 private:
  void DrawStill() final;
  void Closing() final;
  void Left() final { TakeDown(); }
  void Save();

  EditOverlayShape shape_;
};

}  // namespace carereview
