// The inbox and the composer: sending a message, reading it as its
// recipient, answering it, and marking messages read.
#include "core/link/server_link.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "tests/messages/fixture.h"

namespace messages {
using namespace core;
namespace {

// Drives the inbox as one or more members of staff and follows messages through the home that
// keeps them. OpenInbox resets the client and signs in the next person, while the home's messages
// and request log carry on, so what one person sends another can read. Results are checked on the
// screen, in the parameters of the latest GetMessages, in the posted bodies and in the
// StaffMessage table. Boxes are ticked by the message's text or the person's name, and the buttons
// act on whatever is ticked.
class InboxTest : public MessagesTest {
 protected:
  void OpenInbox(int staffId, const std::string& name) {
    // The reset comes before signing in, so nothing of the last person's screen stays for the
    // next.
    d().Reset();
    SignedIn(staffId, name);
    d().Open("messages");
  }
  bool TickMessage(const std::string& text) { return TickRow(text); }
  bool TickStaff(const std::string& name) { return TickRow(name); }
  // The filter bar's "Message Text:", drawn over the messages' own.
  int FilterCaption() { return driver::FrontOf(d(), "Message Text:"); }
  void Write(const std::string& text) {
    ASSERT_TRUE(d().Tap("EditButtonSmall.png"));
    ASSERT_TRUE(d().Type(text));
    ASSERT_TRUE(d().Tap("OK"));
  }
  std::string Newest(const std::string& recipient) {
    // The highest id is the latest message, so this must be asked before another one goes to the
    // same person.
    return Sql("SELECT MAX(MessageID) FROM StaffMessage WHERE StaffID = " + recipient);
  }
  // Needs at least one load already made, so call it after OpenInbox.
  demo::Request LastList() { return home().RequestsFor("GetMessages").back(); }
};

TEST_F(InboxTest, AMessageIsSentReadByItsRecipientAnsweredAndMarkedRead) {
  // The "&" would end the MT field early if the text were posted without escaping.
  const std::string question = "Could we move Ivy's review to Thursday? Her son can come then & stay for lunch.";
  const std::string answer = "Yes, Thursday at 2pm works. I will tell the kitchen.";
  // Started once for the whole test: PostedBody takes the last post of a command, so each check
  // reads the send just made.
  Watch();
  OpenInbox(101, "Amy Holt");
  ASSERT_TRUE(d().Tap("New Message"));
  ASSERT_EQ(d().OverlayName(), "newMessage");
  // On opening, with no group chosen, the staff are asked for with group 0.
  EXPECT_EQ(home().RequestsFor("GetStaffByMessageGroup").back().Param(1), "0");
  ASSERT_TRUE(TickStaff("Helen Marsh"));
  Write(question);
  ASSERT_TRUE(d().Tap("Send"));
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_FALSE(s().OverlayShow.Truthy());
  EXPECT_EQ(PostedBody("CreateStaffMessage3"),
            PostBody("StaffID=101&STID=104&MT=" + platform::EscapeForServer(question) + "&Pub=0"));

  // Helen finds it in her inbox and answers it.
  OpenInbox(104, "Helen Marsh");
  EXPECT_EQ(LastList().Param(1), "104");
  // "false" leaves read messages out, which is why the question can vanish from this list later.
  EXPECT_EQ(LastList().Param(2), "false");
  ASSERT_TRUE(d().Sees(question));
  // Kept now, as the id is needed to check the marking after the answer has been sent.
  std::string asked = Newest("104");
  ASSERT_TRUE(TickMessage(question));
  ASSERT_TRUE(d().Tap("Reply"));
  ASSERT_EQ(d().OverlayName(), "newMessage");
  Write(answer);
  ASSERT_TRUE(d().Tap("Send"));
  EXPECT_EQ(PostedBody("CreateStaffMessage3"),
            PostBody("StaffID=104&STID=101&MT=" + platform::EscapeForServer(answer) + "&Pub=0"))
      << "the sender of the answered message is ticked";

  // Still ticked, the question is marked read and leaves the unread list.
  ASSERT_TRUE(d().Tap("Mark As Read"));
  // Here each id is followed by ";", even a single one, unlike the composer's STID, which has none
  // at the end.
  EXPECT_EQ(PostedBody("MarkMessagesRead"), PostBody("StaffID=104&MS=" + asked + ";"));
  EXPECT_FALSE(d().Sees(question));
  // The message is not deleted: it gets a time of reading and comes back when read ones are
  // included.
  EXPECT_NE(Sql("SELECT ReadOn FROM StaffMessage WHERE MessageID = " + asked), "");
  ASSERT_TRUE(driver::TapTickBefore(d(), "Include Read Messages"));
  EXPECT_EQ(LastList().Param(2), "true") << "the box loads at once";
  EXPECT_TRUE(d().Sees(question));

  // Amy reads the answer.
  OpenInbox(101, "Amy Holt");
  ASSERT_TRUE(d().Sees(answer));
  EXPECT_TRUE(d().Sees("Helen Marsh"));
}

TEST_F(InboxTest, TheButtonsAskForTheRightNumberOfTickedMessages) {
  OpenInbox(104, "Helen Marsh");
  const std::string hoist =
      "The hoist in Rowan Wing is making a grinding noise. I have labelled it out of use until it is looked at.";
  const std::string chair =
      "Walter Fenn's daughter rang: she is visiting on Sunday afternoon and would like a word about his new chair.";
  struct Case {
    std::string button, alert;
  };
  // The order matters: the checks below pick the alerts by their place in this list.
  const std::vector<Case> none = {{"Reply", "You must select 1 message only to reply to."},
                                  {"Mark As Read", "You must select at least one messages to mark as read."},
                                  {"View Attachment", "You must select a message to view the attachement."}};
  for (const Case& c : none) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(d().Tap(c.button));
    EXPECT_TRUE(d().Sees(c.alert));
    CloseAlerts();
  }
  // Ticking and unticking again leaves none ticked.
  ASSERT_TRUE(TickMessage(hoist));
  // The second tap takes the tick away, so the message must not be counted.
  ASSERT_TRUE(TickMessage(hoist));
  ASSERT_TRUE(d().Tap("Mark As Read"));
  EXPECT_TRUE(d().Sees(none[1].alert));
  CloseAlerts();

  ASSERT_TRUE(TickMessage(chair));
  ASSERT_TRUE(TickMessage(hoist));
  // Reply and View Attachment need exactly one message and give the same alert for two as for
  // none; Mark As Read takes both.
  for (const Case& c : {none[0], none[2]}) {
    ASSERT_TRUE(d().Tap(c.button));
    EXPECT_TRUE(d().Sees(c.alert)) << "two ticked";
    CloseAlerts();
  }
  EXPECT_EQ(d().OverlayName(), "");
  Watch();
  ASSERT_TRUE(d().Tap("Mark As Read"));
  // In list order, newest first, each id followed by ";".
  EXPECT_EQ(PostedBody("MarkMessagesRead"), PostBody("StaffID=104&MS=3202;3201;"));
  EXPECT_FALSE(d().Sees(hoist));
  EXPECT_FALSE(d().Sees(chair));
}

TEST_F(InboxTest, TheFiltersAreReadAtEveryLoadAndClearedTogether) {
  OpenInbox(104, "Helen Marsh");
  // Daniel's name already stands on his message, so its places are noted to tell it from the row
  // in the list of senders.
  auto before = Matches("Daniel Okafor");
  ASSERT_TRUE(d().Tap("<< Please Select >>"));
  ASSERT_TRUE(TapAdded("Daniel Okafor", before));
  // The text field keeps letters, digits and blanks only.
  ASSERT_TRUE(driver::TapField(d(), "Message Text:", FilterCaption()));
  ASSERT_TRUE(d().Type("chair!?"));
  ASSERT_TRUE(d().Tap("OK"));
  // The one load is the one made on opening.
  EXPECT_EQ(Count("GetMessages"), 1u) << "a choice or a text does not load by itself";
  ASSERT_TRUE(d().Tap("Apply Filter"));
  // The sender goes as the staff id and the text as the field kept it: "chair!?" has become
  // "chair".
  EXPECT_EQ(LastList().Param(3), "102");
  EXPECT_EQ(LastList().Param(4), "chair");
  EXPECT_TRUE(d().Sees("Daniel Okafor"));
  EXPECT_FALSE(d().Sees("Amy Holt"));
  // Clearing loads at once, with 0 for no sender and an empty text, and the list shows its prompt
  // again.
  ASSERT_TRUE(d().Tap("Clear Filter"));
  EXPECT_EQ(LastList().Param(3), "0");
  EXPECT_EQ(LastList().Param(4), "");
  EXPECT_TRUE(d().Sees("<< Please Select >>"));
  EXPECT_TRUE(d().Sees("Amy Holt"));
}

TEST_F(InboxTest, AnAttachmentOpensOnlyWhenThereIsAWebAddress) {
  const std::string policy = "Here is the updated falls risk policy for your sign-off.";
  OpenInbox(104, "Helen Marsh");
  // Filtered first, so that the attachment picture found next belongs to this message.
  Enter("Message Text:", "falls risk", FilterCaption());
  ASSERT_TRUE(d().Tap("Apply Filter"));
  ASSERT_TRUE(d().Sees("Attachments.png"));
  ASSERT_TRUE(TickMessage(policy));
  ASSERT_TRUE(d().Tap("View Attachment"));
  ASSERT_EQ(d().Opened().size(), 1u);
  // The port is asked of the running home, as the address is made from it.
  EXPECT_EQ(d().Opened()[0],
            "http://127.0.0.1:" + std::to_string(home().HttpPort()) + "/Tendwick/Attachments/falls-policy.html");
  ASSERT_EQ(Count("OpenedAttachment"), 1u);
  // The opening is logged with the message's id first and the reader's second.
  EXPECT_EQ(home().RequestsFor("OpenedAttachment")[0].Param(1), "3203");
  EXPECT_EQ(home().RequestsFor("OpenedAttachment")[0].Param(2), "104");

  struct Case {
    std::string attachment, alert;
  };
  for (const Case& c :
       {Case{"", "The message you have selected does not have an attachement."},
        Case{"file:///etc/passwd", "The attachment of this message is not a web address, so it cannot be opened."}}) {
    SCOPED_TRACE(c.attachment);
    // One made-up message whose attachment field changes with the case. It serves the next load
    // only, which OpenInbox makes straight away.
    home().Script("GetMessages", {.text = "9¬Reminder¬Fire drill at ten¬Daniel Okafor¬102¬01/01/2026 09:00¬Not yet¬"
                                          "Helen Marsh¬" +
                                          c.attachment + "¬¬9",
                                  .times = 1});
    OpenInbox(104, "Helen Marsh");
    // The picture only tells that the field is filled: it shows for the file address too, which is
    // then refused on opening.
    EXPECT_EQ(d().Sees("Attachments.png"), !c.attachment.empty());
    ASSERT_TRUE(TickMessage("Fire drill at ten"));
    ASSERT_TRUE(d().Tap("View Attachment"));
    EXPECT_TRUE(d().Sees(c.alert));
    // The count still includes the policy opened above, so 1 means that nothing was added.
    EXPECT_EQ(d().Opened().size(), 1u) << "nothing more is opened";
    EXPECT_EQ(Count("OpenedAttachment"), 1u) << "nothing more is logged";
    CloseAlerts();
  }
}

TEST_F(InboxTest, AnInactiveAccountGetsItsAlertAndTheScreenCanBeLeft) {
  // Opening makes both requests, and each is refused once in its own turn.
  for (const char* command : {"GetStaffList", "GetMessages"}) {
    SCOPED_TRACE(command);
    home().Script(command, {.text = "User Not Active", .times = 1});
    OpenInbox(104, "Helen Marsh");
    EXPECT_TRUE(d().Sees("Account Not Active"));
    CloseAlerts();
    EXPECT_FALSE(s().HaltNav.Truthy());
    // A refused staff list leaves the screen without its filter bar; when only the messages are
    // refused, the bar is already there.
    EXPECT_EQ(d().Sees("Apply Filter"), std::string(command) == "GetMessages");
    ASSERT_TRUE(d().Tap("Finish"));
    // Finish signs the person out, which sets the staff id back to 0.
    EXPECT_EQ(s().StaffIndex.Number(), 0);
  }
}

}  // namespace
}  // namespace messages
