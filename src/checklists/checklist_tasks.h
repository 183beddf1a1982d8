#pragma once
// A checklist run's tasks and what the screen does with them, apart from
// its drawing: ticking and unticking, values typed for a task, the progress
// count, and the records of a submission.
#include <string>
#include <vector>

#include "core/toolkit/replies.h"
#include "platform/display.h"

namespace checklists {

// One task of a run, as GetChecklistByInstance gives it, with the two flags
// that live only on the device.
struct ChecklistTask {
  std::string ChecklistID, ChecklistName, CreationDate, TaskInstanceID, TaskID, TaskDescription, PriorityLevel,
      CompletedBy, CompletedDate, OptionalText, FreeTextEntry, TextEntryTitle, TextEntryValue, ExtraData;
  bool ticked = false;     // counts as done on this screen
  bool submitted = false;  // the server holds it as done
  static ChecklistTask From(const core::Row& r);

  bool HasEntry() const { return FreeTextEntry == "1"; }
  bool ValueNeeded() const { return OptionalText == "0" && HasEntry(); }
  // The caption of the data-entry field.
  std::string EntryCaption() const;
};

// "&amp;" becomes "&", then the text is unescaped and cut at "Æ" and "ç".
// A task done on the server (a completion date of two characters or more)
// starts ticked and submitted.
std::vector<ChecklistTask> TasksFromReply(const std::string& reply);

// "Checklist Undefined" without tasks; else the first task's name, with
// " - " and its extra data when it has some.
std::string ChecklistTitle(const std::vector<ChecklistTask>& tasks);

// Ticks a task that is not ticked, or unticks one that is. A task whose
// value is needed is ticked by hand only once the value has two characters
// or more: false then, and the task stays as it was.
bool ToggleTick(ChecklistTask& task, const std::string& staffName, const std::string& now);
// The value typed for a task: a value ticks a task that is not ticked, an
// empty one unticks one that is.
void EnterValue(ChecklistTask& task, const std::string& value, const std::string& staffName, const std::string& now);

int DoneCount(const std::vector<ChecklistTask>& tasks);
// An empty run counts as all submitted.
bool AllSubmitted(const std::vector<ChecklistTask>& tasks);
// The green part of the progress bar: 390 units for the whole run.
double ProgressWidth(int done, int total);

// One record for each task ticked and not submitted, in list order: its
// id, "¿", its escaped value and "»" (the id is escaped too, so that no
// id from the server can add a field of its own to the post).
std::string SaveString(const std::vector<ChecklistTask>& tasks);
// After an accepted submission: the tasks sent are submitted; their count.
int MarkSubmitted(std::vector<ChecklistTask>& tasks);

// The now of a tick: dd/mm/yyyy HH:MM:SS.
std::string TickTime();

// The badge of a priority level: fill and letter colours.
struct PriorityColours {
  platform::Color fill, text;
};
PriorityColours BadgeColours(const std::string& priority);

}  // namespace checklists
