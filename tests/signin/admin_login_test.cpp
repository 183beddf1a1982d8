// The administration sign-in: a PIN and the administrator password, decided
// by the server alone.
#include "core/config.h"
#include "platform/stage.h"
#include "platform/widget_text.h"
#include "tests/signin/journey.h"

namespace signin {
namespace {

// Plays an administrator's visit through the test driver. Digits go onto the pad, the password
// goes in through an input box, and nothing is sent until Continue, which posts both together. The
// tests then read the alerts, the signed-in state, the scene tried next and the requests that
// reached the demo home. Where a test plays several visits, it calls Reset and opens the pad again
// between them.
class AdminLogin : public Journey {
 protected:
  // Types into the password field through its input box.
  void Password(const std::string& text) {
    ASSERT_TRUE(driver::TapField(d(), kPasswordLabel));
    ASSERT_TRUE(platform::FocusedTextField().Exists());
    // Given an empty text, the helper types nothing and OK confirms whatever the field already
    // holds. The placeholder test depends on this.
    if (!text.empty()) d().Type(text);
    ASSERT_TRUE(d().Tap("OK"));
  }
  void Continue() { ASSERT_TRUE(d().Tap("Continue...")); }
};

TEST_F(AdminLogin, APinOfTheRightLengthAndAPasswordAreNeededBeforeAnythingIsSent) {
  Open("adminLogin", nullptr);
  TypePin("905");
  Continue();
  EXPECT_TRUE(d().Sees("Your pin number must be 4 digits long."));
  CloseAlerts();
  // The refusal left 905 on the pad, so this single digit completes 9051. That is why the next
  // alert is about the password and not the length.
  TypePin("1");
  Continue();
  EXPECT_TRUE(d().Sees("You must enter a valid password to continue."));
  CloseAlerts();
  // A fifth digit starts a new PIN.
  TypePin("7");
  EXPECT_EQ(FilledCircles(), 1);
  Delete();
  // The first Delete removes the 7 and the second meets an empty pad, where it must do nothing.
  Delete();
  EXPECT_EQ(FilledCircles(), 0);
  // Both refusals were made on the device; no request went out for either.
  EXPECT_EQ(Count("AdminLogin"), 0u);
}

TEST_F(AdminLogin, AnAcceptedAdministratorIsSignedInAndGoesToTheAdministration) {
  Watch();
  Open("adminLogin", nullptr);
  // Digits from a keyboard count as well.
  platform::DispatchKey("9", false);
  platform::DispatchKey("numPad0", false);
  // The two keys already gave 9 and 0, so 51 completes the PinNumber=9051 expected in the post.
  TypePin("51");
  Password("Marsh!Admin24");
  EXPECT_TRUE(d().Sees("*******"));
  Continue();
  const platform::HttpRequest* post = SentTo("twSave2.aspx?Command=AdminLogin");
  ASSERT_NE(post, nullptr);
  // Comparing the whole body fixes the order of the fields as well as their encoding: the space in
  // the device name becomes %20 and the password's exclamation mark %21.
  EXPECT_EQ(post->body,
            "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&PinNumber=9051&AP=Marsh%21Admin24");
  EXPECT_EQ(s().StaffIndex.Text(), "104");
  EXPECT_EQ(s().StaffName.Text(), "Helen Marsh");
  EXPECT_EQ(s().AdminFlag.Text(), "1");
  EXPECT_EQ(s().BasicCareFlag.Number(), 1);
  EXPECT_EQ(s().StaffGuid.Text(), "d6081a24-5e7f-4091-b234-56789abcde04");
  EXPECT_TRUE(Attempted("adminMenu"));
}

// Whoever the demo lists as an administrator can sign in as one, with the
// password it gives for them.
TEST_F(AdminLogin, EveryAdministratorTheDemoListsSignsInWithTheirPassword) {
  // COALESCE turns a null password into an empty one, so the single check in the loop catches
  // both.
  const auto admins = home().Query(
      "SELECT PIN, COALESCE(AdminPassword, ''), Name FROM Staff WHERE RoleKey = 'admin' AND Active = 1 ORDER BY "
      "StaffID");
  // Without a minimum, an empty result would skip the loop and the test would pass having tried
  // nobody.
  ASSERT_GE(admins.size(), 2u);
  for (const auto& admin : admins) {
    SCOPED_TRACE(admin[2]);
    ASSERT_FALSE(admin[1].empty()) << "listed as an administrator, with no password to sign in with";
    d().Reset();
    Open("adminLogin", nullptr);
    TypePin(admin[0]);
    Password(admin[1]);
    Continue();
    EXPECT_EQ(s().StaffName.Text(), admin[2]);
    EXPECT_TRUE(Attempted("adminMenu"));
  }
}

TEST_F(AdminLogin, ConfirmingThePlaceholderKeepsThePasswordAndAnEmptyOneClearsIt) {
  Open("adminLogin", nullptr);
  TypePin("9051");
  Password("Marsh!Admin24");
  Password("");  // the field holds the placeholder; OK unchanged
  Continue();
  // The password typed first must arrive, not the placeholder that was on show when OK was tapped
  // the second time.
  EXPECT_EQ(home().RequestsFor("AdminLogin")[0].Field("AP"), "Marsh!Admin24");
  d().Reset();
  Open("adminLogin", nullptr);
  TypePin("9051");
  Password("Marsh!Admin24");
  ASSERT_TRUE(driver::TapField(d(), kPasswordLabel));
  // Emptying the field is a deliberate change, unlike Password(""), which leaves the placeholder
  // in it. The alert below shows that the earlier password is then forgotten.
  platform::FocusedTextField().SetText("");
  ASSERT_TRUE(d().Tap("OK"));
  Continue();
  EXPECT_TRUE(d().Sees("You must enter a valid password to continue."));
}

TEST_F(AdminLogin, ThreeRefusalsClearThePadAndTheFourthEndsTheVisit) {
  Open("adminLogin", nullptr);
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    // Both entries are made anew in each round because a refusal empties the pad and the password
    // field.
    TypePin("9051");
    Password("NotIt");
    Continue();
    if (i < 4) {
      EXPECT_TRUE(d().Sees("The information you entered is invalid.  Please try again."));
      EXPECT_EQ(FilledCircles(), 0);
      EXPECT_FALSE(d().Sees("*******"));
      CloseAlerts();
    }
  }
  EXPECT_TRUE(d().Sees("You have attempted too many times."));
  EXPECT_EQ(d().Scene(), "splash");
  EXPECT_EQ(s().StaffIndex.Number(), 0);
  EXPECT_FALSE(platform::FileExists("attempts.txt", platform::Folder::Documents)) << "apart from the pads' count";
  d().Reset();
  Open("adminLogin", nullptr);
  TypePin("9051");
  Password("NotIt");
  Continue();
  EXPECT_TRUE(d().Sees("The information you entered is invalid.  Please try again.")) << "a new visit counts afresh";
}

TEST_F(AdminLogin, TheHeaderFollowsWhoOpenedIt) {
  // The Console parameter swaps the header: Finish replaces Get Help and the back icon. Opened
  // without parameters, the same scene shows those two again.
  Open("adminLogin6", platform::MakeParams({{"Console", 1}}));
  EXPECT_TRUE(d().Sees("Finish"));
  EXPECT_FALSE(d().Sees("Get Help"));
  EXPECT_FALSE(d().Sees("backIcon.png"));
  EXPECT_EQ(Circles(), 6);
  d().Reset();
  Open("adminLogin6", nullptr);
  EXPECT_TRUE(d().Sees("Get Help"));
  EXPECT_TRUE(d().Sees("backIcon.png"));
  // Five digits would overfill the four-digit pad but are one short here, so the alert must name
  // six.
  TypePin("12345");
  Continue();
  EXPECT_TRUE(d().Sees("Your pin number must be 6 digits long."));
}

TEST_F(AdminLogin, TheDemonstrationSiteShowsItsPinsAndPasswordFromTheSettings) {
  s().SiteCode = "SITGLNRBQZ38";
  d().Open("adminLogin");
  EXPECT_TRUE(
      d().Sees("You are using the demonstration site.  Please use pin numbers 6 0 7 3 or  7 9 4 8 or 9 3 5 0 or "
               "8 2 6 4. The password is Brackenfold. If you need help please contact Tendwick on " +
               core::GetConfig().supportPhone + "."));
  CloseAlerts();
  d().Reset();
  s().SiteCode = "SITQRVMPLK47";  // the other pads' demonstration site
  d().Open("adminLogin");
  EXPECT_FALSE(d().Sees("Demonstration Site"));
}

TEST_F(AdminLogin, OfflineThePasswordIsNotHandedToTheOfflineStore) {
  Open("adminLogin", nullptr);
  TypePin("9051");
  Password("Marsh!Admin24");
  // The device goes offline only after the form is filled, so it is Continue itself that has to
  // notice. It must neither send the request nor sign anybody in.
  s().WorkingOffline = 1;
  Continue();
  EXPECT_TRUE(d().Sees("Working Offline"));
  s().WorkingOffline = 0;
  EXPECT_EQ(Count("AdminLogin"), 0u);
  EXPECT_EQ(s().StaffIndex.Number(), 0);
}

}  // namespace
}  // namespace signin
