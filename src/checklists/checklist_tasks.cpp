/*
 * Turns a server reply into a list of tasks, keeps their state while staff tick them or type
 * values, and builds the text that is sent back. ticked changes through ToggleTick and EnterValue,
 * while submitted is set only from the reply or by MarkSubmitted. SaveString and MarkSubmitted
 * pick tasks by the same test, so call SaveString first and let no tick change until MarkSubmitted
 * has run.
 */
#include "checklists/checklist_tasks.h"

#include "core/toolkit/dates.h"
#include "core/toolkit/theme.h"
#include "platform/http.h"

namespace theme = core::theme;

namespace checklists {
using namespace core;

using platform::Color;

ChecklistTask ChecklistTask::From(const Row& r) {
  // The values fill the string members in the order the header declares them, so reordering those
  // members would silently mix up the fields. r[8] is skipped.
  ChecklistTask t{r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[9], r[10], r[11], r[12], r[13], r[14], r[15]};
  // A date of one character still counts as not done.
  t.ticked = t.submitted = t.CompletedDate.size() > 1;
  return t;
}

std::string ChecklistTask::EntryCaption() const {
  return TextEntryTitle + (OptionalText == "1" ? " (Optional):" : ":");
}

std::vector<ChecklistTask> TasksFromReply(const std::string& reply) {
  std::vector<ChecklistTask> tasks;
  for (const Row& r : GetListDatasetFromResponse(reply, true, kRowSeparator, kColumnSeparator))
    tasks.push_back(ChecklistTask::From(r));
  return tasks;
}

std::string ChecklistTitle(const std::vector<ChecklistTask>& tasks) {
  if (tasks.empty()) return "Checklist Undefined";
  const ChecklistTask& first = tasks.front();
  return first.ExtraData.empty() ? first.ChecklistName : first.ChecklistName + " - " + first.ExtraData;
}

namespace {

void Tick(ChecklistTask& t, const std::string& staffName, const std::string& now) {
  t.ticked = true;
  t.CompletedBy = staffName;
  t.CompletedDate = now;
}

// submitted and TextEntryValue stay as they are; only the tick and its record of who and when are
// cleared.
void Untick(ChecklistTask& t) {
  t.ticked = false;
  t.CompletedBy.clear();
  t.CompletedDate.clear();
}

}  // namespace

bool ToggleTick(ChecklistTask& t, const std::string& staffName, const std::string& now) {
  if (t.ticked) {
    Untick(t);
    return true;
  }
  // Checked only on the way to a tick: a value of "7" is refused here and "36" passes, while
  // unticking never depends on the value.
  if (t.ValueNeeded() && t.TextEntryValue.size() <= 1) return false;
  Tick(t, staffName, now);
  return true;
}

void EnterValue(ChecklistTask& t, const std::string& value, const std::string& staffName, const std::string& now) {
  t.TextEntryValue = value;
  // Any non-empty value ticks here, even a single character that ToggleTick would refuse. A task
  // already ticked keeps its first name and time when its value is edited.
  if (!value.empty() && !t.ticked) Tick(t, staffName, now);
  if (value.empty() && t.ticked) Untick(t);
}

int DoneCount(const std::vector<ChecklistTask>& tasks) {
  int done = 0;
  for (const auto& t : tasks) done += t.ticked ? 1 : 0;
  return done;
}

bool AllSubmitted(const std::vector<ChecklistTask>& tasks) {
  for (const auto& t : tasks)
    if (!t.submitted) return false;
  return true;
}

// Starting with 390.0 keeps the division out of integers: 3 of 4 gives 292.5. A total of zero
// gives 0 instead of a division by zero.
double ProgressWidth(int done, int total) { return total > 0 && done > 0 ? 390.0 * done / total : 0; }

std::string SaveString(const std::vector<ChecklistTask>& tasks) {
  std::string out;
  for (const auto& t : tasks)
    if (t.ticked && !t.submitted)
      out += platform::EscapeForServer(t.TaskInstanceID) + "¿" + platform::EscapeForServer(t.TextEntryValue) + "»";
  return out;
}

int MarkSubmitted(std::vector<ChecklistTask>& tasks) {
  int n = 0;
  for (auto& t : tasks) {
    // This must stay the same test as in SaveString, or tasks would be marked that were never
    // sent.
    if (t.ticked && !t.submitted) {
      t.submitted = true;
      ++n;
    }
  }
  return n;
}

std::string TickTime() { return TodayText() + " " + NowTimeText(); }

// The badge of a priority: pale green, orange and red grounds with a dark
// ink of their own hue for the lower levels, the warning red for "Urgent".
PriorityColours BadgeColours(const std::string& priority) {
  if (priority == "Low") return {theme::kLowPriority, theme::kLowPriorityInk};
  if (priority == "Medium" || priority == "High") return {theme::kHighPriority, theme::kHighPriorityInk};
  if (priority == "Very High") return {theme::kVeryHighPriority, theme::kVeryHighPriorityInk};
  if (priority == "Urgent") return {theme::kWarning, theme::kInkOnDark};
  // A level the screen does not know is shown plainly.
  return {theme::kBand, theme::kInk};
}

}  // namespace checklists
