// The administrator's staff record screens: the picker of one member, the
// record read-only with its leaver, and the editor with its checks, its
// whole-record save and the reactivation.
#include "core/link/server_link.h"
#include "platform/inspect.h"
#include "staff/staff_record.h"
#include "tests/launcher/fixture.h"
#include "tests/support/page.h"
#include "tests/support/touch_checks.h"

namespace staff {
using namespace core;
namespace {

// Signs in an administrator and drives the picker, the read-only view and the editor against the
// home. The tests check three sides: the texts on the screen, the fields of each post through
// Sent, and the home's own tables through Query. A scripted reply with times set to 1 serves one
// request, after which the home answers for itself again.
class StaffRecordScreensTest : public launcher::LauncherTest {
 protected:
  void SetUp() override {
    launcher::LauncherTest::SetUp();
    State().StaffIndex = 104;
    State().StaffName = "Helen Marsh";
    State().AdminFlag = 1;
  }
  // A notice, which the desktop shows as its heading and text in one.
  static bool Notice(const std::string& text) {
    // Compares the whole text, so the right message under another heading does not count.
    for (const auto& t : Drive().Texts())
      if (t.text == "Records Saved\n" + text) return true;
    return false;
  }
  static std::string Shown() {
    std::string shown;
    for (const auto& t : Drive().Texts()) shown += " \"" + t.text.substr(0, 300) + "\"";
    return shown;
  }
  std::string Sent(const std::string& command) const {
    // The lead is what every post begins with, and is cut so that tests compare the command's own
    // fields alone. A body that lacks it is returned with a mark, which no expected text matches.
    std::string body = PostBody(command), lead = core::PostBody("");
    return body.starts_with(lead + "&") ? body.substr(lead.size() + 1) : "(not sent) " + body;
  }
  static std::vector<std::string> Pins() {
    std::vector<std::string> pins;
    // Read from the home at each call, so the check covers the PINs as they stand then.
    for (const auto& row : Home().Query("SELECT PIN FROM Staff")) pins.push_back(row[0]);
    return pins;
  }
  static void ExpectNoPinShown() {
    // Looks for each PIN anywhere within a text, so one buried in a longer line is found too.
    for (const auto& pin : Pins())
      for (const auto& t : Drive().Texts()) EXPECT_EQ(t.text.find(pin), std::string::npos) << t.text;
  }
  // Types into the field of a label, or into the nth of the fields on its
  // line (the name's title, forename and surname), in place of what it held.
  static void TypeBy(const std::string& label, const std::string& text, int nthOnRow = 0) {
    if (nthOnRow > 0)
      ASSERT_TRUE(driver::TapOnRow(Drive(), label, nthOnRow));
    else
      ASSERT_TRUE(driver::TapField(Drive(), label));
    // Emptied first, so that the field ends up holding the new text alone.
    platform::FocusedTextField().SetText("");
    Drive().Type(text);
  }
  static double YOf(const std::string& text) {
    // Gives the middle of the text, not its top, so that texts of different heights on one line
    // compare alike: a text at 100 that is 40 high gives 120.
    for (const auto& t : Drive().Texts())
      if (t.text == text) return t.y + t.h / 2;
    return -1;
  }
};

TEST_F(StaffRecordScreensTest, ThePickerGroupsByTheFirstFormerMemberAndOpensTheViewWithNoWayBackToIt) {
  // A current member after a former one stands with the former ones.
  Home().Script("GetStaffList", {.text = "101¬Amy Holt¬1|106¬Colin Dade¬0|102¬Daniel Okafor¬1", .times = 1});
  OpenFresh("staffRecordAdmin");
  ASSERT_TRUE(Drive().Tap("<< Select Staff Member First >>"));
  ASSERT_EQ(Drive().OverlayName(), "staffSelectOverlay");
  // "AllRes" is what the reader sends when former members are wanted as well.
  EXPECT_EQ(Home().RequestsFor("GetStaffList").back().Param(1), "AllRes");
  // The statuses run 1, 0, 1, so the split falls at the second row and two of the three names
  // belong below the second heading.
  double active = YOf("Active Staff Members"), historic = YOf("Historic Staff Members");
  ASSERT_GT(historic, active);
  EXPECT_LT(YOf("Amy Holt"), historic);
  EXPECT_GT(YOf("Colin Dade"), historic);
  EXPECT_GT(YOf("Daniel Okafor"), historic);
  Drive().Tap("Historic Staff Members");
  EXPECT_EQ(Drive().OverlayName(), "staffSelectOverlay") << "a heading is no choice";
  ASSERT_TRUE(Drive().Tap("Daniel Okafor"));
  EXPECT_EQ(Drive().Scene(), "staffRecordAdminView");
  // The choice travels through the shared state: the picker sets the index and the view asks the
  // home for that record.
  EXPECT_EQ(State().ViewStaffIndex.Text(), "102");
  EXPECT_EQ(Home().RequestsFor("GetStaffRecord").back().Param(1), "102");
  for (const auto& entry : State().BackStructure) EXPECT_NE(entry.ScreenName, "staffRecordAdminView");

  // Closing without a choice keeps the member shown and asks for nothing.
  size_t records = Count("GetStaffRecord");
  ASSERT_TRUE(Drive().Tap("Images/showStaffSections.png"));
  ASSERT_TRUE(Drive().Tap("Images/closeWindow.png"));
  EXPECT_EQ(Drive().OverlayName(), "");
  // An unchanged count shows that the close did not load the record again.
  EXPECT_EQ(Count("GetStaffRecord"), records);
  EXPECT_TRUE(Drive().Sees("Staff Record for: Daniel Okafor"));

  // A first row that has left leaves the first heading empty; no rows, no headings.
  Home().Script("GetStaffList", {.text = "106¬Colin Dade¬0|101¬Amy Holt¬1", .times = 1});
  ASSERT_TRUE(Drive().Tap("Images/showStaffSections.png"));
  EXPECT_GT(YOf("Amy Holt"), YOf("Historic Staff Members"));
  ASSERT_TRUE(Drive().Tap("Images/closeWindow.png"));
  Home().Script("GetStaffList", {.text = "", .times = 1});
  // Unlike the list overlay of the other screens, this one stays open on an empty list and needs
  // its close button.
  ASSERT_TRUE(Drive().Tap("Images/showStaffSections.png"));
  EXPECT_FALSE(Drive().Sees("Active Staff Members"));
  EXPECT_TRUE(Drive().Tap("Images/closeWindow.png"));
}

TEST_F(StaffRecordScreensTest, TheViewShowsTheRecordReadOnlyAndJudgesTheLeaver) {
  // A member without a photo shows the silhouette, as the staff picker does;
  // one with a photo shows it in its place.
  auto silhouette = [] {
    // Looks at the pictures when it is called, so it speaks for whichever member's record is open
    // then.
    for (const auto& p : Drive().Pictures())
      if (p.text == "Images/blankImage3.png") return true;
    return false;
  };
  // Set before the screen opens, because the view takes its member from the shared state and not
  // from a parameter.
  State().ViewStaffIndex = 101;
  OpenFresh("staffRecordAdminView");
  ASSERT_TRUE(Drive().Sees("Staff Record for: Amy Holt"));
  EXPECT_TRUE(silhouette());
  State().ViewStaffIndex = 102;
  OpenFresh("staffRecordAdminView");
  EXPECT_FALSE(silhouette());
  EXPECT_TRUE(Drive().Sees("Staff Record for: Daniel Okafor"));
  EXPECT_TRUE(Drive().Sees("3 Mill Lane"));
  EXPECT_TRUE(Drive().Sees(kMaskedPin));
  // The mask alone proves little, so every text is also searched for the real PINs.
  ExpectNoPinShown();
  for (int i = 0; i < 2; ++i) Drive().Drag(500, 650, 500, 250);
  EXPECT_TRUE(Drive().Sees("Team leader, Willow")) << Shown();
  EXPECT_TRUE(Drive().Sees("Basic Editing"));
  // Four drags back outnumber the two down, which brings the page to its top again, where the
  // leaver button is tapped.
  for (int i = 0; i < 4; ++i) Drive().Drag(500, 250, 500, 650);
  EXPECT_NE(SentUrl("ImageID=102").find("ImageType=Staff"), std::string::npos) << "the photo is fetched";

  struct Case {
    std::string reply, alert;
  };
  // The first reply holds both words, so it must be judged a failure although "SUCCESS" is in it.
  // The second holds neither and must not pass as a success.
  for (const Case& c : {Case{"Failed SUCCESS", "Staff Member on Rota"}, Case{"Maybe", "unknown Error"}}) {
    Home().Script("ProcessStaffLeaver", {.text = c.reply, .times = 1});
    ASSERT_TRUE(Drive().Tap("Images/removeStaffMember.png"));
    ASSERT_TRUE(Drive().Tap("Yes"));
    EXPECT_TRUE(SeesAlert(c.alert)) << c.reply;
    Drive().Tap("OK");
    // Neither reply may leave the view, as the member is still on the staff.
    EXPECT_EQ(Drive().Scene(), "staffRecordAdminView");
  }
  // StaffID is the member viewed and UpdatedBy the signed-in administrator.
  EXPECT_EQ(Sent("ProcessStaffLeaver"), "StaffID=102&UpdatedBy=104");
  // "No" sends nothing; Daniel, on the rota, is refused by the home itself.
  size_t posts = Count("ProcessStaffLeaver");
  Drive().Tap("Images/removeStaffMember.png");
  Drive().Tap("No");
  EXPECT_EQ(Count("ProcessStaffLeaver"), posts);
  Drive().Tap("Images/removeStaffMember.png");
  Drive().Tap("Yes");
  EXPECT_TRUE(SeesAlert("Staff Member on Rota"));
  Drive().Tap("OK");

  State().ViewStaffIndex = 128;
  OpenFresh("staffRecordAdminView");
  Drive().Tap("Images/removeStaffMember.png");
  Drive().Tap("Yes");
  EXPECT_TRUE(Notice("Your staff record has been updated.")) << Shown();
  Drive().Tap("OK");
  // The view of a member who has just left is not kept; the screen goes back to the picker.
  EXPECT_EQ(Drive().Scene(), "staffRecordAdmin");
  EXPECT_EQ(Home().Query("SELECT Active FROM Staff WHERE StaffID = 128")[0][0], "0");
}

TEST_F(StaffRecordScreensTest, ANewMemberIsSavedWithTheDefaultsAndTheChecksOfEachField) {
  // An id of -1 opens the editor on the defaults, so no record is asked for, and the same -1 goes
  // out in the save.
  OpenFresh("staffRecordAdminEdit", platform::MakeParams({{"StaffIDParam", -1}}));
  EXPECT_TRUE(Drive().Sees("Add New Staff Record"));
  EXPECT_FALSE(Drive().Sees("PIN:"));
  EXPECT_FALSE(Drive().Sees("Change..."));
  EXPECT_EQ(Count("GetStaffRecord"), 0u);
  EXPECT_TRUE(Drive().Sees("Mrs") && Drive().Sees("New") && Drive().Sees("Staff Member"));

  auto save = [] { Drive().Tap("Save Changes"); };
  // Closes the alert as well, so that the form can be reached again for the next field.
  auto refused = [&](const std::string& alert) {
    save();
    EXPECT_TRUE(SeesAlert(alert)) << alert;
    Drive().Tap("OK");
  };
  // "Jo" is refused and "Joy" passes, so two letters are too few for a first name here.
  TypeBy("Name:", "Jo", 2);  // the forename
  Drive().Tap("OK");
  refused("Please enter a first name.");
  TypeBy("Name:", "Joy", 2);
  Drive().Tap("OK");
  // A cancelled entry leaves the prompt row chosen: no category.
  ASSERT_TRUE(driver::TapField(Drive(), "Category:"));
  ASSERT_TRUE(Drive().Tap("Enter a Category..."));
  Drive().Tap("Cancel");
  // The category is complained of only now, once the first name passes: a save reports one fault
  // at a time.
  refused("Please select or enter a staff category.");
  ASSERT_TRUE(driver::TapField(Drive(), "Category:"));
  Drive().Tap("Enter a Category...");
  Drive().Type("Bank Staff");
  Drive().Tap("OK");
  ASSERT_TRUE(driver::TapField(Drive(), "Role:"));
  Drive().Tap("Care Assistant");
  TypeBy("Address:", "Flat 1");
  Drive().Tap("OK");
  // A partial post code raises no alert and is sent as it was typed.
  TypeBy("Post Code:", "HB1 3");
  Drive().Tap("OK");
  TypeBy("NI Number:", "QQ12345");  // 7 characters
  Drive().Tap("OK");
  refused("Please enter a valid NI Number.  If you do not know it then please leave it blank.");
  // Blank passes where 7 characters did not, so the number is checked only when there is one.
  TypeBy("NI Number:", "");
  Drive().Tap("OK");
  TypeBy("Primary Tel No:", "07700-900999");  // the hyphen is not taken
  Drive().Tap("OK");
  // The month needs both its digits: "01/9/1990" is refused and "01/09/1990" is taken.
  TypeBy("Date of Birth:", "01/9/1990");
  Drive().Tap("OK");
  refused("Missing or Invalid Date of Birth");
  TypeBy("Date of Birth:", "01/09/1990");
  Drive().Tap("OK");
  TypeBy("Start Date:", "04/01/2027");
  Drive().Tap("OK");
  save();
  ASSERT_TRUE(Drive().Tap("Yes"));
  // The whole record goes out in a fixed order, empty fields included. Spaces are sent as "%20"
  // and slashes as "%2f" in lower case. The surname is the untouched default, and no PIN is among
  // the fields.
  EXPECT_EQ(Sent("StaffRecordExtra"),
            "txtStaffID=-1&txtTitle=Mrs&txtForename=Joy&txtSurname=Staff%20Member&txtCategory=Bank%20Staff"
            "&txtRole=Care%20Assistant&txtAdd1=Flat%201&txtAdd2=&txtAdd3=&txtAdd4=&txtAdd5=&txtPostCode=HB1%203"
            "&txtPrimNo=07700900999&txtSecNo=&txtThiNo=&EmailAddress=&EmailFlag=0&txtDOB=01%2f09%2f1990"
            "&txtStartDate=04%2f01%2f2027&txtNINumber=&txtRotaDisplay=0&txtConHours=0&txtRotaNotes=&RotaFlag=0"
            "&PinChange=1&BasicEditFlag=0&AdvanceEditFlag=0&AdminMedFlag=0&KitchenFlag=0&AdminFlag=0");
  // Forename and surname reach the home's table joined by a space as one name.
  EXPECT_FALSE(Home().Query("SELECT 1 FROM Staff WHERE Name = 'Joy Staff Member' AND Role = 'Care Assistant'").empty());
}

TEST_F(StaffRecordScreensTest, AnExistingMembersPermissionsLeaverAndReactivation) {
  // Changed in the home before the editor opens, and set back below so that the same line can be
  // seen to return.
  Home().Query("UPDATE SiteSetting SET Value = '1' WHERE Name = 'MobileHideStaffPINS'");
  OpenFresh("staffRecordAdminEdit", platform::MakeParams({{"StaffIDParam", 139}}));
  // Taken from the home, so that the title is checked against whatever date it holds.
  std::string left = Home().Query("SELECT LeftOn FROM StaffRecord WHERE StaffID = 139")[0][0];
  EXPECT_TRUE(Drive().Sees("Edit Staff Record for: Ryan Lowe: Left - " + left));
  EXPECT_FALSE(Drive().Sees("Change Pin")) << "the home hides the PIN line";
  ExpectNoPinShown();
  ASSERT_TRUE(Drive().Tap("Images/reactivateStaffMember.png"));
  EXPECT_EQ(Sent("ReactiveStaffMember"), "StaffID=139&UpdatedBy=104");
  EXPECT_TRUE(Notice("Your staff record has been updated.")) << Shown();
  Drive().Tap("OK");

  // Advanced editing brings basic editing; basic switched off again stays off.
  Home().Query("UPDATE SiteSetting SET Value = '0' WHERE Name = 'MobileHideStaffPINS'");
  OpenFresh("staffRecordAdminEdit", platform::MakeParams({{"StaffIDParam", 101}}));
  EXPECT_TRUE(Drive().Sees("Change Pin"));
  EXPECT_TRUE(Drive().Sees(kMaskedPin));
  ExpectNoPinShown();
  // The permissions lie below the first page, which says so at its foot.
  EXPECT_FALSE(Drive().Sees("Security"));
  EXPECT_TRUE(driver::ScrollCueFadeShown());
  // Every field and button stands clear of the page's scroll bar.
  for (const auto& area : platform::ScrollAreas()) {
    if (!area.barShown) continue;
    for (const auto& target : platform::TouchTargets()) {
      const platform::Bounds& b = target.drawn;
      bool inside = false;
      // Climbs from the target through its parents until it meets this area's view or runs out, so
      // that targets outside the area are not measured against its bar.
      for (auto p = target.object; p && !inside; p = p.Parent()) inside = p == area.view;
      // Targets drawn without width, or wider than 600, are left out of the check.
      if (!inside || b.Width() <= 0 || b.Width() > 600) continue;
      // The right edge must end at least 10 short of the area's: with an area ending at 1000, a
      // target may reach 990.
      EXPECT_LE(b.xMax, area.shown.xMax - 10) << "a target at (" << b.xMin << ", " << b.yMin << ")";
    }
  }
  for (int i = 0; i < 3; ++i) Drive().Drag(500, 650, 500, 250);
  Drive().Wait(1500);
  EXPECT_TRUE(Drive().Sees("Security"));
  auto flip = [](const std::string& caption) { ASSERT_TRUE(driver::TapTickBefore(Drive(), caption)); };
  // The order matters. Advanced switches basic on whatever it was before, so the next flip can
  // only switch it off, which leaves 0 and 1 in the post.
  flip("Advanced Editing");
  flip("Basic Editing");
  Drive().Tap("Save Changes");
  ASSERT_TRUE(Drive().Tap("Yes"));
  std::string sent = Sent("StaffRecordExtra");
  EXPECT_NE(sent.find("&BasicEditFlag=0&AdvanceEditFlag=1&"), std::string::npos) << sent;
  // Nobody touched these fields; they must go back as they were loaded, because the save replaces
  // the whole record.
  EXPECT_NE(sent.find("&txtRotaNotes=Prefers%20early%20shifts&RotaFlag=1&"), std::string::npos) << sent;
  EXPECT_EQ(sent.find(Home().Query("SELECT PIN FROM Staff WHERE StaffID = 101")[0][0]), std::string::npos);
}

TEST_F(StaffRecordScreensTest, ARefusedLoadLeavesNothingToSaveAndAWayOff) {
  // The roles and categories are asked for before the record, so a refusal here means that the
  // record is never requested.
  Home().Script("GetStaffRolesCats", {.text = "User Not Active", .times = 1});
  OpenFresh("staffRecordAdminEdit", platform::MakeParams({{"StaffIDParam", 102}}));
  EXPECT_TRUE(SeesAlert("Account Not Active"));
  Drive().Tap("OK");
  Drive().Tap("Save Changes");
  EXPECT_FALSE(Drive().Sees("Continue?")) << "no form, no save";
  EXPECT_EQ(Count("GetStaffRecord"), 0u);
  // Either way out will do; the second is tried only when the first is not there.
  EXPECT_TRUE(Drive().Tap("Cancel Changes") || Drive().Tap("Finish"));

  Home().Script("GetStaffRecord", {.text = "<html><body>Bad Gateway</body></html>", .times = 1});
  State().ViewStaffIndex = 102;
  OpenFresh("staffRecordAdminView");
  // A page of markup in place of a record must not be cut up and shown as fields.
  EXPECT_FALSE(Drive().Sees("Bad Gateway"));
  Drive().Tap("OK");
  EXPECT_TRUE(Drive().Tap("Images/showStaffSections.png")) << "another member can still be picked";
}

}  // namespace
}  // namespace staff
