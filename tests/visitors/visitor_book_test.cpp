// The visitor book at the front door, driven as visitors use it: signing in
// by registering, by PIN and by tile, signing out with and without a
// survey, and what the kiosk does with a refused account or no logo. The
// link escapes every byte but letters and digits ("-" goes as "%2d").
#include "tests/launcher/fixture.h"

namespace visitors {
namespace {

using launcher::StandIn;

class VisitorBook : public launcher::LauncherTest {
 protected:
  static void OpenKiosk() {
    OpenFresh("vBookLogActivity");
    ASSERT_EQ(Drive().Scene(), "vBookLogActivity");
  }
  // Types into the field whose box is centred at (x, y) and confirms it.
  static void Enter(double x, double y, const std::string& text) {
    TypeAt(x, y, text);
    ASSERT_TRUE(Drive().Tap("OK"));
  }
  static void SignInAs(const std::string& type) {
    ASSERT_TRUE(Drive().Tap("vbook_SignIn2.png"));
    ASSERT_TRUE(Drive().Tap(type));
  }
  static void SignOutAs(const std::string& type) {
    ASSERT_TRUE(Drive().Tap("vbook_SignOut2.png"));
    ASSERT_TRUE(Drive().Tap(type));
  }
  static void TypePin(const std::string& digits) {
    for (char d : digits) ASSERT_TRUE(Drive().Tap(std::string(1, d)));
  }
  std::string Fields(const std::string& command) const {
    std::string body = PostBody(command);
    size_t at = body.find("VisitType=");
    return at == std::string::npos ? "" : body.substr(at);
  }
  static bool ShowsLogo() {
    for (const auto& p : Drive().Pictures())
      if (p.text == "Images/white_circle.png") return true;
    return false;
  }
  static bool OnWelcome() { return Drive().Sees("Welcome") && Drive().Sees("To Hollybrook House"); }
  static int OpenVisits(const std::string& surname) {
    auto rows = Home().Query(
        "SELECT COUNT(*) FROM Visit v JOIN Visitor p ON p.VisitorID = v.VisitorID WHERE p.Surname = ?1 AND "
        "v.SignedOutAt IS NULL",
        {surname});
    return std::stoi(rows[0][0]);
  }

  // Lets `ms` of the clock pass a frame at a time, each request answered
  // as soon as the home has it: what a quick visitor meets between taps.
  static void Pass(double ms) {
    for (double t = 0; t < ms; t += 33) {
      for (int i = 0; i < 3000 && platform::HttpInFlight() > 0; ++i) platform::ProcessEvents(2);
      platform::AdvanceClock(std::min(33.0, ms - t));
      platform::ProcessEvents(0);
    }
  }

  // Full registration form: the left half's fields and the residents panel.
  static constexpr double kFirstY = 174, kSurnameY = 264, kPinY = 444, kInitialsY = 182;
};

TEST_F(VisitorBook, ANewFamilyVisitorRegistersWithAPinAndTheResidentsTheyVisit) {
  OpenKiosk();
  EXPECT_TRUE(OnWelcome() && Drive().Sees("Visitors please Sign In") && Drive().Sees("Staff Access"));
  EXPECT_TRUE(ShowsLogo());
  SignInAs("vbookFamily.png");
  EXPECT_TRUE(Drive().Sees("If you have a visitors pin, enter it below: -"));
  ASSERT_TRUE(Drive().Tap("Register Here"));
  EXPECT_TRUE(Drive().Sees("Who are you planning on visiting?") && Drive().Sees("Reset"));
  EXPECT_FALSE(Drive().Sees("Back")) << "the full registration form has no Back";

  // The names are checked first and last, in that order; two letters make
  // a first name but not a surname.
  Enter(256, kFirstY, "J");
  Drive().Tap("Complete Registration");
  EXPECT_TRUE(SeesAlert("No First Name Entered", "You must enter a first name."));
  Drive().Tap("OK");
  Enter(256, kFirstY, "Jo");
  Enter(256, kSurnameY, "Wu");
  Drive().Tap("Complete Registration");
  EXPECT_TRUE(SeesAlert("No Surname Entered", "You must enter a surname."));
  Drive().Tap("OK");
  EXPECT_EQ(Count("vBook_SignIn_Register4"), 0u);

  Enter(256, kSurnameY, "Carr");
  Enter(160, kPinY, "4321");
  EXPECT_TRUE(Drive().Sees("*******")) << "the PIN is masked";
  // Edith Carr, found by initials and room, is listed each time she is
  // found; a touch on a row takes it away again.
  Enter(657, kInitialsY, "E");
  Drive().Tap("Lookup");
  EXPECT_TRUE(SeesAlert("No Initials Entered", "You must enter resident initials."));
  Drive().Tap("OK");
  EXPECT_EQ(Count("vBook_ServiceUserFind"), 0u);
  Enter(657, kInitialsY, "EC");
  Drive().Tap("Lookup");
  EXPECT_TRUE(SeesAlert("No Room Entered", "You must enter a room number."));
  Drive().Tap("OK");
  Enter(893, kInitialsY, "9");
  Drive().Tap("Lookup");
  EXPECT_TRUE(SeesAlert("No Match", "Sorry, we cannot find a matching resident."));
  Drive().Tap("OK");
  Enter(893, kInitialsY, "4");
  Drive().Tap("Lookup");
  Drive().Tap("Lookup");
  EXPECT_EQ(Home().RequestsFor("vBook_ServiceUserFind").back().Param(1), "EC");
  int listed = 0;
  for (const auto& t : Drive().Texts()) listed += t.text == "Edith Carr";
  EXPECT_EQ(listed, 2);
  ASSERT_TRUE(Drive().Tap("Edith Carr", 2));
  listed = 0;
  for (const auto& t : Drive().Texts()) listed += t.text == "Edith Carr";
  EXPECT_EQ(listed, 1);

  Drive().Tap("Complete Registration");
  EXPECT_EQ(Fields("vBook_SignIn_Register4"),
            "VisitType=1&FirstName=Jo&Surname=Carr&CarReg=%2d&PinNumber=4321&ServiceUsers=7%3b&Vaccination=");
  EXPECT_TRUE(SeesAlert("Thank You", "Please can you remember to sign out, thank you."));
  Drive().Tap("OK");
  EXPECT_TRUE(OnWelcome());
  EXPECT_EQ(OpenVisits("Carr"), 1);
  EXPECT_EQ(OpenVisits("Marchetti"), 1) << "Jo joins Grace, who is still in";

  // The PIN is Jo's now: another J. C. cannot take it.
  SignInAs("vbookFamily.png");
  Drive().Tap("Register Here");
  EXPECT_FALSE(Drive().Sees("Edith Carr")) << "the next visitor starts with an empty list";
  Enter(256, kFirstY, "Jack");
  Enter(256, kSurnameY, "Cole");
  Enter(160, kPinY, "4321");
  Drive().Tap("Complete Registration");
  EXPECT_TRUE(SeesAlert("Pin / Initials Already Used", "You cannot use that PIN Number, please try a different one."));
  Drive().Tap("OK");
  EXPECT_TRUE(Drive().Sees("Who are you planning on visiting?")) << "the form stays for another PIN";
}

TEST_F(VisitorBook, AReturningVisitorSignsInByInitialsAndPin) {
  OpenKiosk();
  SignInAs("vbookFamily.png");
  // The initials are looked at before the PIN, and a PIN needs four digits.
  Enter(760, 294, "S");
  TypePin("246");
  Drive().Tap("Continue >>");
  EXPECT_TRUE(SeesAlert("No Initials Entered", "You must enter your initials."));
  Drive().Tap("OK");
  Enter(760, 294, "SC");
  Drive().Tap("Continue >>");
  EXPECT_TRUE(SeesAlert("No Pin Entered"));
  Drive().Tap("OK");
  EXPECT_EQ(Count("vBook_Lv3Options_v2"), 0u);
  TypePin("89");  // the fifth digit is ignored
  Drive().Tap("X");
  TypePin("8");
  Drive().Tap("Continue >>");
  auto asked = Home().RequestsFor("vBook_Lv3Options_v2").back();
  EXPECT_EQ(asked.Param(1), "SC");
  EXPECT_EQ(asked.Param(2), "2468");

  // The home asks for details to be confirmed: the stored ones fill the
  // form, and the residents of her last visit the list.
  EXPECT_TRUE(Drive().Sees("Welcome Back!") && Drive().Sees("Who we think you are visiting?"));
  EXPECT_TRUE(Drive().Sees("Susan") && Drive().Sees("YK19 HBD") && Drive().Sees("Edith Carr"));
  Drive().Tap("Complete Sign In");
  EXPECT_EQ(Fields("vBook_SignIn_Register4"),
            "VisitType=1&FirstName=Susan&Surname=Carr&CarReg=YK19%20HBD&PinNumber=2468&ServiceUsers=7%3b&"
            "Vaccination=");
  EXPECT_TRUE(SeesAlert("Thank You"));
  Drive().Tap("OK");

  // Signing out, she finds her one tile: she was not in before.
  SignOutAs("vbookFamily.png");
  int tiles = 0;
  for (const auto& t : Drive().Texts()) tiles += t.text == "Susan Carr";
  EXPECT_EQ(tiles, 1);
  EXPECT_TRUE(Drive().Sees("Grace Marchetti"));
}

TEST_F(VisitorBook, WithoutTheDetailsSettingAMatchedVisitorIsSignedInAtOnceWithWhatTheHomeHolds) {
  // Any answer but 1 (here not a number) signs in without another touch.
  Home().Script("GetSystemSetting", {.text = "no", .times = 1});
  OpenKiosk();
  SignInAs("vbookFamily.png");
  Enter(760, 294, "pf");
  TypePin("1357");
  Drive().Tap("Continue >>");
  EXPECT_EQ(Fields("vBook_SignIn_Register4"),
            "VisitType=1&FirstName=Peter&Surname=Fenn&CarReg=&PinNumber=1357&ServiceUsers=12%3b&Vaccination=")
      << "the stored car registration goes as it is, even empty";
  EXPECT_TRUE(SeesAlert("Thank You"));

  // Initials and a PIN that match nobody offer the full registration form.
  Drive().Tap("OK");
  SignInAs("vbookFamily.png");
  Enter(760, 294, "ZZ");
  TypePin("0000");
  Drive().Tap("Continue >>");
  EXPECT_TRUE(Drive().Sees("Welcome Visitor!") && Drive().Sees("Who are you planning on visiting?"));
  EXPECT_EQ(Count("vBook_SignIn_Register4"), 1u);
}

TEST_F(VisitorBook, AListedVisitorSignsInFromTheirTileAfterConfirmingTheirDetails) {
  OpenKiosk();
  SignInAs("vbookProfessional.png");
  EXPECT_EQ(Home().RequestsFor("vBook_Lv2Options").back().Param(1), "2");
  EXPECT_TRUE(Drive().Sees("Please select your name from the list") && Drive().Sees("Ruth Bannister"));
  // Back from the form leads to the kinds of visit, not to the tiles.
  ASSERT_TRUE(Drive().Tap("Dr Helen Price"));
  EXPECT_TRUE(Drive().Sees("Welcome back Dr Helen Price") && !Drive().Sees("Reset"));
  ASSERT_TRUE(Drive().Tap("vbookTopRow.png"));
  EXPECT_TRUE(Drive().Sees("Which of these best describes you?"));
  ASSERT_TRUE(Drive().Tap("vbookProfessional.png"));
  ASSERT_TRUE(Drive().Tap("Dr Helen Price"));
  Enter(512, 439, "");  // no car today
  Drive().Tap("Complete Sign In...");
  EXPECT_EQ(Fields("vBook_SignIn_Register3"), "VisitType=2&FirstName=Dr%20Helen&Surname=Price&CarReg=%2d&Vaccination=");
  EXPECT_TRUE(SeesAlert("Thank You"));
  Drive().Tap("OK");

  // "Register Here" under the tiles opens the short form with Back only.
  SignInAs("vbookProfessional.png");
  Drive().Tap("Register Here");
  EXPECT_TRUE(Drive().Sees("Welcome Visitor!") && !Drive().Sees("Reset"));
  EXPECT_FALSE(Drive().Sees("4 Digit Pin:"));
}

TEST_F(VisitorBook, AKindWithNobodyListedRegistersOnTheShortFormAtOnce) {
  OpenKiosk();
  SignInAs("vbookOther.png");
  EXPECT_TRUE(Drive().Sees("First, please register your details below:") && Drive().Sees("Reset"));
  Enter(512, 259, "Amal");
  Enter(512, 349, "Haddad");
  Enter(512, 439, "AH12 KSK");
  Drive().Tap("Complete Registration");
  EXPECT_EQ(Fields("vBook_SignIn_Register3"),
            "VisitType=4&FirstName=Amal&Surname=Haddad&CarReg=AH12%20KSK&Vaccination=");
  EXPECT_EQ(OpenVisits("Haddad"), 1);
}

TEST_F(VisitorBook, SigningOutHandsTheVisitorToTheSurveyTheirKindIsAsked) {
  StandIn survey("surveyHome");
  OpenKiosk();
  SignOutAs("vbookFamily.png");
  // Her tile, the only one, stands in the middle under the heading.
  bool seen = false;
  for (const auto& t : Drive().Texts()) {
    if (t.text != "Grace Marchetti") continue;
    seen = true;
    EXPECT_NEAR(t.x + t.w / 2, 512, 1);
  }
  EXPECT_TRUE(seen);
  ASSERT_TRUE(Drive().Tap("Grace Marchetti"));
  EXPECT_EQ(Home().RequestsFor("vBook_SignOutVisitor").back().Param(1), "1");
  ASSERT_TRUE(survey.WasOpened());
  EXPECT_EQ(survey.Param("Source").Text(), "vBook");
  EXPECT_EQ(survey.Param("SurveyID").Text(), "1");
  EXPECT_EQ(survey.Param("LookupIndex").Text(), "1");
  EXPECT_EQ(OpenVisits("Marchetti"), 0);
}

TEST_F(VisitorBook, SignOutRepliesThankOrLeaveTheTilesForAnotherTouch) {
  struct Case {
    const char* reply;
    const char* title;
    bool tilesStay;
  } cases[] = {
      {nullptr, "You have been signed out.", false},         // the contractor's kind asks no survey
      {"SUCCESS", "You have been signed out.", false},       // no survey named counts as none
      {"SUCCESS;soon", "You have been signed out.", false},  // nor does a word
      {"Visit not signed in", "There was an unknown error saving your record.  Please contact support.", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply ? c.reply : "home's own");
    Home().ClearScripts();
    Home().Query("UPDATE Visit SET SignedOutAt = NULL WHERE VisitID = 3");
    if (c.reply) Home().Script("vBook_SignOutVisitor", {.text = c.reply});
    OpenKiosk();
    SignOutAs("vbookContractor.png");
    ASSERT_TRUE(Drive().Tap("Dean Whitaker"));
    EXPECT_TRUE(Drive().Sees(c.title));
    Drive().Tap("OK");
    EXPECT_EQ(Drive().Sees("Dean Whitaker"), c.tilesStay);
    EXPECT_EQ(OnWelcome(), !c.tilesStay);
  }

  // A kind with nobody in says so and stays on the kinds.
  Home().ClearScripts();
  OpenKiosk();
  SignOutAs("vbookOther.png");
  EXPECT_TRUE(SeesAlert("No Visitors", "There are no visitors signed in of this type."));
  Drive().Tap("OK");
  EXPECT_TRUE(Drive().Sees("Which of these best describes you?"));
}

TEST_F(VisitorBook, TheKioskCarriesOnWithoutItsLogo) {
  Home().Query("DELETE FROM Picture WHERE ImageType = 'VBookLogo'");
  OpenKiosk();
  EXPECT_TRUE(OnWelcome());
  EXPECT_FALSE(ShowsLogo());
  SignInAs("vbookOther.png");
  EXPECT_TRUE(Drive().Sees("Welcome Visitor!"));
}

TEST_F(VisitorBook, ARefusedAccountLeavesStaffAccessAndItOpensThePadOfTheSitesPinLength) {
  struct Case {
    const char* pinLength;
    const char* pad;
  } cases[] = {{"", "login"}, {"4", "login"}, {"6", "login6"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pinLength);
    StandIn pad(c.pad);
    Home().Script("MonComments", {.text = "User Not Active", .times = 1});
    core::State().PinLength = c.pinLength;
    OpenKiosk();
    EXPECT_TRUE(SeesAlert("Account Not Active"));
    Drive().Tap("OK");
    EXPECT_FALSE(Drive().Sees("Welcome"));
    ASSERT_TRUE(Drive().Tap("Staff Access"));
    ASSERT_TRUE(pad.WasOpened());
    EXPECT_EQ(pad.Param("paramData2").Text(), "None");
  }
}

TEST_F(VisitorBook, ResetStartsAgainAndAVisitTypeWithoutASafePictureIsNotOffered) {
  Home().Script("vBook_SignInOptions", {.text = "1çFamilyççvbookFamily.pngçÆ7çHiddençç../../etc/x.pngçÆ8çNo "
                                                "PictureçççÆ4çOther Visitorççvbook"
                                                "Other.pngçÆ"});
  OpenKiosk();
  SignInAs("vbookFamily.png");
  Drive().Tap("vbookTopRow.png");
  EXPECT_TRUE(Drive().Sees("Family") && Drive().Sees("Other Visitor"));
  EXPECT_FALSE(Drive().Sees("Hidden") || Drive().Sees("No Picture"));
  int offered = 0;
  double otherX = 0;
  for (const auto& p : Drive().Pictures()) {
    offered += p.text.rfind("Images/vbook", 0) == 0 && p.text != "Images/vbookTopRow.png";
    if (p.text == "Images/vbookOther.png") otherX = p.x + p.w / 2;
  }
  EXPECT_EQ(offered, 2);
  EXPECT_NEAR(otherX, 212, 1) << "the fourth kind keeps the first cell of the second row";
  Drive().Tap("Reset");
  EXPECT_TRUE(OnWelcome());
}

TEST_F(VisitorBook, ATouchWhileTheStageChangesIsIgnoredWhenTheStageBeforeHadNotFinishedFadingIn) {
  OpenKiosk();
  ASSERT_TRUE(Drive().Tap("vbook_SignIn2.png"));
  ASSERT_TRUE(Drive().Sees("Which of these best describes you?"));
  // Back to the welcome, whose logo is kept now: its doors come while it
  // still fades in, and Sign Out is touched at once.
  ASSERT_TRUE(Drive().TapAndWatch("vbookTopRow.png", 0));
  for (int i = 0; i < 60 && !Drive().Sees("vbook_SignOut2.png"); ++i) Pass(33);
  ASSERT_TRUE(Drive().TapAndWatch("vbook_SignOut2.png", 0));
  Pass(33);
  size_t asked = Count("vBook_SignInOptions");
  // Until the kinds of visit have faded in, the fading welcome takes no
  // touch: a touch on Sign In then is lost.
  for (int i = 0; i < 18; ++i) {
    QuickTap(322, 630);
    Pass(33);
  }
  Drive().Settle();
  EXPECT_FALSE(core::State().HaltNav.Truthy());
  EXPECT_EQ(Count("vBook_SignInOptions"), asked) << "a door was touched during the change";
  ASSERT_TRUE(Drive().Sees("Which of these best describes you?"));
  ASSERT_TRUE(Drive().Tap("vbookFamily.png"));
  EXPECT_EQ(Count("vBook_Lv2OptionsOut"), 1u) << "the visitor is still signing out";
  EXPECT_EQ(Count("vBook_Lv2Options"), 0u);
}

}  // namespace
}  // namespace visitors
