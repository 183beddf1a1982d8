// The older key contacts section through the driver, against the demo home:
// the cards as the home sends them, who gets the Edit control, the add and
// edit buttons and what they hand the contact editor, and the replies that
// stop the loading.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/navigation/navigation.h"
#include "core/relatives.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/scene.h"
#include "tests/launcher/fixture.h"
#include "tests/support/driver.h"
#include "tests/support/home_dates.h"

namespace careplan {
namespace {

using core::State;

// Starts each test as a senior member of staff with resident 7 chosen. A test alters the session
// fields it cares about, calls Open to load the section, then judges it by two records: the texts
// on show, read through d, and the requests the demo home has logged. What a test writes to the
// session has to be in place before Open.
class KeyContacts : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ClientID = 7;
  }
  void Open() {
    core::LoadScreen("carePlan_KeyContacts", {.emptyScene = true});
    d.Settle();
  }
  // Counts whole-text matches among the texts now drawn, so a card scrolled out of view adds
  // nothing. Counting a label such as "Name:" counts the cards in view.
  int Seen(const std::string& text) const {
    auto texts = d.Texts();
    return static_cast<int>(std::count_if(texts.begin(), texts.end(), [&](const auto& t) { return t.text == text; }));
  }
  // Scrolls the cards up by a card and a bit.
  void ScrollDown() { d.Drag(500, 700, 500, 300); }
  // Keeps the order of sending and reaches back to the last ClearRequests, so clear the log before
  // comparing the whole list.
  std::vector<std::string> Commands() {
    std::vector<std::string> names;
    for (const auto& r : home().Requests()) names.push_back(r.command);
    return names;
  }
  driver::Driver d;
  demo::Home& home() { return *d.Home(); }
};

TEST_F(KeyContacts, TheCardsShowEveryFieldInTheHomesOrderWithThePrimaryContactTagged) {
  home().ClearRequests();
  Open();
  // Comparing the whole list settles the order as well as the content: the resident's card is
  // asked for before the contacts, and nothing else is sent.
  EXPECT_EQ(Commands(), (std::vector<std::string>{"GetCarePlan_Client", "GetCarePlan_GetKeyContacts"}));
  EXPECT_EQ(home().RequestsFor("GetCarePlan_GetKeyContacts").back().Param(1), "7");
  EXPECT_FALSE(State().HaltNav.Truthy());
  // Her daughter's notes as the home keeps them.
  const std::string susansNotes = home().Query("SELECT Notes FROM Contact WHERE ContactID = 511").at(0).at(0);
  ASSERT_EQ(susansNotes.rfind("Daughter.", 0), 0u) << susansNotes;
  for (const std::string& seen :
       std::vector<std::string>{driver::NameAndBirth(home(), 7) + " - Status: Active", "Key Contacts", "Mrs Susan Carr",
                                "27 Willow Close", "Kenley", "Ashford", "AS3 5JP", "01632960781", "07700900623",
                                "susan.carr@mail.example", susansNotes, "Mr James Carr", "01632961371"})
    EXPECT_TRUE(d.Sees(seen)) << seen;
  EXPECT_EQ(Seen("Primary Contact"), 1) << "Susan alone";
  EXPECT_EQ(Seen("Home Number:"), 2) << "two cards fit; the third is further down";
  ScrollDown();
  EXPECT_TRUE(d.Sees("Mrs Margaret Lowe"));
  EXPECT_TRUE(d.Sees("Niece. Visits when able; prefers a text message."));
  EXPECT_EQ(Seen("Primary Contact"), 0);

  // What the home sends arrives whole: an ampersand, a percent sign, and a
  // row cut short.
  home().Script("GetCarePlan_GetKeyContacts",
                {.text = "Edith CarrçxçxçHarcourt &amp; Lane%20%2525çççççççççççLPA held.ç1çÆAnn", .times = 1});
  Open();
  // Decoded once and no further: &amp; becomes &, %20 a space and %2525 becomes %25. A second pass
  // would leave a bare % here.
  EXPECT_TRUE(d.Sees("Harcourt & Lane %25"));
  EXPECT_TRUE(d.Sees("LPA held."));
  // The second row ends after its name, so it has no primary flag to read, and a missing one must
  // not count as set.
  EXPECT_EQ(Seen("Primary Contact"), 1);
  EXPECT_EQ(Seen("Name:"), 2) << "the short row is a card of its own";
}

TEST_F(KeyContacts, TheAddAndEditButtonsHandTheEditorTheResidentAndTheContact) {
  launcher::StandIn editor("contact_add2");
  Open();
  EXPECT_EQ(Seen("Add Contact"), 0) << "edit mode starts off";
  ASSERT_TRUE(d.Tap("Edit"));
  EXPECT_EQ(Seen("Add Contact"), 2);
  EXPECT_EQ(Seen("Edit Contact"), 2);
  ScrollDown();
  EXPECT_EQ(Seen("Edit Contact"), 2) << "the second and third cards' now";
  EXPECT_EQ(Seen("Add Contact"), 1) << "the third card's";

  std::string second = home().Query("SELECT ContactID FROM Contact WHERE Forename = 'James' AND ClientID = 7")[0][0];
  std::string third = home().Query("SELECT ContactID FROM Contact WHERE Forename = 'Margaret' AND ClientID = 7")[0][0];
  // One tap to try and the contact the editor should be handed. "-1" asks for a new contact,
  // whichever card's Add button was used.
  struct Case {
    const char* button;
    // Counts from 1 over the buttons in view, not over the cards. The second Edit Contact is
    // James's before scrolling and Margaret's after it.
    int nth;
    bool scrolled;
    std::string contactId;
  };
  for (const Case& c : {Case{"Add Contact", 1, false, "-1"}, Case{"Add Contact", 2, false, "-1"},
                        Case{"Edit Contact", 2, false, second}, Case{"Add Contact", 1, true, "-1"},
                        Case{"Edit Contact", 2, true, third}}) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.nth) + (c.scrolled ? " scrolled" : ""));
    // The round before ended in the editor. Loading the section anew also puts edit mode off, so
    // that one tap on Edit turns it on.
    Open();
    ASSERT_EQ(d.Scene(), "carePlan_KeyContacts");
    ASSERT_TRUE(d.Tap("Edit"));
    if (c.scrolled) ScrollDown();
    ASSERT_TRUE(d.Tap(c.button, c.nth));
    ASSERT_EQ(d.Scene(), "contact_add2");
    EXPECT_EQ(editor.Param("ContactID").Text(), c.contactId);
    EXPECT_EQ(editor.Param("ClientID").Text(), "7");
    EXPECT_EQ(editor.Param("ClientName").Text(), "Edith Carr");
    EXPECT_EQ(editor.Param("Source").Text(), "CPCon");
    EXPECT_EQ(editor.Param("SourceID").Text(), "0");
    EXPECT_EQ(editor.Param("Category").Text(), "");
  }

  // The editor goes back after a save or a cancel: the list is built and
  // fetched anew, out of edit mode.
  home().ClearRequests();
  // The last round left the editor open. With the log just cleared, the single fetch expected
  // below is the one made by returning.
  core::GoBack();
  d.Settle();
  ASSERT_EQ(d.Scene(), "carePlan_KeyContacts");
  EXPECT_EQ(home().RequestsFor("GetCarePlan_GetKeyContacts").size(), 1u);
  EXPECT_EQ(Seen("Add Contact"), 0);

  // The Edit control again takes the buttons away.
  ASSERT_TRUE(d.Tap("Edit"));
  ASSERT_TRUE(d.Tap("Edit"));
  EXPECT_EQ(Seen("Add Contact"), 0);
  EXPECT_EQ(Seen("Edit Contact"), 0);
}

TEST_F(KeyContacts, WithoutContactsEditOpensANewContactAtOnceAndAnEditorMissingHereSaysSo) {
  launcher::StandIn editor("contact_add2");
  State().ClientID = 33;
  Open();
  EXPECT_TRUE(d.Sees("Kenneth Oduya - DOB: " +
                     home().Query("SELECT strftime('%d/%m/%Y', BornOn) FROM Resident WHERE ClientID = 33")[0][0] +
                     " - Status: Active"));
  EXPECT_EQ(Seen("Name:"), 0);
  EXPECT_TRUE(d.Sees("No key contacts have been recorded for this resident."));
  // Add buttons sit on the cards, and here there are none. Edit therefore has to lead to the
  // editor itself, with -1 for a new contact.
  ASSERT_TRUE(d.Tap("Edit"));
  ASSERT_EQ(d.Scene(), "contact_add2");
  EXPECT_EQ(editor.Param("ContactID").Text(), "-1");
  EXPECT_EQ(editor.Param("ClientName").Text(), "Kenneth Oduya");
}

// The key contact editor opens on the card's contact; coming back from it
// builds the list afresh, out of edit mode, and usable.
TEST_F(KeyContacts, TheEditorOpensOnTheContactAndCancellingLeavesTheListUsable) {
  Open();
  ASSERT_TRUE(d.Tap("Edit"));
  ASSERT_TRUE(d.Tap("Edit Contact"));
  ASSERT_EQ(d.Scene(), "contact_add2");
  EXPECT_TRUE(d.Sees("Edit Contact - Mrs Susan Carr"));
  ASSERT_TRUE(d.Tap("Cancel"));
  EXPECT_EQ(d.Scene(), "carePlan_KeyContacts");
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_EQ(Seen("Edit Contact"), 0);
  // One tap is enough only if the mode was really off. Had it outlived the visit to the editor,
  // this tap would hide the buttons and the count would be 0.
  ASSERT_TRUE(d.Tap("Edit"));
  EXPECT_EQ(Seen("Edit Contact"), 2);
}

TEST_F(KeyContacts, TheEditControlFollowsTheStaffFlagsAndTheResidentsStatusOrARelativesConfiguration) {
  // The two flags are the staff member's, and a familyCode that is not empty marks a relative. A
  // senior may edit residents who are here, an administrator historic ones too, and for a relative
  // the portal configuration decides whatever the flags say.
  struct Case {
    const char* who;
    int clientId;
    int senior, admin;
    const char* familyCode;
    bool edit;
  };
  for (const Case& c : {
           Case{"senior, resident here", 7, 1, 0, "", true},
           Case{"senior, historic resident", 10, 1, 0, "", false},
           Case{"administrator, historic resident", 10, 0, 1, "", true},
           Case{"neither", 7, 0, 0, "", false},
           // A relative's staff flags count for nothing.
           Case{"relative without the edit row", 7, 1, 1, "FF-CARR-7", false},
           Case{"relative whose last edit row is on", 12, 0, 0, "FF-FENN-12", true},
       }) {
    SCOPED_TRACE(c.who);
    auto& s = State();
    s.ClientID = c.clientId;
    s.SeniorFlag = c.senior;
    s.AdminFlag = c.admin;
    s.FFCode = c.familyCode;
    home().ClearRequests();
    Open();
    EXPECT_EQ(d.Sees("Edit"), c.edit);
    EXPECT_GT(Seen("Name:"), 0) << "every one of them has contacts";
    // A first character other than the terminator means a relative. The configuration must be the
    // first thing asked for, since it decides on the Edit control.
    if (*c.familyCode) {
      ASSERT_FALSE(Commands().empty());
      EXPECT_EQ(Commands().front(), "GetFFConfig");
    }
  }
  // Turning the last row off takes the control away.
  home().Query("UPDATE PortalConfig SET Enabled = 0 WHERE FamilyCode = 'FF-FENN-12' AND Area = 'Edit Care Plan'");
  // The session still holds the relative of resident 12 from the last round, so the configuration
  // is all that has changed.
  Open();
  EXPECT_FALSE(d.Sees("Edit"));
}

TEST_F(KeyContacts, AnAdministratorReachesThemFromTheAdministrationMenu) {
  auto& s = State();
  s.StaffIndex = 104;
  s.StaffName = "Helen Marsh";
  // With the senior flag off, the Edit control seen at the end can come from the administrator
  // flag alone.
  s.SeniorFlag = 0;
  s.AdminFlag = 1;
  s.AdminMenuID = 0;
  d.Open("JumpPage");
  ASSERT_TRUE(d.Tap("showAdminSections.png"));
  ASSERT_TRUE(d.Tap("Residents"));
  ASSERT_TRUE(d.Tap("Key Contacts"));
  ASSERT_EQ(d.Scene(), "carePlan_KeyContacts");
  EXPECT_TRUE(d.Sees("Mrs Susan Carr"));
  EXPECT_TRUE(d.Sees("Edit"));
}

TEST_F(KeyContacts, AnotherResidentChosenInEditModeReloadsOutOfIt) {
  Open();
  ASSERT_TRUE(d.Tap("Edit"));
  ASSERT_EQ(Seen("Add Contact"), 2);
  ASSERT_TRUE(d.Tap("Available Residents"));
  ASSERT_EQ(d.OverlayName(), "residentSelectOverlay");
  ASSERT_TRUE(d.Tap("Arthur Bellamy"));
  ASSERT_EQ(d.Scene(), "carePlan_KeyContacts");
  EXPECT_TRUE(d.Sees("Mrs Julie Bellamy"));
  EXPECT_FALSE(d.Sees("Mrs Susan Carr"));
  EXPECT_EQ(Seen("Add Contact"), 0);
  ASSERT_TRUE(d.Tap("Edit"));
  EXPECT_EQ(Seen("Add Contact"), 1);
}

TEST_F(KeyContacts, ARefusedReplyGivesItsAlertAndLeavesTheScreenToBeLeft) {
  launcher::StandIn before("test.before");
  for (const char* command : {"GetCarePlan_Client", "GetCarePlan_GetKeyContacts"}) {
    SCOPED_TRACE(command);
    // Gives GoBack a screen to return to.
    d.Open("test.before");
    home().Script(command, {.text = "User Not Active", .times = 1});
    Open();
    EXPECT_TRUE(d.Sees("Account Not Active"));
    EXPECT_EQ(Seen("Name:"), 0);
    // Loading cut short must still release navigation, or the user could not leave the screen.
    EXPECT_FALSE(State().HaltNav.Truthy());
    core::ClearDialogs();
    d.Settle();
    core::GoBack();
    d.Settle();
    EXPECT_EQ(d.Scene(), "test.before");
  }
  // A web page in place of the contacts: said to be a fault, drawn as none.
  home().Script("GetCarePlan_GetKeyContacts",
                {.text = "<!DOCTYPE html><html><body><h1>Server Error in '/Tendwick' Application.</h1></body></html>",
                 .times = 1});
  Open();
  EXPECT_TRUE(d.Sees("Network Connection Error"));
  // A row of one field is drawn as a card, as the short row in the first test was. Zero cards
  // shows that the page is recognised before it is split into rows.
  EXPECT_EQ(Seen("Name:"), 0);
  EXPECT_FALSE(State().HaltNav.Truthy());
  core::ClearDialogs();
  d.Settle();

  // A card without a row: the frame alone, and no Edit control.
  home().Script("GetCarePlan_Client", {.text = "", .times = 1});
  home().ClearRequests();
  Open();
  EXPECT_FALSE(d.Sees("Edit"));
  // Without a resident's row the load ends after the first request.
  EXPECT_TRUE(home().RequestsFor("GetCarePlan_GetKeyContacts").empty());
  EXPECT_FALSE(State().HaltNav.Truthy());
}

}  // namespace
}  // namespace careplan
