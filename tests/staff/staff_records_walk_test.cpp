// The administrator's walk through the staff records, as a manager would
// take it: a new member added, found in the picker, given a picture,
// processed as a leaver and brought back.
#include "core/link/server_link.h"
#include "platform/files.h"
#include "tests/launcher/fixture.h"

namespace staff {
using namespace core;
namespace {

class StaffRecordsWalk : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
    State().AdminFlag = 1;
  }
  // The new member's form: rows 46 apart from 142 + 30, the left column's
  // fields at 40 + 180, the right column's at 40 + 690.
  static double Row(int n) { return 142 + 30 + 46.0 * n; }
  static void Field(double x, int row, const std::string& text) {
    TypeAt(x, Row(row), text);
    ASSERT_TRUE(Drive().Tap("OK"));
  }
  static void Choose(int row, const std::string& text) {
    Drive().TapAt(300, Row(row));
    ASSERT_TRUE(Drive().Tap(text)) << text;
  }
  static void QueuePhoto() {
    std::string photo = Drive().DataRoot() + "/new_member.jpg";
    platform::DisplayObject box = platform::NewRect(80, 60, 160, 120);
    box.SetFill(platform::Color::Rgb(40, 120, 200));
    ASSERT_TRUE(box.Capture(photo));
    box.Remove();
    Drive().Run({"photo", photo});
  }
};

TEST_F(StaffRecordsWalk, ANewMemberIsAddedPicturedLeavesAndComesBack) {
  OpenFresh("staffRecordAdmin");
  ASSERT_TRUE(Drive().Tap("Images/addStaffMember.png"));
  ASSERT_EQ(Drive().Scene(), "staffRecordAdminEdit");
  Field(40 + 180 + 40, 0, "Ms");
  Field(40 + 270 + 60, 0, "Rosa");
  Field(40 + 480 + 60, 0, "Quinn");
  Choose(1, "Care Staff");
  Choose(2, "Care Assistant");
  Field(300, 3, "12 Larch Close");
  Field(300, 8, "HB4 7QS");
  Field(780, 3, "07700900777");
  Field(780, 7, "21/03/1999");
  Field(780, 8, "04/01/2027");
  ASSERT_TRUE(Drive().Tap("Save Changes"));
  ASSERT_TRUE(Drive().Tap("Yes"));
  auto added = Home().Query("SELECT StaffID, Active FROM Staff WHERE Name = 'Rosa Quinn'");
  ASSERT_EQ(added.size(), 1u);
  const std::string id = added[0][0];
  Drive().Tap("OK");
  EXPECT_EQ(Drive().Scene(), "staffRecordAdmin");

  // She is among the current members, and her record opens from there.
  ASSERT_TRUE(Drive().Tap("Images/showStaffSections.png"));
  for (int i = 0; i < 6 && !Drive().Sees("Rosa Quinn"); ++i) Drive().Drag(800, 650, 800, 250);
  Drive().Wait(1000);
  ASSERT_TRUE(Drive().Tap("Rosa Quinn"));
  ASSERT_EQ(Drive().Scene(), "staffRecordAdminView");
  EXPECT_TRUE(Drive().Sees("Staff Record for: Rosa Quinn"));
  EXPECT_TRUE(Drive().Sees("12 Larch Close"));

  // Her picture, from her record's editor and back to it.
  ASSERT_TRUE(Drive().Tap("Images/editStaffMember.png"));
  ASSERT_TRUE(Drive().Tap("Change..."));
  ASSERT_EQ(Drive().Scene(), "staffPicture");
  QueuePhoto();
  Drive().TapAt(512, 400);
  ASSERT_TRUE(Drive().Tap("Load"));
  Drive().Wait(400);
  ASSERT_TRUE(Drive().Tap("Save This Picture"));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().Scene(), "staffRecordAdminEdit");
  EXPECT_TRUE(Drive().Sees("Edit Staff Record for: Rosa Quinn"));
  EXPECT_FALSE(Home().Query("SELECT 1 FROM Picture WHERE ImageType = 'Staff' AND ImageID = ?1", {id}).empty());

  // She leaves, and comes back.
  ASSERT_TRUE(Drive().Tap("Images/removeStaffMember.png"));
  ASSERT_TRUE(Drive().Tap("Yes"));
  Drive().Tap("OK");
  EXPECT_EQ(Home().Query("SELECT Active FROM Staff WHERE StaffID = ?1", {id})[0][0], "0");
  OpenFresh("staffRecordAdminEdit", platform::MakeParams({{"StaffIDParam", id}}));
  ASSERT_TRUE(Drive().Tap("Images/reactivateStaffMember.png"));
  Drive().Tap("OK");
  EXPECT_EQ(Home().Query("SELECT Active FROM Staff WHERE StaffID = ?1", {id})[0][0], "1");
}

}  // namespace
}  // namespace staff
