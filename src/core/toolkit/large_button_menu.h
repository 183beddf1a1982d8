#pragma once
// The menus of large picture buttons: a title of a picture and a caption
// that slide in, a column of large buttons on the left (a framed panel, its
// picture, and its caption in white on the wide plate), and on the right one
// or more sections of option buttons under their headings, each part fading
// in. The kitchen management menu (kitchenMenu2), the care managers' menu
// (careManagerMenu2) and the staff menu (staff2) stand on it; what tells them
// apart is data:
//
//   |                    | kitchenMenu2          | careManagerMenu2       | staff2                          |
//   |--------------------|-----------------------|------------------------|---------------------------------|
//   | title              | kitchenManagement.png | careManagement.png,    | staffMenu.png, "Staff Menu"     |
//   |                    | "Kitchen Management"  | "Care Managers Menu"   |                                 |
//   | large buttons      | Staff Menu, Care      | Staff Menu, Kitchen    | Care Management, Kitchen        |
//   |                    | Management, Feedback  | Management, Feedback   | Management, Your Form Drafts    |
//   | sections           | "Your Options": 3     | "Your Options": 7, in  | "Your Options", "Common Tools": |
//   |                    |                       | rows of three          | 6 each, a hidden one's place    |
//   |                    |                       |                        | left empty                      |
//   | option look        | picture over caption  | picture over caption   | caption beside picture, the     |
//   |                    | under a rule          | under a rule           | heading's rule beside it        |
//   | options refused    | while an overlay is   | never                  | never                           |
//   |                    | open                  |                        |                                 |
//   | built              | on entry              | on entry               | once the settings and the       |
//   |                    |                       |                        | documents have come; the        |
//   |                    |                       |                        | documents stand in the title's  |
//   |                    |                       |                        | part                            |
//
// The large buttons stand 170 apart, 150 high, so that a column of three
// ends above the canvas's foot; a menu may space them wider (the kitchen's
// stand 220 apart, from a little higher up).
//
// The fades: the title's part over 800 ms, the large buttons over 500 ms,
// each section over 800 ms after its own delay; after 500 ms the title's
// picture slides in from the left and its caption from the right, over 800
// ms, speeding up (circular ease-in). Every button acts as the touch ends,
// also while the parts still fade in.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace core {

struct MenuButton {
  std::string caption;
  std::string picture;  // the whole path, "Images/..."
  std::function<void()> act;
  // An option not shown leaves its place empty.
  bool shown = true;
};

// How a section's heading and options are drawn.
enum class MenuSectionLook {
  PictureOverCaption,    // the heading over a rule; boxes of 188 by 150, the picture above the caption
  CaptionBesidePicture,  // a rule beside the heading; boxes of 190 by 86, the caption left of the picture
};

struct MenuSection {
  std::string heading;
  double headingY = 176;
  double top = 296;  // the middle of the first row of options
  double delayMs = 300;
  std::vector<MenuButton> options;
};

struct LargeButtonMenu {
  std::string titlePicture, title;
  // Where the title's picture and the left edge of its caption come to rest.
  double titlePictureX = 70, titleX = 124;
  std::vector<MenuButton> large;
  // The middle of the first large button, and the step to the next; the
  // kit's own when absent.
  std::optional<double> largeTop, largeStep;
  MenuSectionLook look = MenuSectionLook::PictureOverCaption;
  std::vector<MenuSection> sections;
  // The options (not the large buttons) do nothing while an overlay is open.
  bool optionsWaitForOverlay = false;
};

// The drawn menu: its parts, each a group of the view.
class LargeButtonMenuView {
 public:
  void Build(const platform::DisplayObject& view, const LargeButtonMenu& menu);
  // The title's part, for what fades in with it (the staff menu's documents).
  platform::DisplayObject TitlePart() const { return title_; }
  // Stops the parts' transitions and removes them.
  void Remove();

 private:
  platform::DisplayObject title_;
  std::vector<platform::DisplayObject> parts_;
};

// A section heading of the look, its text's left edge at x.
void DrawMenuHeading(platform::DisplayObject group, MenuSectionLook look, const std::string& text, double x, double y);

}  // namespace core
