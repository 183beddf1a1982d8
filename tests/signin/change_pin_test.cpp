// The PIN change pad: one new PIN, checked on the device, then by the server.
#include "signin/pin_rules.h"
#include "tests/signin/journey.h"

namespace signin {
namespace {

// Checks a new PIN in two stages. CheckNewPin is first tried alone against a table of PINs and
// lengths; the later tests work the pad itself, where Update Pin applies the rules on the device
// and sends UpdatePin only if they pass. The server may still refuse, and then the pad stays open
// with its digits. The Source parameter sets the pad's header and the scene that follows a change.
TEST(PinRules, TheFirstBrokenRuleIsTheOneShown) {
  struct Case {
    std::string pin;
    int digits;
    std::string title;  // "" for a PIN that may be sent
  };
  // Equal digits are refused only side by side: 1134 and 1244 fail, 1314 passes. The six-digit pad
  // applies the same rule under another title, whose trailing space is part of the expected text.
  const std::vector<Case> cases = {
      {"246", 4, "Pin Length Incorrect"},
      {"0246", 4, "Incorrect Pin"},
      {"1134", 4, "Incorrect Pin"},
      {"1244", 4, "Incorrect Pin"},
      {"1314", 4, ""},
      {"13141", 6, "Pin Length Incorrect"},
      {"131455", 6, "PIN Rejected "},
      {"131415", 6, ""},
      {"031415", 6, "Incorrect Pin"},
  };
  for (const Case& c : cases) {
    auto refusal = CheckNewPin(c.pin, c.digits);
    EXPECT_EQ(refusal ? refusal->title : "", c.title) << c.pin;
  }
  // The result is used here without a check, so both inputs must remain PINs that are refused.
  EXPECT_EQ(CheckNewPin("246", 4)->text, "Please ensure that your new Pin Number is 4 digits long.");
  EXPECT_EQ(CheckNewPin("131455", 6)->text,
            "PIN Entered has been rejected by the system.\nPlease note PIN numbers cannot use the same numbers "
            "together e.g. 1134 is not allowed.");
}

class ChangePin : public Journey {
 protected:
  static platform::Params From(const std::string& source, int staff = 101) {
    return platform::MakeParams({{"StaffIDParam", staff}, {"Source", source}});
  }
};

TEST_F(ChangePin, TheServerMayStillRefuseAndThePadKeepsWhatWasTyped) {
  Open("changePin", From("staffView"));
  TypePin("0246");
  ASSERT_TRUE(d().Tap("Update Pin"));
  EXPECT_TRUE(d().Sees("Pin numbers cannot start with a zero.  Please enter a different pin."));
  // A leading zero is caught on the device, so the server is not asked.
  EXPECT_EQ(Count("UpdatePin"), 0u);
  CloseAlerts();
  TypePin("2580");  // a fifth digit starts again: "2", then "580"
  ASSERT_TRUE(d().Tap("Update Pin"));
  EXPECT_TRUE(d().Sees("The pin you have entered is the same as your current pin."));
  CloseAlerts();
  EXPECT_EQ(FilledCircles(), 4);
  TypePin("1357");  // Daniel's
  ASSERT_TRUE(d().Tap("Update Pin"));
  EXPECT_TRUE(d().Sees("PIN entered has been rejected by the system.  Please try another Pin."));
  CloseAlerts();
  // None of these replies counts as a change, so the pad must stay open. It still holds 1357,
  // which lets each round tap Update Pin again without typing.
  for (const std::string reply : {"COMPLETED", "Completed ", "", "Rejected;9"}) {
    home().Script("UpdatePin", {.text = reply, .times = 1});
    ASSERT_TRUE(d().Tap("Update Pin"));
    EXPECT_FALSE(core::ShownDialog()) << reply;
    EXPECT_EQ(d().Scene(), "changePin") << reply;
  }
}

TEST_F(ChangePin, AChangeLeadsOnByWhereThePadWasOpenedFrom) {
  struct Case {
    std::string source, scene;
  };
  for (const Case& c : {Case{"staffView", "staffView"}, Case{"adminEdit", "staffRecordAdminEdit"},
                        Case{"adminStaff", "staffRecordAdminView"}}) {
    SCOPED_TRACE(c.source);
    StandIn next(c.scene);
    Open("changePin", From(c.source, 103));
    // Each round needs a PIN of its own. The changes are made to the same person, 103, and the
    // server refuses a PIN equal to the current one.
    TypePin(c.source == "staffView" ? "3141" : c.source == "adminEdit" ? "5926" : "5358");
    ASSERT_TRUE(d().Tap("Update Pin"));
    ASSERT_EQ(d().Scene(), c.scene);
    EXPECT_FALSE(core::ShownDialog());
    EXPECT_EQ(platform::Field(platform::CurrentScene()->Parameters(), "StaffIDParam").Text(), "103");
    // Only the administrator's view of the record is also told the person through the shared
    // state.
    if (c.scene == "staffRecordAdminView") {
      EXPECT_EQ(s().ViewStaffIndex.Text(), "103");
    }
    d().Reset();
  }
  // The last round's PIN is still in the database after the Reset that closed the round.
  EXPECT_EQ(Sql("SELECT PIN FROM Staff WHERE StaffID = 103"), "5358");
}

TEST_F(ChangePin, ShowingThePinAndTheHeaderOfEachOpener) {
  Open("changePin", From("login"));
  EXPECT_TRUE(d().Sees("Please change your pin..."));
  EXPECT_FALSE(d().Sees("Finish"));
  TypePin("31");
  EXPECT_FALSE(d().Sees("Your New Pin: 31"));
  ASSERT_TRUE(d().Tap("View PIN"));
  EXPECT_TRUE(d().Sees("Your New Pin: 31"));
  TypePin("4");
  Delete();
  Delete();
  // 31 and 4 make 314, and two deletions leave 3; the text shown has to follow every key.
  EXPECT_TRUE(d().Sees("Your New Pin: 3"));
  ASSERT_TRUE(d().Tap("Hide PIN"));
  EXPECT_FALSE(d().Sees("Your New Pin: 3"));
  d().Reset();
  // The name is set before opening because the staffView header shows it, together with Finish.
  // Opened from login, the pad shows a request to change the PIN and no Finish.
  s().StaffName = "Helen Marsh";
  Open("changePin6", From("staffView"));
  EXPECT_TRUE(d().Sees("Helen Marsh"));
  EXPECT_TRUE(d().Sees("Finish"));
  EXPECT_TRUE(d().Sees("View PIN")) << "every opening starts hidden";
  EXPECT_EQ(Circles(), 6);
}

TEST_F(ChangePin, TheRecordEditorsPadFollowsTheSitesPinLength) {
  // The scene opened is still changePin, yet it draws six circles, so here the setting decides and
  // not the scene's name. Four digits are then two short.
  s().PinLength = 6;
  Open("changePin", From("adminEdit"));
  EXPECT_EQ(Circles(), 6);
  TypePin("3141");
  ASSERT_TRUE(d().Tap("Update Pin"));
  EXPECT_TRUE(d().Sees("Please ensure that your new Pin Number is 6 digits long."));
}

}  // namespace
}  // namespace signin
