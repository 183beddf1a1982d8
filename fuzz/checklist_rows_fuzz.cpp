// A checklist run's tasks as the server gives them, and the save string
// and counts made from them.
#include "checklists/checklist_tasks.h"
#include "fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto [reply, value] = fuzz::TwoTexts(fuzz::Text(data, size));
  auto tasks = core::TasksFromReply(reply);
  (void)core::ChecklistTitle(tasks);
  for (auto& task : tasks) {
    (void)task.EntryCaption();
    if (task.ValueNeeded()) core::EnterValue(task, value, "Sam", "01/02/2024 10:00");
    core::ToggleTick(task, "Sam", "01/02/2024 10:00");
    (void)core::BadgeColours(task.PriorityLevel);
  }
  int done = core::DoneCount(tasks);
  fuzz::Check(done >= 0 && static_cast<size_t>(done) <= tasks.size(), "no more done than there are tasks");
  (void)core::ProgressWidth(done, static_cast<int>(tasks.size()));
  (void)core::SaveString(tasks);
  (void)core::MarkSubmitted(tasks);
  (void)core::AllSubmitted(tasks);
  return 0;
}
