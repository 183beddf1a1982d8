// A resident's key contacts and their editor through the driver: reached
// from the section menu, the cards and the copying of numbers, who is
// offered editing, and the editor's saves against their exact requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "careplan/key_contacts_rules.h"
#include "careplan/replies.h"
#include "core/navigation/navigation.h"
#include "core/relatives.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/widget_text.h"
#include "tests/support/page.h"
#include "tests/support/suite.h"

namespace careplan {
namespace {

using core::State;
using driver::DemoHomeTest;
using driver::Driver;

// The fields that stand first in each request body compared here; the expected contact fields are
// joined on after it.
constexpr const char* kKeyContacts2Leading = "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&";
// The boxes under "Name:", left to right.
constexpr int kTitleBox = 1, kForenameBox = 2, kSurnameBox = 3;

// Rules alone, without the driver: which number a card shows, and how a reply's row is read into a
// contact.
TEST(KeyContactRules, TheCardShowsTheFirstNumberThereIs) {
  auto row = [](const char* home, const char* work, const char* mobile) {
    std::vector<std::string> fields(17);
    // Each row fills just the three numbers, leaving the other fields empty, so the result depends
    // on nothing else.
    fields[9] = home, fields[10] = work, fields[11] = mobile;
    return core::Row(fields);
  };
  auto contacts =
      KeyContacts(core::Rows({row("H1", "W1", "M1"), row("H2", "W2", ""), row("", "W3", ""), row("", "", "")}));
  std::vector<std::string> shown;
  for (const auto& c : contacts) shown.push_back(CardNumberOf(c).prefix + CardNumberOf(c).number);
  // Mobile comes before home, and home before work. A contact with no number at all still gets the
  // work prefix, with nothing after it.
  EXPECT_EQ(shown, (std::vector<std::string>{"M: M1", "H: H2", "W: W3", "W: "}));
  std::string reply = "Edith";
  // The loop adds 15 separators after the name, which brings the text to field 16. The "1" added
  // below is therefore the primary flag and "17" the contact's id in field 17. The reply's single
  // row is read with index 1, so rows count from one.
  for (int field = 2; field <= 16; ++field) reply += "ç";
  KeyContactRow read = KeyContactRow::From(CutReply(reply + "1ç17")[1]);
  EXPECT_TRUE(read.Primary());
  EXPECT_EQ(read.contactID, "17");
}

// Opens the contacts and fills in the editor as a user would, then compares the whole request
// body. The session set in SetUp is a senior's, with Ivy, resident 15, in hand, so editing is on
// offer unless a test changes it.
class KeyContactsAndEditor : public DemoHomeTest {
 protected:
  void SetUp() override {
    // The base has to run first, since the tests reach the driver and the home through it.
    DemoHomeTest::SetUp();
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ClientID = 15;
    s.ClientName = "Ivy Marchetti";
  }
  // A test may end with an alert open or as a relative. Both are cleared here, also after a failed
  // ASSERT, so that the next test starts without them.
  void TearDown() override {
    core::ClearDialogs();
    State().FFCode = "";
  }
  Driver& d() { return *drive_; }
  demo::Home& home() { return *drive_->Home(); }
  // Through the pass-through screen, as the section menu opens it: so also
  // from itself.
  void Open() {
    core::LoadScreen("carePlan_keyContacts2", {.emptyScene = true});
    d().Settle();
  }

  // Replaces the text of a label's box through its input box.
  void Enter(const std::string& label, const std::string& text) {
    ASSERT_TRUE(driver::TapField(d(), label));
    Retype(label, text);
  }
  // The same for the nth of the boxes on the line under a label.
  void EnterBelow(const std::string& label, int nth, const std::string& text) {
    // Boxes are counted from 1, left to right, as in the constants above; the line under "Name:"
    // holds three of them.
    ASSERT_TRUE(driver::TapBelow(d(), label, nth));
    Retype(label, text);
  }
  void Retype(const std::string& label, const std::string& text) {
    // Tapping the field must already have put an input box in focus. It is emptied first, as
    // typing would otherwise add to the old text, and "Continue" hands the new text back to the
    // form.
    ASSERT_TRUE(platform::FocusedTextField().Exists()) << "no input box for " << label;
    platform::FocusedTextField().SetText("");
    ASSERT_TRUE(d().Type(text));
    ASSERT_TRUE(d().Tap("Continue"));
  }
  // Gives the body when the command was sent exactly once. Otherwise it gives text such as "sent 2
  // times", which fails the comparison and shows the count. A test that saves more than once must
  // clear the requests in between.
  std::string Body(const std::string& command) {
    auto sent = home().RequestsFor(command);
    return sent.size() == 1 ? sent[0].body : "sent " + std::to_string(sent.size()) + " times";
  }
  bool SeesEditing() { return d().Sees("Edit Contact") || d().Sees("Add New"); }
};

TEST_F(KeyContactsAndEditor, ReachedFromTheMenuTheCardsCopyTheirNumbersAndAddresses) {
  d().Open("carePlan_Notes");
  ASSERT_TRUE(d().Tap("Care Plan Options"));
  ASSERT_TRUE(d().Tap("Key Contacts"));
  ASSERT_EQ(d().Scene(), "carePlan_keyContacts2");
  EXPECT_EQ(home().RequestsFor("GetCarePlan_GetKeyContacts").back().Param(1), "15");
  EXPECT_FALSE(State().HaltNav.Truthy());
  EXPECT_TRUE(d().Sees("Key Contacts")) << "the page is named for itself";
  EXPECT_FALSE(d().Sees("Care Plan Summary"));
  // The primary contact first and chosen: her details beside the cards.
  EXPECT_TRUE(d().Sees("Mr Paolo Marchetti"));
  EXPECT_TRUE(d().Sees("Son. Prefers a call after 6pm."));
  EXPECT_TRUE(d().Sees("H: 01632960512")) << "an old friend has a home number only";

  // A number on a card not chosen: the card is chosen, then the number
  // copied without its prefix.
  ASSERT_TRUE(d().Tap("M: 07700900655"));
  // One tap has done two things: Sofia's details have replaced her father's or whoever was chosen
  // before, and her number has been copied.
  EXPECT_TRUE(d().Sees("Granddaughter. Video calls on Wednesdays at 4pm; brings the family photos."));
  EXPECT_TRUE(d().Sees("www.sofiamarchettipottery.example"));
  EXPECT_FALSE(d().Sees("Son. Prefers a call after 6pm."));
  ASSERT_TRUE(d().Tap("luca.marchetti@mail.example"));
  // The number is copied without its "M: ", and the address tapped on Luca's card comes second, in
  // the order of the taps.
  EXPECT_EQ(d().Copied(), (std::vector<std::string>{"07700900655", "luca.marchetti@mail.example"}));
  size_t named = 0;
  // Each contact's name stands on a card, and the chosen one's also heads the details. Two finds
  // mean that tapping the address chose Luca as well.
  for (const auto& t : d().Texts()) named += t.text == "Mr Luca Marchetti";
  EXPECT_EQ(named, 2u) << "his name heads the details too";

  // A drag that starts on a number scrolls and copies nothing.
  d().Drag(560, 420, 560, 300);
  EXPECT_EQ(d().Copied().size(), 2u);
}

TEST_F(KeyContactsAndEditor, EditingIsOfferedBySeniorityStatusAndThePortal) {
  // Each case sets the staff flags, the resident's status and, for a relative, the portal's reply;
  // the last field says whether editing should be offered.
  struct Case {
    std::string name;
    int senior, admin;
    int status;  // the resident's
    std::string ffCode, ffConfig;
    bool offered;
  };
  // The two rows differ in the first figure after the page's name, which allows editing or refuses
  // it. Joined, they name the same page twice, and the later row decides.
  const std::string on = "Edit Care PlançKey Contactsç1ç0ç0ç0Æ", off = "Edit Care PlançKey Contactsç0ç0ç0ç0Æ";
  // A senior may edit for an active resident only, an administrator also for one who has left. A
  // relative has neither flag and depends wholly on the portal's row, so a missing row means no
  // editing.
  const std::vector<Case> cases = {
      {"a senior, an active resident", 1, 0, 1, "", "", true},
      {"an administrator, a resident who has left", 0, 1, 0, "", "", true},
      {"a senior, a resident who has left", 1, 0, 0, "", "", false},
      {"a carer without flags", 0, 0, 1, "", "", false},
      {"a relative whose portal allows it", 0, 0, 1, "FF-CARR-7", on, true},
      {"a relative whose last row takes it back", 0, 0, 1, "FF-CARR-7", on + off, false},
      {"a relative without the row", 0, 0, 1, "FF-CARR-7", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each round ends by deleting the resident's contacts, so the next has to begin afresh with
    // contacts to edit. The session is filled in again after that.
    d().StartTest();
    auto& s = State();
    s.StaffIndex = 102;
    s.ClientID = 15;
    s.SeniorFlag = c.senior;
    s.AdminFlag = c.admin;
    s.FFCode = c.ffCode;
    home().Query("UPDATE CarePlanResident SET Active = ?1 WHERE ClientID = 15", {c.status});
    if (!c.ffCode.empty()) {
      // Scripted without a number of times, because the screen is opened twice in each round and
      // both openings must follow the same configuration.
      home().Script("GetFFConfig", {.text = c.ffConfig});
    }
    Open();
    EXPECT_EQ(d().Sees("Edit Contact"), c.offered);
    EXPECT_EQ(d().Sees("Add New"), c.offered);
    EXPECT_EQ(d().Sees("Available Residents"), c.ffCode.empty()) << "relatives switch no resident";
    // The same rule for a resident without contacts.
    home().Query("DELETE FROM Contact WHERE ClientID = 15");
    // With no contact there is nothing to edit, so "Add New" alone is compared; it must follow the
    // same rule as before.
    Open();
    EXPECT_TRUE(d().Sees("There are currently no contacts."));
    EXPECT_EQ(d().Sees("Add New"), c.offered);
  }
  State().FFCode = "";
}

// Refused, the relative is told and led back; nothing of the resident is
// asked for or drawn beneath the alert.
TEST_F(KeyContactsAndEditor, ARelativesRefusedConfigurationGivesTheLoadingErrorAndGoesBack) {
  // Another screen is opened first, as staff, so that there is somewhere for the refused relative
  // to be led back to.
  core::LoadScreen("carePlan_PersonalBelongings");
  d().Settle();
  State().FFCode = "FF-CARR-7";
  home().Script("GetFFConfig", {.text = "User Not Active"});
  // Loading that first screen left requests in the log. They are cleared so that the checks for no
  // requests cover the refused opening alone.
  home().ClearRequests();
  Open();
  EXPECT_TRUE(d().Sees("There was an error loading data. Please try again or contact support"));
  // This refusal concerns the portal's configuration, so the relative gets the loading error and
  // not the account alert that the same reply brings elsewhere.
  EXPECT_FALSE(d().Sees("Account Not Active"));
  EXPECT_FALSE(d().Sees("Mr Paolo Marchetti"));
  EXPECT_FALSE(d().Sees("Edit Contact"));
  for (const char* command : {"GetCarePlan_Client", "GetCarePlan_GetKeyContacts", "ShowImageGuid.ashx"})
    EXPECT_TRUE(home().RequestsFor(command).empty()) << command;
  // Emptied before the alert is closed, so that the screen led back to opens as staff again and
  // asks for no configuration.
  State().FFCode = "";
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_EQ(d().Scene(), "carePlan_PersonalBelongings");
}

TEST_F(KeyContactsAndEditor, ANewContactIsAddedAndShownAsACard) {
  Open();
  ASSERT_TRUE(d().Tap("Add New"));
  ASSERT_EQ(d().Scene(), "contact_add2");
  EXPECT_TRUE(d().Sees("Add New Contact"));
  EXPECT_FALSE(d().Sees("Delete Record"));
  EnterBelow("Name:", kForenameBox, "Rose");
  EnterBelow("Name:", kSurnameBox, "O'Hara");
  EnterBelow("Mobile:", 1, "07700 9OO111");  // letters are dropped as they are typed
  Enter("Weblink:", "www.rose?.example");
  Enter("Address:", "4 Elm Row, Kenley");
  ASSERT_TRUE(driver::TapOnRow(d(), "Primary?"));
  // A contact not yet saved goes out with the id -1, and the request follows only after the
  // question is answered with "Yes".
  ASSERT_TRUE(d().Tap("Add Contact"));
  ASSERT_TRUE(d().Sees("Are you sure the information entered is correct?"));
  ASSERT_TRUE(d().Tap("Yes"));

  // No title was chosen: none is sent.
  EXPECT_EQ(Body("ContactUpdate"),
            std::string(kKeyContacts2Leading) +
                "ContactID=-1&txtForename=Rose&txtSurname=O%27Hara&txtCategory=1&txtCompany=&"
                "txtAddress1=4%20Elm%20Row%2c%20Kenley&txtAddress2=&txtAddress3=&txtAddress4=&txtPostcode=&"
                "txtHomeNumber=&txtWorkNumber=&txtMobileNumber=07700%209111&txtEmail=&"
                "txtWebAddress=www%2erose%2eexample&txtNotes=&txtPrimary=1&CurrentStaffID=102&ClientID=15");
  ASSERT_EQ(d().Scene(), "carePlan_keyContacts2");
  EXPECT_TRUE(d().Sees("Rose O'Hara"));
  EXPECT_TRUE(d().Sees("M: 07700 9111"));
  // The doubled quote is SQL's way of writing the one in the surname. The flag shows that the
  // tapped "Primary?" row reached the stored contact.
  EXPECT_EQ(home().Query("SELECT IsPrimary FROM Contact WHERE Surname = 'O''Hara' AND ClientID = 15")[0][0], "1");
}

TEST_F(KeyContactsAndEditor, AChangedContactSendsItsTitleAndCompanyBackAndADeletedOneGoes) {
  // A title outside the list and a company that the form does not show.
  home().Query("UPDATE Contact SET Title = ' Miss ', CompanyName = 'Marchetti Pottery' WHERE ContactID = 1522");
  // The stored title has a space on each side, yet the card reads "Miss Sofia Marchetti" and the
  // save sends "Miss", so it is trimmed.
  Open();
  ASSERT_TRUE(d().Tap("Miss Sofia Marchetti"));
  ASSERT_TRUE(d().Tap("Edit Contact"));
  EXPECT_EQ(home().RequestsFor("GetContactRecord").back().Param(1), "1522");
  EXPECT_TRUE(d().Sees("Edit Contact - Miss Sofia Marchetti"));
  EnterBelow("Work:", 1, "01632 960800");  // beside it stands the web link's box
  ASSERT_TRUE(d().Tap("Save Changes"));
  ASSERT_TRUE(d().Tap("Yes"));
  // The save sends the whole record, not just the changed work number. The company has to be
  // carried along from the loaded contact, or saving a telephone number would wipe it.
  EXPECT_EQ(Body("ContactUpdate"),
            std::string(kKeyContacts2Leading) +
                "ContactID=1522&txtTitle=Miss&txtForename=Sofia&txtSurname=Marchetti&txtCategory=1&"
                "txtCompany=Marchetti%20Pottery&txtAddress1=Flat%206%2c%20Orchard%20House&txtAddress2=12%20Mill%20Lane&"
                "txtAddress3=Hythe&txtAddress4=Kent&txtPostcode=CT21%205AB&txtHomeNumber=&"
                "txtWorkNumber=01632%20960800&txtMobileNumber=07700900655&txtEmail=sofia%2emarchetti%40mail%2eexample&"
                "txtWebAddress=www%2esofiamarchettipottery%2eexample&txtNotes=Granddaughter%2e%20Video%20calls%20on%"
                "20Wednesdays%20at%204pm%3b%20brings%20the%20family%20photos%2e&txtPrimary=0&CurrentStaffID=102&"
                "ClientID=15");
  EXPECT_EQ(home().Query("SELECT CompanyName, WorkNumber FROM Contact WHERE ContactID = 1522")[0],
            (std::vector<std::string>{"Marchetti Pottery", "01632 960800"}));

  // The title chosen as the person's own entry, then cancelled: sent empty.
  home().ClearRequests();
  // The log was cleared above because Body expects one save, and this is the second in the test.
  ASSERT_TRUE(d().Tap("Miss Sofia Marchetti"));
  ASSERT_TRUE(d().Tap("Edit Contact"));
  ASSERT_TRUE(driver::TapBelow(d(), "Name:", kTitleBox));
  ASSERT_TRUE(d().Tap("Your entry..."));
  ASSERT_TRUE(d().Sees("Enter a custom title:"));
  ASSERT_TRUE(d().Tap("Cancel"));
  ASSERT_TRUE(d().Tap("Save Changes"));
  ASSERT_TRUE(d().Tap("Yes"));
  // Cancelling the custom entry leaves an empty title, and the field is sent empty. A title never
  // chosen for a new contact behaves differently: there the field is left out of the request.
  EXPECT_NE(Body("ContactUpdate").find("&txtTitle=&txtForename=Sofia&"), std::string::npos) << Body("ContactUpdate");

  home().ClearRequests();
  // The card now reads without "Miss", which shows that the empty title was stored.
  ASSERT_TRUE(d().Tap("Sofia Marchetti"));
  ASSERT_TRUE(d().Tap("Edit Contact"));
  ASSERT_TRUE(d().Tap("Delete Record"));
  ASSERT_TRUE(d().Sees("Are you sure you want to delete this contact?"));
  ASSERT_TRUE(d().Tap("Yes"));
  EXPECT_EQ(Body("ContactDelete"), std::string(kKeyContacts2Leading) + "ContactID=1522&CurrentStaffID=102&ClientID=15");
  ASSERT_EQ(d().Scene(), "carePlan_keyContacts2");
  EXPECT_FALSE(d().Sees("Sofia Marchetti"));
}

TEST_F(KeyContactsAndEditor, AContactThatCannotBeLoadedOpensNoFormAndAFailedSaveKeepsTheForm) {
  struct Case {
    const char* reply;
    const char* alert;
  };
  // A refusal brings the account alert; an empty reply and an error page both count as no contact
  // found. The reply is scripted once per round, after the list has loaded, so it meets the
  // editor's own request.
  for (Case c : {Case{"User Not Active", "Account Not Active"}, Case{"", "Contact Not Found"},
                 Case{"<html><body>Server Error</body></html>", "Contact Not Found"}}) {
    SCOPED_TRACE(c.reply);
    Open();
    home().Script("GetContactRecord", {.text = c.reply, .times = 1});
    ASSERT_TRUE(d().Tap("Edit Contact"));
    EXPECT_TRUE(d().Sees(c.alert));
    d().Tap("OK");
    EXPECT_EQ(d().Scene(), "carePlan_keyContacts2") << "the editor steps back";
    EXPECT_FALSE(State().HaltNav.Truthy());
  }

  // The scripted replies are used up and the contacts are showing again, so this time the record
  // loads and the form opens.
  ASSERT_TRUE(d().Tap("Edit Contact"));
  EnterBelow("Name:", kForenameBox, "Paul");
  home().Script("ContactUpdate", {.text = "Not Found", .times = 1});
  ASSERT_TRUE(d().Tap("Save Changes"));
  ASSERT_TRUE(d().Tap("Yes"));
  EXPECT_TRUE(d().Sees("There was an unknown error saving your record.  Please contact support."));
  d().Tap("OK");
  EXPECT_EQ(d().Scene(), "contact_add2");
  EXPECT_TRUE(d().Sees("Paul"));
  // The typed name stays on the form while the home still has the old one, so the user can try
  // again without entering it anew.
  EXPECT_EQ(home().Query("SELECT Forename FROM Contact WHERE ContactID = 513")[0][0], "Paolo");
}

}  // namespace
}  // namespace careplan
