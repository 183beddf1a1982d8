#pragma once
// The multi-line edit registry: a long text shown read-only in a framed
// scroll area with an "Edit" picture that opens a large editor. Entries are
// numbered by position from 1; removing one moves the later ones down. The
// registry belongs to no screen: a screen empties it when it leaves.
#include <functional>
#include <optional>
#include <string>

#include "platform/display.h"
#include "platform/widget_text.h"

namespace core {

// Called after the editor's "OK" with the entry's number and its id.
using SaveListener = std::function<void(int number, const std::string& id)>;

struct MultilineEditOptions {
  std::string text;
  double x = 0, y = 0;  // the area's left edge and centre height
  double width = 400, height = 150;
  double fontSize = 16;
  std::optional<platform::Color> color;  // black when absent
  SaveListener saveListener;
  std::string id;
  double boxWidth = 1;  // the frame's border, on a white background
  // The editor's title: what the box holds, as its caption on the page
  // names it. The editor covers the page, so every box names one; an empty
  // title shows no caption line. A box that names none is a fault, which a
  // debug build stops at.
  std::optional<std::string> title;
};

struct MultilineEdit {
  platform::DisplayObject group;
  int number = 0;
};
// Draws the framed area and appends its entry.
MultilineEdit MultilineLabelEdit(const MultilineEditOptions& options);

// The entry's text; "" for a number beyond the registry.
std::string GetMultiLineText(int number);
// Replaces what the entry shows and holds; with `append` and a text already
// there, the new text follows it after "\r\n". No listener is called.
void SetMultiLineText(int number, const std::string& text, bool append = false);
void SetMultiLineTextById(const std::string& id, const std::string& text);
std::string GetMultiLineTextById(const std::string& id);
int GetMultiLineMax();
// Closes the editor and empties the registry; unless `skipLab`, what the
// entries show is removed as well.
void DestroyMultiLineEdits(bool skipLab = false);
// Removes entry `number` (-1: the last).
void DestroyAMultiLineEdits(int number, bool skipLab = false);
// Closes the editor if it is open; the entry keeps its text.
void CloseMultiLineEditor();
// The editor's text box while it is open, for tests.
platform::TextInput MultiLineEditorBox();

}  // namespace core
