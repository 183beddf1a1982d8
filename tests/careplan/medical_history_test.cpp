// The medical history section and its two editors through the driver: who
// is offered editing, the saves' exact requests, the reload after a save,
// and a refused save that leaves the editor as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/scene.h"
#include "platform/widget_text.h"
#include "tests/support/home_dates.h"
#include "tests/support/page.h"
#include "tests/support/suite.h"

namespace careplan {
namespace {

using core::State;
using driver::DemoHomeTest;
using driver::Driver;

// Leads the body of each save below. The bodies are compared as whole strings, so the order of the
// fields and their escapes count too.
constexpr const char* kMedicalHistoryLeading = "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&";
// The history editor's one-line fields, by their labels.
constexpr const char *kDescription = "Date Description:", *kActualDate = "Actual Date:";

// Works on resident 7 as a senior, with the driver and the home taken from the base fixture. Tests
// act through taps and typing, then check the texts and overlay on show, the logged requests and
// the home's own tables. A test that sends the same save twice clears the log in between, because
// Body expects a single request.
class MedicalHistory : public DemoHomeTest {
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
  // The section draws one such picture for the diagnoses and one for the history, so 2 means both
  // can be edited and 0 neither. The small button inside the editors has another name and is not
  // counted.
  size_t EditButtons() {
    size_t n = 0;
    for (const auto& p : d().Pictures()) n += p.text.find("EditButtonMedium") != std::string::npos;
    return n;
  }
  // The input box is emptied first, as it may open with the field's present text; passing ""
  // therefore clears the field. A failed ASSERT ends this helper and not the test that called it.
  void Enter(const std::string& label, const std::string& text) {
    ASSERT_TRUE(driver::TapField(d(), label));
    ASSERT_TRUE(platform::FocusedTextField().Exists()) << "no input box for " << label;
    platform::FocusedTextField().SetText("");
    ASSERT_TRUE(d().Type(text));
    ASSERT_TRUE(d().Tap("OK"));
  }
  void EnterDetails(const std::string& text) {
    ASSERT_TRUE(d().Tap("EditButtonSmall.png"));
    ASSERT_TRUE(platform::FocusedTextField().Exists());
    platform::FocusedTextField().SetText("");
    ASSERT_TRUE(d().Type(text));
    ASSERT_TRUE(d().Tap("OK"));
  }
  // Whether a visible text holds these words (a long text is one object).
  bool Shows(const std::string& words) {
    for (const auto& t : d().Texts())
      if (t.text.find(words) != std::string::npos) return true;
    return false;
  }
  // Gives the body when the command was sent exactly once. Otherwise the text says how often, for
  // example "sent 0 times", which matches no expected body and shows the reason in the failure.
  std::string Body(const std::string& command) {
    auto sent = home().RequestsFor(command);
    return sent.size() == 1 ? sent[0].body : "sent " + std::to_string(sent.size()) + " times";
  }
};

TEST_F(MedicalHistory, ReachedFromTheMenuItShowsTheDiagnosesAndTheHistoryButNoActualDates) {
  d().Open("carePlan_Notes");
  ASSERT_TRUE(d().Tap("Care Plan Options"));
  d().Drag(200, 720, 200, 120);  // the medical sections lie below the essentials
  d().Wait(1500);
  ASSERT_TRUE(d().Tap("History / Diagnoses"));
  ASSERT_EQ(d().Scene(), "carePlan_medicalHistory");
  EXPECT_TRUE(d().Sees(driver::NameAndBirth(home(), 7) + " - Status: Active") || d().Sees("Medical History"));
  EXPECT_TRUE(Shows("Type 2 diabetes, diet controlled."));
  EXPECT_TRUE(d().Sees("Last winter"));
  EXPECT_TRUE(d().Sees("Spring 2019"));
  EXPECT_FALSE(d().Sees("01/04/2019")) << "the date as typed only orders the history";
  EXPECT_EQ(EditButtons(), 2u);
  EXPECT_FALSE(State().HaltNav.Truthy());

  // A resident without either: an empty box, no updater, the heading row.
  State().ClientID = 17;
  // Nobody is picked on the overlay. The new ClientID and this mark are set by hand, and opening
  // and hiding the overlay gives the section its cue to fetch again, now for 17.
  State().RecordsChanged = 3;
  d().Overlay("residentSelectOverlay");
  platform::HideOverlay(platform::Effect::None, 0);
  d().Settle();
  EXPECT_EQ(home().RequestsFor("GetMedicalHistory").back().Param(1), "17");
  EXPECT_TRUE(d().Sees("Historic Date"));
  EXPECT_FALSE(d().Sees("Spring 2019"));
  EXPECT_FALSE(d().Sees("Daniel Okafor on"));
}

TEST_F(MedicalHistory, SeniorsEditActiveResidentsAndAdministratorsAnyone) {
  struct Case {
    int senior, admin, active;
    size_t buttons;
    const char* ffCode = "";  // a relative's device, whatever flags it holds
  };
  for (Case c :
       {Case{1, 0, 1, 2}, Case{1, 0, 0, 0}, Case{0, 1, 0, 2}, Case{0, 0, 1, 0}, Case{1, 1, 1, 0, "FF-CARR-7"}}) {
    SCOPED_TRACE(testing::Message() << "senior " << c.senior << ", admin " << c.admin << ", active " << c.active);
    d().StartTest();
    auto& s = State();
    s.StaffIndex = 102;
    s.ClientID = 7;
    s.SeniorFlag = std::to_string(c.senior);  // the flags come as text
    s.AdminFlag = c.admin;
    s.FFCode = c.ffCode;
    // Whether a resident is active comes from the home and not from the session, so the table is
    // changed before the section opens.
    home().Query("UPDATE CarePlanResident SET Active = ?1 WHERE ClientID = 7", {c.active});
    d().Open("carePlan_medicalHistory");
    EXPECT_EQ(EditButtons(), c.buttons);
  }
  // The SetUp above does not write FFCode, so the relative's code is taken out here.
  State().FFCode = "";
}

TEST_F(MedicalHistory, TheDiagnosesAreSavedAsTheyStandAndTheScreenLoadsAgain) {
  d().Open("carePlan_medicalHistory");
  size_t loads = home().RequestsFor("GetMedicalHistory").size();
  // Picture 1 belongs to the diagnoses, picture 2 to the history.
  ASSERT_TRUE(d().Tap("EditButtonMedium.png", 1));
  ASSERT_EQ(d().OverlayName(), "carePlan_medicalHistoryEditTop");
  ASSERT_TRUE(d().Tap("closeWindow.png"));
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_EQ(home().RequestsFor("GetMedicalHistory").size(), loads) << "closed without a save: nothing reloads";

  ASSERT_TRUE(d().Tap("EditButtonMedium.png", 1));
  ASSERT_TRUE(d().Tap("Save Changes"));
  ASSERT_TRUE(d().Sees("Are you sure the information entered is correct?"));
  ASSERT_TRUE(d().Tap("Yes"));
  // The text goes unedited, escaped down to its punctuation: a comma as %2c, a full stop as %2e
  // and a line break as %0a, with the hex digits in lower case.
  EXPECT_EQ(Body("SaveMedicalDiagnoses"),
            std::string(kMedicalHistoryLeading) +
                "StaffID=102&ClientID=7&Diagnoses=Vascular%20dementia%20%28diagnosed%202021%29%2c%20moderate%2e%0a"
                "Type%202%20diabetes%2c%20diet%20controlled%2e%0aOsteoarthritis%20of%20both%20knees%3a%20walks%"
                "20indoors%20with%20a%20frame%2e%0aHypertension%2c%20on%20amlodipine%2e%0aMild%20hearing%20loss%2c%"
                "20left%20ear%3b%20wears%20a%20hearing%20aid%2e");
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_EQ(home().RequestsFor("GetMedicalHistory").size(), loads + 1);
  // NumberOr falls back to -1 when no number is held, so 0 here is a value really stored and not a
  // missing one.
  EXPECT_EQ(State().RecordsChanged.NumberOr(-1), 0);
}

TEST_F(MedicalHistory, AnEntryIsAddedChangedAndRemovedWithoutChecks) {
  d().Open("carePlan_medicalHistory");
  ASSERT_TRUE(d().Tap("EditButtonMedium.png", 2));
  ASSERT_EQ(d().OverlayName(), "carePlan_medicalHistoryEditBottom");
  ASSERT_TRUE(d().Tap("Add New Record"));
  EXPECT_FALSE(d().Sees("Remove Entry"));
  Enter(kDescription, "Summer 2025");
  // The x is dropped, so 15/07/2x025 is held as 15/07/2025 and sent as 15%2f07%2f2025.
  Enter(kActualDate, "15/07/2x025");  // a letter is refused as it is typed
  EnterDetails("Cataract removed from the right eye; drops for four weeks.");
  ASSERT_TRUE(d().Tap("Add Record"));
  // MedicalHistoryID=0 stands for a new record; the update further down sends the entry's own
  // number.
  EXPECT_EQ(Body("SaveMedicalHistory"),
            std::string(kMedicalHistoryLeading) +
                "MedicalHistoryID=0&StaffIndex=102&ClientID=7&DateDescription=Summer%202025&"
                "MedicalDetails=Cataract%20removed%20from%20the%20right%20eye%3b%20drops%20for%20four%20weeks%2e&"
                "BestDate=15%2f07%2f2025");
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_TRUE(d().Sees("Summer 2025")) << "the screen shows what the home now holds";

  // An entry opened from its row, then another row: what was typed goes.
  home().ClearRequests();
  ASSERT_TRUE(d().Tap("EditButtonMedium.png", 2));
  ASSERT_TRUE(d().Tap("March 2021"));
  EXPECT_TRUE(d().Sees("15/03/2021"));
  Enter(kDescription, "Typed and dropped");
  ASSERT_TRUE(d().Tap("Last winter"));
  EXPECT_FALSE(d().Sees("Typed and dropped"));
  Enter(kDescription, "");
  ASSERT_TRUE(d().Tap("Update"));
  // The date is day, month and year with one separator between them, so its parts start at
  // positions 0, 3 and 6: 15/07/2025 would be put together as 15%2f07%2f2025.
  std::string typed = home().Query("SELECT BestDate FROM MedicalHistory WHERE MedicalHistoryID = 804")[0][0];
  EXPECT_EQ(Body("SaveMedicalHistory"),
            std::string(kMedicalHistoryLeading) +
                "MedicalHistoryID=804&StaffIndex=102&ClientID=7&DateDescription=&"
                "MedicalDetails=Chest%20infection%20treated%20with%20amoxicillin%3b%20recovered%20in%20ten%20days%2e&"
                "BestDate=" +
                typed.substr(0, 2) + "%2f" + typed.substr(3, 2) + "%2f" + typed.substr(6));
  EXPECT_TRUE(home().Query("SELECT DateDescription FROM MedicalHistory WHERE MedicalHistoryID = 804")[0][0].empty());

  ASSERT_TRUE(d().Tap("EditButtonMedium.png", 2));
  ASSERT_TRUE(d().Tap("March 2021"));
  ASSERT_TRUE(d().Tap("Remove Entry"));
  ASSERT_TRUE(d().Sees("Are you sure you want to delete this entry?"));
  ASSERT_TRUE(d().Tap("Yes"));
  EXPECT_EQ(Body("RemoveMedicalHistory"), std::string(kMedicalHistoryLeading) + "MedicalHistoryID=803&StaffIndex=102");
  EXPECT_FALSE(d().Sees("March 2021"));
  // One entry was added and one removed, so the count is back where it started.
  EXPECT_EQ(home().Query("SELECT COUNT(*) FROM MedicalHistory WHERE ClientID = 7")[0][0], "4");
}

TEST_F(MedicalHistory, ARefusedSaveLeavesTheEditorAndItsFormAsTheyWere) {
  d().Open("carePlan_medicalHistory");
  ASSERT_TRUE(d().Tap("EditButtonMedium.png", 2));
  ASSERT_TRUE(d().Tap("Spring 2019"));
  Enter(kDescription, "April 2019");
  struct Case {
    const char* reply;
    const char* alert;
  };
  // The last reply holds the word SUCCESS inside a page. It has to fail all the same, so finding
  // the word somewhere in the reply is not enough.
  for (Case c :
       {Case{"FAILED", "There was an unknown error saving your record.  Please contact support."},
        Case{"User Not Active", "Account Not Active"}, Case{"<html><body>SUCCESS</body></html>", "unknown Error"}}) {
    SCOPED_TRACE(c.reply);
    home().Script("SaveMedicalHistory", {.text = c.reply, .times = 1});
    ASSERT_TRUE(d().Tap("Update"));
    EXPECT_TRUE(d().Sees(c.alert));
    d().Tap("OK");
    EXPECT_EQ(d().OverlayName(), "carePlan_medicalHistoryEditBottom");
    // The typed text is still there, which is why the next round can tap Update without entering
    // it again.
    EXPECT_TRUE(d().Sees("April 2019"));
  }
  // The scripted replies answered in the home's place, so entry 801 keeps its old description.
  EXPECT_EQ(home().Query("SELECT DateDescription FROM MedicalHistory WHERE MedicalHistoryID = 801")[0][0],
            "Spring 2019");
}

}  // namespace
}  // namespace careplan
