// The administrator's walk through the staff records, as a manager would
// take it: a new member added, found in the picker, given a picture and a
// PIN, with which she signs in at the pad and so shows in the home's
// sign-in report; then processed as a leaver and brought back.
#include "core/link/server_link.h"
#include "core/toolkit/alerts.h"
#include "platform/files.h"
#include "staff/staff_record.h"
#include "tests/launcher/fixture.h"
#include "tests/support/page.h"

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
  // Types into the field of a label, or into the nth of the fields on its
  // line (the name's title, forename and surname), in place of what it held.
  static void Field(const std::string& label, const std::string& text, int nthOnRow = 0) {
    if (nthOnRow > 0)
      ASSERT_TRUE(driver::TapOnRow(Drive(), label, nthOnRow));
    else
      ASSERT_TRUE(driver::TapField(Drive(), label));
    platform::FocusedTextField().SetText("");
    Drive().Type(text);
    ASSERT_TRUE(Drive().Tap("OK"));
  }
  static void Choose(const std::string& label, const std::string& text) {
    ASSERT_TRUE(driver::TapField(Drive(), label));
    ASSERT_TRUE(Drive().Tap(text)) << text;
  }
  static void CloseAlerts() {
    for (int i = 0; i < 4 && ShownDialog(); ++i) Drive().Tap("OK");
  }
  static void Keys(const std::string& digits) {
    for (char c : digits) ASSERT_TRUE(Drive().Tap(std::string(1, c))) << "no key " << c;
  }
  // The sign-in pad, as it greets whoever comes to the tablet.
  static void AtThePad() {
    Drive().Open("login", platform::MakeParams({{"paramData1", 0}, {"paramData2", "None"}}));
    CloseAlerts();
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
  Field("Name:", "Ms", 1);
  Field("Name:", "Rosa", 2);
  Field("Name:", "Quinn", 3);
  Choose("Category:", "Care Staff");
  Choose("Role:", "Care Assistant");
  Field("Address:", "12 Larch Close");
  Field("Post Code:", "HB4 7QS");
  Field("Primary Tel No:", "07700900777");
  Field("Date of Birth:", "21/03/1999");
  Field("Start Date:", "04/01/2027");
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
  driver::TapLargestPicture(Drive());
  ASSERT_TRUE(Drive().Tap("Load"));
  Drive().Wait(400);
  ASSERT_TRUE(Drive().Tap("Save This Picture"));
  Drive().Tap("OK");
  EXPECT_EQ(Drive().Scene(), "staffRecordAdminEdit");
  EXPECT_TRUE(Drive().Sees("Edit Staff Record for: Rosa Quinn"));
  EXPECT_FALSE(Home().Query("SELECT 1 FROM Picture WHERE ImageType = 'Staff' AND ImageID = ?1", {id}).empty());

  // Her PIN, from her record's editor; it is never shown.
  const std::string pin = "6284";
  ASSERT_TRUE(Home().Query("SELECT 1 FROM Staff WHERE PIN = ?1", {pin}).empty());
  ASSERT_TRUE(Drive().Sees(kMaskedPin));
  ASSERT_TRUE(Drive().Tap("Change Pin"));
  ASSERT_EQ(Drive().Scene(), "changePin");
  Keys(pin);
  ASSERT_TRUE(Drive().Tap("Update Pin"));
  ASSERT_EQ(Drive().Scene(), "staffRecordAdminEdit");
  EXPECT_TRUE(Drive().Sees("Edit Staff Record for: Rosa Quinn"));
  EXPECT_FALSE(Drive().Sees(pin));
  // Saved from there, the record steps back past the pad to the entry.
  ASSERT_TRUE(Drive().Tap("Save Changes"));
  ASSERT_TRUE(Drive().Tap("Yes"));
  CloseAlerts();
  EXPECT_EQ(Drive().Scene(), "staffRecordAdmin");

  // She signs in with it at the pad, and so to work.
  AtThePad();
  Keys(pin);
  EXPECT_EQ(State().StaffName.Text(), "Rosa Quinn");
  EXPECT_EQ(State().StaffIndex.Text(), id);
  EXPECT_TRUE(Drive().Sees("Sign In Completed"));
  CloseAlerts();
  EXPECT_EQ(Home().Query("SELECT COUNT(*) FROM Shift WHERE StaffID = ?1 AND SignedOutAt IS NULL", {id})[0][0], "1");

  // The manager signs in to the administration again, and finds her in the
  // staff list and in the sign-in report: its filter, and its rows.
  AtThePad();
  ASSERT_TRUE(Drive().Tap("logo.png"));
  ASSERT_EQ(Drive().Scene(), "adminLogin");
  Keys("9051");
  ASSERT_TRUE(driver::TapField(Drive(), "Enter your Administration Password:"));
  Drive().Type("Marsh!Admin24");
  Drive().Tap("OK");
  Drive().Tap("Continue...");
  ASSERT_EQ(Drive().Scene(), "adminMenu");
  ASSERT_EQ(State().StaffName.Text(), "Helen Marsh");
  OpenFresh("adminStaff");
  Field("Search Text:", "Quinn");
  ASSERT_TRUE(Drive().Tap("Images/Refresh.png"));
  EXPECT_TRUE(Drive().Sees("Rosa Quinn"));
  OpenFresh("signinSignOut");
  EXPECT_TRUE(Drive().Sees("Rosa Quinn")) << "the latest sign-in heads the report";
  ASSERT_TRUE(driver::TapField(Drive(), "Filter by Staff Name:"));
  ASSERT_TRUE(Drive().Tap("Rosa Quinn", 2)) << "her name in the filter's list";
  Drive().Wait(400);
  ASSERT_EQ(Home().RequestsFor("SignInSignOutReport").back().Param(1), id);
  EXPECT_TRUE(Drive().Sees("Rosa Quinn"));
  size_t helen = 0;
  for (const auto& t : Drive().Texts()) helen += t.text == "Helen Marsh";
  EXPECT_EQ(helen, 1u) << "only her sign-ins are listed; the header names the manager";

  // She leaves, and comes back.
  OpenFresh("staffRecordAdminEdit", platform::MakeParams({{"StaffIDParam", id}}));
  ASSERT_TRUE(Drive().Tap("Images/removeStaffMember.png"));
  ASSERT_TRUE(Drive().Tap("Yes"));
  Drive().Tap("OK");
  EXPECT_EQ(Home().Query("SELECT Active FROM Staff WHERE StaffID = ?1", {id})[0][0], "0");
  // The picker lists her among the former members, and her record opens
  // from there to be reactivated.
  OpenFresh("staffRecordAdmin");
  ASSERT_TRUE(Drive().Tap("Images/showStaffSections.png"));
  for (int i = 0; i < 10; ++i) Drive().Drag(800, 650, 800, 250);
  Drive().Wait(1000);
  ASSERT_TRUE(Drive().Sees("Historic Staff Members"));
  ASSERT_TRUE(Drive().Tap("Rosa Quinn")) << "a former member is in the picker's second list";
  ASSERT_EQ(Drive().Scene(), "staffRecordAdminView");
  ASSERT_TRUE(Drive().Tap("Images/editStaffMember.png"));
  ASSERT_TRUE(Drive().Tap("Images/reactivateStaffMember.png"));
  Drive().Tap("OK");
  EXPECT_EQ(Home().Query("SELECT Active FROM Staff WHERE StaffID = ?1", {id})[0][0], "1");
}

}  // namespace
}  // namespace staff
