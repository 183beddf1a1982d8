// The staff sign-in pads, as carers use them at the start of a shift.
#include "core/config.h"
#include "core/navigation/navigation.h"
#include "platform/stage.h"
#include "signin/staff_record.h"
#include "tests/signin/journey.h"
#include "tests/support/minutes.h"

namespace signin {
namespace {

// Runs the staff sign-in pads against the demo home, from what the pad asks on entry to the screen
// a sign-in leads to. A PIN or fob goes out as a Login or LoginQR request. Someone already at work
// is let straight in, while someone who is not goes through a second request,
// StaffMemember_SignIn. The tests judge the outcome by the requests the home received, the session
// behind s() and the scene. Site settings and scripted replies have to be in place before the step
// that asks for them.
class LoginPad : public Journey {};

TEST_F(LoginPad, EntryAsksTheSitesMethodsAndThePinOfSomeoneAtWorkLetsThemIn) {
  Open("login");
  // The whole list is compared, so an added request or a change of order fails here too.
  EXPECT_EQ(Commands(), (std::vector<std::string>{"CheckAgencyStatus", "GetSystemSetting", "GetGDPRStatement"}));
  EXPECT_EQ(home().RequestsFor("GetSystemSetting")[0].Param(1),
            "UseTWMedication;LoginMethod;SignInMethod;BypassMessageSignIn;QRSecurityPrefix");
  EXPECT_EQ(home().RequestsFor("GetGDPRStatement")[0].Param(1), "General GDPR");
  EXPECT_EQ(s().QRCodePrefix.Text(), "HBH-");
  EXPECT_EQ(s().UsingMed.Number(), 1);
  EXPECT_TRUE(d().Sees("Agency"));
  EXPECT_TRUE(d().Sees("fobButton.png"));  // "Pin or QR Code"
  EXPECT_EQ(Circles(), 4);

  TypePin("135");
  EXPECT_EQ(FilledCircles(), 3);
  // Three digits less one leaves 13, and 57 then completes 1357. The fourth digit sends the PIN
  // with no further key.
  Delete();
  EXPECT_EQ(FilledCircles(), 2);
  TypePin("57");
  ASSERT_EQ(Count("Login"), 1u);
  EXPECT_EQ(home().RequestsFor("Login")[0].Param(1), "1357");
  EXPECT_EQ(s().StaffIndex.Text(), "102");
  EXPECT_EQ(s().StaffName.Text(), "Daniel Okafor");
  EXPECT_EQ(s().StaffStatus.Text(), "2");
  EXPECT_EQ(s().SeniorFlag.Text(), "1");
  EXPECT_EQ(s().LocationID.Number(), 1);
  EXPECT_EQ(s().StaffGuid.Text(), "b4e6f802-3c5d-4e7f-9012-3456789abc02");
  EXPECT_EQ(s().AgencyUser.Number(), 0);
  EXPECT_EQ(Count("StaffMemember_SignIn"), 0u);
  EXPECT_TRUE(Attempted("twAdvert"));
}

TEST_F(LoginPad, APersonNotAtWorkIsSignedInToWorkAndGreeted) {
  StandIn advert("twAdvert");
  Watch();
  Open("login");
  // Set to a value of its own because the two ways in differ: being let in while at work sets the
  // location, as the test above shows, and a sign-in to work must not touch it.
  s().LocationID = 7;
  TypePin("2580");
  const platform::HttpRequest* post = SentTo("twSave2.aspx?Command=StaffMemember_SignIn");
  ASSERT_NE(post, nullptr);
  EXPECT_EQ(post->body, "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&StaffID=101");
  // Asks the home's own database, so the shift is known to be open there and not merely reported
  // by the client.
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM Shift WHERE StaffID = 101 AND SignedOutAt IS NULL"), "1");
  EXPECT_EQ(s().StaffIndex.Text(), "101");
  EXPECT_EQ(s().StaffName.Text(), "Amy Holt");
  EXPECT_EQ(s().BasicCareFlag.Number(), 1);
  EXPECT_EQ(s().LocationID.Number(), 7) << "a sign-in to work leaves the location";
  EXPECT_EQ(d().Scene(), "twAdvert");
  EXPECT_TRUE(d().Sees("Sign In Completed"));
  // The minute can turn between the greeting and this check, so the time before is accepted as
  // well.
  EXPECT_TRUE(driver::AtThisMinuteOrTheLast(
      [&](const std::string& t) { return d().Sees("Thank you Amy Holt, you have signed into work at " + t + "."); }));
}

TEST_F(LoginPad, ADeviceBoundToSomeoneSignsInToWorkWithoutTheGreeting) {
  StandIn advert("twAdvert");
  Open("login");
  s().AdminSignIn = 101;
  // Neither the x in ninth place nor the empty tenth field is a number, and basic care still comes
  // out as 1. The GUID is read from the eleventh place, so an empty field keeps its position.
  home().Script("StaffMemember_SignIn", {.text = "SignedIn;101;Amy Holt;1;0;0;Hollybrook House;0;x;;guid-1"});
  TypePin("2580");
  EXPECT_EQ(d().Scene(), "twAdvert");
  EXPECT_FALSE(d().Sees("Sign In Completed"));
  EXPECT_EQ(s().BasicCareFlag.Number(), 1) << "a basic care field that is no number";
  EXPECT_EQ(s().StaffGuid.Text(), "guid-1");
}

TEST_F(LoginPad, AFailedSignInToWorkSaysSoAndLeavesNobodyHalfSignedIn) {
  Open("login");
  // The third reply starts like a success, but abc is no staff number, so it is refused whole and
  // the name that follows must not reach the session.
  for (const std::string reply : {"", "Failed", "SignedIn;abc;Amy Holt", "User Not Active"}) {
    SCOPED_TRACE(reply);
    // Each reply is served once, so the next round meets its own. Login is left to the home and
    // succeeds, which puts the failure in the second step.
    home().Script("StaffMemember_SignIn", {.text = reply, .times = 1});
    TypePin("2580");
    EXPECT_TRUE(d().Sees(reply == "User Not Active" ? "Account Not Active" : "Sign In Failed"));
    EXPECT_EQ(s().StaffIndex.Number(), 0);
    EXPECT_EQ(s().StaffName.Text(), "");
    EXPECT_EQ(d().Scene(), "login");
    CloseAlerts();
  }
}

TEST_F(LoginPad, AFobAdmitsOrIsRefusedWithoutCountingAFailure) {
  Open("login");
  // The code carries the site's prefix but belongs to nobody, so the home is asked and refuses it.
  d().Run({"scan", "HBH-FOB-9ZZZZZ"});
  ASSERT_TRUE(d().Tap("fobButton.png"));
  EXPECT_EQ(driver::Driver::ScanPrompt(), "Please show your QR Staff Fob to the camera...");
  EXPECT_EQ(home().RequestsFor("LoginQR").back().Param(1), "HBH-FOB-9ZZZZZ");
  EXPECT_TRUE(d().Sees("Invalid QR Fob"));
  CloseAlerts();
  // The scanner gives up without a code: an empty text is sent.
  ASSERT_TRUE(d().Tap("fobButton.png"));
  EXPECT_EQ(home().RequestsFor("LoginQR").back().Param(1), "");
  CloseAlerts();
  // A cancelled scan is no attempt: nothing is sent and nothing said.
  size_t sent = home().RequestsFor("LoginQR").size();
  d().Run({"scanCancel"});
  ASSERT_TRUE(d().Tap("fobButton.png"));
  EXPECT_EQ(home().RequestsFor("LoginQR").size(), sent);
  EXPECT_FALSE(d().Sees("Invalid QR Fob"));
  EXPECT_TRUE(s().CameraLoaded.IsEmpty());
  ASSERT_TRUE(d().Tap("fobButton.png")) << "the fob button works again";
  EXPECT_EQ(home().RequestsFor("LoginQR").size(), sent + 1);
  CloseAlerts();
  // Two refused scans and a cancelled one have gone before, and none has started a count.
  EXPECT_FALSE(platform::FileExists("attempts.txt", platform::Folder::Documents));

  d().Run({"scan", "HBH-FOB-8M2W5R"});
  ASSERT_TRUE(d().Tap("fobButton.png"));
  EXPECT_EQ(s().StaffName.Text(), "Daniel Okafor");
  EXPECT_TRUE(Attempted("twAdvert"));
}

TEST_F(LoginPad, PinAndFobMustNameTheSamePerson) {
  // The first argument is the method for being let in, the second the one for signing in to work.
  // The pad reads both on entry, so they are set before it opens.
  PadSite("Pin and QR Code", "Pin and QR Code");
  Open("login");
  EXPECT_FALSE(d().Sees("fobButton.png"));
  TypePin("1357");
  EXPECT_TRUE(d().Sees("On this system, to gain access, you also need to show your QR Code Staff Fob."));
  CloseAlerts();
  EXPECT_TRUE(d().Sees("fobButton.png"));
  EXPECT_FALSE(d().Sees("1")) << "the keypad gives way to the fob";
  // "<< Back" redraws the pad without asking anything.
  size_t asked = home().Requests().size();
  ASSERT_TRUE(d().Tap("<< Back"));
  EXPECT_TRUE(d().Sees("1"));
  EXPECT_EQ(home().Requests().size(), asked);

  // Going back gives up the PIN already taken, so it is typed again before the fob can be shown.
  TypePin("1357");
  CloseAlerts();
  d().Run({"scan", "HBH-FOB-3K7Q2A"});  // Amy's fob after Daniel's PIN
  ASSERT_TRUE(d().Tap("fobButton.png"));
  EXPECT_TRUE(d().Sees("Pin and QR Staff Fob Do Not Match"));
  EXPECT_EQ(s().StaffIndex.Number(), 0);
  CloseAlerts();

  // A mismatch drops the PIN along with the fob, and the sequence starts again at the keypad.
  TypePin("1357");
  CloseAlerts();
  d().Run({"scan", "HBH-FOB-8M2W5R"});
  ASSERT_TRUE(d().Tap("fobButton.png"));
  EXPECT_EQ(s().StaffIndex.Text(), "102");
  EXPECT_TRUE(Attempted("twAdvert"));
}

TEST_F(LoginPad, SigningInToWorkByFobOnlyAsksForTheFobAfterAPin) {
  PadSite("Pin Access", "QR Code Only");
  Open("login");
  // This person is not at work, so the PIN is accepted for Login but the stricter second method
  // governs what follows. The sign-in to work is held back until the fob arrives.
  TypePin("2580");
  EXPECT_TRUE(d().Sees("On this system, to sign in you must use your QR Code Staff Fob."));
  EXPECT_EQ(Count("StaffMemember_SignIn"), 0u);
  CloseAlerts();
  d().Run({"scan", "HBH-FOB-3K7Q2A"});
  ASSERT_TRUE(d().Tap("fobButton.png"));
  EXPECT_EQ(Count("StaffMemember_SignIn"), 1u);
  EXPECT_EQ(s().StaffName.Text(), "Amy Holt");
}

TEST_F(LoginPad, ThePersonsOwnMethodOverridesTheSites) {
  Open("login");
  // The last field of the reply is the person's own method, and it wins over the site's.
  home().Script("Login", {.text = "101;Not Signed In;Amy Holt;0;0;HH;0;1;1;g;Facial Recognition", .times = 1});
  TypePin("2580");
  EXPECT_TRUE(d().Sees("Please use a facial recognition device to sign in."));
  EXPECT_EQ(Count("StaffMemember_SignIn"), 0u);
  CloseAlerts();
  // The method stays for the rest of the visit.
  home().Script("Login", {.text = "101;Not Signed In;Amy Holt;0;0;HH;0;1;1;g;Not Upgraded", .times = 1});
  // Not Upgraded now stands where the method was, yet the facial rule from the first reply still
  // stops the sign-in.
  TypePin("2580");
  EXPECT_TRUE(d().Sees("Facial Recognition Required"));
}

TEST_F(LoginPad, ATaskTappedWhileNobodyWasSignedInIsFollowedAfterThePin) {
  Open("login", SignInParams("PC", 55));
  TypePin("1357");
  // The navigator looks the task up.
  ASSERT_EQ(Count("NavigatorLookup"), 1u);
  // The lookup sends 55 first and PC second, the reverse of the order given to SignInParams.
  EXPECT_EQ(home().RequestsFor("NavigatorLookup")[0].Param(1), "55");
  EXPECT_EQ(home().RequestsFor("NavigatorLookup")[0].Param(2), "PC");
  EXPECT_EQ(Count("StaffMemember_SignIn"), 0u);

  // A sign-in to work does not follow the task.
  d().Reset();
  // The first half made a lookup of its own, which would spoil the count of none expected below.
  home().ClearRequests();
  Open("login", SignInParams("PC", 55));
  TypePin("2580");
  EXPECT_EQ(Count("StaffMemember_SignIn"), 1u);
  EXPECT_EQ(Count("NavigatorLookup"), 0u);
  EXPECT_TRUE(Attempted("twAdvert"));
}

TEST_F(LoginPad, OutdatedClientAndKeyboardDigits) {
  Open("login");
  // Scripted before the digits because the fourth one sends the request at once.
  home().Script("Login", {.text = "Need Upgrade", .times = 1});
  platform::DispatchKey("2", false);
  platform::DispatchKey("numPad5", false);
  // The backspace takes away the first 5, the next key puts it back and x is ignored, so 2 and 5
  // remain. With 8 and 0 the PIN sent is 2580.
  platform::DispatchKey("\b", false);
  platform::DispatchKey("numPad5", false);
  platform::DispatchKey("x", false);
  EXPECT_EQ(FilledCircles(), 2);
  platform::DispatchKey("8", false);
  platform::DispatchKey("0", false);
  d().Settle();
  EXPECT_EQ(home().RequestsFor("Login")[0].Param(1), "2580");
  EXPECT_TRUE(d().Sees("This version of Tendwick Mobile needs to be upgraded."));
  EXPECT_EQ(FilledCircles(), 0);
  // A client that is too old is no wrong PIN, so nothing is counted.
  EXPECT_FALSE(platform::FileExists("attempts.txt", platform::Folder::Documents));
}

TEST_F(LoginPad, AForcedPinChangeLeadsToThePadAndTheNewPinWorks) {
  home().Query("UPDATE Staff SET MustChangePin = 1 WHERE StaffID = 101");
  Open("login");
  TypePin("2580");
  EXPECT_TRUE(d().Sees("Your pin number has to be changed."));
  EXPECT_EQ(d().Scene(), "changePin");
  // The session's name field carries this notice for the length of the change, so it can't be
  // taken for a person's name here.
  EXPECT_EQ(s().StaffName.Text(), "Please change pin...");
  CloseAlerts();
  TypePin("2468");
  ASSERT_TRUE(d().Tap("Update Pin"));
  EXPECT_EQ(home().RequestsFor("UpdatePin")[0].Param(1), "101");
  EXPECT_EQ(home().RequestsFor("UpdatePin")[0].Param(2), "2468");
  EXPECT_TRUE(d().Sees("Your pin has been updated - please log in to Tendwick."));
  EXPECT_EQ(d().Scene(), "splash");

  d().Reset();
  Open("login");
  TypePin("2468");
  EXPECT_EQ(s().StaffName.Text(), "Amy Holt");
  // Login with the old PIN led to the change and not to work, so the one sign-in to work belongs
  // to the new PIN.
  EXPECT_EQ(Count("StaffMemember_SignIn"), 1u);
}

TEST_F(LoginPad, SixDigitPadSendsAtTheSixthDigit) {
  // The six-digit pad needs a PIN of that length, so this person is given one in the home's
  // database.
  home().Query("UPDATE Staff SET PIN = '135791' WHERE StaffID = 102");
  Open("login6");
  EXPECT_EQ(Circles(), 6);
  // Five digits must send nothing, although the other pad would have sent at the fourth.
  TypePin("13579");
  EXPECT_EQ(Count("Login"), 0u);
  TypePin("1");
  EXPECT_EQ(home().RequestsFor("Login")[0].Param(1), "135791");
  EXPECT_EQ(s().StaffIndex.Text(), "102");
}

TEST_F(LoginPad, TheAgencyKeyShowsOnlyForTheNumberOne) {
  // Only the text 1 brings the key up; a word and an empty reply count as no.
  for (const std::string reply : {"0", "yes", "", "1"}) {
    SCOPED_TRACE(reply);
    home().Script("CheckAgencyStatus", {.text = reply, .times = 1});
    Open("login");
    EXPECT_EQ(d().Sees("Agency"), reply == "1");
    d().Reset();
  }
  Open("login");
  ASSERT_TRUE(d().Tap("Agency"));
  EXPECT_EQ(d().Scene(), "agencyLogin");
}

TEST_F(LoginPad, TheDemonstrationSiteNamesItsPinsFromTheSettings) {
  s().SiteCode = "SITQRVMPLK47";
  d().Open("login", SignInParams());
  // On this pad the demonstration notice takes the place of the statement, which is therefore
  // never asked for.
  EXPECT_EQ(Count("GetGDPRStatement"), 0u);
  EXPECT_TRUE(
      d().Sees("You are using the demonstration site.  Please use pin numbers 6 0 7 3 or   7 9 4 8 or 9 3 5 0 or "
               "8 2 6 4. If you need help please contact Tendwick on " +
               core::GetConfig().supportPhone + "."));
  CloseAlerts();
  d().Reset();
  s().SiteCode = "SITQRVMPLK47";
  d().Open("login6", SignInParams());
  // The count covers both openings and was 0 after the first, so this request comes from the
  // six-digit pad.
  EXPECT_EQ(Count("GetGDPRStatement"), 1u);
}

TEST_F(LoginPad, AnUnknownMethodLeavesOnlyTheWayToTheAdministration) {
  PadSite("Retina Scan", "Pin Access");
  Open("login");
  // With a method the pad does not know, neither keypad nor fob button is drawn, and the logo is
  // the way on.
  EXPECT_FALSE(d().Sees("1"));
  EXPECT_FALSE(d().Sees("fobButton.png"));
  ASSERT_TRUE(d().Tap("logo.png"));
  EXPECT_EQ(d().Scene(), "adminLogin");
}

TEST_F(LoginPad, AnErrorPageIsNoStatementAndThePadIsStillDrawn) {
  // An error page can arrive as an ordinary reply. It must not be shown as the site's statement,
  // in a titled box or as raw text.
  home().Script("GetGDPRStatement", {.text = "<html><head><title>Error</title></head><body>500</body></html>"});
  d().Open("login", SignInParams());
  EXPECT_FALSE(d().Sees("Confidentiality Statement"));
  EXPECT_FALSE(d().Sees("<html><head><title>Error</title></head><body>500</body></html>"));
  ASSERT_TRUE(d().Sees("Network Connection Error"));
  ASSERT_TRUE(d().Tap("OK"));
  // The failed statement costs only an alert, and the pad is there once that is closed.
  EXPECT_TRUE(d().Sees("Enter Your Pin"));
}

TEST_F(LoginPad, AStartWhoseRepliesAllCameLateStillShowsThePadAndItsStatement) {
  // Over two minutes of waiting on the way: the pad's own timers still run
  // once its replies are in, so the statement is up and can be closed.
  d().Open("splash");
  // Three waits of 50000 ms come to 150000 ms. Only the first reply to each command is late, so
  // later ones come at the home's usual pace.
  for (const char* command : {"CheckMobileVersion", "GetSystemSetting", "CheckDeviceEnabled"})
    home().Script(command, {.lateMs = 50000, .times = 1});
  ASSERT_TRUE(d().Tap("Continue  >"));
  ASSERT_EQ(d().Scene(), "login");
  EXPECT_EQ(Count("GetGDPRStatement"), 1u);
  ASSERT_TRUE(d().Sees("Confidentiality Statement"));
  ASSERT_TRUE(d().Tap("OK"));
  // Closing the statement once must leave no second dialog behind it.
  EXPECT_FALSE(core::ShownDialog());
  EXPECT_TRUE(d().Sees("Enter Your Pin"));
  EXPECT_TRUE(d().Sees("1"));
}

}  // namespace
}  // namespace signin
