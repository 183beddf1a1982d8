// A checklist run's tasks as the server gives them, and the save string
// and counts made from them.
#include "checklists/checklist_tasks.h"
#include "fuzz.h"

// Results cast to void are run only to show that the call survives the input; a property that
// breaks stops the run through fuzz::Check.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto [reply, value] = fuzz::TwoTexts(fuzz::Text(data, size));
  auto tasks = checklists::TasksFromReply(reply);
  (void)checklists::ChecklistTitle(tasks);
  for (auto& task : tasks) {
    (void)task.EntryCaption();
    if (task.ValueNeeded()) checklists::EnterValue(task, value, "Sam", "01/02/2024 10:00");
    // Every task is toggled, including one just given a value, so the counts and the save string
    // below see both kinds.
    checklists::ToggleTick(task, "Sam", "01/02/2024 10:00");
    (void)checklists::BadgeColours(task.PriorityLevel);
  }
  int done = checklists::DoneCount(tasks);
  fuzz::Check(done >= 0 && static_cast<size_t>(done) <= tasks.size(), "no more done than there are tasks");
  (void)checklists::ProgressWidth(done, static_cast<int>(tasks.size()));
  (void)checklists::SaveString(tasks);
  (void)checklists::MarkSubmitted(tasks);
  (void)checklists::AllSubmitted(tasks);
  return 0;
}
