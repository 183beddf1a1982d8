// A resident's key contacts and their editor through the driver: reached
// from the section menu, the cards and the copying of numbers, who is
// offered editing, and the editor's saves against their exact requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "careplan/key_contacts_rules.h"
#include "careplan/replies.h"
#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/widget_text.h"
#include "tests/support/suite.h"

namespace careplan {
namespace {

using core::State;
using driver::DemoHomeTest;
using driver::Driver;

constexpr const char* kLeading = "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&";
// The editor's boxes, by their centres.
constexpr double kForenameX = 290, kSurnameX = 466, kNameY = 208, kMobileX = 180, kWorkX = 483, kNumbersY = 318,
                 kAddress1Y = 392, kTitleX = 150, kWebX = 741, kWebY = 282, kTickX = 670, kTickY = 526;

TEST(KeyContactRules, TheCardShowsTheFirstNumberThereIs) {
  auto row = [](const char* home, const char* work, const char* mobile) {
    std::vector<std::string> fields(17);
    fields[9] = home, fields[10] = work, fields[11] = mobile;
    return core::Row(fields);
  };
  auto contacts =
      KeyContacts(core::Rows({row("H1", "W1", "M1"), row("H2", "W2", ""), row("", "W3", ""), row("", "", "")}));
  std::vector<std::string> shown;
  for (const auto& c : contacts) shown.push_back(CardNumberOf(c).prefix + CardNumberOf(c).number);
  EXPECT_EQ(shown, (std::vector<std::string>{"M: M1", "H: H2", "W: W3", "W: "}));
  std::string reply = "Edith";
  for (int field = 2; field <= 16; ++field) reply += "ç";
  KeyContactRow read = KeyContactRow::From(CutReply(reply + "1ç17")[1]);
  EXPECT_TRUE(read.Primary());
  EXPECT_EQ(read.contactID, "17");
}

class KeyContacts : public DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ClientID = 7;
    s.ClientName = "Edith Carr";
  }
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

  // Replaces a box's text through its input box.
  void Enter(double x, double y, const std::string& text) {
    d().TapAt(x, y);
    ASSERT_TRUE(platform::FocusedTextField().Exists()) << "no input box at " << x << ", " << y;
    platform::FocusedTextField().SetText("");
    ASSERT_TRUE(d().Type(text));
    ASSERT_TRUE(d().Tap("Continue"));
  }
  std::string Body(const std::string& command) {
    auto sent = home().RequestsFor(command);
    return sent.size() == 1 ? sent[0].body : "sent " + std::to_string(sent.size()) + " times";
  }
  bool SeesEditing() { return d().Sees("Edit Contact") || d().Sees("Add New"); }
};

TEST_F(KeyContacts, ReachedFromTheMenuTheCardsCopyTheirNumbersAndAddresses) {
  d().Open("carePlan_Notes");
  ASSERT_TRUE(d().Tap("Care Plan Options"));
  ASSERT_TRUE(d().Tap("Key Contacts"));
  ASSERT_EQ(d().Scene(), "carePlan_keyContacts2");
  EXPECT_EQ(home().RequestsFor("GetCarePlan_GetKeyContacts").back().Param(1), "7");
  EXPECT_FALSE(State().HaltNav.Truthy());
  // The primary contact first and chosen: her details beside the cards.
  EXPECT_TRUE(d().Sees("Mrs Susan Carr"));
  EXPECT_TRUE(d().Sees("Daughter-in-law. Visits most Sundays."));
  EXPECT_TRUE(d().Sees("H: 01632960512")) << "Joyce Baldwin has a home number only";

  // A number on a card not chosen: the card is chosen, then the number
  // copied without its prefix.
  ASSERT_TRUE(d().Tap("M: 07700900655"));
  EXPECT_TRUE(d().Sees("Granddaughter. Video calls on Wednesdays at 4pm; brings the family photos."));
  EXPECT_TRUE(d().Sees("www.sarahcarrpottery.example"));
  EXPECT_FALSE(d().Sees("Daughter-in-law. Visits most Sundays."));
  ASSERT_TRUE(d().Tap("graham.carr@mail.example"));
  EXPECT_EQ(d().Copied(), (std::vector<std::string>{"07700900655", "graham.carr@mail.example"}));
  EXPECT_TRUE(d().Sees("Son. Works shifts; best reached by text."));

  // A drag that starts on a number scrolls and copies nothing.
  d().Drag(560, 420, 560, 300);
  EXPECT_EQ(d().Copied().size(), 2u);
}

TEST_F(KeyContacts, EditingIsOfferedBySeniorityStatusAndThePortal) {
  struct Case {
    std::string name;
    int senior, admin;
    int status;  // the resident's
    std::string ffCode, ffConfig;
    bool offered;
  };
  const std::string on = "Edit Care PlançKey Contactsç1ç0ç0ç0Æ", off = "Edit Care PlançKey Contactsç0ç0ç0ç0Æ";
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
    d().StartTest();
    auto& s = State();
    s.StaffIndex = 102;
    s.ClientID = 7;
    s.SeniorFlag = c.senior;
    s.AdminFlag = c.admin;
    s.FFCode = c.ffCode;
    home().Query("UPDATE CarePlanResident SET Active = ?1 WHERE ClientID = 7", {c.status});
    if (!c.ffCode.empty()) home().Script("GetFFConfig", {.text = c.ffConfig});
    Open();
    EXPECT_EQ(d().Sees("Edit Contact"), c.offered);
    EXPECT_EQ(d().Sees("Add New"), c.offered);
    EXPECT_EQ(d().Sees("Available Residents"), c.ffCode.empty()) << "relatives switch no resident";
    // The same rule for a resident without contacts.
    home().Query("DELETE FROM Contact WHERE ClientID = 7");
    Open();
    EXPECT_TRUE(d().Sees("There are currently no contacts."));
    EXPECT_EQ(d().Sees("Add New"), c.offered);
  }
  State().FFCode = "";
}

TEST_F(KeyContacts, ANewContactIsAddedAndShownAsACard) {
  Open();
  ASSERT_TRUE(d().Tap("Add New"));
  ASSERT_EQ(d().Scene(), "contact_add2");
  EXPECT_TRUE(d().Sees("Add New Contact"));
  EXPECT_FALSE(d().Sees("Delete Record"));
  Enter(kForenameX, kNameY, "Rose");
  Enter(kSurnameX, kNameY, "O'Hara");
  Enter(kMobileX, kNumbersY, "07700 9OO111");  // letters are dropped as they are typed
  Enter(kWebX, kWebY, "www.rose?.example");
  Enter(kForenameX, kAddress1Y, "4 Elm Row, Kenley");
  d().TapAt(kTickX, kTickY);
  ASSERT_TRUE(d().Tap("Add Contact"));
  ASSERT_TRUE(d().Sees("Are you sure the information entered is correct?"));
  ASSERT_TRUE(d().Tap("Yes"));

  // No title was chosen: none is sent.
  EXPECT_EQ(Body("ContactUpdate"),
            std::string(kLeading) +
                "ContactID=-1&txtForename=Rose&txtSurname=O%27Hara&txtCategory=1&txtCompany=&"
                "txtAddress1=4%20Elm%20Row%2c%20Kenley&txtAddress2=&txtAddress3=&txtAddress4=&txtPostcode=&"
                "txtHomeNumber=&txtWorkNumber=&txtMobileNumber=07700%209111&txtEmail=&"
                "txtWebAddress=www%2erose%2eexample&txtNotes=&txtPrimary=1&CurrentStaffID=102&ClientID=7");
  ASSERT_EQ(d().Scene(), "carePlan_keyContacts2");
  EXPECT_TRUE(d().Sees("Rose O'Hara"));
  EXPECT_TRUE(d().Sees("M: 07700 9111"));
  EXPECT_EQ(home().Query("SELECT IsPrimary FROM Contact WHERE Surname = 'O''Hara' AND ClientID = 7")[0][0], "1");
}

TEST_F(KeyContacts, AChangedContactSendsItsTitleAndCompanyBackAndADeletedOneGoes) {
  // A title outside the list and a company that the form does not show.
  home().Query("UPDATE Contact SET Title = ' Miss ', CompanyName = 'Kenley Motors' WHERE ContactID = 521");
  Open();
  ASSERT_TRUE(d().Tap("Miss Graham Carr"));
  ASSERT_TRUE(d().Tap("Edit Contact"));
  EXPECT_EQ(home().RequestsFor("GetContactRecord").back().Param(1), "521");
  EXPECT_TRUE(d().Sees("Edit Contact - Miss Graham Carr"));
  Enter(kWorkX, kNumbersY, "01632 960800");
  ASSERT_TRUE(d().Tap("Save Changes"));
  ASSERT_TRUE(d().Tap("Yes"));
  EXPECT_EQ(Body("ContactUpdate"),
            std::string(kLeading) +
                "ContactID=521&txtTitle=Miss&txtForename=Graham&txtSurname=Carr&txtCategory=1&"
                "txtCompany=Kenley%20Motors&txtAddress1=27%20Willow%20Close&txtAddress2=Kenley&txtAddress3=&"
                "txtAddress4=Ashford&txtPostcode=AS3%205JP&txtHomeNumber=01632960781&txtWorkNumber=01632%20960800&"
                "txtMobileNumber=07700900624&txtEmail=graham%2ecarr%40mail%2eexample&txtWebAddress=&"
                "txtNotes=Son%2e%20Works%20shifts%3b%20best%20reached%20by%20text%2e&txtPrimary=0&"
                "CurrentStaffID=102&ClientID=7");
  EXPECT_EQ(home().Query("SELECT CompanyName, WorkNumber FROM Contact WHERE ContactID = 521")[0],
            (std::vector<std::string>{"Kenley Motors", "01632 960800"}));

  // The title chosen as the person's own entry, then cancelled: sent empty.
  home().ClearRequests();
  ASSERT_TRUE(d().Tap("Miss Graham Carr"));
  ASSERT_TRUE(d().Tap("Edit Contact"));
  d().TapAt(kTitleX, kNameY);
  ASSERT_TRUE(d().Tap("Your entry..."));
  ASSERT_TRUE(d().Sees("Enter a custom title:"));
  ASSERT_TRUE(d().Tap("Cancel"));
  ASSERT_TRUE(d().Tap("Save Changes"));
  ASSERT_TRUE(d().Tap("Yes"));
  EXPECT_NE(Body("ContactUpdate").find("&txtTitle=&txtForename=Graham&"), std::string::npos) << Body("ContactUpdate");

  home().ClearRequests();
  ASSERT_TRUE(d().Tap("Graham Carr"));
  ASSERT_TRUE(d().Tap("Edit Contact"));
  ASSERT_TRUE(d().Tap("Delete Record"));
  ASSERT_TRUE(d().Sees("Are you sure you want to delete this contact?"));
  ASSERT_TRUE(d().Tap("Yes"));
  EXPECT_EQ(Body("ContactDelete"), std::string(kLeading) + "ContactID=521&CurrentStaffID=102&ClientID=7");
  ASSERT_EQ(d().Scene(), "carePlan_keyContacts2");
  EXPECT_FALSE(d().Sees("Graham Carr"));
}

TEST_F(KeyContacts, AContactThatCannotBeLoadedOpensNoFormAndAFailedSaveKeepsTheForm) {
  struct Case {
    const char* reply;
    const char* alert;
  };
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

  ASSERT_TRUE(d().Tap("Edit Contact"));
  Enter(kForenameX, kNameY, "Susannah");
  home().Script("ContactUpdate", {.text = "Not Found", .times = 1});
  ASSERT_TRUE(d().Tap("Save Changes"));
  ASSERT_TRUE(d().Tap("Yes"));
  EXPECT_TRUE(d().Sees("There was an unknown error saving your record.  Please contact support."));
  d().Tap("OK");
  EXPECT_EQ(d().Scene(), "contact_add2");
  EXPECT_TRUE(d().Sees("Susannah"));
  EXPECT_EQ(home().Query("SELECT Forename FROM Contact WHERE ContactID = 511")[0][0], "Susan");
}

}  // namespace
}  // namespace careplan
