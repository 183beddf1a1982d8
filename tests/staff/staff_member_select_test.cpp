// The staff schedule picker: current members only, seven tiles a row, the
// pictures fetched once, and one chosen member handed to the COVID-19 check.
#include "platform/files.h"
#include "tests/launcher/fixture.h"
#include "tests/support/page.h"

namespace staff {
using namespace core;
namespace {

// Signs in one staff member through the shared state, then lets each test open the picker afresh
// and judge it by the requests the home received and by what is drawn. The helpers read both at
// the moment they are called, so a call before a tap and one after it can differ.
class StaffMemberSelectTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
  }
  static size_t Downloads() {
    size_t n = 0;
    // Adds the comparison itself, which counts as 1 for a picture request and 0 for any other.
    for (const auto& r : Home().Requests()) n += r.page.find("ShowImage.ashx") != std::string::npos;
    return n;
  }
  static bool Ticked() {
    for (const auto& p : Drive().Pictures())
      if (p.text == "Images/checked.png") return true;
    return false;
  }
  static double YOf(const std::string& text) {
    // The first exact match wins, and -1 stands for a text that is not there.
    for (const auto& t : Drive().Texts())
      if (t.text == text) return t.y;
    return -1;
  }
};

TEST_F(StaffMemberSelectTest, CurrentMembersSevenARowAndEachPictureFetchedOnce) {
  // Eight current members and one who has left.
  std::string reply;
  // Id 106 gives "106¬Member 106¬0|"; the other eight end in status 1.
  for (int id = 101; id <= 109; ++id)
    reply += std::to_string(id) + "¬Member " + std::to_string(id) + "¬" + (id == 106 ? "0" : "1") + "|";
  Home().Script("GetStaffList", {.text = reply});
  OpenFresh("staffMemberSelect");
  EXPECT_EQ(Home().RequestsFor("GetStaffList").back().Param(1), "AllRes");
  EXPECT_FALSE(Drive().Sees("Member 106"));
  EXPECT_EQ(Downloads(), 8u);
  EXPECT_FALSE(Drive().Sees("Loading Images...")) << "the bar goes once all have come";
  // With 106 left out the first row holds 101 to 105, 107 and 108, and 109 begins the second.
  EXPECT_EQ(YOf("Member 101"), YOf("Member 108")) << "seven to a row: the eighth member's tile is the seventh";
  EXPECT_GT(YOf("Member 109"), YOf("Member 101"));
  EXPECT_FALSE(State().HaltNav.Truthy());

  // A second visit fetches only the pictures that the first could not get.
  size_t missing = 0;
  // Counts the pictures that did not reach the disk, as only those may be asked for again.
  for (int id : {101, 102, 103, 104, 105, 107, 108, 109})
    missing += !platform::FileExists("staffimage" + std::to_string(id) + ".jpg", platform::Folder::Temporary);
  // With all eight missing, a second visit would fetch eight again and prove nothing about keeping
  // them.
  ASSERT_LT(missing, 8u) << "the home has pictures of some";
  // Forgets the first visit's requests, so that Downloads counts the second alone.
  Home().ClearRequests();
  OpenFresh("staffMemberSelect");
  EXPECT_EQ(Downloads(), missing);
  EXPECT_TRUE(Drive().Sees("Member 109"));
}

TEST_F(StaffMemberSelectTest, AFingerDraggedOverThePicturesScrollsTheGridAndChoosesNobody) {
  OpenFresh("staffMemberSelect");
  double before = YOf("Daniel Okafor");
  ASSERT_GT(before, 0);
  // Up from a picture of the third row.
  Drive().Drag(512, 600, 512, 300);
  Drive().Wait(300);
  EXPECT_NE(YOf("Daniel Okafor"), before);
  EXPECT_FALSE(Ticked());
}

TEST_F(StaffMemberSelectTest, OneChosenMemberGoesOnAndTouchedAgainIsUnchosen) {
  launcher::StandIn check("covid19");
  OpenFresh("staffMemberSelect");
  ASSERT_TRUE(Drive().Sees("Daniel Okafor"));
  EXPECT_FALSE(Drive().Sees("Colin Dade")) << "a member who has left";
  // Her picture over her name.
  std::optional<driver::Seen> name = driver::FindText(Drive(), "Daniel Okafor");
  ASSERT_TRUE(name);
  driver::TapPictureAbove(Drive(), *name);
  Drive().Wait(300);
  EXPECT_TRUE(Ticked());
  driver::TapPictureAbove(Drive(), *name);
  Drive().Wait(300);
  EXPECT_FALSE(Ticked());
  // Continue must find nobody, which shows that the second touch cleared the choice itself and not
  // only its tick.
  ASSERT_TRUE(Drive().Tap("Images/btnContinue.png"));
  EXPECT_TRUE(SeesAlert("No Staff Selected", "You must select a staff member to continue."));
  Drive().Tap("OK");
  driver::TapPictureAbove(Drive(), *name);
  Drive().Wait(300);
  ASSERT_TRUE(Drive().Tap("Images/btnContinue.png"));
  ASSERT_TRUE(check.WasOpened());
  // The member passed on is the chosen 102, not the signed-in 104 from SetUp.
  EXPECT_EQ(check.Param("StaffIndex").Text(), "102");
  EXPECT_EQ(check.Param("StaffName").Text(), "Daniel Okafor");
  EXPECT_EQ(check.Param("UserType").Text(), "StaffMember");
  EXPECT_EQ(check.Param("ClientID").Text(), "0");
}

TEST_F(StaffMemberSelectTest, NoCurrentMemberLeavesThePromptAndContinue) {
  Home().Script("GetStaffList", {.text = "106¬Colin Dade¬0"});
  OpenFresh("staffMemberSelect");
  EXPECT_TRUE(Drive().Sees("Select a Staff Member to Continue..."));
  EXPECT_FALSE(Drive().Sees("Loading Images..."));
  ASSERT_TRUE(Drive().Tap("Images/btnContinue.png"));
  EXPECT_TRUE(SeesAlert("No Staff Selected"));
}

}  // namespace
}  // namespace staff
