// The older personal details page and its editors as staff, relatives and
// assessors use them: who gets the Edit control, the way from the page to
// each editor by its buttons, the editors' checks, and each save's exact
// request in both modes, with refusals that keep what was entered.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "careplan/personal_details_look.h"
#include "careplan/personal_details_pictures.h"
#include "careplan/personal_details_record.h"
#include "core/config.h"
#include "core/relatives.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "platform/widget_text.h"
#include "tests/support/page.h"
#include "tests/support/suite.h"

namespace careplan {
namespace {

using core::State;
using driver::DemoHomeTest;
using driver::Driver;

// Expected puts this before its own keys. The space in the device name is already escaped as %20,
// and the closing ampersand joins the first key, so Expected adds none in front of it.
constexpr const char* kPersonalDetailsFirstGenerationLeading =
    "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&";

// Each test starts on the resident's record with a senior carer signed in. Tests that loop over
// cases needing a fresh start call StartTest and then Prepare again, in that order, because
// State() is shared and a case's changes would otherwise reach the next one.
class OlderPersonalDetails : public DemoHomeTest {
 protected:
  // Prepare runs after the base set-up, so its staff, mode and record are the ones in force when
  // the test body begins.
  void SetUp() override {
    DemoHomeTest::SetUp();
    Prepare(false);
  }
  // Some tests end with a message still showing, such as the title check that closes the core
  // checks; it is cleared here.
  void TearDown() override { core::ClearDialogs(); }
  // A senior carer on Edith Carr's record, or on Joan Baines's assessment.
  static void Prepare(bool assessment) {
    // AssessmentMode and ClientID are set as a pair, because the same number means different
    // records in the two modes: 5 is an assessment's id, 7 a resident's. AdminFlag and FFCode are
    // not touched here, so a test that changes them must look after them itself.
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ResidentNounL = "resident";
    s.AssessmentMode = assessment ? 1 : 0;
    s.ClientID = assessment ? 5 : 7;
  }
  Driver& d() { return *drive_; }
  demo::Home& home() { return *drive_->Home(); }

  // Scrolls the page until `text` shows, and lets it come to rest (a
  // moving page takes a tap as a stop).
  void ScrollTo(const std::string& text) {
    // Makes up to twenty short drags and looks before each one. If the text never shows, the loop
    // just ends, and the caller's own Tap on it reports the failure.
    for (int i = 0; i < 20 && !d().Sees(text); ++i) d().Drag(500, 600, 500, 480);
    d().Wait(2000);
  }
  // The page opened afresh, as for another visit.
  void OpenPage(bool assessment) {
    // Prepare follows the reset so that the page opens on the record asked for. It also puts
    // ClientID back to 7 or 5, so a test on another resident has to open the scene itself.
    d().Reset();
    Prepare(assessment);
    d().Open("carePlan_personalDetails");
  }
  // The page, then its Edit control, then an editor's button: as a carer
  // gets there.
  void OpenEditor(const std::string& button) {
    // The mode is read as the argument before OpenPage resets anything, so a test picks an
    // assessment's editor by calling Prepare(true) first. A mode that holds no number counts as a
    // resident's.
    OpenPage(State().AssessmentMode.NumberOr(0) != 0);
    ASSERT_TRUE(d().Tap("Edit"));
    ScrollTo(button);
    // A failed fatal assertion returns from this helper alone and the calling test runs on, so a
    // check of d().Scene() straight after the call is what stops a test on the wrong page.
    ASSERT_TRUE(d().Tap(button)) << "no button " << button;
  }
  // Taps the field to the right of a caption.
  void TapFieldOf(const std::string& caption) { driver::TapField(d(), caption); }
  // Replaces the whole value: opens the field's text entry, empties it, types and confirms with
  // OK. An empty text skips the typing and confirms a blank field, which is how tests remove a
  // room number or a date.
  void Retype(const std::string& caption, const std::string& text) {
    TapFieldOf(caption);
    // Checked before anything is emptied, so a caption that opened no text entry fails here under
    // its own name.
    ASSERT_TRUE(platform::FocusedTextField().Exists()) << caption;
    platform::FocusedTextField().SetText("");
    if (!text.empty()) {
      ASSERT_TRUE(d().Type(text));
    }
    ASSERT_TRUE(d().Tap("OK"));
  }
  // Picks a row by its text. After "Your entry..." a text entry is still open for the caller to
  // finish, and after "New entry..." another scene is showing.
  void Choose(const std::string& caption, const std::string& row) {
    TapFieldOf(caption);
    ASSERT_TRUE(d().Tap(row)) << "no row " << row;
  }
  // Every text of the page, scrolled through from its top to its foot.
  std::set<std::string> PageTexts() {
    // Gathers the texts of every scroll position into a set, so lines seen twice in overlapping
    // views count once. The result proves that a text is on the page or absent from it, not its
    // place or how often it appears.
    std::set<std::string> seen;
    // Dragging downwards brings the page to its top first, wherever the test had left it.
    for (int i = 0; i < 3; ++i) d().Drag(500, 200, 500, 700);
    for (int i = 0; i < 12; ++i) {
      size_t before = seen.size();
      for (const auto& t : d().Texts()) seen.insert(t.text);
      // A pass that adds no new text is taken as the foot of the page. The first pass is exempt,
      // so a view with no texts yet gets a second look, and twelve passes are the limit.
      if (i > 0 && seen.size() == before) break;
      d().Drag(500, 650, 500, 250);
    }
    // Goes back up, because callers tap Edit or read the resident line straight afterwards.
    for (int i = 0; i < 6; ++i) d().Drag(500, 200, 500, 700);
    return seen;
  }
  // The resident line in the band.
  std::string Line() {
    // The band's line is known by its " - DOB: " part, and the first match wins. With no such line
    // the result is an empty string, which the test of editors without a record relies on.
    for (const auto& seen : d().Texts())
      if (seen.text.find(" - DOB: ") != std::string::npos) return seen.text;
    return "";
  }
  // For saves that pass the editor's checks: a refused one never reaches the question, so tests of
  // refusals tap Save Changes themselves. Clearing the requests first makes Posts and Body count
  // from this save.
  void SaveAndConfirm() {
    home().ClearRequests();
    ASSERT_TRUE(d().Tap("Save Changes"));
    ASSERT_TRUE(d().Sees("Are you sure the information entered is correct?"));
    ASSERT_TRUE(d().Tap("Yes"));
  }
  // Gives the commands of the POST requests in the order sent. An empty result is how the tests
  // prove that nothing was saved.
  std::vector<std::string> Posts() {
    std::vector<std::string> posts;
    for (const auto& r : home().Requests())
      if (r.method == "POST") posts.push_back(r.command);
    return posts;
  }
  // What a save's body is: the leading site keys, then each key with its
  // value escaped, in order.
  static std::string Expected(const std::vector<std::pair<std::string, std::string>>& keys) {
    // Bodies are compared as whole strings, so the order of the keys matters as much as their
    // values. For ClientID 7 and txtType 1 the leading text is followed by "ClientID=7&txtType=1".
    std::string body = kPersonalDetailsFirstGenerationLeading;
    for (size_t i = 0; i < keys.size(); ++i)
      body += (i ? "&" : "") + keys[i].first + "=" + platform::EscapeForServer(keys[i].second);
    return body;
  }
  // One value of the record as the home holds it now.
  std::string Stored(const std::string& column, bool assessment) {
    // The ids are fixed, so this serves only the two records that Prepare chooses. The column is
    // joined into the text because SQL cannot bind a column name as a parameter. The query must
    // find a row, as its first value is taken directly.
    std::string sql = assessment ? "SELECT " + column + " FROM PreAssessment WHERE AssessmentID = '5'"
                                 : "SELECT " + column + " FROM ResidentDetailsRow WHERE ClientID = 7";
    return home().Query(sql)[0][0];
  }
  // Returns the body only if the command went exactly once. Otherwise it returns a text such as
  // "sent 2 times", which matches no expected body and puts the count in the failure message.
  std::string Body(const std::string& command) {
    auto sent = home().RequestsFor(command);
    return sent.size() == 1 ? sent[0].body : "sent " + std::to_string(sent.size()) + " times";
  }
};

// --- The page ----------------------------------------------------------------

TEST_F(OlderPersonalDetails, TheEditControlFollowsTheRightsStatusPortalAndMode) {
  // An empty status leaves the resident's row as the demo has it. An empty ffCode makes the user
  // staff, and no configuration reply is scripted.
  struct Case {
    std::string name;
    int senior, admin;
    std::string status, ffCode, ffConfig;
    int assessment;
    bool offered;
  };
  // Having left outweighs both staff flags, and an assessment needs neither flag. The last
  // relative's reply has two rows for the same item, with ç between fields and Æ between rows: the
  // first has 0 in its third field, the second 1. Edit is expected, so a granting row counts even
  // after a refusing one.
  const std::vector<Case> cases = {
      {"a senior, an active resident", 1, 0, "", "", "", 0, true},
      {"an administrator", 0, 1, "", "", "", 0, true},
      {"a carer without flags", 0, 0, "", "", "", 0, false},
      {"a senior, a resident who has left", 1, 0, "0", "", "", 0, false},
      {"an administrator, a resident who has left", 0, 1, "0", "", "", 0, false},
      {"a relative without the row, whatever the flags", 1, 1, "", "FF-CARR-7", "", 0, false},
      {"a relative allowed to edit", 0, 0, "", "FF-CARR-7",
       "Edit Care PlançPersonal Detailsç0ç0ÆEdit Care PlançPersonal Detailsç1ç0", 0, true},
      {"an assessment, whoever", 0, 0, "", "", "", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    d().StartTest();
    Prepare(c.assessment != 0);
    auto& s = State();
    // The case's flags are set after Prepare, which turns SeniorFlag on and would otherwise hide
    // the cases without it.
    s.SeniorFlag = c.senior;
    s.AdminFlag = c.admin;
    s.FFCode = c.ffCode;
    if (!c.status.empty()) home().Query("UPDATE Resident SET Status = ?1 WHERE ClientID = 7", {c.status});
    // A relative with an empty ffConfig still gets a scripted, empty reply, so that case tests a
    // relative who has no row at all.
    if (!c.ffCode.empty()) {
      home().Script("GetFFConfig", {.text = c.ffConfig});
    }
    d().Open("carePlan_personalDetails");
    // The page must have its content before the Edit control is looked for; a page that had not
    // loaded would pass each case where Edit is not offered.
    ASSERT_TRUE(d().Sees("Core Details"));
    EXPECT_EQ(d().Sees("Edit"), c.offered);
    EXPECT_EQ(Line().ends_with("Pre-Assessment"), c.assessment != 0) << Line();
    // The scripted reply and the relative's code are taken back here, as Prepare does not reset
    // FFCode and the next case may be a member of staff.
    home().ClearScripts();
    State().FFCode = "";
  }
}

// Edit works as a switch: one tap shows the buttons and the next hides them. The buttons lie
// beside groups further down, so after each tap the whole page is scrolled through, not just the
// view on show.
TEST_F(OlderPersonalDetails, EditPutsAButtonBesideEachGroupAndTakesThemAwayAgain) {
  d().Open("carePlan_personalDetails");
  const std::vector<std::string> staff = {"Edit Core Details",           "Edit Contacts",  "Edit Medical Details",
                                          "Edit Appearance and History", "Change Picture", "Edit Further Information"};
  for (const auto& b : staff) EXPECT_FALSE(d().Sees(b)) << b;
  ASSERT_TRUE(d().Tap("Edit"));
  std::set<std::string> page = PageTexts();
  for (const auto& b : staff) EXPECT_TRUE(page.contains(b)) << b;
  EXPECT_FALSE(page.contains("Edit Assessment Details"));
  ASSERT_TRUE(d().Tap("Edit"));
  page = PageTexts();
  for (const auto& b : staff) EXPECT_FALSE(page.contains(b)) << b;

  // Another resident chosen while the buttons show: the page comes back
  // for them, without the buttons.
  ASSERT_TRUE(d().Tap("Edit"));
  d().Overlay("residentSelectOverlay");
  // Acts out a choice in the switcher. The new ClientID and RecordsChanged are written while the
  // overlay is still up, so they are in place when its closing brings the page back.
  State().ClientID = 12;
  State().RecordsChanged = 3;
  platform::HideOverlay(platform::Effect::None, 0);
  d().Settle();
  // The line has to name the other resident first; only then does the absence of the buttons say
  // something about the page after the change.
  EXPECT_NE(Line().find("Walter Fenn"), std::string::npos) << Line();
  page = PageTexts();
  for (const auto& b : staff) EXPECT_FALSE(page.contains(b)) << b;
  EXPECT_TRUE(d().Sees("Edit"));
}

TEST_F(OlderPersonalDetails, ThePictureButtonOpensThePictureChangerForTheRecord) {
  OpenEditor("Change Picture");
  ASSERT_EQ(d().Scene(), "residentPicture");
  // The picture changer learns whose picture it is changing from the scene's parameters, so their
  // names and values are fixed here.
  const platform::Params& p = State().Params;
  EXPECT_EQ(platform::Field(p, "ClientID").Text(), "7");
  EXPECT_EQ(platform::Field(p, "ClientName").Text(), "Edith Carr");
  EXPECT_EQ(platform::Field(p, "ClientSex").Text(), "Female");
  EXPECT_EQ(platform::Field(p, "Source").Text(), "CarePlan");
}

TEST_F(OlderPersonalDetails, AnAssessmentsResidentLineOpensNoSwitcher) {
  Prepare(true);
  d().Open("carePlan_personalDetails");
  std::string line = Line();
  ASSERT_TRUE(line.starts_with("Harold Baines - DOB: ")) << line;
  ASSERT_TRUE(line.ends_with(" - Status: Pre-Assessment")) << line;
  // The tap itself must succeed, so an empty overlay name below means that the line ignored it,
  // not that the tap missed.
  ASSERT_TRUE(d().Tap(line));
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_EQ(State().ClientID.Text(), "5");
  ASSERT_TRUE(d().Tap("Edit"));
  EXPECT_TRUE(d().Sees("Edit Assessment Details"));
  // A resident's line still opens it.
  OpenPage(false);
  ASSERT_TRUE(Line().starts_with("Edith Carr")) << Line();
  ASSERT_TRUE(d().Tap(Line()));
  EXPECT_EQ(d().OverlayName(), "residentSelectOverlay");
}

// Plain functions are tested here, so neither the fixture nor the demo home is needed.
TEST(OlderPersonalDetailsLook, GroupColoursAreBlueGreenRedAndPlansHaveTheirGround) {
  using platform::Color;
  struct Colour {
    std::string packed;
    std::optional<Color> colour;
  };
  // The packed number holds red in its lowest byte, then green, then blue. 4095 is 0x0FFF, giving
  // red 255, green 15 and blue 0; 11876626 is 0xB53912, giving 0x12, 0x39 and 0xB5. 16777216 is
  // one more than three bytes can hold, so like empty, worded and negative input it gives no
  // colour.
  for (const Colour& c : {Colour{"255", Color::Rgb(255, 0, 0)}, Colour{"16711680", Color::Rgb(0, 0, 255)},
                          Colour{"4095", Color::Rgb(255, 15, 0)}, Colour{"11876626", Color::Rgb(0x12, 0x39, 0xB5)},
                          Colour{"", std::nullopt}, Colour{"blue", std::nullopt}, Colour{"-1", std::nullopt},
                          Colour{"16777216", std::nullopt}}) {
    SCOPED_TRACE(c.packed);
    auto colour = GroupColour(c.packed);
    // This has to be fatal: past it both sides hold a colour or neither does, which the
    // dereference of the expected one depends on.
    ASSERT_EQ(colour.has_value(), c.colour.has_value());
    if (colour) {
      EXPECT_TRUE(*colour == *c.colour);
    }
  }
  struct Plan {
    std::string code, text;
    Color ground;
  };
  // An empty code and an unknown one, here 9, both give no text and the same ground. Codes 0 and 3
  // share a ground and differ only in their text.
  for (const Plan& p :
       {Plan{"0", "Not Applicable", Color::Rgb(221, 217, 195)}, Plan{"1", "ALWAYS RESUSCITATE", Color::Rgb(0, 255, 0)},
        Plan{"2", "DO NOT RESUSCITATE", Color::Rgb(255, 0, 0)},
        Plan{"3", "SEE TREATMENT NOTES", Color::Rgb(221, 217, 195)}, Plan{"", "", Color::Rgb(255, 255, 15)},
        Plan{"9", "", Color::Rgb(255, 255, 15)}}) {
    SCOPED_TRACE(p.code);
    TreatmentBox box = TreatmentBoxFor(p.code);
    EXPECT_EQ(box.text, p.text);
    EXPECT_TRUE(box.ground == p.ground);
  }
}

TEST_F(OlderPersonalDetails, AHomeCareClientsPageHasTheAddressTheWayThereAndTheCarersDetails) {
  // The configuration is copied and only the directions address replaced, so everything else stays
  // as the demo has it.
  core::Config config = core::GetConfig();
  config.directionsUrl = "https://maps.test/dir/";
  core::SetConfig(config);
  // The post code is given characters that have a meaning in an address. In the expected one "&x="
  // has become "%26x%3d", so the whole code stays one destination value; a bare ampersand would
  // begin a further parameter.
  home().Query("UPDATE ResidentDetails SET PreviousPostCode = 'FB2 7LW&x=/../' WHERE ClientID = 29");
  State().ClientID = 29;
  d().Open("carePlan_personalDetails");
  std::set<std::string> page = PageTexts();
  for (const char* shown : {"Reference:", "Reference 2:", "FEN-14", "Current Address:", "14 Larkspur Row",
                            "Domicillary Details", "4172", "whitcombe.family@example.org", "Historical Details"})
    EXPECT_TRUE(page.contains(shown)) << shown;
  for (const char* hidden : {"Room Location:", "Admitted From:", "Admitted By:"})
    EXPECT_FALSE(page.contains(hidden)) << hidden;
  ScrollTo("Directions");
  ASSERT_TRUE(d().Tap("Directions"));
  EXPECT_EQ(d().Opened(),
            std::vector<std::string>{"https://maps.test/dir/?api=1&origin=&destination=FB2%207LW%26x%3d%2f%2e%2e%2f"});

  // An assessment cared for at home has no carers' details here.
  home().Query("UPDATE PreAssessment SET ResidentType = 'Home Care', TypeID = '4' WHERE AssessmentID = '5'");
  // The current address follows the type of care in both modes, while the carers' details need a
  // resident's record as well.
  OpenPage(true);
  page = PageTexts();
  EXPECT_TRUE(page.contains("Current Address:"));
  EXPECT_FALSE(page.contains("Domicillary Details"));
}

TEST_F(OlderPersonalDetails, ARowWithoutAPostCodeOpensNoDirections) {
  // The reply is built by hand: a name, the type of care and the fillers f3 to f42 make 42 fields,
  // and Æ ends the row. The row stops there, which leaves the page without a post code.
  std::string row = "Leonard WhitcombeçHome Care";
  for (int i = 3; i <= 42; ++i) row += "çf" + std::to_string(i);
  home().Script("GetCarePlan_PersonalDetails", {.text = row + "Æ"});
  d().Open("carePlan_personalDetails");
  ScrollTo("Directions");
  ASSERT_TRUE(d().Tap("Directions"));
  // The button is still there and takes the tap, but no address is opened.
  EXPECT_TRUE(d().Opened().empty());
}

// Both cases have the same status and leaving date, so the wording of the end reason alone decides
// which group of captions the page shows.
TEST_F(OlderPersonalDetails, AResidentWhoHasLeftShowsTheLeavingOrTheDeath) {
  struct Case {
    std::string reason;
    std::vector<std::string> shown, hidden;
  };
  for (const Case& c : {Case{"Moved nearer her family",
                             {"Leaving Date:", "Leaving Reason:", "Moved nearer her family"},
                             {"Date of Death:"}},
                        Case{"Died peacefully", {"Date of Death:", "Cause of Death:", "Old age"}, {"Leaving Date:"}}}) {
    SCOPED_TRACE(c.reason);
    d().StartTest();
    Prepare(false);
    // The reason is a bound value, and the status and date are set before the page opens, as it
    // reads the record on opening.
    home().Query("UPDATE Resident SET Status = 0, LeftOn = date('now', '-5 days'), EndReason = ?1 WHERE ClientID = 7",
                 {c.reason});
    d().Open("carePlan_personalDetails");
    EXPECT_TRUE(Line().ends_with(" - Status: Historic")) << Line();
    EXPECT_TRUE(d().Sees("Death / Leaving Details"));
    std::set<std::string> page = PageTexts();
    for (const auto& t : c.shown) EXPECT_TRUE(page.contains(t)) << t;
    for (const auto& t : c.hidden) EXPECT_FALSE(page.contains(t)) << t;
  }
}

TEST_F(OlderPersonalDetails, FurtherInformationShowsTenFieldsOrAnAssessmentsFive) {
  // Fields are set up as far as 12, more than the page shows, so the missing eleventh proves the
  // limit of ten for a resident.
  for (int i = 4; i <= 12; ++i)
    home().Query("INSERT INTO CustomFieldCaption (FieldNo, Caption) VALUES (?1, ?2)",
                 {std::to_string(i), "Home's field " + std::to_string(i)});
  // An assessment's captions are set in its own row, so fields 4 and 5 are written there too. The
  // doubled apostrophes are how SQL writes one inside a literal; the bound values above need no
  // doubling.
  home().Query("UPDATE PreAssessment SET NoFields = '12', Field4 = 'Home''s field 4', Field5 = 'Home''s field 5'");
  for (bool assessment : {false, true}) {
    SCOPED_TRACE(assessment ? "assessment" : "resident");
    OpenPage(assessment);
    std::set<std::string> page = PageTexts();
    EXPECT_TRUE(page.contains("Home's field 5"));
    EXPECT_EQ(page.contains("Home's field 10"), !assessment);
    EXPECT_FALSE(page.contains("Home's field 11"));
  }
  // None in use: neither the fields nor their editor's button.
  home().Query("DELETE FROM CustomFieldCaption");
  OpenPage(false);
  ASSERT_TRUE(d().Tap("Edit"));
  std::set<std::string> page = PageTexts();
  EXPECT_FALSE(page.contains("Preferred Newspaper"));
  EXPECT_FALSE(page.contains("Edit Further Information"));
  // Shows that the buttons are out, so the missing Further Information button is due to there
  // being no fields.
  EXPECT_TRUE(page.contains("Edit Medical Details"));
}

TEST_F(OlderPersonalDetails, ThePictureIsFetchedForEachDrawingUnderItsKindsOwnName) {
  d().Open("carePlan_personalDetails");
  OpenPage(false);
  auto fetched = home().RequestsFor("ShowImage.ashx");
  // Two openings must make two requests: the file left by the first is not used in place of a new
  // fetch.
  ASSERT_EQ(fetched.size(), 2u) << "a resident's picture is fetched anew";
  EXPECT_EQ(fetched[1].Query("ImageType"), "Resident");
  EXPECT_EQ(fetched[1].Query("ImageID"), "7");
  bool shown = false;
  // The picture on show is recognised by its file name, which must be the one ResidentPictureFile
  // gives for this record.
  for (const auto& p : d().Pictures())
    shown = shown || p.text.find(ResidentPictureFile(RecordKey{"7", false})) != std::string::npos;
  EXPECT_TRUE(shown);

  home().ClearRequests();
  OpenPage(true);
  fetched = home().RequestsFor("ShowImage.ashx");
  ASSERT_EQ(fetched.size(), 1u);
  EXPECT_EQ(fetched[0].Query("ImageType"), "AssessmentResident");
  EXPECT_EQ(fetched[0].Query("ImageID"), "5");
  EXPECT_TRUE(platform::FileExists(ResidentPictureFile(RecordKey{"5", true}), platform::Folder::Temporary));
  // Resident 5 and assessment 5 are different people, so the same id must give two file names;
  // with one name, each picture would replace the other in the temporary folder.
  EXPECT_NE(ResidentPictureFile(RecordKey{"5", true}), ResidentPictureFile(RecordKey{"5", false}));
}

TEST_F(OlderPersonalDetails, AnEmptyOrRefusedDetailsReplyLeavesAFrameThatWorks) {
  for (const std::string reply : {"", "User Not Active", "<html><body>Server Error</body></html>"}) {
    SCOPED_TRACE(reply);
    // The reply is scripted for one request, so each round meets its own bad reply.
    home().Script("GetCarePlan_PersonalDetails", {.text = reply, .times = 1});
    d().Open("carePlan_personalDetails");
    // Not each of these replies need raise a message, so OK is tapped only while one shows, at
    // most twice.
    for (int i = 0; i < 2 && d().Sees("OK"); ++i) d().Tap("OK");
    // A failed read must not leave this flag set. The tap on Care Plan Options below then shows
    // that the rest of the frame still answers.
    EXPECT_FALSE(State().HaltNav.Truthy());
    EXPECT_FALSE(d().Sees("Core Details"));
    EXPECT_FALSE(d().Sees("Edit"));
    ASSERT_TRUE(d().Tap("Care Plan Options"));
    EXPECT_EQ(d().OverlayName(), "carePlanOverlay");
    platform::HideOverlay(platform::Effect::None, 0);
    d().Settle();
  }
}

// --- The editors -------------------------------------------------------------

TEST_F(OlderPersonalDetails, TheCoreEditorSendsWhatItShowsAndTheTypedOwnEntry) {
  OpenEditor("Edit Core Details");
  ASSERT_EQ(d().Scene(), "carePlan_personalDetails_core");
  EXPECT_NE(Line().find("Edith Carr"), std::string::npos);
  // "Your entry..." opens a text entry in place of a listed title, and what is typed there is sent
  // as the title itself.
  Choose("Title:", "Your entry...");
  ASSERT_TRUE(d().Type("Dame"));
  ASSERT_TRUE(d().Tap("OK"));
  Retype("Forename:", "Edith May");
  Choose("Allocation Group:", "Willow Team");
  ASSERT_TRUE(d().Tap("clearButton.png"));
  SaveAndConfirm();
  EXPECT_EQ(Posts(), std::vector<std::string>{"PersonalDetails_CoreUpdate"});
  // The whole body is compared, so fields the test never touched are checked as well. Lists with
  // ids send the id and not the text: Willow Team goes as 2, while the page afterwards shows its
  // name.
  EXPECT_EQ(Body("PersonalDetails_CoreUpdate"), Expected({{"ClientID", "7"},
                                                          {"txtType", "1"},
                                                          {"txtSex", "Female"},
                                                          {"txtTitle", "Dame"},
                                                          {"txtForename", "Edith May"},
                                                          {"txtForename2", ""},
                                                          {"txtSurname", "Carr"},
                                                          {"txtPrefer", "Edie"},
                                                          {"txtMarried", "Widowed"},
                                                          {"txtDOA", Stored("DOA", false)},
                                                          {"txtDOB", Stored("DOB", false)},
                                                          {"RoomSuffix", "Rowan Wing"},
                                                          {"txtRoom", "4"},
                                                          {"txtRoomSuffix2", ""},
                                                          {"txtCareSex", "Female"},
                                                          {"txtPrimaryCare", "0"},
                                                          {"txtReligionPreferences", "None"},
                                                          {"txtAfterDeathPreferences", "Cremation"},
                                                          {"txtNationality", "British"},
                                                          {"txtAllocation", "2"},
                                                          {"txtStaffID", "102"}}));
  // Back on the page, which reads the record again.
  EXPECT_EQ(d().Scene(), "carePlan_personalDetails");
  std::set<std::string> page = PageTexts();
  EXPECT_TRUE(page.contains("Dame"));
  EXPECT_TRUE(page.contains("Edith May"));
  EXPECT_TRUE(page.contains("Willow Team"));
}

TEST_F(OlderPersonalDetails, StoredValuesInNoListGoBackUntouched) {
  // Leonard's reference is no room of the home's list, and his primary
  // carer has left.
  home().Query("UPDATE Staff SET Active = 0 WHERE StaffID = 102");
  // This title is given to the record because the title list does not hold it; the editor must
  // still send it back unchanged.
  home().Query("UPDATE ResidentDetails SET Title = 'Rev' WHERE ClientID = 29");
  State().ClientID = 29;
  // The editor is opened directly, since OpenEditor would put ClientID back to 7.
  d().Open("carePlan_personalDetails_core");
  EXPECT_TRUE(d().Sees("Fenbury Round"));
  EXPECT_TRUE(d().Sees("Daniel Okafor"));
  // A home care client's second reference takes letters.
  Retype("Reference 2:", "FEN-15a");
  SaveAndConfirm();
  std::string body = Body("PersonalDetails_CoreUpdate");
  // Each fragment has an ampersand at both ends, so the whole key and the whole value must match:
  // "&txtType=4&" would not be found in a body with txtType=42. The hyphen of the reference
  // arrives as %2d.
  for (const char* sent : {"&txtTitle=Rev&", "&RoomSuffix=Fenbury%20Round&", "&txtRoom=FEN%2d15a&",
                           "&txtRoomSuffix2=Annexe&", "&txtPrimaryCare=102&", "&txtType=4&"})
    EXPECT_NE(body.find(sent), std::string::npos) << sent << " in " << body;
}

TEST_F(OlderPersonalDetails, AnAssessmentsCoreDetailsGoToItsTwinAsLoaded) {
  // Sets the mode that OpenEditor reads before it opens the page afresh.
  Prepare(true);
  OpenEditor("Edit Core Details");
  ASSERT_EQ(d().Scene(), "carePlan_personalDetails_core");
  EXPECT_TRUE(Line().ends_with(" - Status: Pre-Assessment"));
  EXPECT_FALSE(d().Sees("Home")) << "an assessor's header has help alone";
  // No room and no date of arrival: an assessment needs neither.
  Retype("Date of Arrival:", "");
  SaveAndConfirm();
  // The same keys go in the same order as for a resident, under the assessment's own command. The
  // missing room is sent as -99 and the emptied date as an empty value.
  EXPECT_EQ(Body("Assessment_PersonalDetails_CoreUpdate"), Expected({{"ClientID", "5"},
                                                                     {"txtType", "1"},
                                                                     {"txtSex", "Male"},
                                                                     {"txtTitle", "Mr"},
                                                                     {"txtForename", "Harold"},
                                                                     {"txtForename2", ""},
                                                                     {"txtSurname", "Baines"},
                                                                     {"txtPrefer", "Harry"},
                                                                     {"txtMarried", "Married"},
                                                                     {"txtDOA", ""},
                                                                     {"txtDOB", Stored("DOB", true)},
                                                                     {"RoomSuffix", ""},
                                                                     {"txtRoom", "-99"},
                                                                     {"txtRoomSuffix2", ""},
                                                                     {"txtCareSex", "No Preference"},
                                                                     {"txtPrimaryCare", "104"},
                                                                     {"txtReligionPreferences", "Church of England"},
                                                                     {"txtAfterDeathPreferences", "Not yet discussed"},
                                                                     {"txtNationality", "British"},
                                                                     {"txtAllocation", "2"},
                                                                     {"txtStaffID", "102"}}));
  // The emptied date must also reach the stored row, replacing the one that was there.
  EXPECT_EQ(Stored("DOA", true), "");
}

TEST_F(OlderPersonalDetails, TheCoreChecksStopTheSaveInTheirOrder) {
  struct Case {
    std::string caption, typed, message;  // an empty message: the save goes
  };
  // Two letters are refused as a forename but accepted as a surname, where one letter is refused.
  // 31/04/2023 has the right form, but April has 30 days; 1/2/1939 is a real date, refused for its
  // single-digit day and month.
  const std::vector<Case> cases = {
      {"Forename:", "Ed", "Please enter a valid forename."},
      {"Surname:", "C", "Please enter a valid surname."},
      {"Surname:", "Li", ""},
      {"Room Number:", "", "Please enter a valid room number.  For Day Care residents use 99."},
      {"Date of Arrival:", "31/04/2023", "Please enter a valid date of arrival."},
      {"Date of Birth:", "1/2/1939", "Please enter a valid date of birth."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption + " " + c.typed);
    d().StartTest();
    Prepare(false);
    d().Open("carePlan_personalDetails_core");
    Retype(c.caption, c.typed);
    home().ClearRequests();
    // Saved by hand and not through SaveAndConfirm, because a failed check stops the save before
    // the question is asked.
    ASSERT_TRUE(d().Tap("Save Changes"));
    if (c.message.empty()) {
      ASSERT_TRUE(d().Tap("Yes"));
      EXPECT_EQ(Posts().size(), 1u);
      continue;
    }
    EXPECT_TRUE(d().Sees("Missing Information"));
    EXPECT_TRUE(d().Sees(c.message));
    core::ClearDialogs();
    EXPECT_TRUE(Posts().empty());
  }
  // A home care client needs no room number: it goes as -99.
  d().StartTest();
  Prepare(false);
  d().Open("carePlan_personalDetails_core");
  // The blank room number refused above is accepted once the type is Home Care, and is sent as
  // %2d99, which is -99 escaped.
  Choose("Type:", "Home Care");
  Retype("Room Number:", "");
  SaveAndConfirm();
  EXPECT_NE(Body("PersonalDetails_CoreUpdate").find("&txtRoom=%2d99&"), std::string::npos);
  // An own title given up leaves none.
  d().StartTest();
  Prepare(false);
  d().Open("carePlan_personalDetails_core");
  Choose("Title:", "Your entry...");
  // Cancelling the own entry does not bring the earlier title back: the field is left empty, and
  // the save stops at the title check.
  ASSERT_TRUE(d().Tap("Cancel"));
  ASSERT_TRUE(d().Tap("Save Changes"));
  EXPECT_TRUE(d().Sees("Please select a title."));
}

TEST_F(OlderPersonalDetails, TheContactsEditorSendsIdsClearedAsZeroAndNoneAsMinusOne) {
  OpenEditor("Edit Contacts");
  ASSERT_EQ(d().Scene(), "carePlan_personalDetails_contact");
  // The second Clear is the GP's.
  ASSERT_TRUE(d().Tap("clearButton.png", 2));
  Choose("Funeral Director:", "Whitby & Sons Funeral Directors");
  SaveAndConfirm();
  // The body shows the four states a contact can be in: 602 is kept as stored, 0 was cleared in
  // this visit, -1 was never set, and 631 was picked from the list.
  EXPECT_EQ(Body("PersonalDetails_ContactsUpdate"), Expected({{"ClientID", "7"},
                                                              {"Surgery", "602"},
                                                              {"GP", "0"},
                                                              {"Mental", "-1"},
                                                              {"Funeral", "631"},
                                                              {"txtStaffID", "102"}}));
  EXPECT_EQ(d().Scene(), "carePlan_personalDetails");
  EXPECT_TRUE(d().Sees("Whitby & Sons Funeral Directors"));

  // An assessment's, untouched.
  Prepare(true);
  OpenEditor("Edit Contacts");
  // Saving without a change sends the stored surgery and -1 for each of the three contacts the
  // assessment does not have.
  SaveAndConfirm();
  EXPECT_EQ(Body("Assessment_PersonalDetails_ContactsUpdate"), Expected({{"ClientID", "5"},
                                                                         {"Surgery", "603"},
                                                                         {"GP", "-1"},
                                                                         {"Mental", "-1"},
                                                                         {"Funeral", "-1"},
                                                                         {"txtStaffID", "102"}}));
}

TEST_F(OlderPersonalDetails, ANewContactIsAddedInTheContactEditorAndPickedOnReturn) {
  OpenEditor("Edit Contacts");
  // The editor has already read its lists once by now. Clearing here means that the single request
  // counted at the end is the one made on the return.
  home().ClearRequests();
  Choose("Funeral Director:", "New entry...");
  ASSERT_EQ(d().Scene(), "contacts_add");
  // The contact editor is told which field asked by the name "txtFuneral", though the save's own
  // key for it is "Funeral".
  EXPECT_EQ(platform::Field(State().Params, "Category").Text(), "txtFuneral");
  EXPECT_EQ(platform::Field(State().Params, "SourceID").Text(), "7");
  EXPECT_TRUE(Posts().empty()) << "nothing is saved on the way";
  ASSERT_TRUE(d().Tap("Cancel Changes"));
  ASSERT_EQ(d().Scene(), "carePlan_personalDetails_contact");
  EXPECT_TRUE(d().Sees("Elm Street Surgery"));
  EXPECT_EQ(home().RequestsFor("GetClientContactLists").size(), 1u) << "the lists are read again";
}

TEST_F(OlderPersonalDetails, TheMedicalEditorNeedsAGuideAndSendsTheTextsAsTyped) {
  // A guide the editor does not know starts with none chosen.
  home().Query("UPDATE ResidentDetails SET CPDNR = '7' WHERE ClientID = 7");
  OpenEditor("Edit Medical Details");
  ASSERT_EQ(d().Scene(), "carePlan_personalDetails_medical");
  home().ClearRequests();
  // The stored 7 must not be sent back as it is: the save stops until a guide is chosen, and the
  // choice made below goes out as DNR=3.
  ASSERT_TRUE(d().Tap("Save Changes"));
  EXPECT_TRUE(d().Sees("Please select an option from the Treatment Guide dropdown."));
  core::ClearDialogs();
  EXPECT_TRUE(Posts().empty());

  Choose("Treatment Guide:", "SEE TREATMENT NOTES");
  // Each box opens its editor from its "Edit" control, which names the box
  // and answers with "OK".
  ASSERT_TRUE(driver::TapEditOfBox(d(), "Signed with her GP and her daughter Susan. Copy in the front of her file."));
  EXPECT_TRUE(d().Sees("Further Details"));
  // Typing adds to what the field holds, so the old text is removed first. The cancelled edit
  // further down types without clearing.
  platform::FocusedTextField().SetText("");
  // The ampersand and the line break show that free text reaches the body escaped and complete,
  // without ending its value early.
  ASSERT_TRUE(d().Type("Copy & original\nin her file"));
  ASSERT_TRUE(d().Tap("OK"));
  // An edit given up keeps the text as it was.
  ASSERT_TRUE(driver::TapEditOfBox(d(), "Soft diet; no added sugar"));
  ASSERT_TRUE(d().Type(" and more"));
  ASSERT_TRUE(d().Tap("Cancel"));
  SaveAndConfirm();
  // In this body txtStaffID stands before the two DNR keys, whereas in the core and contacts
  // bodies it comes last.
  EXPECT_EQ(Body("PersonalDetails_MedicalUpdate"), Expected({{"ClientID", "7"},
                                                             {"Allergies", "Penicillin; sticking plasters"},
                                                             {"Dietary", "Soft diet; no added sugar"},
                                                             {"Medical", ""},
                                                             {"txtStaffID", "102"},
                                                             {"DNR", "3"},
                                                             {"DNRDetail", "Copy & original\nin her file"}}));
  EXPECT_EQ(d().Scene(), "carePlan_personalDetails");

  Prepare(true);
  OpenEditor("Edit Medical Details");
  // The assessment's guide is 0, which counts as a choice, so its save passes the check without an
  // entry.
  SaveAndConfirm();
  EXPECT_EQ(Body("Assessment_PersonalDetails_MedicalUpdate"), Expected({{"ClientID", "5"},
                                                                        {"Allergies", "None known"},
                                                                        {"Dietary", ""},
                                                                        {"Medical", ""},
                                                                        {"txtStaffID", "102"},
                                                                        {"DNR", "0"},
                                                                        {"DNRDetail", ""}}));
}

TEST_F(OlderPersonalDetails, ARefusedSaveKeepsTheEntriesAndTheEditorCanBeLeft) {
  for (const std::string reply : {"FAILED", "User Not Active"}) {
    SCOPED_TRACE(reply);
    d().StartTest();
    Prepare(false);
    OpenEditor("Edit Core Details");
    Retype("Prefer to be Known As:", "Eddie");
    // Scripted after the editor has loaded and for one request, so only this save is refused.
    home().Script("PersonalDetails_CoreUpdate", {.text = reply, .times = 1});
    SaveAndConfirm();
    EXPECT_TRUE(d().Sees(reply == "FAILED" ? "unknown Error" : "Account Not Active"));
    EXPECT_FALSE(d().Sees("Records Saved"));
    ASSERT_TRUE(d().Tap("OK"));
    EXPECT_EQ(d().Scene(), "carePlan_personalDetails_core");
    // The typed name must still be in the form after the refusal; once the editor is cancelled,
    // the page shows the stored one again.
    EXPECT_TRUE(d().Sees("Eddie"));
    ASSERT_TRUE(d().Tap("Cancel Changes"));
    EXPECT_EQ(d().Scene(), "carePlan_personalDetails");
    EXPECT_TRUE(d().Sees("Edie"));
  }
}

TEST_F(OlderPersonalDetails, WithoutARecordTheEditorsShowNoFormAndSendNothing) {
  struct Case {
    std::string scene, reply, alert;
  };
  // Each editor meets a different bad reply. The empty one is expected to raise no alert, so its
  // case skips the dismissal below.
  for (const Case& c : {Case{"carePlan_personalDetails_core", "", ""},
                        Case{"carePlan_personalDetails_contact", "User Not Active", "Account Not Active"},
                        Case{"carePlan_personalDetails_medical", "<html><body>Server Error</body></html>",
                             "Network Connection Error"}}) {
    SCOPED_TRACE(c.scene + " after \"" + c.reply + "\"");
    d().StartTest();
    Prepare(false);
    d().Open("carePlan_personalDetails");
    // The page has already loaded its record when the reply is scripted, so it is the editor's own
    // read that receives it, and there is a working page to return to.
    home().Script("GetCarePlan_PersonalDetails", {.text = c.reply, .times = 1});
    ASSERT_TRUE(d().Tap("Edit"));
    d().Open(c.scene);
    if (!c.alert.empty()) {
      EXPECT_TRUE(d().Sees(c.alert));
      ASSERT_TRUE(d().Tap("OK"));
    }
    EXPECT_FALSE(State().HaltNav.Truthy());
    EXPECT_EQ(Line(), "");
    home().ClearRequests();
    // Both buttons are still there without a form: Save Changes neither asks nor sends anything,
    // and Cancel Changes leads back to the page.
    ASSERT_TRUE(d().Tap("Save Changes"));
    EXPECT_FALSE(d().Sees("Continue?"));
    EXPECT_TRUE(Posts().empty());
    ASSERT_TRUE(d().Tap("Cancel Changes"));
    EXPECT_EQ(d().Scene(), "carePlan_personalDetails");
  }
}

}  // namespace
}  // namespace careplan
