// The administrator's staff screen: the list and its filter, a record with
// its permissions, the ways on, and the PINs that are never shown.

#include "tests/launcher/fixture.h"

namespace staff {
using namespace core;
namespace {

// Checks the administrator's staff screen from the outside: what it asks of the home, what it
// draws, where its buttons lead. The fixture trims the team and signs in Helen Marsh as
// administrator; a test then sets the home's data or a scripted reply, opens the screen afresh,
// taps through it, and compares the texts on the screen with the requests the home received. Data
// and settings are changed before the screen is opened, and a record is reached by choosing its
// name in the list. PINs are read from the home's own table and looked for on the screen, the
// console and the disk.
class AdminStaffTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    // The base runs first, so that whatever it prepares cannot undo the rows and the sign-in set
    // below.
    launcher::LauncherTest::SetUp();
    // Written for the home's first members of staff: the rest of the team
    // (107 to 140) is set aside, so that every row counted stands on the
    // first page of the list.
    Home().Query("DELETE FROM StaffConsent WHERE StaffID BETWEEN 107 AND 140");
    // Consents and records go before the Staff rows they name by StaffID, so no row is left naming
    // a member who is gone.
    Home().Query("DELETE FROM StaffRecord WHERE StaffID BETWEEN 107 AND 140");
    // BETWEEN takes in both ends: 107 goes and 106 stays. 106 is Colin Dade, the leaver whom the
    // historic list has to find.
    Home().Query("DELETE FROM Staff WHERE StaffID BETWEEN 107 AND 140");
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
    State().AdminFlag = 1;
  }
  // Turns the hiding of PINs on ("1") or off ("0"). It is an UPDATE, so the setting's row must
  // already exist; with no such row nothing changes and nothing is reported.
  static void Setting(const std::string& value) {
    Home().Query("UPDATE SiteSetting SET Value = ?1 WHERE Name = 'MobileHideStaffPINS'", {value});
  }
  // A row is chosen; its record comes once the list has scrolled it into view.
  static void Choose(const std::string& name) {
    // The signed-in manager's own name stands in the header too.
    Drive().Tap(name, name == "Helen Marsh" ? 2 : 1);
    Drive().Wait(1000);
  }
  // Read from the table at each call, so a member added to the test data is covered without a
  // change here.
  static std::vector<std::string> Pins() {
    std::vector<std::string> pins;
    for (const auto& row : Home().Query("SELECT PIN FROM Staff")) pins.push_back(row[0]);
    return pins;
  }
  // Looks for each PIN inside each text, so one buried in a longer line fails too. An empty PIN in
  // the table would be found in every text and fail the check, and so would an unrelated number
  // holding the same digits.
  static void ExpectNoPinShown() {
    for (const auto& pin : Pins())
      for (const auto& t : Drive().Texts()) EXPECT_EQ(t.text.find(pin), std::string::npos) << t.text;
  }
};

TEST_F(AdminStaffTest, TheListAsksForActiveStaffAndTheFilterWaitsForRefresh) {
  OpenFresh("adminStaff");
  auto asked = Home().RequestsFor("GetStaffList2");
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].Param(1), "1");
  EXPECT_EQ(asked[0].Param(2), "");
  EXPECT_TRUE(Drive().Sees("Daniel Okafor"));
  EXPECT_FALSE(Drive().Sees("Colin Dade"));
  ExpectNoPinShown();
  Drive().Tap("Historic Only:");
  EXPECT_EQ(Home().RequestsFor("GetStaffList2").size(), 1u) << "choosing fetches nothing";
  Drive().Tap("Images/Refresh.png");
  // Asked for again, because the first copy was taken before Refresh and still holds one request.
  asked = Home().RequestsFor("GetStaffList2");
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[1].Param(1), "0");
  EXPECT_TRUE(Drive().Sees("Colin Dade"));
}

TEST_F(AdminStaffTest, ARecordShowsMaskedWithReadOnlyPermissionsAndItsLeavingDate) {
  Setting("0");
  OpenFresh("adminStaff");
  Drive().Tap("Historic Only:");
  Drive().Tap("Images/Refresh.png");
  Choose("Colin Dade");
  // Stops the test when no record was asked for; back() on an empty list is undefined.
  ASSERT_FALSE(Home().RequestsFor("GetStaffRecord").empty());
  EXPECT_EQ(Home().RequestsFor("GetStaffRecord").back().Param(1), "106");
  // The leaving date is worked out from today, so the test does not age: run on 20/07/2026, 200
  // days back gives 01/01/2026.
  std::string left = Home().Query("SELECT strftime('%d/%m/%Y', 'now', 'localtime', '-200 days')")[0][0];
  EXPECT_TRUE(Drive().Sees("Staff Record for: Colin Dade: Left - " + left));
  EXPECT_TRUE(Drive().Sees("PIN:"));
  EXPECT_TRUE(Drive().Sees("Change Pin"));
  EXPECT_TRUE(Drive().Sees("9 Station Road"));
  // The PIN's row is on the screen at this point, so this shows that its digits are masked, not
  // merely absent with the row.
  ExpectNoPinShown();
  Setting("1");
  OpenFresh("adminStaff");
  Choose("Helen Marsh");
  EXPECT_TRUE(Drive().Sees("Staff Record for: Helen Marsh"));
  EXPECT_FALSE(Drive().Sees("PIN:"));
  EXPECT_FALSE(Drive().Sees("Change Pin"));
}

// The chosen record's heading stands clear of its band's icon, and the
// name's boxes end short of the picture beside them.
TEST_F(AdminStaffTest, TheRecordsHeadingAndNameStandClearOfTheIconAndThePicture) {
  const std::string amy = Home().Query("SELECT StaffID FROM Staff WHERE Name = 'Amy Holt'")[0][0];
  // A resident's picture is copied under Amy's ID, so that her record has one to draw. If the home
  // held no resident's picture the SELECT would insert nothing, and the picture's ASSERT below
  // would fail.
  Home().Query(
      "INSERT INTO Picture (ImageType, ImageID, StaffIndex, FormGuid, CompressionRate, SiteCode, DeviceName, "
      "ContentType, Bytes, SavedAt) SELECT 'Staff', ?1, '0', '', '1', SiteCode, DeviceName, ContentType, Bytes, "
      "SavedAt FROM Picture WHERE ImageType = 'Resident' LIMIT 1",
      {amy});
  OpenFresh("adminStaff");
  Choose("Amy Holt");
  std::optional<driver::Seen> band = driver::FindPicture(Drive(), "staffView.png");
  std::optional<driver::Seen> heading = driver::FindText(Drive(), "Staff Record for: Amy Holt");
  // Both are optionals; they are checked before the arrows below read them.
  ASSERT_TRUE(band && heading);
  EXPECT_GE(heading->x - band->x, 60) << "the icon takes the band's first 60 units";
  std::optional<driver::Seen> surname = driver::FindText(Drive(), "Holt");
  std::optional<driver::Seen> picture;
  for (const driver::Seen& p : Drive().Pictures())
    if (p.text.find("staffimage" + amy) != std::string::npos) picture = p;
  ASSERT_TRUE(surname) << "the surname's box";
  ASSERT_TRUE(picture) << "the staff member's picture";
  // The box must end more than 8 units before the picture: with the picture at 700, a right edge
  // of 691 passes and 692 fails.
  EXPECT_LT(surname->x + surname->w, picture->x - 8) << "the surname runs into the picture";
}

TEST_F(AdminStaffTest, TheRecordsButtonsLeadOnForThatMember) {
  Setting("0");
  struct Case {
    std::string tap, scene, source;
    double pinLength;
  };
  // A PIN length of 4 leads to changePin and 6 to changePin6, both told that they were opened from
  // staffView. The editor is given no Source.
  for (const Case& c :
       {Case{"Change Pin", "changePin", "staffView", 4}, Case{"Change Pin", "changePin6", "staffView", 6},
        Case{"Images/EditButton.png", "staffRecordAdminEdit", "", 4}}) {
    SCOPED_TRACE(c.scene);
    launcher::StandIn next(c.scene);
    State().PinLength = c.pinLength;
    OpenFresh("adminStaff");
    Choose("Daniel Okafor");
    if (c.tap == "Images/EditButton.png")
      for (int i = 0; i < 3; ++i) Drive().Drag(500, 700, 500, 300);  // down to the foot of the record
    ASSERT_TRUE(Drive().Tap(c.tap));
    ASSERT_TRUE(next.WasOpened());
    // 102 is Daniel, the member chosen; Helen, who is signed in, is 104, so a mix-up of the two
    // would show.
    EXPECT_EQ(next.Param("StaffIDParam").Text(), "102");
    EXPECT_EQ(next.Param("Source").Text(), c.source);
  }
  launcher::StandIn editor("staffRecordAdminEdit");
  OpenFresh("adminStaff");
  Drive().Tap("Images/addRecord.png");
  ASSERT_TRUE(editor.WasOpened());
  // For a new member there is no ID yet, and the editor is given -1 in its place.
  EXPECT_EQ(editor.Param("StaffIDParam").Text(), "-1");
}

TEST_F(AdminStaffTest, NoPinReachesTheConsoleOrTheDisk) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  Setting("0");
  OpenFresh("adminStaff");
  Choose("Amy Holt");
  Choose("Daniel Okafor");
  std::string console = testing::internal::GetCapturedStdout() + testing::internal::GetCapturedStderr();
  const std::string disk = Drive().StoredFiles();
  // Every member's PIN is looked for, not just those of the two whose records were opened.
  for (const auto& pin : Pins()) {
    EXPECT_EQ(console.find(pin), std::string::npos) << "the console";
    EXPECT_EQ(disk.find(pin), std::string::npos) << "the disk";
  }
}

TEST_F(AdminStaffTest, ARefusedListOrRecordLeavesTheScreenUsable) {
  // The refusal is given once, so that the Refresh further down gets the real list.
  Home().Script("GetStaffList2", {.text = "User Not Active", .times = 1});
  OpenFresh("adminStaff");
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  Drive().Tap("OK");
  EXPECT_TRUE(!State().HaltNav.Truthy());
  Drive().Tap("Images/Refresh.png");
  EXPECT_TRUE(Drive().Sees("Amy Holt"));
  Home().Script("GetStaffRecord", {.text = "<html><body>Bad Gateway</body></html>"});
  Choose("Amy Holt");
  EXPECT_FALSE(Drive().Sees("Bad Gateway"));
  Drive().Tap("OK");
  EXPECT_FALSE(Drive().Sees("Staff Record for: Amy Holt"));
  // The second tap is tried only when the first finds nothing; either way out will do.
  EXPECT_TRUE(Drive().Tap("Finish") || Drive().Tap("Admin Home"));
}

}  // namespace
}  // namespace staff
