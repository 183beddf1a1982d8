#pragma once
// The rows of the administration's settings pages, stacked down a form:
// paragraphs and bold headings across, and captions at the left with their
// control (a drop-down of the named registry, a text field, a read-only
// box) at the right, each row a touch target high.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/toolkit/named_dropdowns.h"
#include "core/toolkit/text_box.h"
#include "platform/display.h"
#include "platform/widget_scroll.h"

namespace admin {

class SettingsRows {
 public:
  static constexpr double kCaptionX = 20, kControlX = 470, kControlWidth = 400, kRowGap = 58;

  explicit SettingsRows(platform::DisplayObject form, double top = 24) : form_(form), y_(top) {}

  void Text(const std::string& text, double size = 15, const std::string& font = "Arial");
  void Heading(const std::string& text);
  // A caption for a control that the page places itself on this row.
  void Caption(const std::string& text);
  // A drop-down of the named registry, preset with a row when one is given.
  void DropDown(const std::string& caption, const std::string& name, const core::ChoiceList& list,
                const std::optional<core::ChoiceRow>& preset, double width = kControlWidth);
  // A text field; a secure one shows its text masked.
  std::shared_ptr<core::TextBoxObject> Field(const std::string& caption, const std::string& value,
                                             const std::string& chars, bool secure = false);
  // A text shown in a bordered box that cannot be edited.
  void Boxed(const std::string& caption, const std::string& text);
  // A button at the right of the controls, acting when the touch ends.
  void Button(const std::string& caption, std::function<void()> act);
  // A paragraph with its button at the right, side by side.
  void TextWithButton(const std::string& text, const std::string& caption, std::function<void()> act);
  // Lets the form scroll to the last row.
  void End(platform::ScrollView& area, double width = 924);

  double Y() const { return y_; }
  void Skip(double height) { y_ += height; }

 private:
  platform::DisplayObject form_;
  double y_;
};

}  // namespace admin
