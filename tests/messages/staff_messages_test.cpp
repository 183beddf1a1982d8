// The reading of unread messages that a sign-in to work and a sign-out from
// work go through, and its two variants.
#include <algorithm>

#include "launcher/sign_out.h"
#include "signin/staff_record.h"
#include "tests/messages/fixture.h"
#include "tests/support/minutes.h"

namespace messages {
using namespace core;
namespace {

using platform::MakeParams;

class StaffMessagesTest : public MessagesTest {
 protected:
  void Read(const std::string& mode) {
    d().Open("staffMessages", MakeParams({{"paramData1", 0}, {"paramData2", "None"}, {"paramData3", mode}}));
  }
  std::string Sent(size_t n, int param) { return home().RequestsFor("CheckMessagesSignIn").at(n).Param(param); }
  bool Opened(const std::string& scene) {
    const auto& stack = s().BackStructure;
    return std::any_of(stack.begin(), stack.end(), [&](const BackEntry& e) { return e.ScreenName == scene; });
  }
  bool AtWork(const std::string& staff) {
    return Sql("SELECT COUNT(*) FROM Shift WHERE StaffID = " + staff + " AND SignedOutAt IS NULL") == "1";
  }
};

TEST_F(StaffMessagesTest, AtSignInEachMessageIsReadInTurnAndTheLastReplySignsThePersonIn) {
  SignedIn(101, "Signing In...");
  Read("0");
  ASSERT_EQ(Count("CheckMessagesSignIn"), 1u);
  EXPECT_EQ(Sent(0, 1), "101");
  EXPECT_EQ(Sent(0, 2), "0");
  EXPECT_EQ(Sent(0, 3), "0");
  EXPECT_TRUE(d().Sees("Please read your messages"));
  EXPECT_TRUE(d().Sees("From: Helen Marsh"));
  EXPECT_TRUE(d().Sees("messageInfo.png"));
  EXPECT_FALSE(d().Sees("This message includes an attachment.  Please touch here to view."));

  ASSERT_TRUE(d().Tap("Next Message"));
  EXPECT_EQ(Sent(1, 2), "3101") << "the message just read";
  EXPECT_EQ(s().CurrentMessageID.Text(), "3102");
  EXPECT_TRUE(d().Sees("messageAlert2.png"));
  ASSERT_TRUE(d().Tap("This message includes an attachment.  Please touch here to view."));
  ASSERT_EQ(d().Opened().size(), 1u);
  EXPECT_EQ(d().Opened()[0],
            "http://127.0.0.1:" + std::to_string(home().HttpPort()) + "/Tendwick/Attachments/fire-evacuation.html");
  ASSERT_EQ(Count("OpenedAttachment"), 1u);
  EXPECT_EQ(home().RequestsFor("OpenedAttachment")[0].Param(1), "7");
  EXPECT_EQ(home().RequestsFor("OpenedAttachment")[0].Param(2), "101");
  ASSERT_EQ(Count("OpenedDocument"), 1u);
  EXPECT_EQ(home().RequestsFor("OpenedDocument")[0].Param(1), "41");

  EXPECT_FALSE(AtWork("101"));
  ASSERT_TRUE(d().Tap("Next Message"));
  EXPECT_EQ(Sent(2, 2), "3102");
  EXPECT_TRUE(AtWork("101"));
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM StaffMessage WHERE StaffID = 101 AND ReadOn IS NULL"), "0");
  EXPECT_EQ(s().StaffName.Text(), "Amy Holt");
  EXPECT_EQ(s().StaffGuid.Text(), "a3d5e7f1-2b4c-4d6e-8f01-23456789ab01");
  EXPECT_EQ(s().BasicCareFlag.Number(), 1);
  EXPECT_TRUE(driver::AtThisMinuteOrTheLast(
      [&](const std::string& t) { return d().Sees("Thank you Amy Holt, you have signed into work at " + t + "."); }));
  EXPECT_TRUE(Opened("launcher.screen2_cloud"));
}

TEST_F(StaffMessagesTest, BeforeSignOutEveryMessageIsReadThenThePersonIsSignedOut) {
  SignedIn(104, "Helen Marsh", 1);
  home().Query("INSERT INTO Shift (StaffID, SignedInAt, Way) VALUES (104, datetime('now', 'localtime'), 'pad')");
  size_t unread = std::stoul(Sql("SELECT COUNT(*) FROM StaffMessage WHERE StaffID = 104 AND ReadOn IS NULL"));
  ASSERT_GT(unread, 2u);
  // The sign-out rules send a site that forces the reading here.
  launcher::SignOutFacts facts = launcher::SignOutFacts::Now("Pin or QR Code", "1");
  launcher::TakeSignOutStep(
      launcher::DecideSignOut(facts, {launcher::SignOutRule::OutstandingTasks, launcher::SignOutRule::ForcedReading}),
      facts);
  d().Settle();
  ASSERT_EQ(d().Scene(), "staffMessages");
  EXPECT_TRUE(d().Sees("Before you leave... please read your messages"));
  for (size_t i = 0; i < unread; ++i) {
    ASSERT_TRUE(d().Tap("Next Message")) << i;
    EXPECT_EQ(Count("SignOut"), i + 1 == unread ? 1u : 0u);
  }
  EXPECT_EQ(Sent(unread, 3), "1");
  ASSERT_EQ(Count("SignOut"), 1u);
  EXPECT_EQ(home().RequestsFor("SignOut")[0].Param(1), "104");
  EXPECT_EQ(home().RequestsFor("SignOut")[0].Param(2), "0");
  EXPECT_FALSE(AtWork("104"));
  EXPECT_TRUE(driver::AtThisMinuteOrTheLast([&](const std::string& t) {
    return d().Sees("Thank you Helen Marsh, you have signed out of work at " + t + ".");
  }));
  EXPECT_EQ(s().StaffIndex.Number(), 0);
  EXPECT_EQ(s().StaffName.Text(), "");
  EXPECT_NE(d().Scene(), "staffMessages");
}

TEST_F(StaffMessagesTest, WithNothingToReadTheReadingPassesStraightOn) {
  // Marta has no unread message.
  SignedIn(103, "Signing In...");
  Read("0");
  EXPECT_FALSE(d().Sees("Next Message"));
  EXPECT_EQ(s().StaffName.Text(), "Marta Kowalczyk");
  EXPECT_TRUE(Opened("launcher.screen2_cloud"));
  CloseAlerts();

  d().Reset();
  SignedIn(103, "Marta Kowalczyk");
  Read("1");
  EXPECT_FALSE(d().Sees("Next Message"));
  EXPECT_EQ(Count("SignOut"), 1u);
  EXPECT_EQ(s().StaffIndex.Number(), 0);
}

TEST_F(StaffMessagesTest, OnlyAWellFormedCompletionSignsInAndAnUnreadableReplyLeavesTheScreenFree) {
  struct Case {
    std::string reply;
    int adminSignIn;
    std::string alert;  // the alert's title; "" for none
    std::string staffName;
    double basicCare;
  };
  const std::string completion = "SignedIn;101;Amy Holt;1;0;0;Hollybrook House;0;";
  const std::vector<Case> cases = {
      // A message that merely holds the word is read as a message.
      {"55¬Everyone SignedIn;104;Mallory;1;1;1;X;1;1;1;g is ignored¬Reminder¬Helen Marsh¬¬0¬55¬01/01/2026", 0, "",
       "Signing In...", 0},
      {"User Not Active", 0, "Account Not Active", "Signing In...", 0},
      {"", 0, "Messages Not Available", "Signing In...", 0},
      {"Success.", 0, "Messages Not Available", "Signing In...", 0},
      {"SignedIn;abc;Mallory;1;1;1;X;1;1;1;g", 0, "Sign In Error", "Signing In...", 0},
      {completion + ";0;g-1", 0, "Sign In Completed", "Amy Holt", 1},
      {completion + "0;0;g-1", 7, "", "Amy Holt", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    d().Reset();
    SignedIn(101, "Signing In...");
    s().AdminSignIn = c.adminSignIn;
    home().Script("CheckMessagesSignIn", {.text = c.reply, .times = 1});
    Read("0");
    EXPECT_EQ(c.alert.empty(), !ShownDialog());
    if (!c.alert.empty()) {
      EXPECT_TRUE(d().Sees(c.alert));
    }
    EXPECT_EQ(s().StaffName.Text(), c.staffName);
    EXPECT_EQ(s().AdminFlag.Number(), 0);
    EXPECT_EQ(Count("SignOut"), 0u);
    if (c.staffName == "Amy Holt") {
      EXPECT_EQ(s().BasicCareFlag.Number(), c.basicCare);
      EXPECT_TRUE(Opened("launcher.screen2_cloud"));
    } else if (c.alert.empty()) {
      EXPECT_TRUE(d().Sees("Everyone SignedIn;104;Mallory;1;1;1;X;1;1;1;g is ignored"));
    } else {
      CloseAlerts();
      EXPECT_FALSE(s().HaltNav.Truthy()) << "the header leads away";
      EXPECT_TRUE(d().Sees("Get Help"));
      EXPECT_EQ(d().Scene(), "staffMessages");
    }
    home().ClearScripts();
  }
}

class ReadingVariantsTest : public MessagesTest {};

TEST_F(ReadingVariantsTest, TheOlderLookReadsTheSameWayAndItsSignInLeadsToTheTaskList) {
  SignedIn(101, "Signing In...");
  d().Open("staffMessages_NoSign", MakeParams({{"paramData3", "0"}}));
  EXPECT_TRUE(d().Sees("ViewMessages.png"));
  EXPECT_TRUE(d().Sees("Message From:  Helen Marsh"));
  EXPECT_TRUE(d().Sees("info.jpg"));
  ASSERT_TRUE(d().Tap("Next >>"));
  EXPECT_TRUE(d().Sees("critical.jpg"));
  ASSERT_TRUE(d().Tap("View Attachment"));
  ASSERT_EQ(d().Opened().size(), 1u);
  EXPECT_EQ(home().RequestsFor("OpenedAttachment").at(0).Param(1), "7");
  ASSERT_TRUE(d().Tap("Next >>"));
  EXPECT_EQ(s().StaffName.Text(), "Amy Holt");
  EXPECT_FALSE(d().Sees("View Attachment")) << "the attachment's controls go with their message";
  const auto& stack = s().BackStructure;
  bool taskList = d().Scene() == "taskList" || d().Sees("This screen (taskList) is not available on this device.");
  for (const auto& e : stack) taskList = taskList || e.ScreenName == "taskList";
  EXPECT_TRUE(taskList);

  // Its type pictures, and its plain decoding.
  struct Case {
    std::string type, picture;
  };
  for (const Case& c : {Case{"Reminder", "reminder.jpg"}, Case{"Urgent", "info.jpg"}}) {
    SCOPED_TRACE(c.type);
    d().Reset();
    SignedIn(104, "Helen Marsh", 1);
    home().Script(
        "CheckMessagesSignIn",
        {.text = "88¬Fish &amp;amp; chips on Friday¬" + c.type + "¬Marta Kowalczyk¬¬0¬88¬02/01/2026", .times = 1});
    d().Open("staffMessages_NoSign", MakeParams({{"paramData3", "1"}}));
    EXPECT_TRUE(d().Sees("ViewMessagesOut.png"));
    EXPECT_TRUE(d().Sees(c.picture));
    EXPECT_TRUE(d().Sees("Fish &amp; chips on Friday"));
  }
}

TEST_F(ReadingVariantsTest, TheReadingOfAPersonsMessagesSignsNobodyInOrOut) {
  s().CurrentMessageID = 9;
  d().Open("staffMessages2", MakeParams({{"StaffName", "Amy Holt"}, {"StaffID", 101}, {"Direction", "In"}}));
  ASSERT_EQ(Count("AcknowledgeMessage"), 1u);
  EXPECT_EQ(home().RequestsFor("AcknowledgeMessage")[0].Param(1), "101");
  EXPECT_EQ(home().RequestsFor("AcknowledgeMessage")[0].Param(2), "0");
  EXPECT_TRUE(d().Sees("Read your messages"));
  EXPECT_TRUE(d().Sees("Amy Holt"));
  ASSERT_TRUE(d().Tap("Next Message"));
  EXPECT_TRUE(d().Sees("This message includes an attachment"));
  EXPECT_FALSE(d().Sees("This message includes an attachment.  Please touch here to view."));
  ASSERT_TRUE(d().Tap("Next Message"));
  EXPECT_EQ(home().RequestsFor("AcknowledgeMessage").back().Param(2), "3102");
  EXPECT_TRUE(d().Sees("You have read all of your messages."));
  EXPECT_EQ(s().CurrentMessageID.Number(), 9);
  EXPECT_EQ(Count("CheckMessagesSignIn") + Count("SignIn") + Count("SignOut"), 0u);
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM StaffMessage WHERE StaffID = 101 AND ReadOn IS NULL"), "0");
}

}  // namespace
}  // namespace messages
