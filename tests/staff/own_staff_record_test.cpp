// A member's own staff record, the consent it asks for, and the editor of
// their own contact details.
#include "core/link/server_link.h"
#include "staff/staff_record.h"
#include "tests/launcher/fixture.h"
#include "tests/support/page.h"

namespace staff {
using namespace core;
namespace {

// Drives a member's own record and the editor of their contact details, keeping apart the two
// identities involved: the one signed in, held in State(), and the one whose record shows, passed
// as StaffIDParam. Tests sign someone in first, then open staffView or staffEdit with that
// parameter. The consent and its overlay follow the first identity, the record's request the
// second. What the editor saves is checked as the body it posted, with the part common to all
// posts cut away, and then by the record shown afterwards.
class OwnStaffRecordTest : public launcher::LauncherTest {
 protected:
  static void SignIn(int id, const std::string& name) {
    State().StaffIndex = id;
    State().StaffName = name;
  }
  // Gives only the fields a command added. The body made for an empty command is the common lead;
  // with a lead of "a=1", the body "a=1&txtStaffID=101" comes back as "txtStaffID=101". A body
  // that does not begin so is returned whole behind "(not sent) ", so a comparison fails and shows
  // what was there.
  std::string Sent(const std::string& command) const {
    std::string body = PostBody(command), lead = core::PostBody("");
    return body.starts_with(lead + "&") ? body.substr(lead.size() + 1) : "(not sent) " + body;
  }
};

TEST_F(OwnStaffRecordTest, TheConsentIsAskedOfTheOneSignedInOverWhicheverRecordShows) {
  // Chloe has not answered the face-matching consent; the record is Amy's.
  SignIn(109, "Chloe Barnes");
  OpenFresh("staffView", platform::MakeParams({{"StaffIDParam", 101}}));
  auto status = Home().RequestsFor("StaffConsentStatus");
  // Exactly one question, and an entry to read: status[0] below needs it.
  ASSERT_EQ(status.size(), 1u);
  EXPECT_EQ(status[0].Param(2), "109");
  EXPECT_EQ(Home().RequestsFor("GetStaffRecord").back().Param(1), "101");
  EXPECT_EQ(Drive().OverlayName(), "staffConsents");
  // The overlay lies over the record, so the record's texts are checked only once the answer has
  // closed it.
  ASSERT_TRUE(Drive().Tap("Agree"));
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_TRUE(Drive().Sees("Staff Record for: Amy Holt"));
  EXPECT_TRUE(Drive().Sees("14 Larch Close"));
  EXPECT_TRUE(Drive().Sees(kMaskedPin));
  // The mask is expected in place of the digits, so both are checked: kMaskedPin shows and 2580
  // does not.
  EXPECT_FALSE(Drive().Sees("2580"));
  // The permissions stand lower down the record; two drags of 400 units bring them into view.
  for (int i = 0; i < 2; ++i) Drive().Drag(500, 650, 500, 250);
  EXPECT_TRUE(Drive().Sees(":You can view care plans and record new information"));

  // Answered (Helen refused), nothing is laid over the record.
  SignIn(104, "Helen Marsh");
  OpenFresh("staffView", platform::MakeParams({{"StaffIDParam", 104}}));
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_TRUE(Drive().Sees("Staff Record for: Helen Marsh"));
}

TEST_F(OwnStaffRecordTest, ItsWaysOnAndARefusedAccount) {
  SignIn(101, "Amy Holt");
  struct Case {
    double pinLength;
    std::string scene;
  };
  for (const Case& c : {Case{6, "changePin6"}, Case{4, "changePin"}}) {
    launcher::StandIn pin(c.scene);
    State().PinLength = c.pinLength;
    OpenFresh("staffView", platform::MakeParams({{"StaffIDParam", 101}}));
    ASSERT_TRUE(Drive().Tap("Change Pin"));
    ASSERT_TRUE(pin.WasOpened()) << c.scene;
    EXPECT_EQ(pin.Param("Source").Text(), "staffView");
    EXPECT_EQ(pin.Param("StaffIDParam").Text(), "101");
  }
  // A length of 5 matches neither pad, so the tap must leave the record where it is.
  State().PinLength = 5;
  OpenFresh("staffView", platform::MakeParams({{"StaffIDParam", 101}}));
  Drive().Tap("Change Pin");
  EXPECT_EQ(Drive().Scene(), "staffView") << "no pad for a length the home does not use";

  Home().Script("StaffConsentStatus", {.text = "User Not Active", .times = 1});
  // Counted before the opening, since the earlier openings in this test may have asked for records
  // too; only a rise would be wrong.
  size_t records = Count("GetStaffRecord");
  OpenFresh("staffView", platform::MakeParams({{"StaffIDParam", 101}}));
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  Drive().Tap("OK");
  EXPECT_EQ(Count("GetStaffRecord"), records) << "no record after a refused account";
  EXPECT_TRUE(Drive().Tap("Finish"));
}

TEST_F(OwnStaffRecordTest, TheContactEditorChecksSavesAndReturnsToTheOwnRecord) {
  SignIn(101, "Amy Holt");
  OpenFresh("staffView", platform::MakeParams({{"StaffIDParam", 101}}));
  ASSERT_TRUE(Drive().Tap("Images/EditButton.png"));
  ASSERT_EQ(Drive().Scene(), "staffEdit");
  // The editor must not be kept among the screens to go back to, or a step back could land in it
  // again.
  for (const auto& entry : State().BackStructure) EXPECT_NE(entry.ScreenName, "staffEdit");
  EXPECT_TRUE(Drive().Sees("Edit Staff Record for: Amy Holt"));
  // Types into the field of a label (the address's first line), in place of what it held.
  auto typeBy = [](const std::string& label, const std::string& text) {
    // An ASSERT in a lambda leaves only the lambda; the test itself goes on to its next step.
    ASSERT_TRUE(driver::TapField(Drive(), label));
    // Without this the typed text would join what the field already held.
    platform::FocusedTextField().SetText("");
    Drive().Type(text);
  };
  // Four characters are refused as a first line, and the five of "14 La" below are accepted.
  typeBy("Address:", "14 L");
  Drive().Tap("OK");
  Drive().Tap("Save Changes");
  EXPECT_TRUE(SeesAlert("Missing Information", "Please enter address line 1."));
  Drive().Tap("OK");
  typeBy("Address:", "14 La");
  Drive().Tap("OK");
  typeBy("Post Code:", "HB47");  // exactly 4
  Drive().Tap("OK");
  // Dropping the "a" and the "@" leaves 07700, the number expected in the post.
  typeBy("Primary Tel No:", "07a70@0");  // letters and marks are not taken
  Drive().Tap("OK");
  // Amy copies her messages to e-mail: an empty address is refused.
  typeBy("Email Address:", "");
  Drive().Tap("OK");
  Drive().Tap("Save Changes");
  EXPECT_TRUE(
      SeesAlert("Missing Information", "Please enter an email address or deselect the copy message to email option."));
  Drive().Tap("OK");
  // With the option cleared the empty address is allowed, and the post carries EmailAddress= with
  // EmailFlag=0.
  ASSERT_TRUE(driver::TapField(Drive(), "Send a copy any messages I receive to my Email Account?:"));
  Drive().Tap("Save Changes");
  ASSERT_TRUE(Drive().Tap("Yes"));
  // Fields left alone are sent as well, with what the record held; the empty ones keep their
  // names. The space in "14 La" travels as %20.
  EXPECT_EQ(Sent("StaffRecordSimple"),
            "txtStaffID=101&txtAdd1=14%20La&txtAdd2=Fernley&txtAdd3=Hollybrook&txtAdd4=&txtAdd5=&txtPostCode=HB47"
            "&txtPrimNo=07700&txtSecNo=&txtThiNo=&EmailAddress=&EmailFlag=0");
  Drive().Tap("OK");
  EXPECT_EQ(Drive().Scene(), "staffView");
  // The new post code on the record shows that the saved details are the ones displayed.
  EXPECT_TRUE(Drive().Sees("HB47"));
}

// The editor's two buttons act as soon as the finger is down, before it lifts.
TEST_F(OwnStaffRecordTest, TheContactEditorsButtonsActAsTheFingerGoesDown) {
  SignIn(101, "Amy Holt");
  // Puts finger 1 down on the middle of the caption and leaves it there, returning the point so
  // that the caller can lift it at the same place. With no such caption it records a failure and
  // returns 0, 0.
  auto press = [this](const std::string& caption) {
    for (const auto& t : Drive().Texts())
      if (t.text == caption) {
        platform::DispatchTouch(platform::TouchPhase::Began, 1, t.x + t.w / 2, t.y + t.h / 2);
        Drive().Settle();
        return std::pair{t.x + t.w / 2, t.y + t.h / 2};
      }
    ADD_FAILURE() << "no " << caption;
    return std::pair{0.0, 0.0};
  };
  OpenFresh("staffEdit", platform::MakeParams({{"StaffIDParam", 101}}));
  auto [x, y] = press("Save Changes");
  // Checked before Ended is sent: the finger is still down when the question appears.
  EXPECT_TRUE(SeesAlert("Continue?", "Are you sure the information entered is correct?"));
  platform::DispatchTouch(platform::TouchPhase::Ended, 1, x, y);
  Drive().Tap("No");
  EXPECT_EQ(Count("StaffRecordSimple"), 0u);

  std::tie(x, y) = press("Cancel Changes");
  // The editor was opened directly here, not from staffView, and cancelling leads to home2.
  EXPECT_EQ(Drive().Scene(), "home2");
  // The scene has already changed when the finger lifts; the lift must not set off a save.
  platform::DispatchTouch(platform::TouchPhase::Ended, 1, x, y);
  EXPECT_EQ(Count("StaffRecordSimple"), 0u);
}

}  // namespace
}  // namespace staff
