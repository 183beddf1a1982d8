#pragma once
// The windows that the simple custom form lays over itself: the drafts to
// continue, the note that a save wrote, and the form's guidance. Each is a
// popup panel of the kit that the screen keeps and removes.
#include <functional>
#include <string>
#include <vector>

#include "core/toolkit/popup_panel.h"

namespace custommonitoring {

struct DraftRow {
  std::string headerId, staff, savedOn;
};

struct DraftsWindowOptions {
  std::vector<DraftRow> drafts;
  std::function<void(const DraftRow&)> choose;
  std::function<void()> newEntry, close;
};
core::PopupPanel DraftsWindow(const DraftsWindowOptions& options);

struct NoteShown {
  std::string eventTime, text, enteredBy, enteredWhen, resident;
};
core::PopupPanel NotePopup(const NoteShown& note, std::function<void()> close);

core::PopupPanel GuidancePopup(const std::string& description, std::function<void()> close);

}  // namespace custommonitoring
