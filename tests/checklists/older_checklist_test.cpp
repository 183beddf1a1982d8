// The older checklist screen: the same six sample tasks whatever is chosen,
// its switches, and sign-offs sent under the sample tasks' ids.
#include "tests/launcher/fixture.h"
#include "tests/support/page.h"

namespace checklists {
using namespace core;
namespace {

// Daniel Okafor is signed in throughout; his id 102 is expected both in the requests for tasks and
// in the sign-offs.
class OlderChecklist : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 102;
    State().StaffName = "Daniel Okafor";
  }
};

TEST_F(OlderChecklist, EveryChecklistShowsTheSampleTasksAndSignOffsUseTheirIds) {
  OpenFresh("checklist", platform::MakeParams({{"chkid", 42}}));
  auto names = Home().RequestsFor("GetChecklistNames");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].Param(3), "1") << "only the checklists to be completed, at first";
  EXPECT_TRUE(Drive().Sees("All Your Checklists")) << "an id not in the list leaves the first entry";
  auto asked = Home().RequestsFor("GetChecklistInstance");
  ASSERT_EQ(asked.size(), 1u);
  // The first entry stands for all of the person's checklists and is asked for with the id -1. The
  // 42 passed in matches no entry and is not sent.
  EXPECT_EQ(asked[0].Param(1), "-1");
  EXPECT_EQ(asked[0].Param(2), "102");
  EXPECT_EQ(asked[0].Param(4), "1");
  EXPECT_EQ(asked[0].Param(6), "0");
  for (const char* task : {"Mop the floors", "Scrub the windows", "Polish the brass", "Sign Off"})
    EXPECT_TRUE(Drive().Sees(task)) << task;
  EXPECT_TRUE(Drive().Sees("Existing Text"));

  // Choosing a checklist asks for its tasks; the table stays the same.
  ASSERT_TRUE(driver::TapField(Drive(), "Select a Checklist to View Tasks:"));
  ASSERT_TRUE(Drive().Tap("Weekly Room Check"));
  // The id sent is that of the entry chosen in the list, 5 for the weekly check.
  EXPECT_EQ(Home().RequestsFor("GetChecklistInstance").back().Param(1), "5");
  EXPECT_TRUE(Drive().Sees("Mop the floors"));

  // The 2 picks the second button with this caption, and the sign-off carries TaskID=2 to match.
  // The chosen checklist's id is not part of the message.
  ASSERT_TRUE(Drive().Tap("Sign Off Task", 2));
  EXPECT_EQ(PostBody("CheckListSignOff"),
            "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&TaskID=2&StaffID=102");
  // The three requests are the opening, the choice of a checklist and the refresh after the
  // sign-off.
  EXPECT_EQ(Count("GetChecklistInstance"), 3u) << "a sign-off refreshes the tasks";

  // The switches: all the checklists the person may view, then the tasks done.
  ASSERT_TRUE(driver::TapField(Drive(), "Show Only Checklists I Must Complete:"));
  EXPECT_EQ(Home().RequestsFor("GetChecklistNames").back().Param(3), "0");
  ASSERT_TRUE(driver::TapField(Drive(), "Show Completed Tasks:"));
  // The sixth parameter follows this switch, from 0 at the opening to 1 now. The table then shows
  // who completed a task in place of the sign-off buttons.
  EXPECT_EQ(Home().RequestsFor("GetChecklistInstance").back().Param(6), "1");
  EXPECT_TRUE(Drive().Sees("Completed by"));
  EXPECT_FALSE(Drive().Sees("Sign Off Task"));
}

TEST_F(OlderChecklist, AVisitingResidentsChecklistsAreNotOffered) {
  launcher::StandIn before("test.previous");
  Drive().Open("test.previous");
  State().ExternalClient = true;
  Drive().Open("checklist");
  EXPECT_TRUE(SeesAlert("Day Centre Visit", "Checklists are currently not supported on visiting clients."));
  EXPECT_EQ(Drive().Scene(), "test.previous");
  // The refusal comes before anything is fetched, so not even the names are requested.
  EXPECT_EQ(Count("GetChecklistNames"), 0u);
}

}  // namespace
}  // namespace checklists
