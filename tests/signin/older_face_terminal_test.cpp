// The older six-digit face terminal signs the person in to the client itself.
#include "signin/staff_record.h"
#include "tests/signin/journey.h"
#include "tests/support/minutes.h"

namespace signin {
namespace {

// Takes people through the older face terminal, which asks for a PIN and then, where needed, a
// photo. Staff 103 is not at work, so her face is checked before she goes on to her messages, or
// straight to work where the site bypasses them. Staff 102 is at work and is let in on the PIN
// alone, unless the terminal is in its sign-out mode.
class OlderTerminal : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    home().Query("UPDATE Staff SET PIN = '482613' WHERE StaffID = 103");
    home().Query("UPDATE Staff SET PIN = '135791' WHERE StaffID = 102");
    // A message waits for Marta, so that her reading at sign-in stays on show.
    home().Query(
        "INSERT INTO StaffMessage (StaffID, Text, Type, FromName, SentOn) "
        "VALUES (103, 'Welcome back.', 'For Information', 'Helen Marsh', datetime('now', 'localtime'))");
  }
  // Returns quietly when the PIN does not lead to the face step, so callers check the outcome. An
  // empty PIN types nothing and carries on from a face step already showing.
  void SignAt(const std::string& pin) {
    TypePin(pin);
    if (!d().Sees("Touch Face to Load Camera")) return;
    std::string path = d().DataRoot() + "/camera.jpg";
    // A plain coloured rectangle is drawn, saved as the camera's picture and removed before the
    // pad is touched again. The photo is queued ahead of the tap that takes it.
    platform::DisplayObject face = platform::NewRect(200, 200, 300, 400).SetFill(platform::Color::Rgb(233, 194, 166));
    ASSERT_TRUE(face.Capture(path));
    face.Remove();
    d().Run({"photo", path});
    ASSERT_TRUE(d().Tap("faceScan.png"));
  }
};

TEST_F(OlderTerminal, SomeoneNotAtWorkIsMatchedAndSignedInThroughTheirMessages) {
  StandIn messages("staffMessages");
  FaceSite();
  d().Open("loginFace6", SignInParams());
  EXPECT_TRUE(d().Sees("Confidentiality Statement"));
  CloseAlerts();
  EXPECT_EQ(home().RequestsFor("GetSystemSetting")[0].Param(1),
            "UseTWMedication;LoginMethod;SignInMethod;BypassMessageSignIn;QRSecurityPrefix;FaceMatchTarget;"
            "FaceNoMatch_Skip");
  // A leftover message number, there to show that the reading starts from 0 whatever was read
  // before.
  s().CurrentMessageID = 9;
  TypePin("482613");
  EXPECT_TRUE(d().Sees("Scan Face to SIGN IN"));
  SignAt("");
  EXPECT_EQ(home().RequestsFor("twFaceCheck.aspx")[0].Query("StaffID"), "103");
  ASSERT_EQ(d().Scene(), "staffMessages");
  EXPECT_EQ(s().StaffIndex.Text(), "103");
  EXPECT_EQ(s().StaffName.Text(), "Signing In...");
  // The reading starts from no message read.
  EXPECT_EQ(home().RequestsFor("CheckMessagesSignIn").at(0).Param(2), "0");
  EXPECT_EQ(platform::Field(platform::CurrentScene()->Parameters(), "paramData3").Text(), "0");
}

TEST_F(OlderTerminal, ASiteThatBypassesTheMessagesSignsInToWorkAndOpensTheTasks) {
  StandIn tasks("taskList");
  FaceSite("80", "0", "0", "0", "1");
  Open("loginFace6");
  SignAt("482613");
  EXPECT_EQ(Count("StaffMemember_SignIn"), 1u);
  EXPECT_EQ(s().StaffName.Text(), "Marta Kowalczyk");
  // The task list opened; with no tasks of hers it leads on to the home screen.
  if (tasks.mine())
    EXPECT_EQ(d().Scene(), "taskList");
  else
    EXPECT_EQ(home().RequestsFor("TaskList").at(0).Param(1), "103");
}

TEST_F(OlderTerminal, SomeoneAtWorkIsLetInWithoutAFaceAndGetsTheirLocation) {
  FaceSite();
  Open("loginFace6");
  // Given a value beforehand, because an empty field could not show that the terminal leaves it
  // alone.
  s().StaffGuid = "kept";
  TypePin("135791");
  EXPECT_EQ(Count("twSaveImage.aspx"), 0u);
  EXPECT_EQ(home().RequestsFor("GetAssignedLocations")[0].Param(1), "102");
  EXPECT_EQ(s().StaffName.Text(), "Daniel Okafor");
  EXPECT_EQ(s().LocationName.Text(), "Rowan Wing");
  EXPECT_EQ(s().StaffGuid.Text(), "kept") << "this terminal never sets the GUID";
  EXPECT_EQ(s().LocationList.AsList().size(), 2u);
  EXPECT_TRUE(Attempted("twAdvert"));
}

TEST_F(OlderTerminal, SignOutModeChecksEveryFaceAndReturnsToTheStart) {
  FaceSite();
  Open("loginFace6", SignInParams("Sign Out"));
  TypePin("482613");
  EXPECT_TRUE(d().Sees("Scan Face to SIGN OUT"));
  ASSERT_TRUE(d().Tap("Reset"));
  EXPECT_TRUE(d().Sees("Enter Your PIN to SIGN OUT")) << "Reset keeps the mode";
  // Staff 102 was let in without a face in the test above; signing out asks for one even so.
  SignAt("135791");
  EXPECT_EQ(home().RequestsFor("SignOut")[0].Param(1), "102");
  // No open shift may remain at the home for this person.
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM Shift WHERE StaffID = 102 AND SignedOutAt IS NULL"), "0");
  EXPECT_TRUE(driver::AtThisMinuteOrTheLast([&](const std::string& t) {
    return d().Sees("Thank you Daniel Okafor, you have signed out of work at " + t + ".");
  }));
  EXPECT_EQ(s().StaffIndex.Number(), 0);
  EXPECT_EQ(d().Scene(), "splash");
}

TEST_F(OlderTerminal, AFailedCheckIsSkippedOnlyWhereTheSiteAllowsIt) {
  StandIn messages("staffMessages");
  struct Case {
    std::string target, skip;
    bool skipped;
  };
  // The demo home scores a match 95.
  for (const Case& c : {Case{"95", "0", false}, Case{"95", "", false}, Case{"95", "1", true}, Case{"100", "1", true}}) {
    SCOPED_TRACE(c.target + " skip " + c.skip);
    FaceSite(c.target, "0", "0", c.skip);
    Open("loginFace6");
    SignAt("482613");
    EXPECT_TRUE(d().Sees(c.skipped
                             ? "The face has not been matched, but your employer has allowed you to skip this check."
                             : "The face has not been matched.  Please try again."));
    ASSERT_TRUE(d().Tap("OK"));
    EXPECT_FALSE(d().Sees("No Face Match")) << "the skip alert comes once";
    EXPECT_EQ(d().Scene(), c.skipped ? "staffMessages" : "loginFace6");
    // A refusal goes back to the PIN, not to another photo.
    if (!c.skipped) {
      EXPECT_TRUE(d().Sees("Enter Your PIN"));
    }
    d().Reset();
  }
}

}  // namespace
}  // namespace signin
