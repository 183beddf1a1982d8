// Signing an alert off: who may, what is sent, and what the screen does
// with replies it cannot use.
#include "tests/launcher/fixture.h"

namespace oldhome {
using namespace core;
namespace {

class AlertSignOff : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 101;
    State().StaffName = "Amy Holt";
  }
  // Opens the alert over a stand-in for the dashboard, so that going back
  // has somewhere to go.
  void OpenAlert(const std::string& id) {
    Drive().Open("test.dashboard");
    OpenFresh("AlertSignoff", platform::MakeParams({{"pid", id}}));
  }
  static std::string Signed(int alert, int staff) {
    auto rows =
        Home().Query("SELECT Status FROM CareAlertAssignee WHERE AlertID = ?1 AND StaffID = ?2", {alert, staff});
    return rows.empty() ? "" : rows[0][0];
  }
};

TEST_F(AlertSignOff, SigningOffSendsTheAlertAndThePersonAndReturns) {
  launcher::StandIn dashboard("test.dashboard");
  OpenAlert("4104");
  EXPECT_EQ(Commands(), (std::vector<std::string>{"GetAlertDetails", "GetAlertDetailsSignOffList"}));
  EXPECT_TRUE(Drive().Sees("Category:"));
  EXPECT_TRUE(Drive().Sees("Skin Integrity - Pressure Area"));
  EXPECT_TRUE(Drive().Sees("Beatrice Lindqvist"));
  EXPECT_TRUE(Drive().Sees("Resident Details:"));
  EXPECT_FALSE(State().HaltNav.Truthy());

  ASSERT_TRUE(Drive().Tap("Sign Off Alert"));
  EXPECT_EQ(PostBody("SignOffAlert"),
            "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&AlertID=4104&StaffID=101");
  EXPECT_EQ(Drive().Scene(), "test.dashboard");
  EXPECT_EQ(Signed(4104, 101), "1");

  // Read back: the person's row is ticked and there is nothing left to sign.
  OpenAlert("4104");
  EXPECT_TRUE(Drive().Sees("Good News, you have already signed off this Alert."));
  EXPECT_FALSE(Drive().Sees("Sign Off Alert"));
}

TEST_F(AlertSignOff, TheLastRowNamingThePersonDecides) {
  struct Case {
    std::string rows, shows;
  };
  const std::vector<Case> cases = {
      {"1ç102çDaniel Okaforç1çÆ", "Sorry, you can't sign off this alert."},
      {"1ç101çAmy Holtç1çÆ", "Good News, you have already signed off this Alert."},
      {"1ç101çAmy Holtç1çÆ2ç101.0çAmy Holtç0çÆ", "Sign Off Alert"},
      {"1ç101çAmy Holtç0çÆ2ç101çAmy Holtç1çÆ", "Good News, you have already signed off this Alert."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    Home().Script("GetAlertDetailsSignOffList", {.text = c.rows, .times = 1});
    OpenFresh("AlertSignoff", platform::MakeParams({{"pid", "4101"}}));
    EXPECT_TRUE(Drive().Sees(c.shows));
  }
}

TEST_F(AlertSignOff, EscapesInTheNotesAreUndoneButCarriageReturnsLeaveNoBreak) {
  Home().Script("GetAlertDetails",
                {.text = "9çFallsçBedroomçFound on floorççSeen by nurse&#x0D;and GP &amp; family%2Eç1çEdith Carrç"
                         "Obs normalçHelen Marshç1ç3çÆ",
                 .times = 1});
  OpenFresh("AlertSignoff", platform::MakeParams({{"pid", "9"}}));
  EXPECT_TRUE(Drive().Sees("Seen by nurseand GP & family."));
}

TEST_F(AlertSignOff, RepliesItCannotUseLeaveTheScreenUsable) {
  launcher::StandIn dashboard("test.dashboard");
  // A refused first read sends no second one.
  Home().Script("GetAlertDetails", {.text = "User Not Active", .times = 1});
  OpenAlert("4101");
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  EXPECT_EQ(Count("GetAlertDetailsSignOffList"), 0u);
  EXPECT_FALSE(State().HaltNav.Truthy());
  Drive().Tap("OK");

  // An alert that no longer exists says so.
  OpenFresh("AlertSignoff", platform::MakeParams({{"pid", "999"}}));
  EXPECT_TRUE(Drive().Sees("This alert can no longer be found.  It may have been removed."));
  EXPECT_FALSE(Drive().Sees("Sign Off Alert"));

  // A sign-off the server does not confirm keeps the alert and the button.
  OpenAlert("4101");
  Home().Script("SignOffAlert", {.text = "Failed", .times = 1});
  ASSERT_TRUE(Drive().Tap("Sign Off Alert"));
  EXPECT_TRUE(SeesAlert("unknown Error", "There was an unknown error saving your record.  Please contact support."));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().Scene(), "AlertSignoff");
  EXPECT_EQ(Signed(4101, 101), "0");
  ASSERT_TRUE(Drive().Tap("Sign Off Alert"));
  EXPECT_EQ(Drive().Scene(), "test.dashboard");
  EXPECT_EQ(Signed(4101, 101), "1");

  // Cancel leaves without saving.
  OpenAlert("4103");
  ASSERT_FALSE(Drive().Sees("Sign Off Alert"));
  State().StaffIndex = 102;
  OpenAlert("4103");
  ASSERT_TRUE(Drive().Tap("Cancel"));
  EXPECT_EQ(Drive().Scene(), "test.dashboard");
  EXPECT_EQ(Signed(4103, 102), "0");
}

}  // namespace
}  // namespace oldhome
