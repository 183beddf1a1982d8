// The care service groups: created, renamed, made default and assigned
// through the record and assignment panels; taken out of use and back;
// and the home's refusals, each with its own alert.
#include "admin/care_service_rules.h"
#include "platform/http.h"
#include "platform/widget_text.h"
#include "tests/admin/admin_settings_fixture.h"
#include "tests/support/first_team.h"

namespace admin {
using namespace core;
namespace {

// These rules take the home's reply as plain text and need no screen, which is why they are tested
// without the fixture.
TEST(CareServiceRules, EachRefusalWordHasItsAlert) {
  struct Case {
    const char* reply;
    const char* title;
    const char* textStart;
  };
  // Known words get their own alert and an "ERROR" reply is quoted within the text. Everything
  // else, the empty reply and a web page around "COMPLETED" included, falls to the unknown error,
  // so a strange answer never passes for a save.
  for (const Case& c : {
           Case{"NAME CLASH", "Save Failed", "We cannot save this service group name as the name must be unique."},
           Case{"NAME TOO SHORT", "Save Failed", "We cannot save this service group name as the name length"},
           Case{"STILL ASSIGNED", "Save Failed",
                "We cannot deactivate this group as you still have active residents "
                "or active staff assigned. "},
           Case{"ONE ACTIVE ONLY", "Save Failed", "We cannot deactivate this group as that would mean"},
           Case{"NO DEFAULT", "Save Failed", "We cannot deactivate this group as this would remove"},
           Case{"NO STAFF DEF", "Save Failed", "We cannot clear the default for this group"},
           Case{"ERROR: locked", "Error", "There was an error completing this process: ERROR: locked"},
           Case{"<html><body>COMPLETED</body></html>", "Unkown Error", "There was an unkown error"},
           Case{"", "Unkown Error", "There was an unkown error"},
       }) {
    Refusal r = GroupSaveRefusal(c.reply, "residents");
    EXPECT_EQ(r.title, c.title) << c.reply;
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" test: the table needs just the opening words of each alert.
    EXPECT_EQ(r.text.rfind(c.textStart, 0), 0u) << c.reply << ": " << r.text;
  }
  // "COMPLETED NEW" shows that more may follow the word, so an exact comparison would refuse a
  // good save. "INCOMPLETED" and the web page contain the word further in, so looking for it
  // anywhere would accept a bad one. It has to stand at the front.
  EXPECT_TRUE(GroupSaveTaken("COMPLETED") && GroupSaveTaken("COMPLETED NEW"));
  EXPECT_FALSE(GroupSaveTaken("INCOMPLETED") || GroupSaveTaken("<html>COMPLETED</html>"));
  // Being saved and closing the panel are separate questions: a plain "COMPLETED" is taken as
  // saved but leaves the record open, while a changed default closes it.
  EXPECT_FALSE(GroupSaveClosesRecord("COMPLETED"));
  EXPECT_TRUE(GroupSaveClosesRecord("COMPLETED DEFCHANGE"));
}

class CareServices : public AdminSettingsTest {
 protected:
  // A group is given the first team.
  void SetUp() override {
    AdminSettingsTest::SetUp();
    // The staff test below moves everyone across and expects exactly five numbers, so the others
    // have to be set aside before a panel lists the staff.
    driver::SetAsideTheRestOfTheTeam(Home());
  }
  void OpenGroups() {
    Drive().Open("adminMenu");
    Drive().Open("careServices");
  }
  // Taps the name box of the open record panel, beside its caption, and
  // types a name.
  static void TypeName(const std::string& name) {
    // The box has no text of its own to aim at while it is empty, so it is found by its place on
    // the caption's row.
    const char* caption = "Service Group Name:";
    ASSERT_TRUE(driver::FindText(Drive(), caption)) << "no record panel";
    ASSERT_TRUE(driver::TapOnRow(Drive(), caption, 1, driver::FrontOf(Drive(), caption)));
    // Works on whichever field holds the focus, so the tap has to come first. Clearing it makes a
    // rename replace the old name and not add to it.
    platform::FocusedTextField().SetText("");
    Drive().Type(name);
    Drive().Tap("Continue");
  }
  // Taps what opens a panel, and waits while the page scrolls it into view.
  static void Open(const std::string& text, int nth = 1) {
    // A failed assertion in a helper leaves only the helper, not the test that called it, so the
    // message names the text to make the first failure easy to find.
    ASSERT_TRUE(Drive().Tap(text, nth)) << "no \"" << text << "\"";
    Drive().Wait(900);
  }
  // The radio right of its caption.
  static void TapRadioAfter(const std::string& caption) { driver::TapOnRow(Drive(), caption); }
  // Returns an empty string when the home has no group of that name, which lets a test tell a save
  // that was not made from one that was.
  std::string GroupOf(const std::string& name) const {
    auto rows = Home().Query("SELECT CSGID FROM CareServiceGroup WHERE Name = ?1", {name});
    return rows.empty() ? "" : rows[0][0];
  }
};

TEST_F(CareServices, AGroupIsCreatedRenamedMadeDefaultAndGivenItsStaff) {
  OpenGroups();
  EXPECT_EQ(Home().RequestsFor("GetCareServicesGroups").back().Param(1), "1");
  EXPECT_TRUE(Drive().Sees("No. Assigned") && Drive().Sees("Willow Day Centre"));
  EXPECT_FALSE(Drive().Sees("Respite Suite")) << "out of use";

  Open("Create New...");
  ASSERT_TRUE(Drive().Sees("Create Care Service Group"));
  // The empty name is posted all the same: the length is judged by the home, and the alert below
  // comes from its reply. A group not yet created is sent with the number -1.
  Drive().Tap("Save Changes");
  EXPECT_EQ(Fields("SaveCareServicesGroup2", "GroupName"),
            "GroupName=&GroupID=" + platform::EscapeForServer("-1") + "&StaffID=104");
  EXPECT_TRUE(SeesAlert("Save Failed",
                        "We cannot save this service group name as the name length is too short.  "
                        "Service Groups Names must be over 5 characters.  "));
  Drive().Tap("OK");

  TypeName("Conservatory Wing");
  Drive().Tap("Save Changes");
  // The home gives the new group its number, so it is read back from the table and used in the
  // checks that follow.
  std::string id = GroupOf("Conservatory Wing");
  ASSERT_FALSE(id.empty()) << PostBody("SaveCareServicesGroup2");
  EXPECT_FALSE(Drive().Sees("Create Care Service Group")) << "a new group closes the panel";
  EXPECT_TRUE(Drive().Sees("Conservatory Wing"));

  Open("Conservatory Wing");
  TypeName("Conservatory Suite");
  Drive().Tap("Save Changes");
  // The same command creates and renames; what tells them apart is the GroupID, now the group's
  // own number where it was -1 before.
  EXPECT_EQ(Fields("SaveCareServicesGroup2", "GroupName"),
            "GroupName=" + platform::EscapeForServer("Conservatory Suite") + "&GroupID=" + id + "&StaffID=104");
  // The number is unchanged, so the group was renamed and no second one was made beside it.
  EXPECT_EQ(GroupOf("Conservatory Suite"), id);
  EXPECT_TRUE(Drive().Sees("Care Service Group Record")) << "a new name keeps the panel open";
  EXPECT_TRUE(Drive().Sees("Conservatory Suite"));

  Drive().Tap("Set as Default");  // the residents' default comes first
  EXPECT_EQ(Fields("SetServiceDefaultCareServicesGroup", "GroupID"), "GroupID=" + id + "&StaffID=104");
  // Only one row is read, the first marked as the residents' default, and it has to be this group.
  EXPECT_EQ(Home().Query("SELECT CSGID FROM CareServiceGroup WHERE ResidentDefault = 1")[0][0], id);
  EXPECT_FALSE(Drive().Sees("Care Service Group Record")) << "a new default closes the panel";

  Open("Conservatory Suite");
  // The record shows two buttons with this text, the clients' first and the staff's second, so the
  // count picks the right one.
  Open("Change", 2);  // "Assigned Staff:"
  EXPECT_EQ(Home().RequestsFor("GetAvailableAssignedStaff").back().Param(1), id);
  ASSERT_TRUE(Drive().Sees("Assign Staff for Service Group: Conservatory Suite"));
  // Staff 103 is moved alone before the rest, so that the order of the saved list shows the order
  // of the moves: 103, then 101, 102, 104 and 105.
  Drive().Tap("Marta Kowalczyk");
  Drive().Tap("All >>");
  // Shown counts the texts that read the same. With the record and the assignment panel both open
  // there are two, so the second is tapped.
  Drive().Tap("Save Changes", Shown("Save Changes"));  // the assignment panel's, below the record's
  EXPECT_EQ(Fields("SaveCSGAssignment", "GroupID"),
            "GroupID=" + id + "&SaveList=" + platform::EscapeForServer("103;101;102;104;105;") +
                "&StaffID=104&SaveType=Staff")
      << "the one moved first, then the rest in list order";
  EXPECT_EQ(Home().Query("SELECT COUNT(*) FROM StaffCareGroup WHERE CSGID = ?1", {id})[0][0], "5");
  EXPECT_FALSE(Drive().Sees("Assign Staff for Service Group: Conservatory Suite"));
}

TEST_F(CareServices, ResidentsAreOnlyAddedAndGroupsGoOutOfUseAndBack) {
  OpenGroups();
  Open("Memory Care");
  Open("Change", 1);  // "Assigned Clients:"
  // Residents can be moved in but not out, so the button that would send them all back must not be
  // offered.
  EXPECT_FALSE(Drive().Sees("<< All"));
  Drive().Tap("Ivy Marchetti");  // assigned: stays
  Drive().Tap("Edith Carr");     // available: moves in
  std::string list;
  // Builds the expected list from the home's own table, each number followed by a semicolon. It is
  // read before the save, so Edith Carr, number 7, is not in it yet; residents 15 and 20, say,
  // would give "15;20;" and a posted list of "15;20;7;".
  for (const auto& r : Home().Query("SELECT ClientID FROM Resident WHERE CSGID = 3 AND Status = 1 "
                                    "ORDER BY Forename, Surname"))
    list += r[0] + ";";
  // Proves that the group had someone in it to begin with; with an empty list the next check would
  // say nothing about those already assigned.
  EXPECT_NE(list.find("15;"), std::string::npos);
  Drive().Tap("Save Changes", Shown("Save Changes"));  // the assignment panel's, below the record's
  EXPECT_EQ(Fields("SaveCSGAssignment", "GroupID"),
            "GroupID=3&SaveList=" + platform::EscapeForServer(list + "7;") + "&StaffID=104&SaveType=Clients")
      << "the group's residents in the home's order, then the one added";
  EXPECT_EQ(Home().Query("SELECT CSGID FROM Resident WHERE ClientID = 7")[0][0], "3");

  Open("Memory Care");
  // The group still has its active residents, among them the one just added, so the home has to
  // refuse.
  Drive().Tap("Deactivate");
  EXPECT_TRUE(SeesAlert("Save Failed",
                        "We cannot deactivate this group as you still have active residents or active "
                        "staff assigned. "));
  Drive().Tap("OK");
  EXPECT_TRUE(Drive().Sees("Care Service Group Record")) << "a refusal leaves the panel as it was";

  Drive().Drag(500, 250, 500, 740);  // back up to the filter, the panel open
  Drive().Wait(1500);
  TapRadioAfter("Deactive Only: ");
  // The filter travels as the request's first parameter: "1" lists the groups in use, as on
  // opening, and "0" those out of use.
  EXPECT_EQ(Home().RequestsFor("GetCareServicesGroups").back().Param(1), "0");
  EXPECT_FALSE(Drive().Sees("Care Service Group Record")) << "a new filter closes the panel";
  EXPECT_TRUE(Drive().Sees("Deactivated By") && Drive().Sees("Respite Suite") && Drive().Sees("Helen Marsh"));
  Open("Respite Suite");
  Drive().Tap("Reactivate");
  EXPECT_EQ(Home().Query("SELECT Active FROM CareServiceGroup WHERE CSGID = 5")[0][0], "1");
  // The list is read again with the filter still on "0", so a group that has just become active
  // drops out of sight although the save succeeded.
  EXPECT_FALSE(Drive().Sees("Respite Suite")) << "listed again under the filter still chosen";
}

}  // namespace
}  // namespace admin
