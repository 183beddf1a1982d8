#pragma once
// The panels that a section page lays over itself: a linked note with its
// picture or video, and the guidance on the levels of need.
#include <functional>
#include <string>

#include "carereview/review_section_rows.h"
#include "platform/display.h"
#include "platform/lifetime.h"

namespace carereview {

// The rows of a GetNoteDetails reply, which also loses a stray "amp;" and
// has "&gt;" made ">".
core::Rows NoteDetailRows(const std::string& reply);

// The note's panel: its window, text, who wrote it, and the picture or the
// video's play picture. `noteId` is "" when it may not name a file, and the
// attachment is then left out.
platform::DisplayObject NotePanel(const platform::Guard& owner, const NoteDetailRow& note, const std::string& noteId,
                                  std::function<void()> onClose);

// The guidance panel: the section's guidance text and its level.
platform::DisplayObject GuidancePanel(const std::string& guidance, const std::string& levelCaption,
                                      std::function<void()> onClose);

}  // namespace carereview
