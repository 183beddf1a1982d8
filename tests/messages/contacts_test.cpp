// The contacts directory and the contact editor: a contact added, changed
// and removed and read back in the directory, the editor's rules and what
// each person may do.
#include "core/link/server_link.h"
#include "core/toolkit/cooledit.h"
#include "core/toolkit/theme.h"
#include "platform/http.h"
#include "tests/messages/fixture.h"

namespace messages {
using namespace core;
namespace {

using platform::EscapeForServer;

// Drives the directory and the contact editor and checks each step in what the screen shows, what
// is posted and what the home's Contact table then holds. Directory starts from the list, as a
// person would, while Editor opens the form directly with chosen parameters. SaveAndConfirm starts
// recording afresh before each save, so PostedBody cannot return an earlier one. Notices stay up
// until CloseAlerts, so tests close them before they go on using the screen.
class ContactsTest : public MessagesTest {
 protected:
  void Directory(int admin = 1) {
    SignedIn(104, "Helen Marsh", admin);
    d().Open("contacts");
  }
  void Search(const std::string& text) {
    ASSERT_TRUE(driver::TapField(d(), "Search Text:"));
    ASSERT_TRUE(d().Type(text));
    ASSERT_TRUE(d().Tap("Apply Filter"));
  }
  // A clientId of -1 means a contact of the home. Any other id makes it a resident's contact, and
  // Source changes along with it.
  void Editor(platform::Value contactId, platform::Value clientId = -1, const std::string& clientName = "") {
    SignedIn(104, "Helen Marsh", 1);
    d().Open("contacts_add", platform::MakeParams({{"ContactID", contactId},
                                                   {"Category", ""},
                                                   {"Source", clientId.Number() == -1 ? "Contacts" : "CPCon"},
                                                   {"SourceID", 0},
                                                   {"ClientID", clientId},
                                                   {"ClientName", clientName}}));
  }
  // Opens the drop-down of a label and picks a row of its list.
  void Choose(const std::string& label, const std::string& text) {
    // The same text may already stand on the form, so its places are noted before the list opens
    // and only a new one is tapped.
    auto before = Matches(text);
    ASSERT_TRUE(driver::TapField(d(), label));
    ASSERT_TRUE(TapAdded(text, before)) << text;
  }
  void SaveAndConfirm(const std::string& button = "Save Changes") {
    Watch();
    ASSERT_TRUE(d().Tap(button));
    ASSERT_TRUE(d().Sees("Continue?"));
    ASSERT_TRUE(d().Tap("Yes"));
  }
  std::string Contact(const std::string& column, const std::string& surname) {
    // The column may be an expression such as COUNT(*). Only the first row's value comes back, so
    // the surname should belong to one contact.
    return Sql("SELECT " + column + " FROM Contact WHERE Surname = '" + surname + "'");
  }
};

// One long test because each step needs the record the step before it left: the id the home gave
// the new contact is used to check both the edit and the delete.
TEST_F(ContactsTest, AContactIsAddedChangedAndRemovedAndTheDirectoryShowsEachStep) {
  Directory();
  ASSERT_TRUE(d().Tap("Add New"));
  ASSERT_EQ(d().Scene(), "contacts_add");
  EXPECT_FALSE(d().Sees("Delete Contact"));
  EXPECT_EQ(Count("GetContactRecord"), 0u) << "a new contact is not fetched";

  // A title of the person's own, by "Your entry...".
  Choose("Title:", "Your entry...");
  ASSERT_TRUE(d().Type("Revd"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_TRUE(d().Sees("Revd"));
  EXPECT_FALSE(CoolEditInputBoxOpen()) << "the box's touch stops with it";
  Enter("Forename:", "Grace");
  Enter("Surname:", "Ellery");
  Choose("Category:", "Health Professional");
  Enter("Business Name:", "Hollybrook Chiropody");
  Enter("Address 1:", "5 Mill Lane");
  Enter("Post Code:", "AS4 9ZZ");
  Enter("Home Number:", "01632 960-555 ext");  // digits only
  Enter("Email Address:", "grace@chiropody.example");
  ASSERT_TRUE(d().Tap("EditButtonSmall.png"));
  ASSERT_TRUE(d().Type("Visits every six weeks."));
  ASSERT_TRUE(d().Tap("OK"));
  // The field is a tick box: one tap turns it on, which gives txtPrimary=1 below.
  ASSERT_TRUE(driver::TapField(d(), "Primary?:"));

  SaveAndConfirm();
  // The whole body is compared, so the order of the fields counts and empty ones must still be
  // sent. ContactID=-1 asks for a new record, the category goes as its number, and "01632 960-555
  // ext" has become 01632960555.
  EXPECT_EQ(PostedBody("ContactUpdate"),
            PostBody("ContactID=-1&txtTitle=Revd&txtForename=Grace&txtSurname=Ellery&txtCategory=5&txtCompany=" +
                     EscapeForServer("Hollybrook Chiropody") + "&txtAddress1=" + EscapeForServer("5 Mill Lane") +
                     "&txtAddress2=&txtAddress3=&txtAddress4=&txtPostcode=" + EscapeForServer("AS4 9ZZ") +
                     "&txtHomeNumber=01632960555&txtWorkNumber=&txtMobileNumber=&txtEmail=" +
                     EscapeForServer("grace@chiropody.example") + "&txtWebAddress=&txtNotes=" +
                     EscapeForServer("Visits every six weeks.") + "&txtPrimary=1&CurrentStaffID=104&ClientID=-1"));
  CloseAlerts();
  ASSERT_EQ(d().Scene(), "contacts") << "back to the directory";
  // The post carried -1, so the new id can only be learned from the home's table.
  std::string id = Contact("ContactID", "Ellery");
  ASSERT_NE(id, "");
  // Narrowing the list to this contact also makes the Edit Record button tapped below the one on
  // her card.
  Search("Ellery");
  EXPECT_EQ(home().RequestsFor("GetContacts").back().Param(1), "Ellery");
  EXPECT_TRUE(d().Sees("Health Professional"));
  EXPECT_TRUE(d().Sees("Revd Grace Ellery"));
  EXPECT_TRUE(d().Sees("Hollybrook Chiropody"));
  EXPECT_TRUE(d().Sees("Primary Contact"));
  // The primary marker reads in red.
  std::optional<driver::Seen> primary = driver::FindText(d(), "Primary Contact");
  ASSERT_TRUE(primary);
  std::optional<platform::Color> ink = driver::InkOf(d(), *primary);
  ASSERT_TRUE(ink);
  // Compared with the theme's own colour, so a new shade there does not break the test.
  EXPECT_TRUE(driver::SameInk(*ink, core::theme::kPrimaryContact));
  EXPECT_TRUE(d().Sees("Visits every six weeks."));

  // Changed: the mobile number.
  ASSERT_TRUE(d().Tap("Edit Record"));
  ASSERT_EQ(d().Scene(), "contacts_add");
  EXPECT_EQ(home().RequestsFor("GetContactRecord").back().Param(1), id);
  EXPECT_TRUE(d().Sees("Grace"));
  Enter("Mobile Number:", "07700900999");
  SaveAndConfirm();
  std::string changed = PostedBody("ContactUpdate");
  // Found at place 0 means the body begins so: the real id now replaces -1, and the title and
  // forename go back as loaded although nobody retyped them.
  EXPECT_EQ(changed.find(PostBody("ContactID=" + id + "&txtTitle=Revd&txtForename=Grace&")), 0u) << changed;
  EXPECT_NE(changed.find("&txtMobileNumber=07700900999&"), std::string::npos);
  CloseAlerts();
  ASSERT_EQ(d().Scene(), "contacts");
  Search("Ellery");
  EXPECT_TRUE(d().Sees("07700900999"));

  // Removed.
  ASSERT_TRUE(d().Tap("Edit Record"));
  ASSERT_TRUE(d().Tap("Delete Contact"));
  EXPECT_TRUE(d().Sees("Are you sure you want to delete this contactt?"));
  ASSERT_TRUE(d().Tap("Yes"));
  CloseAlerts();
  // The recording started by the last SaveAndConfirm is still running, so the delete needs no
  // Watch of its own.
  EXPECT_EQ(PostedBody("ContactDelete"), PostBody("ContactID=" + id + "&CurrentStaffID=104&ClientID=-1"));
  // COUNT(*) returns a row even when nothing matches, so "0" shows the record is gone.
  EXPECT_EQ(Contact("COUNT(*)", "Ellery"), "0");
  ASSERT_EQ(d().Scene(), "contacts");
  Search("Ellery");
  EXPECT_FALSE(d().Sees("Revd Grace Ellery"));
}

TEST_F(ContactsTest, ADeleteIsConfirmedWithTheSameNoticeAndGoesBack) {
  Directory();
  ASSERT_TRUE(d().Tap("Edit Record"));
  ASSERT_EQ(d().Scene(), "contacts_add");
  ASSERT_TRUE(d().Tap("Delete Contact"));
  ASSERT_TRUE(d().Tap("Yes"));
  EXPECT_TRUE(d().Sees("Records Saved\nYour contact record has been updated."));
  // The notice has not been closed yet, so the editor is left without waiting for it.
  EXPECT_EQ(d().Scene(), "contacts");
}

TEST_F(ContactsTest, AHomeContactNeedsACategoryAndABusinessNeedsItsName) {
  // -1 with no resident: a new contact of the home, the case where a category must be chosen.
  Editor(-1);
  Enter("Surname:", "Nkemelu");
  ASSERT_TRUE(d().Tap("Save Changes"));
  EXPECT_TRUE(d().Sees("You must select a contact category to save your contact."));
  CloseAlerts();
  // The choice settles the first rule and brings in the second, as this category needs a company
  // name.
  Choose("Category:", "Supplier / Business");
  ASSERT_TRUE(d().Tap("Save Changes"));
  EXPECT_TRUE(d().Sees("You must enter a company name for this contact type."));
  CloseAlerts();
  EXPECT_EQ(Count("ContactUpdate"), 0u);

  // A refused save keeps the form for another try.
  Enter("Business Name:", "Nkemelu Laundry Services");
  // One refusal only, so the second save below reaches the home's ordinary handling.
  home().Script("ContactUpdate", {.text = "Failed", .times = 1});
  SaveAndConfirm();
  EXPECT_TRUE(d().Sees("There was an unknown error saving your record.  Please contact support."));
  CloseAlerts();
  EXPECT_EQ(d().Scene(), "contacts_add");
  EXPECT_TRUE(d().Sees("Nkemelu Laundry Services"));
  // Saved again with nothing retyped, which works only if the refused form kept its values.
  SaveAndConfirm();
  EXPECT_NE(PostedBody("ContactUpdate").find("&txtCategory=4&"), std::string::npos);
  EXPECT_EQ(Contact("CompanyName", "Nkemelu"), "Nkemelu Laundry Services");
}

TEST_F(ContactsTest, AResidentsRelativeHasNoCategoryOrBusinessToChoose) {
  // Contact 511 belongs to resident 7, so the editor shows a fixed category and the resident's
  // name.
  Editor(511, 7, "Edith Carr");
  EXPECT_TRUE(d().Sees("Resident Relative / Friend"));
  EXPECT_TRUE(d().Sees("Resident Name:"));
  EXPECT_TRUE(d().Sees("Edith Carr"));
  EXPECT_FALSE(d().Sees("Business Name:"));
  EXPECT_TRUE(d().Sees("Susan"));
  SaveAndConfirm();
  std::string body = PostedBody("ContactUpdate");
  // Category 1 is posted although no one chose it, and the company goes empty.
  EXPECT_NE(body.find("&txtCategory=1&txtCompany=&"), std::string::npos) << body;
  EXPECT_NE(body.find("&ClientID=7"), std::string::npos);
  EXPECT_EQ(Sql("SELECT ClientID FROM Contact WHERE ContactID = 511"), "7");
}

TEST_F(ContactsTest, OnlyAdministratorsAddAndEditAndOnlyTheHomesOwnContacts) {
  struct Case {
    int admin;
    std::string search;
    bool editable;
  };
  // Without administrator rights nothing can be edited. An administrator can edit a card of the
  // unfiltered list, but not those found by "Out of Hours" or "Susan".
  for (const Case& c :
       {Case{0, "", false}, Case{1, "", true}, Case{1, "Out of Hours", false}, Case{1, "Susan", false}}) {
    SCOPED_TRACE(std::to_string(c.admin) + " " + c.search);
    d().Reset();
    Directory(c.admin);
    // Add New depends on the person alone, whatever card is on show.
    EXPECT_EQ(d().Sees("Add New"), c.admin == 1);
    if (!c.search.empty()) Search(c.search);
    // Without a card on show, a missing Edit Record would prove nothing.
    EXPECT_FALSE(Matches("Notes").empty()) << "a card is shown";
    EXPECT_EQ(d().Sees("Edit Record"), c.editable);
  }
  // Still on the last case's screen, filtered by "Susan": clearing loads again with an empty text.
  ASSERT_TRUE(d().Tap("Clear Filter"));
  EXPECT_EQ(home().RequestsFor("GetContacts").back().Param(1), "");
}

TEST_F(ContactsTest, TheEditorsFrameFollowsItsParametersAndARefusalLeavesAWayOut) {
  // 0 is treated as an id and fetched, unlike -1, yet it offers no delete.
  Editor(0);
  EXPECT_EQ(home().RequestsFor("GetContactRecord").back().Param(1), "0") << "contact 0 is fetched";
  EXPECT_FALSE(d().Sees("Delete Contact"));
  EXPECT_TRUE(d().Sees("Finish"));

  d().Reset();
  // Set before the editor opens, so the frame is built in this mode, and set back afterwards so
  // that the cases below get the ordinary one.
  s().AssessmentMode = 1;
  Editor(503);
  EXPECT_TRUE(d().Sees("Get Help"));
  EXPECT_FALSE(d().Sees("Finish")) << "in assessment mode only help";
  s().AssessmentMode = 0;

  // Opening needs both answers, so each is refused in turn, once, and either refusal must leave
  // the screen without its form.
  for (const char* command : {"GetContactCategories", "GetContactRecord"}) {
    SCOPED_TRACE(command);
    d().Reset();
    home().Script(command, {.text = "User Not Active", .times = 1});
    Editor(503);
    EXPECT_TRUE(d().Sees("Account Not Active"));
    CloseAlerts();
    EXPECT_FALSE(d().Sees("Title:")) << "no form";
    // HaltNav must not stay set once the refusal has been dealt with.
    EXPECT_FALSE(s().HaltNav.Truthy());
    // The button can still be tapped without a form, but it must post nothing.
    ASSERT_TRUE(d().Tap("Save Changes"));
    EXPECT_EQ(Count("ContactUpdate"), 0u);
  }
}

}  // namespace
}  // namespace messages
