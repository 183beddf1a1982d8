// The older editors of appearance and history, of the custom fields and of
// a pre-admission assessment's own details, reached from the personal
// details page as a carer reaches them: what each shows, each save's exact
// request in both modes, what goes back untouched, and the replies that
// refuse a save or stop the loading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/navigation/navigation.h"
#include "core/offline/offline.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/replies.h"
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

// Comes before ClientID in each expected body below. The device name is part of it, with its space
// as %20, so a renamed demo tablet would fail these comparisons.
constexpr const char* kPersonalDetailsEditorsLeading = "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&";

// Two ways lead into an editor: OpenFromPage walks there as a carer does, and OpenEditor goes
// straight to the scene when the route does not matter. After that the helpers work by caption,
// SaveAndConfirm sends, and Posts, Body and Sql show what went out and what was stored.
class OlderEditors : public DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ClientID = 7;
  }
  void TearDown() override { core::ClearDialogs(); }
  Driver& d() { return *drive_; }
  demo::Home& home() { return *drive_->Home(); }

  // The personal details page, its Edit control, then the editor's button,
  // scrolled to where it stands on the page.
  void OpenFromPage(const std::string& button) {
    // The button may lie below the fold, so the page is dragged up 300 at a time, at most eight
    // times, and no further once the button is in sight. If it never appears, the tap after the
    // loop fails and names the button.
    d().Open("carePlan_personalDetails");
    ASSERT_TRUE(d().Tap("Edit"));
    // Dragged at the left, clear of the buttons, which open at a touch.
    for (int i = 0; i < 8 && !d().Sees(button); ++i) d().Drag(150, 650, 150, 350);
    ASSERT_TRUE(d().Tap(button)) << "no button " << button;
    // Time for the editor to open before the caller looks at the scene.
    d().Wait(600);
  }
  // Taps the field of a row, beside its caption.
  void TapFieldOf(const std::string& caption) { driver::TapField(d(), caption); }
  // Replaces what a field holds through its input box; `typed` is typed a
  // character at a time, so that the field's filter sees each.
  void Retype(const std::string& caption, const std::string& typed) {
    // Found by caption and not by content, so an empty field can be filled as well.
    TapFieldOf(caption);
    ASSERT_TRUE(platform::FocusedTextField().Exists()) << caption;
    platform::FocusedTextField().SetText("");
    // An empty text skips the typing and leaves the field cleared.
    if (!typed.empty()) {
      ASSERT_TRUE(d().Type(typed));
    }
    ASSERT_TRUE(d().Tap("OK"));
  }
  // Retypes the multi-line box that shows `shown`, through its "Edit"
  // control: a tap on the text itself opens nothing.
  void RetypeBox(const std::string& shown, const std::string& typed) {
    ASSERT_TRUE(d().Tap(shown)) << "no box showing " << shown;
    // Checked between the two taps so that the input box found later must have come from the
    // "Edit" control.
    ASSERT_FALSE(platform::FocusedTextField().Exists()) << "a tap on the text opened " << shown;
    ASSERT_TRUE(driver::TapEditOfBox(d(), shown));
    ASSERT_TRUE(platform::FocusedTextField().Exists()) << shown;
    platform::FocusedTextField().SetText("");
    ASSERT_TRUE(d().Type(typed));
    ASSERT_TRUE(d().Tap("OK"));
  }
  // An editor opened by name, afresh even when it is on show.
  void OpenEditor(const std::string& scene) { d().Open("emptyScene", platform::MakeParams({{"screenName", scene}})); }
  void Choose(const std::string& caption, const std::string& row) {
    TapFieldOf(caption);
    ASSERT_TRUE(d().Tap(row)) << "no row " << row;
  }
  // Clears the request list itself, so that Posts and Body afterwards speak of this save only.
  // Scripted replies stay in place and can be set before the call. It returns straight after
  // "Yes"; an editor that posts with a delay needs a wait after it.
  void SaveAndConfirm() {
    home().ClearRequests();
    ASSERT_TRUE(d().Tap("Save Changes"));
    ASSERT_TRUE(d().Sees("Are you sure the information entered is correct?"));
    ASSERT_TRUE(d().Tap("Yes"));
  }
  std::vector<std::string> Posts() {
    std::vector<std::string> posts;
    for (const auto& r : home().Requests())
      if (r.method == "POST") posts.push_back(r.command);
    return posts;
  }
  // Any count other than one is returned as words, so a comparison with a body fails with the
  // number of times the command was sent.
  std::string Body(const std::string& command) {
    auto sent = home().RequestsFor(command);
    return sent.size() == 1 ? sent[0].body : "sent " + std::to_string(sent.size()) + " times";
  }
  // The header line is recognised by its " - DOB: " part. Without one the result is empty, which
  // fails a comparison instead of stopping the test.
  std::string Line() {
    for (const auto& t : d().Texts())
      if (t.text.find(" - DOB: ") != std::string::npos) return t.text;
    return "";
  }
  // The first column of the first row, so the query has to find at least one row. Tests join
  // several columns with || to check them in one go.
  std::string Sql(const std::string& query) { return home().Query(query).at(0).at(0); }
};

// --- Appearance and history -------------------------------------------------

TEST_F(OlderEditors, AppearanceAndHistorySendsWhatWasChangedAndTheDomiciliaryDetailsAsLoaded) {
  // Edith lives here, so her domiciliary details are not on the form; they
  // go back as they are, not emptied.
  home().Query(
      "UPDATE ResidentDetails SET DOMKeySafe = 'With Susan', DOMNumber = '01632 960781', DOMMobile = '07700 900623', "
      "DOMEmail = 'susan.carr@mail.example' WHERE ClientID = 7");
  // Set in the database before the editor opens, since the editor sends back what it loaded.
  OpenFromPage("Edit Appearance and History");
  ASSERT_EQ(d().Scene(), "carePlan_personalDetails_personal");
  EXPECT_EQ(Line(), driver::NameAndBirth(home(), 7) + " - Status: Active");
  for (const char* seen : {"Personal Appearance", "Historical Details", "Admitted From:", "Admitted By:",
                           "Ashford General Hospital, Ward 4", "Haworth", "Library assistant"})
    EXPECT_TRUE(d().Sees(seen)) << seen;
  EXPECT_FALSE(d().Sees("Domicillary Details"));

  Retype("Height (cm):", "165cm");               // digits alone
  // The second point is dropped as it is typed, so 62..5 becomes 62.5 and is posted as 62%2e5.
  Retype("Weight on Admission (KG):", "62..5");  // one decimal point
  Choose("Eye Colour:", "Blue");
  // "Your entry..." opens an input box for a colour that is not in the list; in this editor it
  // closes with "OK".
  Choose("Hair Colour:", "Your entry...");
  ASSERT_TRUE(d().Type("Silver"));
  EXPECT_FALSE(d().Sees("Continue"));
  ASSERT_TRUE(d().Tap("OK"));
  Retype("Admitted By:", "Susan Carr");
  SaveAndConfirm();

  EXPECT_EQ(Posts(), std::vector<std::string>{"PersonalDetails_PersonalUpdate2"});
  // Five fields were changed and the rest go as loaded. The four DOM fields at the end were never
  // on the form, and leaving them out or blank would wipe the carers' details.
  EXPECT_EQ(Body("PersonalDetails_PersonalUpdate2"),
            std::string(kPersonalDetailsEditorsLeading) +
                "ClientID=7&txtHeight=165&txtEyeColour=Blue&txtHairColour=Silver&txtBuild=Medium&"
                "txtHairLength=Medium&txtEyeWear=Glasses&txtHearingAid=None&txtWeight=62%2e5&txtMaidenName=Haworth&"
                "txtPreviousAddress1=27%20Willow%20Close&txtPreviousAddress2=Kenley&txtPreviousAddress3=&"
                "txtPreviousAddress4=Ashford&txtPreviousPostCode=AS3%205JP&"
                "txtAdmittedFrom=Ashford%20General%20Hospital%2c%20Ward%204&txtAdmittedBy=Susan%20Carr&"
                "txtPreviousOccupation=Library%20assistant&txtDOMKeySafe=With%20Susan&"
                "txtDOMNumber=01632%20960781&txtDOMMobile=07700%20900623&"
                "txtDOMEmail=susan%2ecarr%40mail%2eexample&txtStaffID=102");
  // Three edited columns and one untouched one are joined with spaces and compared together.
  EXPECT_EQ(Sql("SELECT Weight || ' ' || EyeColour || ' ' || HairColour || ' ' || DOMKeySafe FROM ResidentDetails "
                "WHERE ClientID = 7"),
            "62.5 Blue Silver With Susan");

  // Saved, it goes on to the page, which shows the change; a step back
  // finds the editor again, loaded afresh.
  ASSERT_EQ(d().Scene(), "carePlan_personalDetails");
  // Cleared before stepping back, so the one load counted below is the editor fetching the record
  // again and not the page's own.
  home().ClearRequests();
  d().Wait(2500);
  core::GoBack();
  d().Settle();
  EXPECT_EQ(d().Scene(), "carePlan_personalDetails_personal");
  EXPECT_EQ(home().RequestsFor("GetCarePlan_PersonalDetails").size(), 1u);
  EXPECT_TRUE(d().Sees("62.5"));
}

// The mirror of the previous test: here the key safe and the client's address are on the form and
// the admission is not.
TEST_F(OlderEditors, AResidentAtHomeEditsTheCarersWayInAndKeepsTheAdmissionAsLoaded) {
  State().ClientID = 30;
  OpenFromPage("Edit Appearance and History");
  ASSERT_EQ(d().Scene(), "carePlan_personalDetails_personal");
  for (const char* seen : {"Domicillary Details", "Key Safe Number:", "Resident Address",
                           "Resident Full Address:", "Box by the back door, code 4172", "Bus driver"})
    EXPECT_TRUE(d().Sees(seen)) << seen;
  // Although these rows are hidden, "Own home" and "Helen Marsh" have to appear in the body below.
  EXPECT_FALSE(d().Sees("Admitted From:"));
  EXPECT_FALSE(d().Sees("Admitted By:"));
  Retype("Key Safe Number:", "Box by the back door, code 5190");
  // The form is longer than the screen: its foot is scrolled to.
  d().Drag(700, 600, 700, 250);
  // Seeing the last part of the address shows that the form goes on to its end below the fold.
  ASSERT_TRUE(d().Sees("Post Code:"));
  SaveAndConfirm();
  // The height is taken from the database and the other values are written out. Only the key safe
  // text was changed, and its comma goes as %2c.
  EXPECT_EQ(Body("PersonalDetails_PersonalUpdate2"),
            std::string(kPersonalDetailsEditorsLeading) +
                "ClientID=30&txtHeight=" + Sql("SELECT Height FROM ResidentDetailsRow WHERE ClientID = 30") +
                "&txtEyeColour=Hazel&txtHairColour=White&txtBuild=Slim&"
                "txtHairLength=Medium&txtEyeWear=Reading%20glasses&txtHearingAid=Left%20ear&txtWeight=64&"
                "txtMaidenName=&txtPreviousAddress1=14%20Orchard%20Rise&txtPreviousAddress2=Kenley&"
                "txtPreviousAddress3=&txtPreviousAddress4=Ashford&txtPreviousPostCode=AS3%207QD&"
                "txtAdmittedFrom=Own%20home&txtAdmittedBy=Helen%20Marsh&txtPreviousOccupation=Bus%20driver&"
                "txtDOMKeySafe=Box%20by%20the%20back%20door%2c%20code%205190&txtDOMNumber=01632%20960%20744&"
                "txtDOMMobile=07700%20900%20218&txtDOMEmail=evelyn%2esutcliffe%40example%2eorg&txtStaffID=102");
  EXPECT_EQ(Sql("SELECT DOMKeySafe || ' / ' || AdmittedFrom FROM ResidentDetails WHERE ClientID = 30"),
            "Box by the back door, code 5190 / Own home");
}

// Assessment 3 goes through the same form, but the header, the buttons and the command differ.
TEST_F(OlderEditors, AnAssessmentsAppearanceGoesToItsTwinUnderTheAssessmentsOwnHeader) {
  auto& s = State();
  s.AssessmentMode = 1;
  s.ClientID = 3;
  OpenFromPage("Edit Appearance and History");
  ASSERT_EQ(d().Scene(), "carePlan_personalDetails_personal");
  // The status part reads "Pre-Assessment" where a resident's line gives their own status.
  EXPECT_EQ(Line(), "Margaret O'Neill - DOB: 17/04/1938 - Status: Pre-Assessment");
  EXPECT_TRUE(d().Sees("Get Help"));
  EXPECT_FALSE(d().Sees("Home"));
  EXPECT_FALSE(d().Sees("Finish"));
  Retype("Weight on Admission (KG):", "58.5");
  SaveAndConfirm();
  // The twin's name has no 2 at the end, unlike the residents' command, so it cannot be made by
  // adding a prefix to that one.
  EXPECT_EQ(Posts(), std::vector<std::string>{"Assessment_PersonalDetails_PersonalUpdate"});
  // The field list is the same as a resident's, with the four DOM fields present and empty.
  EXPECT_EQ(Body("Assessment_PersonalDetails_PersonalUpdate"),
            std::string(kPersonalDetailsEditorsLeading) +
                "ClientID=3&txtHeight=160&txtEyeColour=Blue&txtHairColour=Grey&txtBuild=Medium&txtHairLength=Short&"
                "txtEyeWear=Reading%20glasses&txtHearingAid=Left%20ear&txtWeight=58%2e5&txtMaidenName=&"
                "txtPreviousAddress1=14%20Mill%20Lane&txtPreviousAddress2=Hollybrook&txtPreviousAddress3=&"
                "txtPreviousAddress4=&txtPreviousPostCode=HB4%207QT&txtAdmittedFrom=Own%20home&txtAdmittedBy=&"
                "txtPreviousOccupation=Primary%20school%20teacher&txtDOMKeySafe=&txtDOMNumber=&txtDOMMobile=&"
                "txtDOMEmail=&txtStaffID=102");
  EXPECT_EQ(Sql("SELECT Weight FROM PreAssessment WHERE AssessmentID = '3'"), "58.5");
}

// Two kinds of failure: a save that the home refuses, and a record that never loaded.
TEST_F(OlderEditors, ARefusedSaveKeepsWhatWasTypedAndNothingIsSentWithoutARecord) {
  OpenEditor("carePlan_personalDetails_personal");
  // Typed once, before the loop. The second reply is tried with the text that the first refusal
  // left on the form, so a form that lost its entries would fail there too.
  Retype("Weight on Admission (KG):", "61.5");
  for (const char* reply : {"FAILED", "User Not Active"}) {
    SCOPED_TRACE(reply);
    // One use for each pass, set before the save because SaveAndConfirm clears requests and not
    // scripts.
    home().Script("PersonalDetails_PersonalUpdate2", {.text = reply, .times = 1});
    SaveAndConfirm();
    EXPECT_EQ(Posts().size(), 1u);
    EXPECT_TRUE(std::string(reply) == "FAILED" ? d().Sees("unknown Error") : d().Sees("Account Not Active"));
    core::ClearDialogs();
    d().Settle();
    EXPECT_EQ(d().Scene(), "carePlan_personalDetails_personal");
    EXPECT_TRUE(d().Sees("61.5")) << "what was typed stays for another try";
  }
  // After two refused saves the stored weight is still the old 63, not the 61.5 on the form.
  EXPECT_EQ(Sql("SELECT Weight FROM ResidentDetailsRow WHERE ClientID = 7"), "63");

  // The record never came (no row, or the account refused): no form, and
  // "Save Changes" sends nothing; "Cancel Changes" leaves.
  for (const char* command : {"GetCarePlan_PersonalDetails", "GetClientLookupLists"}) {
    for (const char* reply : {"", "User Not Active"}) {
      // Leaves three combinations: the record empty, the record refused for the account, and the
      // lists refused for the account. Empty lists are not among the failures tested here.
      if (std::string(command) == "GetClientLookupLists" && !*reply) continue;
      SCOPED_TRACE(std::string(command) + " \"" + reply + "\"");
      d().Open("carePlan_personalDetails");
      // Scripted after the page has opened, so that the single reply is left for the editor and
      // not used up by the page. The editor is then loaded from the page, which is where "Cancel
      // Changes" must lead back to.
      home().Script(command, {.text = reply, .times = 1});
      core::LoadScreen("carePlan_personalDetails_personal", {.effect = "slideLeft"});
      d().Settle();
      EXPECT_FALSE(d().Sees("Personal Appearance"));
      core::ClearDialogs();
      d().Settle();
      home().ClearRequests();
      ASSERT_TRUE(d().Tap("Save Changes"));
      // Without a record the question must not even be asked, since a "Yes" would post a form full
      // of blanks over the stored details.
      EXPECT_FALSE(d().Sees("Are you sure the information entered is correct?"));
      EXPECT_TRUE(Posts().empty());
      ASSERT_TRUE(d().Tap("Cancel Changes"));
      EXPECT_EQ(d().Scene(), "carePlan_personalDetails");
    }
  }
}

// --- Custom fields -------------------------------------------------------------

TEST_F(OlderEditors, CustomFieldsShowTheHomesCountAndSendTheRestAsLoaded) {
  // The home used to keep a fourth and a sixth field; their text stays.
  home().Query(
      "UPDATE ResidentDetails SET CustomField4 = 'Prefers the window seat', CustomField6 = 'Daughter & son-in-law' "
      "|| char(10) || 'visit Sundays' WHERE ClientID = 7");
  // The home has captions for three fields only, so the fourth and sixth are in the record without
  // a place on the form.
  OpenFromPage("Edit Further Information");
  ASSERT_EQ(d().Scene(), "carePlan_personalDetails_custom");
  for (const char* seen : {"Further Information", "Preferred Newspaper", "Favourite Music", "Faith Leader to Contact"})
    EXPECT_TRUE(d().Sees(seen)) << seen;
  EXPECT_FALSE(d().Sees("Prefers the window seat"));
  // A line break inside the text, to see that a multi-line entry keeps its lines.
  RetypeBox("Vera Lynn and brass bands", "Glenn Miller\nand brass bands");
  SaveAndConfirm();
  EXPECT_EQ(Posts(), std::vector<std::string>{"PersonalDetails_Custom2"});
  // All ten fields are sent, shown or not. In the hidden sixth the ampersand goes as %26, the
  // hyphens as %2d and the line break as %0a; an ampersand left bare would cut the value short.
  EXPECT_EQ(Body("PersonalDetails_Custom2"),
            std::string(kPersonalDetailsEditorsLeading) +
                "ClientID=7&CustomField1=The%20Daily%20Telegraph&CustomField2=Glenn%20Miller%0aand%20brass%20bands&"
                "CustomField3=Rev%20Alison%20Grant%2c%20St%20Mary%27s&CustomField4=Prefers%20the%20window%20seat&"
                "CustomField5=&CustomField6=Daughter%20%26%20son%2din%2dlaw%0avisit%20Sundays&CustomField7=&"
                "CustomField8=&CustomField9=&CustomField10=&txtStaffID=102");
  EXPECT_EQ(Sql("SELECT CustomField2 FROM ResidentDetails WHERE ClientID = 7"), "Glenn Miller\nand brass bands");
  // Saved, it steps back to the page.
  EXPECT_EQ(d().Scene(), "carePlan_personalDetails");
}

TEST_F(OlderEditors, CustomFieldsStopAtTenForAResidentAndFiveForAnAssessment) {
  // With the three captions already there this makes twelve, two beyond the limit.
  home().Query(
      "INSERT INTO CustomFieldCaption (FieldNo, Caption) VALUES (4, 'Pet'), (5, 'Team'), (6, 'Hobby'), "
      "(7, 'Radio'), (8, 'Paper'), (9, 'Church'), (10, 'Club'), (11, 'Eleventh'), (12, 'Twelfth')");
  OpenEditor("carePlan_personalDetails_custom");
  EXPECT_TRUE(d().Sees("Preferred Newspaper"));
  // Drags to the foot of the form, so that a missing "Eleventh" means it is not there and not
  // merely out of sight.
  for (int i = 0; i < 6; ++i) d().Drag(500, 650, 500, 250);
  EXPECT_TRUE(d().Sees("Club"));
  EXPECT_FALSE(d().Sees("Eleventh"));
  SaveAndConfirm();
  // The staff number following directly on an empty tenth field shows where the list ends.
  std::string body = Body("PersonalDetails_Custom2");
  EXPECT_NE(body.find("&CustomField10=&txtStaffID=102"), std::string::npos) << body;
  EXPECT_EQ(body.find("CustomField11"), std::string::npos);

  auto& s = State();
  s.AssessmentMode = 1;
  s.ClientID = 3;
  // The assessment keeps its own count and captions. Seven is asked for on purpose, to show that
  // five is the most that is sent.
  home().Query("UPDATE PreAssessment SET NoFields = '7', Field4 = 'Pet', Field5 = 'Team' WHERE AssessmentID = '3'");
  OpenEditor("carePlan_personalDetails_custom");
  EXPECT_EQ(Line(), "Margaret O'Neill - DOB: 17/04/1938 - Status: Pre-Assessment");
  EXPECT_FALSE(d().Sees("Home"));
  RetypeBox("Irish folk songs", "Ceili music");
  SaveAndConfirm();
  EXPECT_EQ(Posts(), std::vector<std::string>{"Assessment_PersonalDetails_Custom"});
  // The five fields include the empty ones, and the staff number comes straight after the fifth.
  EXPECT_EQ(Body("Assessment_PersonalDetails_Custom"),
            std::string(kPersonalDetailsEditorsLeading) +
                "ClientID=3&CustomField1=&CustomField2=Ceili%20music&CustomField3=&CustomField4=&CustomField5=&"
                "txtStaffID=102");
}

// --- A pre-admission assessment's own details -----------------------------------

TEST_F(OlderEditors, AssessmentDetailsPostAMomentAfterYesWithTheContactDetailsAsTyped) {
  // The only editor here whose post is checked for its delay: it follows "Yes" by a moment, and a
  // second press in between must not double it.
  auto& s = State();
  s.AssessmentMode = 1;
  s.ClientID = 3;
  OpenFromPage("Edit Assessment Details");
  ASSERT_EQ(d().Scene(), "carePlan_personalDetails_assessment");
  EXPECT_EQ(Line(), "Margaret O'Neill - DOB: 17/04/1938 - Status: Pre-Assessment");
  EXPECT_TRUE(d().Sees("Siobhan O'Neill (daughter)"));
  // A number as people write it, and an e-mail address.
  Retype("Contact Details:", "+44 (0)7700 900418, siobhan.oneill@mail.example");
  RetypeBox("Walks with a frame; prefers tea without sugar.", "Walks with a frame.\nTea, no sugar.");
  // SaveAndConfirm is not used because the instant after "Yes" has to be seen before the post
  // leaves.
  home().ClearRequests();
  ASSERT_TRUE(d().Tap("Save Changes"));
  // Watches for a short 50 only, so the check that follows still falls before the post.
  ASSERT_TRUE(d().TapAndWatch("Yes", 50));
  EXPECT_TRUE(Posts().empty()) << "not at once";
  // Pressed again while the post is due: no second question, no second post.
  ASSERT_TRUE(d().Tap("Save Changes"));
  EXPECT_FALSE(d().Sees("Are you sure the information entered is correct?"));
  // By now the delayed post has gone, and it is the only one in spite of the second press.
  EXPECT_EQ(Posts(), std::vector<std::string>{"Assessment_PersonalDetails_AssessmentUpdate"});
  // The plus sign has to go as %2b, since a bare plus in a form body is read as a space. The at
  // sign goes as %40 and the line break in the notes as %0a.
  EXPECT_EQ(Body("Assessment_PersonalDetails_AssessmentUpdate"),
            std::string(kPersonalDetailsEditorsLeading) +
                "ClientID=3&KeyContact=Siobhan%20O%27Neill%20%28daughter%29&"
                "ContactDetails=%2b44%20%280%297700%20900418%2c%20siobhan%2eoneill%40mail%2eexample&"
                "AssessmentNotes=Walks%20with%20a%20frame%2e%0aTea%2c%20no%20sugar%2e&txtStaffID=102");
  EXPECT_EQ(Sql("SELECT ContactNumber FROM PreAssessment WHERE AssessmentID = '3'"),
            "+44 (0)7700 900418, siobhan.oneill@mail.example");
  EXPECT_EQ(d().Scene(), "carePlan_personalDetails");
}

// This editor is for assessments alone, so with the mode off it must still take ClientID 5 as an
// assessment and not as a resident.
TEST_F(OlderEditors, AssessmentDetailsAreAnAssessmentsWhateverTheModeAndARefusalKeepsTheEntries) {
  auto& s = State();
  s.AssessmentMode = 0;
  s.ClientID = 5;
  // Cleared before the opening, because the next two checks are about which record the editor asks
  // for.
  home().ClearRequests();
  OpenEditor("carePlan_personalDetails_assessment");
  EXPECT_EQ(home().RequestsFor("GetCarePlan_AssessmentPersonalDetails").size(), 1u);
  EXPECT_TRUE(home().RequestsFor("GetCarePlan_PersonalDetails").empty());
  // The birth date is read from the home's table, so only the name and the status are fixed here.
  EXPECT_EQ(Line(), "Harold Baines - DOB: " + Sql("SELECT DOB FROM PreAssessment WHERE AssessmentID = '5'") +
                        " - Status: Pre-Assessment");
  EXPECT_FALSE(d().Sees("Home"));
  Retype("Key Contact:", "Joan Baines (wife), then Mark (son)");
  home().Script("Assessment_PersonalDetails_AssessmentUpdate", {.text = "FAILED", .times = 1});
  SaveAndConfirm();
  // The post leaves a moment after "Yes", so its refusal is not on screen at once.
  d().Wait(200);
  EXPECT_TRUE(d().Sees("unknown Error"));
  EXPECT_TRUE(d().Sees("There was an unknown error saving your record.  Please contact support."));
  core::ClearDialogs();
  d().Settle();
  EXPECT_TRUE(d().Sees("Joan Baines (wife), then Mark (son)"));
  // Nothing is typed again: the kept entry is saved as it stands, and the home answers normally
  // because the scripted refusal was for one use.
  SaveAndConfirm();
  d().Wait(200);
  EXPECT_EQ(Sql("SELECT KeyContact FROM PreAssessment WHERE AssessmentID = '5'"),
            "Joan Baines (wife), then Mark (son)");
}

// Offline, both the loading and the save work on the copy held by the device, which the test first
// puts there.
TEST_F(OlderEditors, OfflineTheAssessmentDetailsComeFromTheDeviceAndASaveChangesItsCopy) {
  // One record whose values follow the order of the column names given to StoreDataSet below.
  core::Rows copy;
  copy.Add(core::Row(
      {"3", "Margaret O'Neill", "17/04/1938", "Siobhan O'Neill (daughter)", "07700 900418", "Walks with a frame."}));
  ASSERT_EQ(core::StoreDataSet("GetCarePlan_AssessmentPersonalDetails",
                               "AssessmentID,ClientName,DOB,KeyContact,ContactNumber,AssessmentNotes", copy),
            0);
  auto& s = State();
  s.WorkingOffline = 1;
  s.AssessmentMode = 1;
  s.ClientID = 3;
  // Cleared before the editor opens, so the empty list checked later covers the loading as well as
  // the save.
  home().ClearRequests();
  OpenEditor("carePlan_personalDetails_assessment");
  EXPECT_EQ(Line(), "Margaret O'Neill - DOB: 17/04/1938 - Status: Pre-Assessment");
  Retype("Contact Details:", "07700 900999");
  ASSERT_TRUE(d().Tap("Save Changes"));
  ASSERT_TRUE(d().Tap("Yes"));
  EXPECT_FALSE(d().Sees("unknown Error"));
  EXPECT_TRUE(home().Requests().empty()) << "nothing reaches the home while offline";
  core::Rows stored;
  // Read back under the same command and the assessment's number, the way a stored reply is looked
  // up.
  core::LoadDataSet({.response = core::OfflineResponse({"GetCarePlan_AssessmentPersonalDetails", "3"})}, stored);
  ASSERT_EQ(stored.size(), 1u);
  // Rows count from 1, so the only row is stored[1]. In the reply the notes are column 72, the
  // contact 73 and the number 74, which is not the order in which they were stored. Only 74 may
  // have changed.
  EXPECT_EQ(stored[1][73], "Siobhan O'Neill (daughter)");
  EXPECT_EQ(stored[1][74], "07700 900999");
  EXPECT_EQ(stored[1][72], "Walks with a frame.");
  // Set back by hand, as TearDown only clears the dialogs and a session left offline would keep
  // later tests from reaching the home.
  s.WorkingOffline = 0;
}

}  // namespace
}  // namespace careplan
