// A new starter's induction: tasks signed off by confirmation and by a
// senior's PIN, the replies that end or refuse a sign-off, and the PIN kept
// off the screen, the console and the disk.

#include "core/link/server_link.h"
#include "tests/launcher/fixture.h"

namespace staff {
using namespace core;
namespace {

class Induction : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    // The agency worker in her second week.
    State().StaffIndex = 105;
    State().StaffName = "Priya Nair";
  }
  std::string Sent(const std::string& command) const {
    std::string body = PostBody(command), lead = core::PostBody("");
    return body.starts_with(lead + "&") ? body.substr(lead.size() + 1) : "(not sent) " + body;
  }
  static void Keys(const std::string& keys) {
    for (char k : keys) ASSERT_TRUE(Drive().Tap(std::string(1, k))) << k;
  }
  static std::string TaskStatus(int task) {
    return Home().Query("SELECT Status FROM InductionTask WHERE pkIndex = ?1", {task}).at(0).at(0);
  }
  // Opened from the member's own record, as the record opens it.
  static void OpenInduction() {
    OpenFresh("staffView");
    Drive().Open("MyInduction");
  }
  launcher::StandIn record_{"staffView"};
};

TEST_F(Induction, TasksAreSignedOffByConfirmationAndByASeniorsPin) {
  OpenInduction();
  ASSERT_TRUE(Drive().Sees("Staff Induction - Priya Nair"));
  EXPECT_TRUE(Drive().Sees("Your First Day"));
  EXPECT_TRUE(Drive().Sees("Images/Good.png")) << "the tour is done";
  EXPECT_TRUE(Drive().Sees("Images/Urgent.png")) << "the fire procedure is late";
  Drive().Tap("SIGN");
  Drive().Tap("No");
  EXPECT_EQ(Count("UpdateInductionData"), 0u);
  Drive().Tap("SIGN");
  Drive().Tap("Yes");
  EXPECT_EQ(Sent("UpdateInductionData"), "InductionPKIndex=2&StaffMemberID=105&PinNumber=");
  EXPECT_EQ(TaskStatus(2), "Complete");
  EXPECT_EQ(Count("HasActiveInduction"), 1u);
  EXPECT_EQ(Count("GetInductionData"), 2u) << "the list is built again";

  // Her own PIN is refused; the keypad stays, empty, for Daniel Okafor's.
  Drive().Tap("PIN");
  ASSERT_TRUE(Drive().Sees("Please Enter PIN..."));
  Keys("3164");
  EXPECT_TRUE(Drive().Sees("That PIN is not a senior carer's or the manager's. Please try again."));
  Drive().Tap("OK");
  EXPECT_TRUE(Drive().Sees("Please Enter PIN..."));
  Keys("13");
  Drive().Tap("PinDeleteBox.png");
  Keys("357");
  EXPECT_EQ(Sent("UpdateInductionData"), "InductionPKIndex=3&StaffMemberID=105&PinNumber=1357");
  EXPECT_EQ(TaskStatus(3), "Complete");
  EXPECT_FALSE(Drive().Sees("Please Enter PIN..."));
  EXPECT_FALSE(State().HaltNav.Truthy());
}

TEST_F(Induction, TheLastTaskEndsWithCongratulations) {
  Home().Query("UPDATE InductionTask SET Status = 'Complete' WHERE StaffID = 105 AND pkIndex <> 5");
  OpenInduction();
  Drive().Tap("SIGN");
  Drive().Tap("Yes");
  EXPECT_TRUE(Drive().Sees("You have successfully completed your induction!"));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().Scene(), "staffView");
}

// Replies that build no checklist, or that neither sign off nor refuse, end
// in an alert with navigation let go.
TEST_F(Induction, AReplyThatIsNoChecklistOrNoVerdictLetsNavigationGo) {
  struct Case {
    std::string reply, text;
  };
  for (const Case& c : {Case{"42", "An unknown error has occurred."}, Case{"ERROR", "An unknown error has occurred."},
                        Case{"", "There is no induction for this staff member."},
                        Case{"Induction complete", "You currently don't have an active induction."}}) {
    SCOPED_TRACE(c.reply);
    Home().Script("GetInductionData", {.text = c.reply, .times = 1});
    OpenInduction();
    EXPECT_TRUE(Drive().Sees(c.text));
    Drive().Tap("OK");
    EXPECT_FALSE(State().HaltNav.Truthy());
    EXPECT_EQ(Drive().Scene(), "staffView");
  }
  // A server's error page is a failed load, not the home's word that there
  // is no induction: the network alert, and the screen can be left.
  Home().Script("GetInductionData", {.text = "<html><body>502</body></html>", .times = 1});
  OpenInduction();
  EXPECT_TRUE(Drive().Sees("Network Connection Error"));
  EXPECT_FALSE(Drive().Sees("You currently don't have an active induction."));
  Drive().Tap("OK");
  EXPECT_FALSE(State().HaltNav.Truthy());
  ASSERT_TRUE(Drive().Tap("Home"));
  EXPECT_NE(Drive().Scene(), "MyInduction") << "the header works";
  for (const std::string reply : {"42", "{\"Result\":\"Pending\"}", "{\"Result\":\"COMPLETED\"", "User Not Active"}) {
    SCOPED_TRACE(reply);
    Home().Script("UpdateInductionData", {.text = reply, .times = 1});
    OpenInduction();
    Drive().Tap("SIGN");
    Drive().Tap("Yes");
    EXPECT_TRUE(Drive().Sees("An unknown error has occurred.") || Drive().Sees("Account Not Active"));
    Drive().Tap("OK");
    EXPECT_FALSE(State().HaltNav.Truthy());
    EXPECT_EQ(Drive().Scene(), "MyInduction");
    Drive().Tap("SIGN");
    EXPECT_TRUE(Drive().Sees("Are you sure you would like to sign off this task?")) << "the task can be tried again";
    Drive().Tap("No");
  }
  EXPECT_EQ(TaskStatus(2), "Incomplete");
}

TEST_F(Induction, ThePinStaysOffTheScreenTheConsoleAndTheDisk) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  std::string shown;
  auto look = [&shown] {
    for (const auto& t : Drive().Texts()) shown += t.text + "\n";
  };
  OpenInduction();
  Drive().Tap("PIN");
  for (char k : std::string("316")) Drive().Tap(std::string(1, k));
  look();
  Drive().Tap("4");
  look();
  Drive().Tap("OK");
  // A post lost twice keeps the screen under an alert.
  Home().Script("UpdateInductionData", {.drop = true, .times = 2});
  for (char k : std::string("1357")) Drive().Tap(std::string(1, k));
  look();
  Drive().Tap("OK");
  for (char k : std::string("1357")) Drive().Tap(std::string(1, k));
  look();
  const std::string console = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  const std::string disk = Drive().StoredFiles();
  EXPECT_EQ(Count("UpdateInductionData"), 4u) << "a refusal, two lost, one signed off";
  EXPECT_EQ(TaskStatus(3), "Complete");
  for (const std::string pin : {"3164", "1357"}) {
    EXPECT_EQ(console.find(pin), std::string::npos) << pin << " on the console";
    EXPECT_EQ(disk.find(pin), std::string::npos) << pin << " on the disk";
    EXPECT_EQ(shown.find(pin), std::string::npos) << pin << " on the screen";
  }
}

}  // namespace
}  // namespace staff
