#pragma once
// A longer text shown read-only in a framed box, with an "Edit" button that
// opens an editor over a dimmed screen: "OK" keeps the edited text,
// "Cancel" the old one.
#include <string>

#include "platform/display.h"
#include "platform/lifetime.h"
#include "platform/widget_text.h"

namespace core {

struct NoteBoxOptions {
  double left = 0, top = 0, width = 500, height = 120;
  std::string text;
};

class NoteBox {
 public:
  // Screens hold a box by pointer: its listeners know where it lives.
  NoteBox(platform::DisplayObject parent, const platform::Guard& owner, const NoteBoxOptions& options);
  ~NoteBox();
  NoteBox(const NoteBox&) = delete;
  NoteBox& operator=(const NoteBox&) = delete;

  const std::string& Text() const { return text_; }
  void Remove();

 private:
  void Edit();
  void CloseEditor();
  void ShowText();

  NoteBoxOptions options_;
  platform::Guard owner_;
  std::string text_;
  platform::DisplayObject box_, shown_, editor_;
  platform::TextBox input_;
};

}  // namespace core
