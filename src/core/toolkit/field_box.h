#pragma once
// Field boxes: a rounded box with an optional icon and a one-line label.
// The redesigned screens show every value in one; a tap opens whatever the
// box stands for (the input box, a list picker).
#include <memory>
#include <optional>
#include <string>

#include "core/toolkit/layout.h"
#include "core/toolkit/tap_rule.h"
#include "core/toolkit/theme.h"
#include "platform/display.h"

namespace core {

// The kit's own boxes (the toolkit's CreateBox is another, older box).
namespace fieldBox {

struct BoxOptions {
  double width = 100, height = 100;
  // Inserted there when given.
  platform::DisplayObject parent;
  platform::Color color = platform::colors::kWhite;
  platform::Color outlineColor = core::theme::kKitOutline;
  double strokeWidth = 2;
};

// A rounded rectangle (corner radius 8) centred on its origin.
platform::DisplayObject CreateBox(const BoxOptions& options);
platform::DisplayObject CreateStandardBox(platform::DisplayObject parent, double width, double height);

}  // namespace fieldBox

struct FieldBoxOptions {
  std::optional<double> width, height;  // 200 by 36
  // A box of the caller's; its size is then the field box's.
  platform::DisplayObject box;
  // Extra space before the content (after the fixed 10), and space kept
  // free for the label at the right end.
  double leftPadding = 0, rightPadding = 0;
  std::string icon;
  // Largest icon side; the height less 22 when absent.
  std::optional<double> maxIconSize;
  std::string text;
  std::optional<platform::Color> textColor;  // the style's dark text
  TapListener tapListener;
  bool readOnly = false;
};

class FieldBoxObject : public std::enable_shared_from_this<FieldBoxObject> {
 public:
  virtual ~FieldBoxObject() = default;
  // The group, whose origin is the centre of the box.
  platform::DisplayObject View() const { return view; }

  platform::DisplayObject view, box, label, icon;
  std::shared_ptr<LayoutGroup> content;  // the icon and the label, in a row
  std::string text;                      // what the label shows
  double width = 200, height = 36, leftPadding = 0, rightPadding = 0, maxIconSize = 14;

  void SetText(const std::string& text);
  // An absent path or one that names no picture leaves no icon.
  void SetIcon(const std::string& path);
  void UpdateLayout();

  // For building: draws the box from the options.
  void Build(const FieldBoxOptions& options);
};

std::shared_ptr<FieldBoxObject> NewFieldBox(const FieldBoxOptions& options);

}  // namespace core
