// A relative's device: paired by the family code, signed in by PIN, and
// the relatives' PIN change. The demo home keeps Susan Carr's account
// (Edith Carr's daughter, PIN 2580) and Martin Fenn's (Walter Fenn's son).
#include "core/config.h"
#include "core/link/server_link.h"
#include "platform/lifetime.h"
#include "platform/widget_text.h"
#include "tests/signin/journey.h"

namespace signin {
namespace {

// Walks a relative's device from pairing by family code through PIN sign-in to PIN change, against
// a demo home that also plays the directory. The family code is looked up in the directory, which
// names the home; the account is then fetched from that home, and the PIN is checked there. The
// session keeps both codes: FFCode stays the relative's, while SiteCode becomes the home's once
// the directory has answered. Tests that begin at the pad set the session by hand and must do so
// before opening the screen, which starts the look-up as it opens.
constexpr const char* kSusansCode = "FFHOLLY00007";

class RelativesDevice : public Journey {
 protected:
  // The base set-up runs first because home() needs its driver. The configuration outlives the
  // fixture, so the old one is kept in before_ and put back in TearDown; otherwise later tests
  // would look for the directory at this home's port.
  void SetUp() override {
    Journey::SetUp();
    before_ = core::GetConfig();
    core::Config c = before_;
    c.directoryUrl = "https://127.0.0.1:" + std::to_string(home().HttpsPort()) + "/Director/";
    core::SetConfig(c);
  }
  void TearDown() override {
    core::SetConfig(before_);
    Journey::TearDown();
  }
  // A missing settings file reads as an empty string.
  std::string Settings() { return platform::ReadFile("settings.txt", platform::Folder::Documents).value_or(""); }
  void TypeCode(const std::string& code) {
    ASSERT_TRUE(driver::TapField(d(), "Security Code:"));
    // The field may still hold an earlier code, which the typing would add to. Clearing works on
    // the focused field, so the tap has to come first.
    platform::FocusedTextField().SetText("");
    d().Type(code);
  }
  // The device as pairing leaves it, at the sign-in pad.
  void AtThePad(const std::string& code = kSusansCode) {
    // An empty SiteGUID and an address of 0 describe a device that knows its family code but not
    // yet its home.
    s().FFCode = code;
    s().SiteGUID = "";
    s().UseSSL = "s";
    s().UserLocalIPAddress = 0;
    Open("ffLogin");
  }
  core::Config before_;
};

TEST_F(RelativesDevice, OnlyATwelveCharacterFamilyCodeIsLookedUp) {
  // One character short, one too many, twelve without the leading FF, and twelve with a space as
  // the second character. None of them may reach the directory.
  for (const std::string code : {"FFHOLLY0000", "FFHOLLY000071", "SITHOLLY0007", "F HOLLY00007"}) {
    SCOPED_TRACE(code);
    Open("friendsFamilyReg");
    TypeCode(code);
    d().Tap("Continue ...");
    EXPECT_TRUE(
        d().Sees("The code you are entering is not correct.  Please check with the Care Home to ensure it "
                 "is accurate."));
    CloseAlerts();
  }
  EXPECT_EQ(Count("directme.aspx"), 0u);

  // One the directory does not know leaves the settings as they were.
  std::string before = Settings();
  // Twelve characters beginning with FF are enough to be looked up, even with a space inside. The
  // code is sent in capitals.
  TypeCode("ffunknown 12");
  d().Tap("Continue ...");
  EXPECT_TRUE(d().Sees("We cannot find the code you have entered in our systems."));
  EXPECT_EQ(home().RequestsFor("directme.aspx").back().Field("UserCode"), "FFUNKNOWN 12");
  EXPECT_EQ(Settings(), before);
  EXPECT_EQ(d().Scene(), "friendsFamilyReg");
}

TEST_F(RelativesDevice, PairingWritesTheCodeAndEveryStartLeadsToTheFamilyPad) {
  s().TabletName = "Lounge Tablet";
  Open("friendsFamilyReg");
  TypeCode("ffholly00007");
  d().Tap("Continue ...");
  // A find of 0 means that the file begins with this text. The device is named Device1, whatever
  // TabletName held before.
  EXPECT_EQ(Settings().find("SiteCode:FFHOLLY00007;DeviceName:Device1;LocalIPAddress:0;"), 0u) << Settings();
  d().Wait(3000);
  // The start screen, as on every start.
  ASSERT_TRUE(d().Tap("Continue  >"));
  CloseAlerts();
  ASSERT_EQ(d().Scene(), "ffLogin");
  EXPECT_EQ(s().FFCode.Text(), kSusansCode);
  EXPECT_TRUE(d().Sees("Enter Friends & Family PIN"));
  // The account is fetched for the home that the directory names.
  EXPECT_EQ(home().RequestsFor("GetFFAccountDetails").back().Param(1), "SIT-DEMO");
  EXPECT_EQ(s().StaffName.Text(), "Susan Carr");
}

TEST_F(RelativesDevice, TheFourthDigitSignsInAndTheSessionDescribesTheAccount) {
  StandIn dashboard("FandFDashboard");
  AtThePad();
  // Three digits, two deleted: one left; three more send.
  TypePin("258");
  Delete();
  Delete();
  EXPECT_EQ(FilledCircles(), 1);
  EXPECT_EQ(Count("FFLogin"), 0u);
  // The digit left over counts: "2" and "999" make "2999", which is sent and refused. The pad is
  // then empty, so the next four digits are a new PIN.
  TypePin("999");
  EXPECT_TRUE(d().Sees("Your PIN code was not correct."));
  EXPECT_EQ(FilledCircles(), 0);
  CloseAlerts();
  TypePin("2580");
  ASSERT_EQ(d().Scene(), "FandFDashboard");
  const demo::Request sent = home().RequestsFor("FFLogin").back();
  EXPECT_EQ(sent.Param(1), kSusansCode);
  EXPECT_EQ(sent.Param(2), "2580");
  EXPECT_EQ(s().FFCode.Text(), kSusansCode);
  EXPECT_EQ(s().SiteCode.Text(), "SIT-DEMO");
  EXPECT_EQ(s().StaffIndex.Text(), "9001");
  EXPECT_EQ(s().ClientID.Text(), "7");
  EXPECT_EQ(s().ClientName.Text(), "Edith Carr");
  EXPECT_EQ(s().HomePage.Text(), "FandFDashboard");
  // Joined, the three flags must read "000", so a relative holds no administrator, senior or
  // kitchen rights.
  EXPECT_EQ(s().AdminFlag.Text() + s().SeniorFlag.Text() + s().KitchenFlag.Text(), "000");
  ASSERT_EQ(s().FF.AsList().size(), 8u);
  EXPECT_EQ(s().FF.AsList()[1].Text(), "2");
}

TEST_F(RelativesDevice, TheSignInsAnswersAreJudgedInOrder) {
  struct Case {
    std::string reply, text;
    // Cases that name no scene are expected to stay at the pad.
    std::string scene = "ffLogin";
  };
  StandIn pinChange("ffChangePin");
  const std::vector<Case> cases = {
      {"ClientDeactive",
       "The resident linked to your account is no longer active.  Please contact the care "
       "organisation."},
      {"SignedIn PinChange", "Your pin number has to be changed.", "ffChangePin"},
      {"Welcome", "An unknown error has occured."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    // The pad is opened afresh for each case, since the second one ends on another screen.
    AtThePad();
    home().Script("FFLogin", {.text = c.reply, .times = 1});
    TypePin("2580");
    EXPECT_TRUE(d().Sees(c.text));
    EXPECT_EQ(d().Scene(), c.scene);
    CloseAlerts();
  }
}

TEST_F(RelativesDevice, AnInactiveAccountNeverShowsThePad) {
  StandIn setup("setup");
  // Ruth Whitlow's account is closed; the home refuses Martin Fenn's here.
  for (const std::string code : {"FFHOLLY00010", "FFHOLLY00012"}) {
    SCOPED_TRACE(code);
    if (code == "FFHOLLY00012") home().Script("GetFFAccountDetails", {.text = "User Not Active", .times = 1});
    s().FFCode = code;
    s().SiteGUID = "";
    s().UseSSL = "s";
    s().UserLocalIPAddress = 0;
    // The driver's Open leaves the alert standing so that it can be read; the fixture's would
    // close it.
    d().Open("ffLogin");
    EXPECT_FALSE(d().Sees("Enter Friends & Family PIN"));
    EXPECT_TRUE(d().Sees("Sorry, but your account is no longer active."));
    EXPECT_EQ(d().Scene(), "setup");
    CloseAlerts();
  }
}

TEST_F(RelativesDevice, ADirectoryOutOfReachKeepsTheCodeAndIsAskedAgain) {
  // A single drop is enough for the alert, so the look-up is not repeated by itself. The next
  // request, made by "Try Again", gets through.
  home().Script("directme.aspx", {.drop = true, .times = 1});
  s().FFCode = kSusansCode;
  s().SiteGUID = "";
  s().UseSSL = "s";
  s().UserLocalIPAddress = 0;
  d().Open("ffLogin");
  EXPECT_TRUE(d().Sees("There seems to be a problem connecting to Tendwick.  Check your internet connection."));
  EXPECT_FALSE(d().Sees("We cannot find the code you have entered in our systems."));
  EXPECT_EQ(d().Scene(), "ffLogin") << "not sent to set-up";
  EXPECT_EQ(s().FFCode.Text(), kSusansCode);
  // Until the directory answers, SiteCode holds the family code too.
  EXPECT_EQ(s().SiteCode.Text(), kSusansCode);
  EXPECT_FALSE(s().HaltNav.Truthy()) << "the cog leads to set-up";
  CloseAlerts();
  ASSERT_TRUE(d().Tap("Try Again"));
  EXPECT_EQ(home().RequestsFor("directme.aspx").back().Field("UserCode"), kSusansCode);
  EXPECT_TRUE(d().Sees("Enter Friends & Family PIN"));
  EXPECT_FALSE(d().Sees("Try Again"));
}

TEST_F(RelativesDevice, ThePinChangeRestartsOnAFifthDigitAndSendsTheFamilyCode) {
  StandIn splash("splash");
  // As the sign-in leaves a device told to change its PIN.
  home().Query("UPDATE RelativeAccount SET MustChangePin = 1 WHERE FamilyCode = 'FFHOLLY00007'");
  AtThePad();
  TypePin("2580");
  CloseAlerts();
  Open("ffChangePin", platform::MakeParams({{"FFCode", kSusansCode}}));
  TypePin("2581");
  TypePin("3");  // starts again
  // The fifth digit throws away "2581" and stays as the first of a new PIN. One digit is too short
  // to send.
  EXPECT_EQ(FilledCircles(), 1);
  d().Tap("Update Pin");
  EXPECT_TRUE(d().Sees("Please ensure that your new Pin Number is 4 digits long."));
  CloseAlerts();
  // The "3" survived the alert, so this makes "3580". The pad does not send at four digits here;
  // only "Update Pin" does.
  TypePin("580");
  TypePin("2580");  // restarts with "2", then "580": her own PIN
  d().Tap("Update Pin");
  EXPECT_TRUE(d().Sees("The pin you have entered is the same as your current pin."));
  CloseAlerts();
  // The answer must match exactly: with a trailing space it counts as an unknown error. The
  // entered "2580" is still there after the alert, so the button can be tapped again without
  // typing.
  home().Script("FFUpdatePin", {.text = "Completed ", .times = 1});
  d().Tap("Update Pin");
  EXPECT_TRUE(d().Sees("An unknown error has occured."));
  CloseAlerts();
  TypePin("3141");
  d().Tap("Update Pin");
  EXPECT_TRUE(d().Sees("Your pin has been updated - please log in to Tendwick."));
  EXPECT_EQ(Sql("SELECT Pin FROM RelativeAccount WHERE FamilyCode = 'FFHOLLY00007'"), "3141");
  EXPECT_EQ(home().RequestsFor("FFUpdatePin").back().Param(1), kSusansCode);
}

TEST_F(RelativesDevice, TheHomeAnswersARelativeForTheLinkedResidentAlone) {
  StandIn dashboard("FandFDashboard");
  AtThePad();
  TypePin("2580");
  ASSERT_EQ(d().Scene(), "FandFDashboard");
  // Whatever resident or code the device names, it hears of Edith alone.
  platform::Lifetime life;
  std::string asked;
  // The session belongs to resident 7, but 12 is asked for. The home must go by the account signed
  // in and not by the parameter.
  core::MakeNetworkCall(life.guard(), [&](const core::NetworkResponseEvent& e) { asked = e.response; },
                        "GetFeesAccountStatement", {"12"});
  // The answer arrives later through the callback, so time has to pass before asked is read. Each
  // call overwrites the one before.
  d().Wait(100);
  EXPECT_NE(asked.find("Residential care, this month"), std::string::npos);
  EXPECT_EQ(asked.find("3980.00"), std::string::npos) << "Walter Fenn's fees";
  core::MakeNetworkCall(life.guard(), [&](const core::NetworkResponseEvent& e) { asked = e.response; }, "GetFFConfig",
                        {"FFHOLLY00012"});
  d().Wait(100);
  EXPECT_NE(asked.find("Record Memory Box"), std::string::npos) << "Susan's own configuration";
  core::MakeNetworkCall(life.guard(), [&](const core::NetworkResponseEvent& e) { asked = e.response; },
                        "GetStaffRecord", {"104"});
  d().Wait(100);
  // A staff record has no counterpart for a relative, so this request is refused outright.
  EXPECT_EQ(asked, "INVALID ACCESS");
}

}  // namespace
}  // namespace signin
