// The tabbed personal details editor as staff, relatives and assessors use
// it: reached from the section menu, who is offered editing, the Personal
// tab's checks, and its two saves' exact requests in both modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/relatives.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/widget_text.h"
#include "tests/support/home_dates.h"
#include "tests/support/page.h"
#include "tests/support/suite.h"

namespace careplan {
namespace {

using core::State;
using driver::DemoHomeTest;
using driver::Driver;

// The fields that open each body compared here: site, device and system code, already
// percent-encoded and ending in an ampersand, so that a test appends its first own field directly.
// Whole bodies are compared as text, which makes field order and escaping part of what is checked.
constexpr const char* kPersonalDetails2Leading = "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&";

// A date as a post carries it.
std::string Escaped(std::string date) {
  // The search resumes at the place just replaced; the replacement holds no slash, so the loop
  // ends. 17/04/1938 becomes 17%2f04%2f1938, with the lower-case hex the posts use.
  for (size_t at = date.find('/'); at != std::string::npos; at = date.find('/', at)) date.replace(at, 1, "%2f");
  return date;
}

// Opens the editor on the demo home, changes it by tapping what is on screen, and reads the
// outcome from three places: the screen, the home's list of requests and its database. Tests that
// run several cases call StartTest for each, and then Prepare or their own session values before
// Open.
class PersonalEditor : public DemoHomeTest {
 protected:
  // The base class comes first because it brings up the home and the driver that the helpers reach
  // through.
  void SetUp() override {
    DemoHomeTest::SetUp();
    Prepare();
  }
  // A senior carer on Edith Carr's record.
  static void Prepare() {
    // Touches the session alone, so a test can call it again after StartTest. StaffIndex 102 is
    // the number that the saves send as txtStaffID, and ClientID 7 picks the record.
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ClientID = 7;
  }
  // FFCode and AssessmentMode are put back here because Prepare does not set them: a relative's or
  // an assessment's session would otherwise carry into a later test and change whether editing is
  // offered.
  void TearDown() override {
    core::ClearDialogs();
    State().FFCode = "";
    State().AssessmentMode = 0;
  }
  Driver& d() { return *drive_; }
  demo::Home& home() { return *drive_->Home(); }
  void Open() { d().Open("carePlan_personalDetails2"); }

  // Replaces a text row's text through its input box.
  void Retype(const std::string& shown, const std::string& text) {
    // The row is found by the text it shows, so this works only for a field that has text; an
    // empty one needs TapField with its caption. A failed ASSERT leaves this helper only, and the
    // test that called it runs on.
    ASSERT_TRUE(d().Tap(shown)) << "no field showing \"" << shown << "\"";
    ASSERT_TRUE(platform::FocusedTextField().Exists());
    // Emptied first so that the typed text replaces the old value instead of joining it. With an
    // empty text the field simply stays empty, which is how the room number case is made.
    platform::FocusedTextField().SetText("");
    ASSERT_TRUE(d().Type(text));
    ASSERT_TRUE(d().Tap("Continue"));
  }
  // Does not clear the request list. The caller does that just before, or requests from the
  // opening of the page would be counted with those of the save.
  void SaveAndConfirm() {
    ASSERT_TRUE(d().Tap("Save Changes"));
    ASSERT_TRUE(d().Sees("Are you sure the information entered is correct?"));
    ASSERT_TRUE(d().Tap("Yes"));
  }
  // The posts the home received, in order.
  std::vector<std::string> Posts() {
    std::vector<std::string> posts;
    // Reads are left out, so the reload that follows a save does not disturb a comparison, while
    // the order of the posts is kept and can be checked.
    for (const auto& r : home().Requests())
      if (r.method == "POST") posts.push_back(r.command);
    return posts;
  }
  std::string Body(const std::string& command) {
    // When a command was not sent exactly once, the count comes back in place of a body, for
    // example "sent 0 times". The comparison then fails with a message that says why, and no
    // missing element is read.
    auto sent = home().RequestsFor(command);
    return sent.size() == 1 ? sent[0].body : "sent " + std::to_string(sent.size()) + " times";
  }
};

// The whole round trip of a save: menu, edit, two posts, the database and the page read back.
TEST_F(PersonalEditor, ASeniorChangesThePersonalTabFromTheSectionMenuAndSeesItAfterTheReload) {
  d().Open("carePlan_Notes");
  ASSERT_TRUE(d().Tap("Care Plan Options"));
  ASSERT_TRUE(d().Tap("Personal Details"));
  ASSERT_EQ(d().Scene(), "carePlan_personalDetails2");
  EXPECT_TRUE(d().Sees("Edie"));
  EXPECT_TRUE(d().Sees("Elm Street Surgery"));

  ASSERT_TRUE(d().Tap("Edit Details"));
  Retype("Edie", "Eddie");
  // Cleared after the page has loaded, so that the single GetCarePlan_PersonalDetails counted
  // below can only be the reload after the save.
  home().ClearRequests();
  SaveAndConfirm();

  // One confirmation sends two posts, the core details before the contacts.
  EXPECT_EQ(Posts(), (std::vector<std::string>{"PersonalDetails_CoreUpdate", "PersonalDetails_ContactsUpdate"}));
  // Only txtPrefer was changed, yet the whole tab is sent, with empty fields present and blank.
  // The two dates are asked of the home and escaped here, so the test holds no fixed date for
  // them.
  EXPECT_EQ(Body("PersonalDetails_CoreUpdate"),
            std::string(kPersonalDetails2Leading) +
                "ClientID=7&txtType=1&txtSex=Female&txtTitle=Mrs&txtForename=Edith&txtForename2=&txtSurname=Carr&"
                "txtPrefer=Eddie&txtMarried=Widowed&txtDOA=" +
                Escaped(driver::ArrivedOn(home(), 7)) + "&txtDOB=" + Escaped(driver::BornOn(home(), 7)) +
                "&RoomSuffix=Rowan%20Wing&"
                "txtRoom=4&txtRoomSuffix2=&txtCareSex=Female&txtPrimaryCare=102&txtReligionPreferences=None&"
                "txtAfterDeathPreferences=Cremation&txtNationality=British&txtAllocation=1&txtStaffID=102");
  // The contacts travel as numbers, not names. Mental and Funeral are -1, whose minus sign is
  // escaped as %2d.
  EXPECT_EQ(
      Body("PersonalDetails_ContactsUpdate"),
      std::string(kPersonalDetails2Leading) + "ClientID=7&Surgery=602&GP=612&Mental=%2d1&Funeral=%2d1&txtStaffID=102");
  EXPECT_EQ(home().Query("SELECT PreferKnownAs FROM ResidentDetails WHERE ClientID = 7")[0][0], "Eddie");

  // Read back, read-only, on the tab that was saved.
  EXPECT_EQ(home().RequestsFor("GetCarePlan_PersonalDetails").size(), 1u);
  // The field was retyped before the save, so it is the return of "Edit Details" and the absence
  // of "Save Changes" that show editing has ended.
  EXPECT_TRUE(d().Sees("Eddie"));
  EXPECT_TRUE(d().Sees("Edit Details"));
  EXPECT_FALSE(d().Sees("Save Changes"));
}

// Each row sets the session and the record from scratch and looks only at whether the edit button
// is there.
TEST_F(PersonalEditor, EditingIsOfferedBySeniorityStatusPortalSettingsOrAssessment) {
  struct Case {
    std::string name;
    int senior, admin;
    std::string status;  // the resident's, "" leaves it
    std::string ffCode, ffConfig;
    int assessment;
    bool offered;
  };
  // The rows also fix which rule wins. A resident's status of 0 takes editing away from seniors
  // and administrators alike; a portal code outranks both staff flags, as the row with both set
  // and no editing shows; an assessment needs neither flag. An empty ffConfig leaves the home's
  // own reply in place.
  const std::vector<Case> cases = {
      {"a senior, an active resident", 1, 0, "", "", "", 0, true},
      {"an administrator", 0, 1, "", "", "", 0, true},
      {"a carer without flags", 0, 0, "", "", "", 0, false},
      {"a senior, a resident who has left", 1, 0, "0", "", "", 0, false},
      {"an administrator, a resident who has left", 0, 1, "0", "", "", 0, false},
      {"a relative whose last row says no", 1, 1, "", "FF-CARR-7", "", 0, false},
      {"a relative allowed to edit", 0, 0, "", "FF-CARR-7", "Edit Care PlançPersonal Detailsç1ç0ç0ç0", 0, true},
      {"an assessment, whoever", 0, 0, "", "", "", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new start for each row, since the status written for one resident would otherwise decide
    // the rows after it.
    d().StartTest();
    auto& s = State();
    s.StaffIndex = 102;
    s.SeniorFlag = c.senior;
    s.AdminFlag = c.admin;
    s.FFCode = c.ffCode;
    s.AssessmentMode = c.assessment;
    // In assessment mode the number names a pre-admission assessment, so 3 is used there and the
    // resident 7 elsewhere.
    s.ClientID = c.assessment ? 3 : 7;
    // Status and portal reply are set before Open, because the page decides on the button from
    // what it loads.
    if (!c.status.empty()) home().Query("UPDATE Resident SET Status = ?1 WHERE ClientID = 7", {c.status});
    if (!c.ffConfig.empty()) {
      home().Script("GetFFConfig", {.text = c.ffConfig});
    }
    Open();
    // Proves that the page is up. Without it, a page that failed to open would pass each row that
    // expects no button.
    ASSERT_TRUE(d().Sees("Personal"));
    EXPECT_EQ(d().Sees("Edit Details"), c.offered);
    // The scripted GetFFConfig reply has no limit on its uses, so it has to be removed before the
    // next row.
    home().ClearScripts();
    core::ClearDialogs();
  }
}

// A stored value that the choices do not offer must survive an edit in which nobody touches it,
// both on screen and in the post.
TEST_F(PersonalEditor, ValuesInNoListStartAsStoredAndGoBackUntouched) {
  // A title typed on another device, a primary carer who has left, a
  // contact no longer in the home's lists.
  home().Query("UPDATE ResidentDetails SET Title = 'Dame' WHERE ClientID = 7");
  // 102 is also the primary carer on Edith's record. Making them inactive leaves the record
  // pointing at someone who is no longer current staff.
  home().Query("UPDATE Staff SET Active = 0 WHERE StaffID = 102");
  Open();
  ASSERT_TRUE(d().Sees("Dame"));
  ASSERT_TRUE(d().Tap("Edit Details"));
  EXPECT_TRUE(d().Sees("Dame"));
  EXPECT_TRUE(d().Sees("Daniel Okafor"));
  home().ClearRequests();
  SaveAndConfirm();
  // The searches include the ampersand on both sides, so the whole value has to match and not just
  // its beginning. The carer is sent as the number 102, though the screen shows a name.
  std::string body = Body("PersonalDetails_CoreUpdate");
  EXPECT_NE(body.find("&txtTitle=Dame&"), std::string::npos) << body;
  EXPECT_NE(body.find("&txtPrimaryCare=102&"), std::string::npos) << body;
}

// Follows the two special rows of the lists: "Your entry..." stays on the page and opens an input
// box, while "New entry..." leaves for another scene.
TEST_F(PersonalEditor, OwnEntriesAreTypedInAndANewContactLeavesForTheContactEditor) {
  Open();
  ASSERT_TRUE(d().Tap("Edit Details"));
  // Cancelling the own value leaves the title empty, and the check says so.
  ASSERT_TRUE(d().Tap("Mrs"));
  ASSERT_TRUE(d().Tap("Your entry..."));
  ASSERT_TRUE(d().Sees("Enter a custom value for this option"));
  ASSERT_TRUE(d().Tap("Cancel"));
  EXPECT_FALSE(d().Sees("Enter a custom value for this option"));
  // The page's check runs before the confirmation question, so this taps the button directly;
  // SaveAndConfirm would fail waiting for the question.
  ASSERT_TRUE(d().Tap("Save Changes"));
  EXPECT_TRUE(d().Sees("Please select a title."));
  core::ClearDialogs();

  // The title is empty after the cancelled entry, so there is no text to tap and the field is
  // found by its caption.
  ASSERT_TRUE(driver::TapField(d(), "Title:"));
  ASSERT_TRUE(d().Tap("Your entry..."));
  ASSERT_TRUE(d().Type("Lady"));
  ASSERT_TRUE(d().Tap("Continue"));
  EXPECT_TRUE(d().Sees("Lady"));
  home().ClearRequests();
  SaveAndConfirm();
  EXPECT_NE(Body("PersonalDetails_CoreUpdate").find("&txtTitle=Lady&"), std::string::npos);

  // The save has put the page back to read-only, so editing has to be opened again before a
  // contact can be tapped.
  ASSERT_TRUE(d().Tap("Edit Details"));
  ASSERT_TRUE(d().Tap("Elm Street Surgery"));
  home().ClearRequests();
  ASSERT_TRUE(d().Tap("New entry..."));
  EXPECT_EQ(d().Scene(), "contacts_add");
  EXPECT_TRUE(Posts().empty()) << "nothing is saved on the way";
}

// Each row spoils one field of an otherwise valid record, so the message seen belongs to that
// field.
TEST_F(PersonalEditor, TheChecksStopTheSaveWithTheirMessageAndSendNothing) {
  struct Case {
    std::string field, typed, message;
  };
  // Each value lies just outside its rule: names of two letters where three pass, 31 April in a
  // month of 30 days, and 29 February 1900, a year divisible by 100 but not by 400. The first
  // column is the text on screen that Retype taps; the two dates are read once, before the loop,
  // and must still match the page after each StartTest.
  const std::vector<Case> cases = {
      {"Edith", "Al", "Please enter a valid forename."},
      {"Carr", "Oz", "Please enter a valid surname."},
      {"4", "", "Please enter a valid room number.  For Day Care residents use 99."},
      {driver::ArrivedOn(home(), 7), "31/04/2023", "Please enter a valid date of arrival."},
      {driver::BornOn(home(), 7), "29/02/1900", "Please enter a valid date of birth."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    d().StartTest();
    Prepare();
    Open();
    ASSERT_TRUE(d().Tap("Edit Details"));
    Retype(c.field, c.typed);
    home().ClearRequests();
    ASSERT_TRUE(d().Tap("Save Changes"));
    EXPECT_TRUE(d().Sees("Missing Information"));
    EXPECT_TRUE(d().Sees(c.message));
    core::ClearDialogs();
    // The message must come instead of the posts, not beside them; the list was cleared just
    // before the tap.
    EXPECT_TRUE(Posts().empty());
    EXPECT_TRUE(d().Sees("Save Changes")) << "editing goes on";
  }
  // Three letters and a leap day of a year divisible by 400 pass.
  d().StartTest();
  Prepare();
  Open();
  ASSERT_TRUE(d().Tap("Edit Details"));
  Retype("Edith", "Eda");
  // 2000 is divisible by 400, so 29/02/2000 exists. The date is asked of the home again because
  // this is a new start.
  Retype(driver::BornOn(home(), 7), "29/02/2000");
  home().ClearRequests();
  SaveAndConfirm();
  // Two posts, core and contacts, mean that both edge values were accepted.
  EXPECT_EQ(Posts().size(), 2u);
}

// The two ways back differ: "No" returns to the form with the edits kept, "Cancel" leaves editing
// and shows the stored values again.
TEST_F(PersonalEditor, CancelAndNoSendNothingAndCancelDropsTheEdits) {
  Open();
  ASSERT_TRUE(d().Tap("Edit Details"));
  EXPECT_FALSE(d().Sees("Edit Details"));
  Retype("Edie", "Eddie");
  home().ClearRequests();
  ASSERT_TRUE(d().Tap("Save Changes"));
  ASSERT_TRUE(d().Tap("No"));
  EXPECT_TRUE(d().Sees("Eddie"));
  ASSERT_TRUE(d().Tap("Cancel"));
  // The old name returns without any post having gone out, so the stored record was never changed.
  EXPECT_TRUE(d().Sees("Edie"));
  EXPECT_FALSE(d().Sees("Eddie"));
  EXPECT_TRUE(d().Sees("Edit Details"));
  EXPECT_TRUE(Posts().empty());
}

// The save is two separate requests and the first is not undone when the second is refused. The
// page therefore has to stay in editing, so that the user can try again.
TEST_F(PersonalEditor, ARefusedContactsStepKeepsTheCoreSavedAndTheEditsOnScreen) {
  Open();
  ASSERT_TRUE(d().Tap("Edit Details"));
  Retype("Edie", "Eddie");
  // Limited to one use, so the second save further down would get the home's ordinary reply to its
  // contacts if it sent them.
  home().Script("PersonalDetails_ContactsUpdate", {.text = "ERROR", .times = 1});
  home().ClearRequests();
  SaveAndConfirm();
  EXPECT_EQ(Posts(), (std::vector<std::string>{"PersonalDetails_CoreUpdate", "PersonalDetails_ContactsUpdate"}));
  EXPECT_TRUE(d().Sees("Unknown Error"));
  EXPECT_FALSE(d().Sees("Records Saved"));
  core::ClearDialogs();
  // The database already holds the new name although the user was told of an error.
  EXPECT_EQ(home().Query("SELECT PreferKnownAs FROM ResidentDetails WHERE ClientID = 7")[0][0], "Eddie");
  EXPECT_TRUE(d().Sees("Save Changes"));
  EXPECT_TRUE(d().Sees("Eddie"));
  EXPECT_TRUE(home().RequestsFor("GetCarePlan_PersonalDetails").empty()) << "no reload after a refusal";

  // A refused core step sends no contacts.
  home().Script("PersonalDetails_CoreUpdate", {.text = "ERROR", .times = 1});
  home().ClearRequests();
  SaveAndConfirm();
  // Editing is still open from the refusal above, so the second save needs no tap on "Edit
  // Details". The missing contacts post shows that the second step waits for the first to succeed.
  EXPECT_EQ(Posts(), (std::vector<std::string>{"PersonalDetails_CoreUpdate"}));
}

// The same form on an assessment must write to the assessment's own commands and table, and leave
// the residents' alone.
TEST_F(PersonalEditor, AnAssessmentSavesThroughTheAssessmentTwins) {
  State().AssessmentMode = 1;
  State().ClientID = 3;
  // With the senior flag off, the edit button tapped below is there because of the assessment
  // mode.
  State().SeniorFlag = 0;
  Open();
  ASSERT_TRUE(d().Sees("Peggy"));
  EXPECT_FALSE(d().Sees("Available Residents"));
  // The header card names the person assessed, as a pre-assessment.
  EXPECT_TRUE(d().Sees("Margaret O'Neill"));
  EXPECT_TRUE(d().Sees("Pre-Assessment"));
  ASSERT_TRUE(d().Tap("Edit Details"));
  Retype("Peggy", "Maggie");
  home().ClearRequests();
  SaveAndConfirm();
  EXPECT_EQ(Posts(), (std::vector<std::string>{"Assessment_PersonalDetails_CoreUpdate",
                                               "Assessment_PersonalDetails_ContactsUpdate"}));
  std::string body = Body("Assessment_PersonalDetails_CoreUpdate");
  // Searching backwards from position 0 can match only at the very start, so this checks that the
  // body begins with the shared fields and ClientID=3.
  EXPECT_EQ(body.rfind(std::string(kPersonalDetails2Leading) + "ClientID=3&", 0), 0u) << body;
  EXPECT_NE(body.find("&txtPrefer=Maggie&"), std::string::npos) << body;
  EXPECT_EQ(home().Query("SELECT PreferKnownAs FROM PreAssessment WHERE AssessmentID = '3'")[0][0], "Maggie");
  EXPECT_TRUE(d().Sees("Maggie"));
}

// Each case saves twice: first untouched, to see that the stored choice goes back, then with
// another choice picked.
TEST_F(PersonalEditor, TheMedicalTabSavesTheTreatmentGuideInBothModes) {
  struct Case {
    int assessment;
    std::string id, command, storedDnr, startsOn;
  };
  const std::vector<Case> cases = {
      {0, "7", "PersonalDetails_MedicalUpdate", "2", "Do Not Resuscitate"},
      // No known code reads as not applicable, and is sent as "0" unless changed.
      {1, "3", "Assessment_PersonalDetails_MedicalUpdate", "", "Not Applicable"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    d().StartTest();
    Prepare();
    State().AssessmentMode = c.assessment;
    State().ClientID = c.id;
    Open();
    ASSERT_TRUE(d().Tap("Medical"));
    EXPECT_TRUE(d().Sees(c.startsOn)) << "the badge";
    ASSERT_TRUE(d().Tap("Edit Details"));
    home().ClearRequests();
    SaveAndConfirm();
    // The resident's stored choice goes back as 2; the assessment, which shows "Not Applicable",
    // sends 0.
    EXPECT_NE(Body(c.command).find("&DNR=" + std::string(c.assessment ? "0" : "2") + "&"), std::string::npos)
        << Body(c.command);

    ASSERT_TRUE(d().Tap("Edit Details"));
    ASSERT_TRUE(d().Tap("See Treatment Notes"));
    // Cleared again so that the one request expected below is the second save and not the first.
    home().ClearRequests();
    SaveAndConfirm();
    auto sent = home().RequestsFor(c.command);
    ASSERT_EQ(sent.size(), 1u);
    // Field gives the value with its escapes undone, unlike Body, which gives the text as posted.
    EXPECT_EQ(sent[0].Field("DNR"), "3");
    EXPECT_EQ(sent[0].Field("ClientID"), c.id);
    EXPECT_EQ(sent[0].Field("Medical"), "");
    EXPECT_EQ(sent[0].Field("txtStaffID"), "102");
    if (!c.assessment) {
      // The full body is compared for the resident only. DNR and DNRDetail come after txtStaffID
      // here, where other saves end with the staff number.
      EXPECT_EQ(sent[0].body, std::string(kPersonalDetails2Leading) +
                                  "ClientID=7&Allergies=Penicillin%3b%20sticking%20plasters&"
                                  "Dietary=Soft%20diet%3b%20no%20added%20sugar&Medical=&txtStaffID=102&DNR=3&"
                                  "DNRDetail=Signed%20with%20her%20GP%20and%20her%20daughter%20Susan%2e%20Copy%20in%20"
                                  "the%20front%20of%20her%20file%2e");
    }
    EXPECT_TRUE(d().Sees("See Notes")) << "read back after the reload";
    EXPECT_TRUE(d().Sees("Medical")) << "the saved tab stays on show";
  }
  // The resident's own words go through unchanged.
  EXPECT_EQ(home().Query("SELECT Allergies FROM PreAssessment WHERE AssessmentID = '3'")[0][0], "Penicillin");
}

// A photo for the stand-in camera and library to hand over next.
void QueuePhoto(Driver& d) {
  // The picture is drawn on the spot: a green rectangle is captured to a file under the data root
  // and then removed, so that it does not stay over the page. The file's path is then handed to
  // the driver for the next "Select file".
  std::string photo = d.DataRoot() + "/new_portrait.jpg";
  platform::DisplayObject box = platform::NewRect(80, 60, 160, 120);
  box.SetFill(platform::Color::Rgb(60, 160, 90));
  ASSERT_TRUE(box.Capture(photo));
  box.Remove();
  d.Run({"photo", photo});
}

// The tab shows only part of what its request carries, so the test looks at fields changed, fields
// shown but left alone, and a field not on show.
TEST_F(PersonalEditor, TheAppearanceTabSendsAWeightWithItsPointAndKeepsWhatItDoesNotShow) {
  // Home care contact details are edited elsewhere; this save must not blank them.
  home().Query("UPDATE ResidentDetails SET DOMNumber = '01632 960111' WHERE ClientID = 7");
  Open();
  ASSERT_TRUE(d().Tap("Appearance"));
  ASSERT_TRUE(d().Tap("Edit Details"));
  ASSERT_TRUE(d().Tap("63"));
  platform::FocusedTextField().SetText("");
  // The box drops the second point and the letters but keeps the digit between them: 62.5.1kg
  // leaves 62.51.
  ASSERT_TRUE(d().Type("62.5.1kg"));
  ASSERT_TRUE(d().Tap("Continue"));
  EXPECT_TRUE(d().Sees("62.51")) << "one point, and digits only";
  ASSERT_TRUE(d().Tap("62.51"));
  platform::FocusedTextField().SetText("");
  ASSERT_TRUE(d().Type("62.5"));
  ASSERT_TRUE(d().Tap("Continue"));
  home().ClearRequests();
  SaveAndConfirm();

  // Exactly one post; with a new picture there would be an upload and a further post after it.
  EXPECT_EQ(Posts(), (std::vector<std::string>{"PersonalDetails_PersonalUpdate2"})) << "no picture, no upload";
  auto sent = home().RequestsFor("PersonalDetails_PersonalUpdate2");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("txtWeight"), "62.5");
  // The height is compared with what the home holds, since nothing was typed there.
  EXPECT_EQ(sent[0].Field("txtHeight"),
            home().Query("SELECT Height FROM ResidentDetailsRow WHERE ClientID = 7").at(0).at(0));
  EXPECT_EQ(sent[0].Field("txtEyeColour"), "Grey");
  EXPECT_EQ(sent[0].Field("txtMaidenName"), "Haworth");
  EXPECT_EQ(sent[0].Field("txtDOMNumber"), "01632 960111");
  EXPECT_EQ(sent[0].Field("txtStaffID"), "102");
  EXPECT_TRUE(d().Sees("62.5"));
}

TEST_F(PersonalEditor, ANewPictureGoesUpAfterTheAppearanceAndBecomesTheRecordsInBothModes) {
  struct Case {
    int assessment;
    std::string id, details, flag, downloadType;
  };
  // The two modes differ in the command for the details, in the one that follows the upload, and
  // in the type under which the picture is fetched back.
  const std::vector<Case> cases = {
      {0, "7", "PersonalDetails_PersonalUpdate2", "UpdateResPicture", "Resident"},
      {1, "5", "Assessment_PersonalDetails_PersonalUpdate", "Assessment_UpdateResPicture", "AssessmentResident"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.details);
    d().StartTest();
    Prepare();
    State().AssessmentMode = c.assessment;
    State().ClientID = c.id;
    Open();
    ASSERT_TRUE(d().Tap("Appearance"));
    ASSERT_TRUE(d().Tap("Edit Details"));
    // A record that already has a picture offers no "Select file" until that picture is cleared;
    // one without goes straight on.
    if (!d().Sees("Select file")) {
      ASSERT_TRUE(d().Tap("clearPhoto.png"));
    }
    QueuePhoto(d());
    ASSERT_TRUE(d().Tap("Select file"));
    home().ClearRequests();
    SaveAndConfirm();

    std::vector<std::string> order;
    for (const auto& r : home().Requests())
      if (r.method == "POST") order.push_back(r.command);
    // The details go first, then the file, and last the command that tells the home about the new
    // picture, so that command never precedes the file it refers to.
    EXPECT_EQ(order, (std::vector<std::string>{c.details, "twSaveImage.aspx", c.flag}));
    auto upload = home().RequestsFor("twSaveImage.aspx");
    ASSERT_EQ(upload.size(), 1u);
    // The upload is the same in both modes, ResPic with the record's number, and carries these
    // values in its address, hence Query and not Field.
    EXPECT_EQ(upload[0].Query("ImageType"), "ResPic");
    EXPECT_EQ(upload[0].Query("ImageID"), c.id);
    EXPECT_EQ(upload[0].Query("StaffIndex"), "102");
    EXPECT_FALSE(upload[0].upload.empty());
    EXPECT_EQ(home().RequestsFor(c.flag)[0].Field("ClientID"), c.id);
    // The reload fetches the new picture rather than the old copy.
    bool fetched = false;
    // Only requests made since the save began are looked at, so a picture fetched when the page
    // opened cannot pass for the new one.
    for (const auto& r : home().Requests())
      if (r.command == "ShowImage.ashx" && r.Query("ImageType") == c.downloadType && r.Query("ImageID") == c.id)
        fetched = true;
    EXPECT_TRUE(fetched);
    EXPECT_TRUE(d().Sees("Edit Details"));
  }
}

// The captions along the tab bar, left to right.
std::vector<std::string> Captions(const Driver& d) {
  // Tabs are told from other texts by position alone: between 170 and 200 down and left of 800. If
  // the bar is moved, these bounds have to move with it.
  std::vector<std::string> captions;
  for (const auto& t : d.Texts())
    if (t.y > 170 && t.y < 200 && t.x < 800) captions.push_back(t.text);
  return captions;
}

// Which tabs appear depends on the record: five for a resident, a sixth for an assessment, and a
// different five for a home care client.
TEST_F(PersonalEditor, AHomeCareClientHasTheirOwnAddressOnPersonal2AndItsSaveKeepsWhatItDoesNotShow) {
  const std::vector<std::string> residential = {"Personal", "Medical", "Appearance", "Historical",
                                                "Further Information"};
  Open();
  EXPECT_EQ(Captions(d()), residential);
  d().StartTest();
  Prepare();
  State().AssessmentMode = 1;
  State().ClientID = 3;
  Open();
  auto withAssessment = residential;
  withAssessment.push_back("Assessment");
  EXPECT_EQ(Captions(d()), withAssessment);

  d().StartTest();
  Prepare();
  // TypeID 4 turns Edith into a home care client for this test. The eye colour and mobile number
  // are set too, because the Personal 2 tab does not show them and its save must still return
  // them.
  home().Query(
      "UPDATE ResidentDetails SET TypeID = '4', EyeColour = 'Hazel', DOMMobile = '07700 900222' "
      "WHERE ClientID = 7");
  Open();
  EXPECT_EQ(Captions(d()),
            (std::vector<std::string>{"Personal", "Personal 2", "Medical", "Appearance", "Further Information"}));
  ASSERT_TRUE(d().Tap("Personal 2"));
  EXPECT_TRUE(d().Sees("Address"));
  EXPECT_FALSE(d().Sees("Previous Address"));
  ASSERT_TRUE(d().Tap("Edit Details"));
  // Kenley is the second address line, so the new text is expected in txtPreviousAddress2: the
  // client's own address uses the fields that hold a resident's previous one.
  Retype("Kenley", "Kenley Green");
  home().ClearRequests();
  SaveAndConfirm();
  auto sent = home().RequestsFor("PersonalDetails_PersonalUpdate2");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Field("txtPreviousAddress2"), "Kenley Green");
  EXPECT_EQ(sent[0].Field("txtEyeColour"), "Hazel") << "an own word stays, not -1";
  EXPECT_EQ(sent[0].Field("txtHeight"),
            home().Query("SELECT Height FROM ResidentDetailsRow WHERE ClientID = 7").at(0).at(0));
  EXPECT_EQ(sent[0].Field("txtDOMMobile"), "07700 900222") << "not blanked";
  EXPECT_TRUE(d().Sees("Kenley Green"));
  EXPECT_TRUE(d().Sees("Personal 2")) << "the tab saved stays on show";
}

TEST_F(PersonalEditor, FurtherInformationEditsTheFirstTenFieldsAndSendsTheRestAsStored) {
  // The demo home has captions for the first three fields; these nine bring it to twelve, two more
  // than the request carries.
  for (int i = 4; i <= 12; ++i)
    home().Query("INSERT INTO CustomFieldCaption (FieldNo, Caption) VALUES (?1, ?2)",
                 {std::to_string(i), "Extra " + std::to_string(i)});
  home().Query("UPDATE ResidentDetails SET CustomField5 = 'Kept as it was' WHERE ClientID = 7");
  Open();
  ASSERT_TRUE(d().Tap("Further Information"));
  ASSERT_TRUE(d().Tap("Edit Details"));
  ASSERT_TRUE(d().Tap("Vera Lynn and brass bands"));
  ASSERT_TRUE(platform::FocusedTextField().Exists());
  platform::FocusedTextField().SetText("");
  ASSERT_TRUE(d().Type("Glenn Miller"));
  ASSERT_TRUE(d().Tap("Continue"));
  EXPECT_TRUE(d().Sees("Glenn Miller"));

  // The eleventh field lies below the fold, and says it cannot be edited.
  d().Drag(512, 700, 512, 300);
  // Gives the scrolling time to come to rest, so that the tap lands on the row where it was found.
  d().Wait(1000);
  ASSERT_TRUE(driver::TapField(d(), "Extra 11"));
  EXPECT_TRUE(d().Sees("Not Supported... Yet!"));
  EXPECT_TRUE(
      d().Sees("The Extra 11 field is read-only in this version of the app. It will be added as an editable "
               "field in a later version."));
  core::ClearDialogs();

  home().ClearRequests();
  SaveAndConfirm();
  // The body stops at CustomField10. Field 5 was never opened and goes back with its stored text,
  // and the fields without text go as blanks.
  EXPECT_EQ(Body("PersonalDetails_Custom2"),
            std::string(kPersonalDetails2Leading) +
                "ClientID=7&CustomField1=The%20Daily%20Telegraph&CustomField2=Glenn%20Miller&"
                "CustomField3=Rev%20Alison%20Grant%2c%20St%20Mary%27s&CustomField4=&CustomField5=Kept%20as%20it%20was&"
                "CustomField6=&CustomField7=&CustomField8=&CustomField9=&CustomField10=&txtStaffID=102");
  EXPECT_TRUE(d().Sees("Glenn Miller"));
}

// This tab belongs to the assessment and saves with a single post of its own.
TEST_F(PersonalEditor, TheAssessmentTabTakesAPhoneNumberAndSavesTheAssessorsDetails) {
  State().AssessmentMode = 1;
  State().ClientID = 5;
  Open();
  ASSERT_TRUE(d().Tap("Assessment"));
  ASSERT_TRUE(d().Tap("Edit Details"));
  // Unlike the weight, this box keeps letters and spaces, so an extension can be written after the
  // number.
  Retype("01632 960274", "01632 960999 ext 2");
  EXPECT_TRUE(d().Sees("01632 960999 ext 2"));
  home().ClearRequests();
  SaveAndConfirm();
  EXPECT_EQ(Posts(), (std::vector<std::string>{"Assessment_PersonalDetails_AssessmentUpdate"}));
  EXPECT_EQ(Body("Assessment_PersonalDetails_AssessmentUpdate"),
            std::string(kPersonalDetails2Leading) +
                "ClientID=5&KeyContact=Joan%20Baines%20%28wife%29&ContactDetails=01632%20960999%20ext%202&"
                "AssessmentNotes=Needs%20two%20carers%20for%20transfers%2e&txtStaffID=102");
  // Read from the database as well, to show that the escaped text was stored as it was typed.
  EXPECT_EQ(home().Query("SELECT ContactNumber FROM PreAssessment WHERE AssessmentID = '5'")[0][0],
            "01632 960999 ext 2");
  EXPECT_TRUE(d().Sees("01632 960999 ext 2"));
}

}  // namespace
}  // namespace careplan
