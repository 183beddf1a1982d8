// A member's own staff record, the consent it asks for, and the editor of
// their own contact details.
#include "core/link/server_link.h"
#include "staff/staff_record.h"
#include "tests/launcher/fixture.h"

namespace staff {
using namespace core;
namespace {

class OwnStaffRecordTest : public launcher::LauncherTest {
 protected:
  static void SignIn(int id, const std::string& name) {
    State().StaffIndex = id;
    State().StaffName = name;
  }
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
  ASSERT_EQ(status.size(), 1u);
  EXPECT_EQ(status[0].Param(2), "109");
  EXPECT_EQ(Home().RequestsFor("GetStaffRecord").back().Param(1), "101");
  EXPECT_EQ(Drive().OverlayName(), "staffConsents");
  ASSERT_TRUE(Drive().Tap("Agree"));
  EXPECT_EQ(Drive().OverlayName(), "");
  EXPECT_TRUE(Drive().Sees("Staff Record for: Amy Holt"));
  EXPECT_TRUE(Drive().Sees("14 Larch Close"));
  EXPECT_TRUE(Drive().Sees(kMaskedPin));
  EXPECT_FALSE(Drive().Sees("2580"));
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
  State().PinLength = 5;
  OpenFresh("staffView", platform::MakeParams({{"StaffIDParam", 101}}));
  Drive().Tap("Change Pin");
  EXPECT_EQ(Drive().Scene(), "staffView") << "no pad for a length the home does not use";

  Home().Script("StaffConsentStatus", {.text = "User Not Active", .times = 1});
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
  for (const auto& entry : State().BackStructure) EXPECT_NE(entry.ScreenName, "staffEdit");
  EXPECT_TRUE(Drive().Sees("Edit Staff Record for: Amy Holt"));
  // Rows 46 apart from (40 + 200, 142 + 30): address line 1, then post code at row 5.
  auto row = [](int n) { return 142 + 30 + 46.0 * n; };
  TypeAt(300, row(0), "14 L");
  Drive().Tap("OK");
  Drive().Tap("Save Changes");
  EXPECT_TRUE(SeesAlert("Missing Information", "Please enter address line 1."));
  Drive().Tap("OK");
  TypeAt(300, row(0), "14 La");
  Drive().Tap("OK");
  TypeAt(300, row(5), "HB47");  // exactly 4
  Drive().Tap("OK");
  TypeAt(300, row(6), "07a70@0");  // letters and marks are not taken
  Drive().Tap("OK");
  // Amy copies her messages to e-mail: an empty address is refused.
  TypeAt(300, row(9), "");
  Drive().Tap("OK");
  Drive().Tap("Save Changes");
  EXPECT_TRUE(
      SeesAlert("Missing Information", "Please enter an email address or deselect the copy message to email option."));
  Drive().Tap("OK");
  Drive().TapAt(560 + 40 + 22, row(10));
  Drive().Tap("Save Changes");
  ASSERT_TRUE(Drive().Tap("Yes"));
  EXPECT_EQ(Sent("StaffRecordSimple"),
            "txtStaffID=101&txtAdd1=14%20La&txtAdd2=Fernley&txtAdd3=Hollybrook&txtAdd4=&txtAdd5=&txtPostCode=HB47"
            "&txtPrimNo=07700&txtSecNo=&txtThiNo=&EmailAddress=&EmailFlag=0");
  Drive().Tap("OK");
  EXPECT_EQ(Drive().Scene(), "staffView");
  EXPECT_TRUE(Drive().Sees("HB47"));
}

}  // namespace
}  // namespace staff
