/*
 * Shows a text in a white panel with an "Edit" button and replaces it with what the user types in
 * an editor laid over the screen. text_ holds the text that counts: the constructor fills it from
 * the options, ShowText draws it, Edit copies it into a text box and "OK" copies it back. "Cancel"
 * only closes the editor, so text_ keeps its old value. CloseEditor is the common way out, used by
 * both buttons, by Remove and by Edit itself before it builds a new editor.
 */
#include "core/toolkit/note_box.h"

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/cover.h"
#include "core/toolkit/picture_buttons.h"
#include "core/toolkit/theme.h"

namespace core {
namespace {

using platform::DisplayObject;
using platform::TouchEvent;
using platform::TouchPhase;

// The white rounded panel that the text stands on, centred on (x, y).
DisplayObject NoteBoxPanel(double x, double y, double w, double h) {
  DisplayObject panel = platform::NewRoundedRect(x, y, w, h, theme::kPanelRadius);
  panel.SetFill(platform::colors::kWhite).SetStroke(theme::kLine, 1);
  return panel;
}

}  // namespace

NoteBox::NoteBox(DisplayObject parent, const platform::Guard& owner, const NoteBoxOptions& options)
    : options_(options), owner_(owner), text_(options.text) {
  box_ = platform::NewGroup();
  parent.Insert(box_);
  box_.Insert(NoteBoxPanel(options_.left + options_.width / 2, options_.top + options_.height / 2, options_.width,
                           options_.height));
  // "Edit" acts as a touch ends, and not while a request runs.
  box_.Insert(ImageButton(ButtonStyle::Wide4, {.text = "Edit",
                                               .listener =
                                                   [this](const TouchEvent& e) {
                                                     if (e.phase != TouchPhase::Ended || State().NetworkCallOn.Truthy())
                                                       return true;
                                                     Edit();
                                                     return true;
                                                   },
                                               .id = "Edit",
                                               .x = options_.left + options_.width + 90,
                                               .y = options_.top + 28}));
  ShowText();
}

NoteBox::~NoteBox() { Remove(); }

void NoteBox::Remove() {
  // The editor is a group of its own, not a child of box_, so removing box_ would leave it on the
  // screen; it has to be closed here.
  CloseEditor();
  box_.Remove();
}

void NoteBox::ShowText() {
  shown_.Remove();
  // A long text shows its start; the editor holds all of it.
  shown_ = platform::NewText({.text = text_,
                              .width = options_.width - 20,
                              .height = options_.height - 16,
                              .font = "Arial",
                              .size = 16,
                              .color = theme::kInk});
  // Margins of 10 at the sides and 8 above and below: a box of 500 by 120 gives the text 480 by
  // 104.
  shown_.SetAnchor(0, 0).SetPosition(options_.left + 10, options_.top + 8);
  box_.Insert(shown_);
}

void NoteBox::Edit() {
  CloseEditor();
  editor_ = platform::NewGroup();
  editor_.Insert(FadeScreen());
  input_ = platform::TextBox(
      {.left = 112, .top = 30, .width = 600, .height = 200, .text = text_, .fontSize = 16, .owner = owner_});
  // The box and, to its right, Cancel and OK stand on one panel.
  editor_.Insert(DialogPanel(504, 130, 832, 240));
  editor_.Insert(input_.View());
  editor_.Insert(ImageButton(
      ButtonStyle::Wide4,
      {.text = "Cancel", .listener = core::OnRelease([this] { CloseEditor(); }), .id = "Cancel", .x = 820, .y = 80}));
  editor_.Insert(ImageButton(ButtonStyle::Wide4, {.text = "OK",
                                                  .listener =
                                                      [this](const TouchEvent& e) {
                                                        // While a request runs the release is swallowed and
                                                        // the editor stays open with the typed text in it.
                                                        if (e.phase != TouchPhase::Ended ||
                                                            State().NetworkCallOn.Truthy())
                                                          return true;
                                                        // Read before CloseEditor, which removes the text
                                                        // box that holds the typed text.
                                                        text_ = input_.Text();
                                                        CloseEditor();
                                                        ShowText();
                                                        return true;
                                                      },
                                                  .id = "OK",
                                                  .x = 820,
                                                  .y = 160}));
  input_.SetKeyboardFocus();
}

void NoteBox::CloseEditor() {
  // Noted before the group goes, because keyboard focus is cleared only if an editor was open.
  // Remove and Edit also come here with none open, and must not take the focus from another field.
  bool open = editor_.Exists();
  input_.Remove();
  editor_.Remove();
  editor_ = DisplayObject();
  if (open) platform::ClearKeyboardFocus();
}

}  // namespace core
