// The staff consent: the home's wording, and an answer that closes only once
// the home has recorded it.
#include "tests/launcher/fixture.h"

namespace staff {
using namespace core;
namespace {

// Lays the staffConsents overlay over the staff2 hub and checks when it may go away. Helen Marsh
// is signed in, and Show passes the consent's name and, in one case, the PinStaffID of someone
// else to answer for. Scripted replies stand for an answer the home did not record; the tests then
// look at the overlay, the requests and the StaffConsent table.
class StaffConsentsTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
    Drive().Open("staff2");
  }
  static void Show(platform::Params params) {
    Drive().Overlay("staffConsents", std::move(params));
    ASSERT_EQ(Drive().OverlayName(), "staffConsents");
  }
};

TEST_F(StaffConsentsTest, OnlyACompletedAnswerClosesAndItIsForThePersonAsked) {
  Show(platform::MakeParams({{"ConsentName", "FaceMatch_NeedConsent"}, {"PinStaffID", 105}}));
  EXPECT_TRUE(Drive().Sees("Signing in with your face"));
  // "Completed" is treated as a failure just as "FAILED" is, and the overlay stays for another
  // try.
  for (const char* reply : {"FAILED", "Completed"}) {
    Home().Script("ConfirmStaffConsent", {.text = reply, .times = 1});
    ASSERT_TRUE(Drive().Tap("Agree"));
    EXPECT_TRUE(SeesAlert("Error Processing Request", std::string("Your request has failed: ") + reply)) << reply;
    Drive().Tap("OK");
    EXPECT_EQ(Drive().OverlayName(), "staffConsents") << reply;
  }
  ASSERT_TRUE(Drive().Tap("Disagree"));
  EXPECT_EQ(Drive().OverlayName(), "");
  auto asked = Home().RequestsFor("DisagreeStaffConsent");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Param(1), "FaceMatch_NeedConsent");
  EXPECT_EQ(asked[0].Param(2), "105");
  // The refusal is stored as 0 against 105, the person asked, and not against Helen.
  EXPECT_EQ(Home().Query("SELECT Consented FROM StaffConsent WHERE StaffID = 105")[0][0], "0");

  // Without PinStaffID the signed-in member answers; the close records nothing.
  Show(platform::MakeParams({{"ConsentName", "FaceMatch_NeedConsent"}}));
  ASSERT_TRUE(Drive().Tap("Images/closeWindow.png"));
  EXPECT_EQ(Drive().OverlayName(), "");
  // The two are the failed tries above; closing added none.
  EXPECT_TRUE(Home().RequestsFor("ConfirmStaffConsent").size() == 2u);
  Show(platform::MakeParams({{"ConsentName", "FaceMatch_NeedConsent"}}));
  ASSERT_TRUE(Drive().Tap("Agree"));
  EXPECT_EQ(Home().RequestsFor("ConfirmStaffConsent").back().Param(2), "104");
}

TEST_F(StaffConsentsTest, AnUnreadableConsentOffersNoAnswerAndCloses) {
  // A reply of 42 is no consent to show, so there must be no Agree, yet the close must still work
  // and navigation be free.
  Home().Script("GetStaffConsent", {.text = "42", .times = 1});
  Show(platform::MakeParams({{"ConsentName", "FaceMatch_NeedConsent"}}));
  EXPECT_FALSE(Drive().Sees("Agree"));
  EXPECT_TRUE(Drive().Tap("Images/closeWindow.png"));
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_FALSE(State().HaltNav.Truthy());
}

}  // namespace
}  // namespace staff
