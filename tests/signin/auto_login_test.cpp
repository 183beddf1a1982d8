// A device bound to one member of staff signs them in without a PIN.
#include "tests/signin/journey.h"

namespace signin {
namespace {

// Opens the autoLogin scene, which sends LoginViaID for the staff number in AdminSignIn without
// waiting for any input. An accepted answer leads straight to staffMessages; a refusal shows an
// alert, and its OK leads to the ordinary PIN pad. SetUp binds the device once per test, so the
// loops bind it again after each Reset.
class AutoLogin : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    s().AdminSignIn = 101;
  }
};

TEST_F(AutoLogin, TheBoundPersonGoesToTheirMessagesWhateverTheirSignInWouldAsk) {
  StandIn messages("staffMessages");
  // The empty entry leaves the answer to the demo home. The other asks for a PIN change, which
  // must not divert this sign-in.
  for (const std::string reply : {"", "101;Change Pin;Amy Holt;0;0;HH;0;1"}) {
    SCOPED_TRACE(reply);
    if (!reply.empty()) home().Script("LoginViaID", {.text = reply, .times = 1});
    s().UsingMed = "kept";
    d().Open("autoLogin", SignInParams());
    EXPECT_EQ(home().RequestsFor("LoginViaID").back().Param(1), "101");
    EXPECT_EQ(s().StaffIndex.Text(), "101");
    // The name stays at this text even when the reply carries one, as the second reply does with
    // Amy Holt.
    EXPECT_EQ(s().StaffName.Text(), "Signing In...");
    EXPECT_EQ(s().UsingMed.Text(), "kept") << "no site setting is read";
    EXPECT_EQ(Count("GetSystemSetting"), 0u);
    ASSERT_EQ(d().Scene(), "staffMessages");
    auto params = platform::CurrentScene()->Parameters();
    EXPECT_EQ(platform::Field(params, "paramData3").Text(), "0");
    EXPECT_TRUE(platform::Field(params, "paramData1").IsEmpty());
    d().Reset();
    s().AdminSignIn = 101;
  }
}

TEST_F(AutoLogin, ARefusalSignsNobodyInAndLeadsToThePinPad) {
  struct Case {
    std::string reply, text;
  };
  // A valid number in front is not enough: 101 with "Account Not Active" is refused too. An error
  // page and an empty reply share one alert.
  const std::vector<Case> cases = {
      {"0;Incorrect Pin Number", "Your pin number is not correct."},
      {"0;Incorrect QR Ref", "Your QR Fob does not match a valid staff member."},
      {"101;Account Not Active", "Your account is no longer active."},
      {"Need Upgrade", "This version of Tendwick Mobile needs to be upgraded."},
      {"User Not Active",
       "Your account is not active.  Please check with your administrator with regards access "
       "through the Tendwick Portal."},
      {"<html><body>Server Error</body></html>",
       "The answer from the server could not be read, so nobody has been "
       "signed in.  Please try again or contact support."},
      {"",
       "The answer from the server could not be read, so nobody has been signed in.  Please try again or contact "
       "support."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reply);
    home().Script("LoginViaID", {.text = c.reply, .times = 1});
    d().Open("autoLogin", SignInParams());
    EXPECT_TRUE(d().Sees(c.text));
    EXPECT_EQ(s().StaffIndex.Number(), 0);
    // The move to the PIN pad waits for this tap.
    ASSERT_TRUE(d().Tap("OK"));
    EXPECT_EQ(d().Scene(), "login");
    d().Reset();
    s().AdminSignIn = 101;
  }
}

}  // namespace
}  // namespace signin
