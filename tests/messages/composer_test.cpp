// The composer's rules: who a message goes to, what it needs before it is
// sent, and what a refused send leaves.
#include "core/link/server_link.h"
#include "platform/http.h"
#include "platform/stage.h"
#include "tests/messages/fixture.h"

namespace messages {
using namespace core;
namespace {

// Drives the composer overlay by taps and typing, and compares the whole body it posts with one
// built by Body for Helen, staff 104. Each test calls Compose first, which signs her in, opens the
// overlay and only then starts recording requests, so PostedBody sees nothing from before. Write
// fills in the text through the edit box, and Send either leaves an alert, which must be closed
// before the next step, or posts and closes the overlay.
class ComposerTest : public MessagesTest {
 protected:
  // The composer over Helen's inbox.
  void Compose(platform::Value fromID = -1) {
    SignedIn(104, "Helen Marsh", 1);
    d().Open("messages");
    // The default -1 goes through the inbox's own button; any other id opens the overlay directly
    // with that person as the one being answered.
    if (fromID.Number() == -1) {
      ASSERT_TRUE(d().Tap("New Message"));
    } else {
      d().Overlay("newMessage", platform::MakeParams({{"fromID", fromID}}));
    }
    ASSERT_EQ(d().OverlayName(), "newMessage");
    Watch();
  }
  void Write(const std::string& text) {
    ASSERT_TRUE(d().Tap("EditButtonSmall.png"));
    ASSERT_TRUE(d().Type(text));
    ASSERT_TRUE(d().Tap("OK"));
  }
  std::string Body(const std::string& ids, const std::string& text, const std::string& pub = "0") {
    // The ids are joined by ";" with none after the last, and only the text is escaped.
    return PostBody("StaffID=104&STID=" + ids + "&MT=" + platform::EscapeForServer(text) + "&Pub=" + pub);
  }
};

TEST_F(ComposerTest, AMessageNeedsRecipientsOrThePublicMarkThenText) {
  Compose();
  ASSERT_TRUE(d().Tap("Send"));
  EXPECT_TRUE(
      d().Sees("You have not selected any staff members to receive this message or marked it as a public "
               "message."))
      << "the recipients are asked for before the text";
  CloseAlerts();
  ASSERT_TRUE(driver::TapTickBefore(d(), "Create Public Message"));
  ASSERT_TRUE(d().Tap("Send"));
  EXPECT_TRUE(d().Sees("You have not written any message text."));
  CloseAlerts();
  // Both refusals happen in the client, so no request has reached the home yet.
  EXPECT_EQ(Count("CreateStaffMessage3"), 0u);

  const std::string notice = "The summer fair raised 412 pounds for the garden. Thank you all!";
  Write(notice);
  ASSERT_TRUE(d().Tap("Send"));
  // A public message posts an empty recipient list and Pub=1.
  EXPECT_EQ(PostedBody("CreateStaffMessage3"), Body("", notice, "1"));
  EXPECT_EQ(d().OverlayName(), "");
  // A public message goes on the home's calendar for everyone.
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM CalendarEntry WHERE StaffID IS NULL AND Kind = 0 AND Detail = '" + notice + "'"),
            "1");
}

TEST_F(ComposerTest, AGroupListsItsStaffAndTheAnsweredPersonIsTickedAgain) {
  // Answering Marta: she starts ticked, and is ticked again whenever a
  // group is chosen; ticks made by hand go.
  Compose(103);
  // This tick is lost when the group is chosen below, so 102 is missing from the final post.
  ASSERT_TRUE(TickRow("Daniel Okafor"));
  ASSERT_TRUE(d().Tap("<< All Staff >>"));
  ASSERT_TRUE(d().Tap("Kitchen"));
  EXPECT_EQ(home().RequestsFor("GetStaffByMessageGroup").back().Param(1), "3");
  EXPECT_TRUE(Matches("Daniel Okafor").empty()) << "the group's staff only";
  ASSERT_TRUE(TickRow("Helen Marsh"));
  // "Kitchen" already shows as the chosen group. Its place is noted before the list opens, so that
  // TapAdded picks the row in the list and not the text that was there.
  auto shown = Matches("Kitchen");
  ASSERT_TRUE(d().Tap("Kitchen"));
  ASSERT_TRUE(TapAdded("Kitchen", shown));
  // One load on opening and one for each choice: choosing the same group again also loads, which
  // is what drops Helen's tick.
  EXPECT_EQ(Count("GetStaffByMessageGroup"), 3u);
  Write("Ivy Marchetti needs a soft diet from today.");
  ASSERT_TRUE(d().Tap("Send"));
  EXPECT_EQ(PostedBody("CreateStaffMessage3"), Body("103", "Ivy Marchetti needs a soft diet from today."));
}

TEST_F(ComposerTest, ToggleAllTurnsEveryBoxTheOtherWayFromTheFirst) {
  Compose(101);  // Amy, first in the list, starts ticked
  // The first tap sees Amy ticked and clears every box; the second sees her clear and ticks them
  // all. Flipping each box by itself would end with 101 alone.
  ASSERT_TRUE(d().Tap("Toggle All"));
  ASSERT_TRUE(d().Tap("Toggle All"));
  Write("Staff meeting on Friday at 2pm in the garden room.");
  ASSERT_TRUE(d().Tap("Send"));
  // 104 stands before 103, so the ids are not sorted by number.
  EXPECT_EQ(PostedBody("CreateStaffMessage3"),
            Body("101;102;104;103;105", "Staff meeting on Friday at 2pm in the garden room."));
}

TEST_F(ComposerTest, AnIdWrittenWithALeadingZeroIsTheSamePerson) {
  home().Script("GetStaffByMessageGroup", {.text = "042¬Grace Ellery|7¬Tom Reilly"});
  Compose(42);
  Write("Welcome to the team.");
  // 42 is matched with "042" as a number, but the post carries the id as the home wrote it.
  ASSERT_TRUE(d().Tap("Send"));
  EXPECT_EQ(PostedBody("CreateStaffMessage3"), Body("042", "Welcome to the team."));
}

TEST_F(ComposerTest, OnARelativesDeviceAMessageGoesToTickedStaffOnly) {
  s().FFCode = "FF-2291";
  Compose();
  EXPECT_FALSE(d().Sees("Create Public Message"));
  EXPECT_FALSE(d().Sees("Toggle All"));
  Write("Mum would like her hair done on Friday.");
  ASSERT_TRUE(d().Tap("Send"));
  // The text is already written here, so only the missing recipient can stop the send; the wording
  // differs from the staff's alert.
  EXPECT_TRUE(d().Sees("No Recipients of Message"));
  CloseAlerts();
  ASSERT_TRUE(TickRow("Amy Holt"));
  ASSERT_TRUE(d().Tap("Send"));
  EXPECT_EQ(PostedBody("CreateStaffMessage3"), Body("101", "Mum would like her hair done on Friday."));
}

TEST_F(ComposerTest, ARefusedSendKeepsTheMessageForAnotherTryAndQuickPressesSendOnce) {
  Compose(101);
  Write("Please check the sensor mat in room 4.");
  // Refused once only: the next send gets the home's ordinary answer.
  home().Script("CreateStaffMessage3", {.text = "User Not Active", .times = 1});
  ASSERT_TRUE(d().Tap("Send"));
  EXPECT_TRUE(d().Sees("Account Not Active"));
  CloseAlerts();
  EXPECT_EQ(d().OverlayName(), "newMessage");
  EXPECT_TRUE(d().Sees("Please check the sensor mat in room 4."));

  auto send = Matches("Send");
  ASSERT_EQ(send.size(), 1u);
  // Both presses go to the button's middle as raw touches, and Settle is called only after the
  // second, so it arrives before the first send has been waited for.
  double x = send[0].x + send[0].w / 2, y = send[0].y + send[0].h / 2;
  for (int i = 0; i < 2; ++i) {
    platform::DispatchTouch(platform::TouchPhase::Began, 1, x, y);
    platform::DispatchTouch(platform::TouchPhase::Ended, 1, x, y);
  }
  d().Settle();
  EXPECT_EQ(Count("CreateStaffMessage3"), 2u) << "the refused one and one more";
  EXPECT_EQ(PostedBody("CreateStaffMessage3"), Body("101", "Please check the sensor mat in room 4."));
  EXPECT_EQ(d().OverlayName(), "");
}

}  // namespace
}  // namespace messages
