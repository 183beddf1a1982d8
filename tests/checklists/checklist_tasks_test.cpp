// A run's tasks: how they start, the ticking rules and values, and what a
// submission sends.
#include "checklists/checklist_tasks.h"

#include <gtest/gtest.h>

namespace checklists {
using namespace core;
namespace {

// Three tasks: a plain one done on the server, one whose value is needed,
// and one whose value is optional. The first row names the owner.
const char* kReply =
    "1çNight Checksç01/12/2026ç8001ç101çCheck exitsçUrgentççDaniel Okaforç01/12/2026 20:12:00ç1ç0ççç"
    "Amy HoltçÆ"
    "1çNight Checksç01/12/2026ç8002ç102çFridge &amp; freezerçHighççç ç0ç1çTemperatureçççÆ"
    "1çNight Checksç01/12/2026ç8003ç104çCall bellsçMediumçççç1ç1çFaults%20foundçççÆ";

TEST(ChecklistTasks, TasksDoneOnTheServerStartTickedAndSubmitted) {
  auto tasks = TasksFromReply(kReply);
  ASSERT_EQ(tasks.size(), 3u);
  EXPECT_TRUE(tasks[0].ticked && tasks[0].submitted);
  EXPECT_FALSE(tasks[1].ticked || tasks[1].submitted) << "a one-character date is no date";
  EXPECT_EQ(tasks[1].TaskDescription, "Fridge & freezer");
  EXPECT_EQ(tasks[1].EntryCaption(), "Temperature:");
  EXPECT_EQ(tasks[2].EntryCaption(), "Faults found (Optional):");
  EXPECT_EQ(ChecklistTitle(tasks), "Night Checks - Amy Holt");
  EXPECT_EQ(ChecklistTitle({}), "Checklist Undefined");
  EXPECT_TRUE(AllSubmitted({}));
  EXPECT_FALSE(AllSubmitted(tasks));
}

TEST(ChecklistTasks, ANeededValueOfOneCharacterStopsATickButTypingItTicks) {
  auto tasks = TasksFromReply(kReply);
  ChecklistTask& fridge = tasks[1];
  EXPECT_FALSE(ToggleTick(fridge, "Amy Holt", "02/12/2026 21:00:00"));
  fridge.TextEntryValue = "4";
  EXPECT_FALSE(ToggleTick(fridge, "Amy Holt", "02/12/2026 21:00:00"));
  EXPECT_FALSE(fridge.ticked);
  EnterValue(fridge, "4", "Amy Holt", "02/12/2026 21:00:00");
  EXPECT_TRUE(fridge.ticked);
  EXPECT_EQ(fridge.CompletedBy, "Amy Holt");
  EXPECT_EQ(fridge.CompletedDate, "02/12/2026 21:00:00");

  // An optional value ticked by hand is unticked when its text is cleared.
  ChecklistTask& bells = tasks[2];
  EXPECT_TRUE(ToggleTick(bells, "Amy Holt", "now"));
  EnterValue(bells, "", "Amy Holt", "now");
  EXPECT_FALSE(bells.ticked);
  EXPECT_EQ(bells.CompletedBy, "");
  EXPECT_EQ(DoneCount(tasks), 2);
  EXPECT_EQ(ProgressWidth(2, 3), 260);
  EXPECT_EQ(ProgressWidth(0, 3), 0);
  EXPECT_EQ(ProgressWidth(0, 0), 0);
}

TEST(ChecklistTasks, ASubmissionSendsOnlyWhatIsTickedAndNotYetSent) {
  auto tasks = TasksFromReply(kReply);
  EXPECT_EQ(SaveString(tasks), "");
  EnterValue(tasks[1], "4 ¿ 5»", "Amy Holt", "now");
  ToggleTick(tasks[2], "Amy Holt", "now");
  EXPECT_EQ(SaveString(tasks), "8002¿4%20%c2%bf%205%c2%bb»8003¿»");
  EXPECT_EQ(MarkSubmitted(tasks), 2);
  EXPECT_TRUE(AllSubmitted(tasks));
  EXPECT_EQ(SaveString(tasks), "");
  // An id from the server cannot add a field of its own.
  tasks[2].submitted = false;
  tasks[2].TaskInstanceID = "8003&StaffID=1";
  EXPECT_EQ(SaveString(tasks), "8003%26StaffID%3d1¿»");
}

}  // namespace
}  // namespace checklists
