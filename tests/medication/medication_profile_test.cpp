// The medication profiles as staff use them on the demo home: the simple
// profile and its editor list, an entry added, amended and ended through
// the amend overlay against the exact requests, and the profile built from
// prescriptions with what it opens.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/dates.h"
#include "core/toolkit/replies.h"
#include "demo/home.h"
#include "platform/http.h"
#include "platform/scene.h"
#include "platform/widget_text.h"
#include "tests/support/page.h"
#include "tests/support/suite.h"

namespace medication {
namespace {

using core::State;
using driver::DemoHomeTest;
using driver::Driver;
using driver::Seen;

// What the bodies of the saves begin with, ahead of the fields that the rules build. The tests put
// it before the expected fields and compare the whole body, so an extra, lost or reordered field
// fails.
constexpr const char* kLeading = "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&";

// Signs a staff member in on one resident and gives the tests short ways to work the screens as a
// user would: find a text, tap it, scroll, fill in the amend overlay, then read what the home
// received. The helpers that use ASSERT return void because the macro needs that, and a failed one
// leaves the helper but not the test that called it.
class MedicationProfiles : public DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    SignIn();
  }
  // A senior carer at a home that keeps the simple profile, on Edith Carr.
  void SignIn() {
    // These values come back in the requests: ClientID as ClientID=7 and StaffIndex as
    // txtStaffID=102. UsingMed at 0 is what makes this a home with the simple profile.
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.UsingMed = 0;
    s.ClientID = 7;
  }
  // A test that stops at a failed ASSERT can leave an alert standing, and this keeps it from the
  // next test.
  void TearDown() override { core::ClearDialogs(); }
  // The client as a fresh process finds it, with the home's data kept: a
  // screen opened again is built anew.
  void Restart() {
    // Signing in comes after the reset and puts the standard session back, so a test that wants
    // other flags or another resident must set them after calling Restart().
    d().Reset();
    SignIn();
  }
  Driver& d() { return *drive_; }
  demo::Home& home() { return *drive_->Home(); }

  // The frontmost of the texts that read so (an overlay's caption over a
  // list that shows the same words).
  std::optional<Seen> Find(const std::string& text) {
    std::optional<Seen> front;
    // There is no early exit: a later match replaces an earlier one, which relies on Texts()
    // listing what lies behind before what lies in front.
    for (const Seen& t : d().Texts())
      if (t.text == text) front = t;
    return front;
  }
  // The frontmost of the texts that read so: a list over a form that shows
  // the same words.
  void TapFront(const std::string& text) {
    std::optional<Seen> front;
    for (const Seen& t : d().Texts())
      if (t.text == text) front = t;
    ASSERT_TRUE(front) << "no " << text;
    // Taps the middle of the text: one at x 100 with width 60 is touched at x 130.
    d().TapAt(front->x + front->w / 2, front->y + front->h / 2);
  }
  // Opens the drop-down beside a caption of the amend overlay and chooses.
  void Choose(const std::string& caption, const std::string& choice) {
    ASSERT_TRUE(driver::TapField(d(), caption, driver::FrontOf(d(), caption)));
    // The home's list of medicines is longer than the drop-down: scrolled
    // in short drags until the choice shows.
    for (int i = 0; i < 12 && !Find(choice); ++i) {
      // Each drag moves the list by 120, and the wait lets it come to rest before the texts are
      // read again. After twelve tries the loop gives up and TapFront reports the choice it could
      // not find.
      d().Drag(400, 600, 400, 480);
      d().Wait(1500);
    }
    TapFront(choice);
  }
  // The overlay's form, scrolled to its foot.
  void FormDown() {
    d().Drag(512, 600, 512, 150);
    d().Wait(1500);
  }
  void Reason(const std::string& text) {
    ASSERT_TRUE(d().Tap("EditButtonSmall.png"));
    ASSERT_TRUE(platform::FocusedTextField().Exists());
    // The field opens with the reason already held, and without clearing it the typed text would
    // be added to the old one.
    platform::FocusedTextField().SetText("");
    ASSERT_TRUE(d().Type(text));
    ASSERT_TRUE(d().Tap("OK"));
  }
  void OpenEditor() {
    d().Open("carePlan_MedicationProfileEdit");
    ASSERT_EQ(d().Scene(), "carePlan_MedicationProfileEdit");
  }
  void Amend(const std::string& medicationId) {
    // Set to 0 before the overlay opens, so that a test can tell afterwards whether the overlay
    // reported a change.
    State().RecordsChanged = 0;
    d().Overlay("amendMedication", platform::MakeParams({{"MedicationID", medicationId}}));
    ASSERT_EQ(d().OverlayName(), "amendMedication");
  }
  std::string Body(const std::string& command) {
    auto sent = home().RequestsFor(command);
    // Anything but exactly one request gives a phrase such as "sent 2 times" in place of a body,
    // so a save sent twice or not at all fails the comparison and says why.
    return sent.size() == 1 ? sent[0].body : "sent " + std::to_string(sent.size()) + " times";
  }
  // Scrolls the list until the text shows: a profile holds more entries
  // than a page. Short drags, each let come to rest, so that the list does
  // not fling the entry past the top.
  void ScrollTo(const std::string& text) {
    // Stops after twenty drags even if the text has not come up; the tap or search that follows
    // then fails.
    for (int i = 0; i < 20 && !d().Sees(text); ++i) {
      d().Drag(500, 600, 500, 500);
      d().Wait(1500);
    }
  }
  // The heights at which the texts stand, top first.
  double Y(const std::string& text) {
    std::optional<Seen> t = Find(text);
    // An absent text gives -1, which is less than any height on the screen. Comparing two heights
    // therefore does not prove that the upper text is there, and a test that depends on it checks
    // for that separately.
    return t ? t->y : -1;
  }
  size_t Pictures(const std::string& part) {
    size_t n = 0;
    // Matches part of the picture's name and adds each match as 1, so "patchMarker" counts all the
    // numbered markers together.
    for (const Seen& p : d().Pictures()) n += p.text.find(part) != std::string::npos;
    return n;
  }
  std::string ProfileRow(const std::string& medicine, const std::string& active, const std::string& type = "Cream") {
    // Builds one entry as the home sends it, sixteen fields parted by "ç". Counting from 0, the
    // medicine is field 5 and active is field 14; the split test below picks them out by these
    // places.
    return "Edith Carrç18/11/1939ç1ç01/12/2026ç" + type + "ç" + medicine + "çç1ç0ç0ç0ç0çReasonçç" + active + "ç77";
  }
};

// The road a new user takes: the care plan's menu, the profile, its Edit
// picture, "Add Medication", a medicine, a dose and a reason, and "Yes".
TEST_F(MedicationProfiles, AMedicineAddedFromTheCarePlanIsFiledAndListed) {
  d().Open("carePlan_Summary");
  ASSERT_TRUE(d().Tap("Care Plan Options"));
  // The menu may need scrolling before the item shows. Eight drags are the limit, after which the
  // tap on the item fails the test.
  for (int i = 0; i < 8 && !d().Sees("Medication Profile"); ++i) d().Drag(200, 600, 200, 300);
  d().Wait(2000);
  ASSERT_FALSE(d().Sees("Electronic MAR")) << "a home without prescriptions has no chart";
  ASSERT_TRUE(d().Tap("Medication Profile"));
  ASSERT_EQ(d().Scene(), "carePlan_MedicationProfileNew");
  EXPECT_TRUE(d().Sees("Morphine sulfate 10mg/5ml oral solution"));
  ASSERT_TRUE(d().Tap("EditButtonMedium.png"));
  ASSERT_EQ(d().Scene(), "carePlan_MedicationProfileEdit");
  ASSERT_TRUE(d().Tap("Add Medication"));
  ASSERT_EQ(d().OverlayName(), "amendMedication");
  Choose("Medicine Name:", "Donepezil 10mg tablets");
  FormDown();
  Choose("Morning:", "1");
  Reason("Memory, as the clinic advised");
  // Both counts are taken just before saving, so that the requests made while opening the screens
  // do not blur what the save itself causes.
  size_t cards = home().RequestsFor("GetCarePlan_Client").size();
  size_t profiles = home().RequestsFor("GetMedicationProfile").size();
  ASSERT_TRUE(d().Tap("Add Medication"));
  ASSERT_TRUE(d().Sees("Are you sure the information entered is correct?"));
  ASSERT_TRUE(d().Tap("Yes"));
  // The form sends the medicine's value from the home's list, 3007, and not the name that was
  // chosen. The start date was left alone and goes as today, the untouched doses go as 0, and the
  // comma in the reason is escaped as %2c.
  EXPECT_EQ(Body("AddMedication"),
            std::string(kLeading) + "ClientID=7&txtStartDate=" + platform::EscapeForServer(core::TodayText()) +
                "&txtMedType=Regular%20Medication&txtMedicine=3007&txtStrength=&txtPRN=0&txtMorning=1&txtLunch=0&"
                "txtEvening=0&txtNight=0&txtReason=Memory%2c%20as%20the%20clinic%20advised&txtStaffID=102");
  EXPECT_TRUE(d().Sees("Your medication has been updated."));
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_EQ(home().RequestsFor("GetCarePlan_Client").size(), cards) << "the list reloads without the card";
  EXPECT_TRUE(d().Sees("Donepezil 10mg tablets")) << "the editor lists what the home filed";
  // Exactly one more reading of the profile: the editor refreshes after the save, and does so
  // once.
  EXPECT_EQ(home().RequestsFor("GetMedicationProfile").size(), profiles + 1);
  ASSERT_TRUE(d().Tap("OK"));
  // The entry was filed when "Yes" was tapped, so leaving the editor by this button does not take
  // it back, and the profile must show it.
  ASSERT_TRUE(d().Tap("Cancel Changes"));
  ASSERT_EQ(d().Scene(), "carePlan_MedicationProfileNew");
  EXPECT_TRUE(d().Sees("Donepezil 10mg tablets"));
  // In force, and the newest: first under the active heading.
  EXPECT_LT(Y("Active Medication for this Resident"), Y("Donepezil 10mg tablets"));
  EXPECT_LT(Y("Donepezil 10mg tablets"), Y("Morphine sulfate 10mg/5ml oral solution"));
}

TEST_F(MedicationProfiles, AnUpdateSendsTheDosesAndReasonOnlyWithTeaAsEveningAndEveningAsNight) {
  OpenEditor();
  ScrollTo("Amlodipine 5mg tablets");
  ASSERT_TRUE(d().Tap("Amlodipine 5mg tablets"));
  ASSERT_EQ(d().OverlayName(), "amendMedication");
  // The third parameter says what is read: an entry's key for the overlay, or "-1" for the whole
  // list, as the test of ending checks.
  EXPECT_EQ(home().RequestsFor("GetMedicationProfile").back().Param(2), "6101") << "the entry's key";
  EXPECT_TRUE(d().Sees("Mecication Details"));
  FormDown();
  EXPECT_TRUE(d().Sees("High blood pressure"));
  Choose("Tea:", "1");
  Choose("Evening:", "2");
  ASSERT_TRUE(d().Tap("Update Medication"));
  ASSERT_TRUE(d().Tap("Yes"));
  // Morning stays at the 1 the entry already had, and the two choices go out under shifted names:
  // Tea as txtEvening=1, Evening as txtNight=2. The date, type and medicine are not sent at all.
  EXPECT_EQ(Body("UpdateMedication"),
            std::string(kLeading) +
                "MedicationID=6101&txtMorning=1&txtLunch=0&txtEvening=1&txtNight=2&txtReason=High%20blood%20pressure&"
                "txtStaffID=102");
  // Looks past the request to what the home stored. The two columns are joined as text, so 1 at
  // tea and 2 at night read "12"; swapped slots would read "21".
  EXPECT_EQ(home().Query("SELECT DoseTea || DoseNight FROM MedicationProfileEntry WHERE PKIndex = 6101")[0][0], "12");
  EXPECT_EQ(d().OverlayName(), "");
}

TEST_F(MedicationProfiles, EndingAsksFirstAndSendsTheKeyAndTheStaffMemberOnly) {
  OpenEditor();
  Amend("6102");
  ASSERT_TRUE(d().Tap("End Medication"));
  ASSERT_TRUE(d().Sees("Are you sure you want to end this medication record?"));
  ASSERT_TRUE(d().Tap("No"));
  // "No" must send nothing and leave the overlay usable, since the same button is tapped again
  // straight after.
  EXPECT_EQ(home().RequestsFor("EndMedicationRecord").size(), 0u);
  ASSERT_TRUE(d().Tap("End Medication"));
  ASSERT_TRUE(d().Tap("Yes"));
  EXPECT_EQ(Body("EndMedicationRecord"), std::string(kLeading) + "MedicationID=6102&txtStaffID=102");
  ASSERT_TRUE(d().Tap("OK"));
  // Ending keeps the row: Active turns to 0 and the staff member's key is noted beside it.
  EXPECT_EQ(home().Query("SELECT Active, EndedBy FROM MedicationProfileEntry WHERE PKIndex = 6102")[0],
            (std::vector<std::string>{"0", "102"}));
  EXPECT_EQ(home().RequestsFor("GetMedicationProfile").back().Param(2), "-1") << "the list is read again";
}

TEST_F(MedicationProfiles, ANewEntryIsCheckedInOrderAndAListedMedicineNeedsNoTwoCharacters) {
  // The home's list holds a medicine whose value is a single character.
  home().Script("GetMedicationList", {.text = "7çAspirin 75mg tabletsÆ3001çAmlodipine 5mg tablets"});
  OpenEditor();
  ASSERT_TRUE(d().Tap("Add Medication"));
  // One attempt to save. The steps share one open overlay and build on each other, so what a step
  // enters is still there for the next, and their order must follow the order of the checks.
  struct Step {
    std::function<void()> act;
    const char* alert;  // none: the question comes
  };
  // A typed name of one letter, then "New entry..." cancelled, are no
  // medicine; the listed one is, whatever its value's length.
  const std::vector<Step> steps = {
      {[] {}, "Please enter or select a medicine."},
      {[this] {
         Choose("Medicine Name:", "New entry...");
         ASSERT_TRUE(d().Type("A"));
         ASSERT_TRUE(d().Tap("OK"));
       },
       "Please enter or select a medicine."},
      {[this] {
         Choose("Medicine Name:", "New entry...");
         ASSERT_TRUE(d().Tap("Cancel"));
       },
       "Please enter or select a medicine."},
      {[this] { Choose("Medicine Name:", "Aspirin 75mg tablets"); },
       "You must enter at least 1 dose at some point during the day."},
      // A medicine given as needed still needs a dose.
      {[this] { ASSERT_TRUE(driver::TapOnRow(d(), "PRN:", 1, driver::FrontOf(d(), "PRN:"))); },
       "You must enter at least 1 dose at some point during the day."},
      {[this] {
         // The dose is put right and the reason is one character short, so the refusal moves on to
         // the last check. The step after it mends the reason as well.
         FormDown();
         Choose("Lunch:", "2");
         Reason("OA");
       },
       "Please enter a reason why this medication has been prescribed."},
      {[this] { Reason("Pain"); }, nullptr},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.alert ? step.alert : "the question");
    step.act();
    ASSERT_TRUE(d().Tap("Add Medication"));
    // The last step has no alert. Its question is left standing for the lines after the loop to
    // answer.
    if (step.alert) {
      EXPECT_TRUE(d().Sees(step.alert));
      ASSERT_TRUE(d().Tap("OK"));
    }
  }
  ASSERT_TRUE(d().Sees("Are you sure the information entered is correct?"));
  ASSERT_TRUE(d().Tap("Yes"));
  auto sent = home().RequestsFor("AddMedication");
  ASSERT_EQ(sent.size(), 1u);
  // The value 7 is a single character and still goes through, although a typed "A" was refused
  // above: the two-character rule is for typed names.
  EXPECT_NE(sent[0].body.find("&txtMedicine=7&"), std::string::npos) << sent[0].body;
  // The switch was turned on in an earlier step and has survived the refusals in between, as has
  // the dose at lunch.
  EXPECT_NE(sent[0].body.find("&txtPRN=1&txtMorning=0&txtLunch=2&"), std::string::npos) << sent[0].body;
  EXPECT_NE(sent[0].body.find("&txtReason=Pain&"), std::string::npos) << sent[0].body;
}

TEST_F(MedicationProfiles, AStartDateMustBeARealDayWrittenInFull) {
  OpenEditor();
  ASSERT_TRUE(d().Tap("Add Medication"));
  // The date field has no caption to go by here, so it is found by what it shows, which is today's
  // date in a new entry.
  std::optional<Seen> date = Find(core::TodayText());
  ASSERT_TRUE(date);
  // One date without its leading zero, one day that April does not have, and one 29th of February
  // outside a leap year.
  for (const char* typed : {"1/12/2026", "31/04/2026", "29/02/2027"}) {
    SCOPED_TRACE(typed);
    d().TapAt(date->x + 20, date->y + date->h / 2);
    ASSERT_TRUE(platform::FocusedTextField().Exists());
    platform::FocusedTextField().SetText("");
    ASSERT_TRUE(d().Type(typed));
    ASSERT_TRUE(d().Tap("OK"));
    // A refused date stays in the field as typed, so the next round finds the field by that text.
    date = Find(typed);
    ASSERT_TRUE(date);
    ASSERT_TRUE(d().Tap("Add Medication"));
    EXPECT_TRUE(d().Sees("Please enter a valid start date in the format dd/mm/yyyy."));
    ASSERT_TRUE(d().Tap("OK"));
  }
}

TEST_F(MedicationProfiles, TheEditorRefusesHistoricEntriesAndAClosedOverlayReloadsNothing) {
  OpenEditor();
  // Furosemide was stopped: it is under the historic heading, at the foot.
  for (int i = 0; i < 6 && !d().Sees("Furosemide 40mg tablets"); ++i) d().Drag(500, 600, 500, 300);
  d().Wait(1500);
  ASSERT_TRUE(d().Tap("Furosemide 40mg tablets"));
  EXPECT_TRUE(d().Sees("You cannot amend historic medication - add a new record."));
  EXPECT_EQ(d().OverlayName(), "");
  ASSERT_TRUE(d().Tap("OK"));

  // Starts the counts from nothing, so the checks below see just what opening and closing the
  // overlay asks for.
  home().ClearRequests();
  ASSERT_TRUE(d().Tap("Add Medication"));
  ASSERT_EQ(d().OverlayName(), "amendMedication");
  EXPECT_EQ(home().RequestsFor("GetMedicationList").size(), 1u) << "a new entry asks for the home's medicines";
  ASSERT_TRUE(d().Tap("closeWindow.png"));
  EXPECT_EQ(d().OverlayName(), "");
  EXPECT_EQ(home().RequestsFor("GetMedicationProfile").size(), 0u);
  // The fallback of -1 tells a value that was not set from a real 0, so this passes on an actual 0
  // alone.
  EXPECT_EQ(State().RecordsChanged.NumberOr(-1), 0.0);

  // An entry above the historic heading whose Active is not 1 is refused too.
  home().Script("GetMedicationProfile", {.text = ProfileRow("Oddly kept cream", "")});
  // The editor is already built from the home's own entries. It has to be opened anew to read the
  // scripted reply.
  Restart();
  OpenEditor();
  ASSERT_TRUE(d().Tap("Oddly kept cream"));
  EXPECT_TRUE(d().Sees("You cannot amend historic medication - add a new record."));
}

TEST_F(MedicationProfiles, EntriesSplitAtTheFirstHistoricOneInTheHomesOrder) {
  struct Case {
    std::string reply;
    std::vector<std::string> order;  // top to bottom
  };
  const std::string active = "Active Medication for this Resident", historic = "Historic Medication for this Resident";
  // The second case holds the point of the test: with "0" before "1", both entries stand under the
  // historic heading, because the split falls at the first nought and later entries are not looked
  // at one by one.
  const std::vector<Case> cases = {
      {ProfileRow("Aqueous cream", "1") + "Æ" + ProfileRow("Barrier cream", "1"),
       {active, "Aqueous cream", "Barrier cream", historic}},
      {ProfileRow("Aqueous cream", "0") + "Æ" + ProfileRow("Barrier cream", "1"),
       {active, historic, "Aqueous cream", "Barrier cream"}},
      {ProfileRow("Aqueous cream", "1") + "Æ" + ProfileRow("Barrier cream", "0") + "Æ" +
           ProfileRow("Emollient cream", "1"),
       {active, "Aqueous cream", historic, "Barrier cream", "Emollient cream"}},
  };
  // Both screens must split alike, so each case runs on the simple profile and on the one built
  // from prescriptions.
  for (const char* scene : {"carePlan_MedicationProfileNew", "carePlan_MedicationProfileMeds"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(scene) + ": " + c.reply);
      std::string reply = c.reply;
      if (std::string(scene) == "carePlan_MedicationProfileMeds") {
        // The same entries as the profile from prescriptions has them.
        reply.clear();
        // Rows are parted by "Æ" and fields by "ç". The first six fields carry over as they are,
        // and active moves from place 14 to place 11, with fixed values filling the rest.
        for (const std::string& row : core::split(c.reply, "Æ")) {
          auto f = core::split(row, "ç");
          reply += (reply.empty() ? "" : "Æ") + f[0] + "ç" + f[1] + "ç" + f[2] + "ç" + f[3] + "ç" + f[4] + "ç" + f[5] +
                   "ççApplyçReasonç0çç" + f[14] + "ç9101ç4109ç1";
        }
      }
      Restart();
      home().Script(
          scene == std::string("carePlan_MedicationProfileNew") ? "GetMedicationProfile" : "GetMedicationProfileMeds",
          {.text = reply});
      d().Open(scene);
      std::vector<double> ys;
      for (const std::string& text : c.order) ys.push_back(Y(text));
      // Being shown is checked before the order, since an absent text has height -1 and would
      // otherwise seem to stand above the others.
      for (size_t i = 0; i < ys.size(); ++i) EXPECT_GE(ys[i], 0) << c.order[i] << " is not shown";
      for (size_t i = 1; i < ys.size(); ++i) EXPECT_LT(ys[i - 1], ys[i]) << c.order[i - 1] << " / " << c.order[i];
      // The reply was scripted without a limit on its use, so it is taken away before the next
      // case.
      home().ClearScripts();
    }
  }
  // No entries at all: no headings, and navigation is free.
  Restart();
  home().Script("GetMedicationProfile", {.text = ""});
  d().Open("carePlan_MedicationProfileNew");
  EXPECT_FALSE(d().Sees(active));
  EXPECT_FALSE(d().Sees(historic));
  // A reply without entries must still finish the loading, or the user could not leave the screen.
  EXPECT_FALSE(State().HaltNav.Truthy());
}

TEST_F(MedicationProfiles, ThePrnSwitchShowsTheEntryAndATouchDoesNotChangeIt) {
  d().Open("carePlan_MedicationProfileNew");
  // Of Edith's entries on show, only her senna is given as needed.
  ScrollTo("Senna 7.5mg tablets");
  std::optional<Seen> senna = Find("Senna 7.5mg tablets");
  ASSERT_TRUE(senna);
  size_t switches = 0;
  for (const Seen& p : d().Pictures()) {
    if (p.text.find("YesNoSheet") == std::string::npos) continue;
    ++switches;
    // A switch belongs to the entry whose name has its middle within 20 of the switch's own
    // middle.
    bool sennas = std::abs((p.y + p.h / 2) - (senna->y + senna->h / 2)) < 20;
    // Keeps hold of the picture itself, so its frame can be read again after the touch. Frame 2 is
    // the switch of an entry given as needed, frame 1 that of the others.
    platform::DisplayObject shown = p.object;
    EXPECT_EQ(shown.Frame(), sennas ? 2 : 1) << "at " << p.y;
    d().TapAt(p.x + p.w / 2, p.y + p.h / 2);
    EXPECT_EQ(shown.Frame(), sennas ? 2 : 1) << "a touch changed the switch at " << p.y;
  }
  // Without this the test would pass on a screen that showed no switches at all.
  EXPECT_GE(switches, 3u);
}

TEST_F(MedicationProfiles, EditIsOfferedToSeniorsForActiveResidentsAndToAdministratorsForAnyone) {
  struct Case {
    const char* senior;
    int admin;
    int client;  // 7 lives here, 10 has left
    size_t edit;
  };
  // A senior gets the picture for the resident who lives here but not for the one who has left; an
  // administrator gets it even for that one; a user who is neither gets none.
  for (Case c : {Case{"1", 0, 7, 1}, Case{"1", 0, 10, 0}, Case{"0", 1, 10, 1}, Case{"0", 0, 7, 0}}) {
    SCOPED_TRACE(testing::Message() << "senior " << c.senior << ", admin " << c.admin << ", resident " << c.client);
    Restart();
    // Set after Restart(), which signs in as a senior on resident 7 and would undo them. The text
    // "0" must count as no, though it is not an empty text.
    State().SeniorFlag = c.senior;  // the flags come as text
    State().AdminFlag = c.admin;
    State().ClientID = c.client;
    d().Open("carePlan_MedicationProfileNew");
    EXPECT_EQ(Pictures("EditButtonMedium"), c.edit);
  }
}

TEST_F(MedicationProfiles, AnAccountNoLongerActiveGetsItsAlertAndEveryListCanBeLeft) {
  for (auto [scene, command] : {std::pair{"carePlan_MedicationProfileNew", "GetMedicationProfile"},
                                std::pair{"carePlan_MedicationProfileEdit", "GetMedicationProfile"},
                                std::pair{"carePlan_MedicationProfileMeds", "GetMedicationProfileMeds"}}) {
    SCOPED_TRACE(scene);
    Restart();
    // The marker is given once, so further requests get the home's normal answers.
    home().Script(command, {.text = "User Not Active", .times = 1});
    d().Open(scene);
    EXPECT_TRUE(d().Sees("Account Not Active"));
    ASSERT_TRUE(d().Tap("OK"));
    EXPECT_FALSE(d().Sees("Active Medication for this Resident")) << "the marker is not read as an entry";
    // With the alert dismissed, neither the stop on navigation nor a leftover dialog may hold the
    // user on the screen.
    EXPECT_FALSE(State().HaltNav.Truthy());
    EXPECT_FALSE(core::ShownDialog());
  }
}

TEST_F(MedicationProfiles, AnOverlayWithoutItsResidentOrEntryShowsBlanksSendsNothingAndCloses) {
  OpenEditor();
  // A different reply is left blank for each kind of opening: the resident's card for a new entry,
  // "-1", and the entry itself for an existing one, 6101.
  for (auto [command, id] : {std::pair{"GetCarePlan_Client", "-1"}, std::pair{"GetMedicationProfile", "6101"}}) {
    SCOPED_TRACE(command);
    home().Script(command, {.text = "", .times = 1});
    Amend(id);
    EXPECT_TRUE(d().Sees("Mecication Details"));
    EXPECT_FALSE(d().Sees("Edith Carr")) << "nothing of the resident is shown";
    EXPECT_FALSE(d().Sees("Update Medication"));
    EXPECT_FALSE(d().Sees("End Medication"));
    // With no save button and no pencil there is nothing to enter or send. The close picture is
    // the one way out that the test uses.
    EXPECT_EQ(Pictures("EditButtonSmall"), 0u);
    EXPECT_FALSE(State().HaltNav.Truthy());
    ASSERT_TRUE(d().Tap("closeWindow.png"));
    EXPECT_EQ(d().OverlayName(), "");
  }
  // Counted over the whole test, so this covers both openings.
  for (const char* save : {"AddMedication", "UpdateMedication", "EndMedicationRecord"})
    EXPECT_EQ(home().RequestsFor(save).size(), 0u) << save;
}

TEST_F(MedicationProfiles, ARefusedSaveKeepsTheOverlayAndWhatWasChosen) {
  OpenEditor();
  Amend("6101");
  FormDown();
  // Chosen once, before the refusals. The last lines of the test look for this 3.
  Choose("Lunch:", "3");
  for (auto [reply, alert] :
       {std::pair{"FAILED", "There was an unknown error saving your record.  Please contact support."},
        std::pair{"User Not Active", "Your account is not active."}}) {
    SCOPED_TRACE(reply);
    home().Script("UpdateMedication", {.text = reply, .times = 1});
    ASSERT_TRUE(d().Tap("Update Medication"));
    ASSERT_TRUE(d().Tap("Yes"));
    bool shown = false;
    // Looks for the alert's words within a text, which allows for other words around them.
    for (const Seen& t : d().Texts()) shown = shown || t.text.find(alert) != std::string::npos;
    EXPECT_TRUE(shown);
    ASSERT_TRUE(d().Tap("OK"));
    EXPECT_EQ(d().OverlayName(), "amendMedication");
    // A refused save must not count as a change, as that value is what a closing overlay leaves
    // for the screen beneath it.
    EXPECT_EQ(State().RecordsChanged.NumberOr(-1), 0.0);
  }
  ASSERT_TRUE(d().Tap("Update Medication"));
  ASSERT_TRUE(d().Tap("Yes"));
  // The third attempt meets no scripted refusal, and its body still has lunch at 3: neither
  // refusal cleared the form.
  EXPECT_NE(home().RequestsFor("UpdateMedication").back().body.find("&txtLunch=3&"), std::string::npos);
}

// The profile from prescriptions.

class PrescriptionProfile : public MedicationProfiles {
 protected:
  void SetUp() override {
    MedicationProfiles::SetUp();
    // Has to follow the base set-up, whose sign-in puts it at 0. Restart() signs in the same way,
    // so a test of this class that called it would need to set this again.
    State().UsingMed = 1;
  }
  void OpenProfile(int client = 7) {
    State().ClientID = client;
    d().Open("carePlan_MedicationProfileMeds");
    ASSERT_EQ(d().Scene(), "carePlan_MedicationProfileMeds");
  }
  platform::Value Param(const std::string& name) {
    platform::Scene* overlay = platform::CurrentOverlay();
    // With no overlay open this gives an empty value, and the callers' fallbacks, 0 or -1, then
    // differ from what they expect.
    return overlay ? platform::Field(overlay->Parameters(), name) : platform::Value();
  }
  void CloseOverlay() {
    // Closes without an animation, and then lets the screen beneath finish whatever it does on the
    // return, such as opening another overlay.
    platform::HideOverlay(platform::Effect::None, 0);
    d().Settle();
  }
};

TEST_F(PrescriptionProfile, EntriesOpenTheirPrescriptionAndACreamItsInformation) {
  OpenProfile();
  EXPECT_TRUE(d().Sees("Dimeticone barrier cream"));
  EXPECT_FALSE(d().Sees("Paracetamol 500mg tablets")) << "the homely remedy is no entry";
  ASSERT_TRUE(d().Tap("View Prescription"));
  ASSERT_EQ(d().OverlayName(), "prescriptionView");
  EXPECT_EQ(Param("PrescriptionID").Text(), "4110");
  EXPECT_EQ(Param("ClientName").Text(), "Edith Carr");
  CloseOverlay();
  // The cream's button opens its information by the profile entry.
  ASSERT_TRUE(d().Tap("View Body Map"));
  ASSERT_EQ(d().OverlayName(), "creamInfoNew");
  // The cream is opened by the key of its profile entry, 9102, while the prescription view above
  // went by the prescription's, 4110.
  EXPECT_EQ(Param("medicationProfileID").NumberOr(0), 9102.0);
  EXPECT_EQ(Param("editMode").NumberOr(-1), 0.0);
  EXPECT_TRUE(d().Sees("Body Chart for Edith Carr - Medication: Dimeticone barrier cream"));
  EXPECT_TRUE(d().Sees("Amy Holt"));
  EXPECT_EQ(Pictures("creamimage9102"), 1u) << "the home's drawing of where it goes";
  ASSERT_TRUE(d().Tap("closeWindow.png"));
  EXPECT_EQ(d().OverlayName(), "");
  // A regular medicine without a body map has no button; the morphine row
  // has "View Prescription" alone.
  std::optional<Seen> morphine = Find("Morphine sulfate 10mg/5ml oral solution");
  ASSERT_TRUE(morphine);
  for (const Seen& t : d().Texts())
    if (t.text == "View Body Map") {
      // The morphine row is taken as the 200 below its name; no body map button may lie in that
      // band.
      EXPECT_FALSE(t.y > morphine->y && t.y < morphine->y + 200);
    }
}

TEST_F(PrescriptionProfile, APatchOpensItsPlacesLatestFirstOnTheMapOfTheResidentsSex) {
  OpenProfile(12);
  ASSERT_TRUE(d().Tap("View Body Map", 2));
  ASSERT_EQ(d().OverlayName(), "adminPatch");
  EXPECT_EQ(Param("PrescriptionID").NumberOr(0), 4206.0);
  EXPECT_EQ(Param("sex").Text(), "M");
  EXPECT_TRUE(d().Sees("View Body Map information for Walter Fenn"));
  EXPECT_TRUE(d().Sees("Buprenorphine 5 microgram/hour patches"));
  // The slash matters: "femaleBodyMap" contains "maleBodyMap", and without it the count would take
  // in the other map too.
  EXPECT_EQ(Pictures("/maleBodyMap"), 1u);
  // Place 1 is the latest, in the first marker, drawn exactly where kept.
  std::vector<Seen> first, later;
  for (const Seen& p : d().Pictures()) {
    if (p.text.find("patchMarker1") != std::string::npos) first.push_back(p);
    if (p.text.find("patchMarker2") != std::string::npos) later.push_back(p);
  }
  // Each place is drawn twice, once on the map and once in the list. The latest has the first
  // marker to itself, and the earlier ones share the second, so four of those make two earlier
  // places.
  ASSERT_EQ(first.size(), 2u);  // on the map and in the list
  EXPECT_EQ(later.size(), 4u);
  bool onTheMap = false;
  // The kept position is the middle of the marker, not its corner, so half the size is added
  // before comparing with 500 and 340.
  for (const Seen& p : first) onTheMap = onTheMap || (p.x + p.w / 2 == 500 && p.y + p.h / 2 == 340);
  EXPECT_TRUE(onTheMap) << "the latest place is drawn where the home keeps it";
  // The times are asked of the home in the form in which the list shows them, so they can be
  // looked up as texts. The latest must stand above the earliest.
  EXPECT_LT(Y(home().Query("SELECT strftime('%d/%m/%Y %H:%M', MAX(AppliedAt)) FROM PatchPlacement "
                           "WHERE PrescriptionID = 4206")[0][0]),
            Y(home().Query("SELECT strftime('%d/%m/%Y %H:%M', MIN(AppliedAt)) FROM PatchPlacement "
                           "WHERE PrescriptionID = 4206")[0][0]));

  // A prescription without earlier places, and a sex that is not "F".
  for (const char* sex : {"", "Female", "F"}) {
    SCOPED_TRACE(sex);
    CloseOverlay();
    d().Overlay("adminPatch", platform::MakeParams({{"ClientName", "Edith Carr"},
                                                    {"DOB", "18/11/1939"},
                                                    {"readOnly", 1},
                                                    {"PrescriptionID", 4101},
                                                    {"sex", sex}}));
    EXPECT_TRUE(d().Sees("Previous Location Details..."));
    EXPECT_EQ(Pictures("patchMarker"), 0u);
    // The female map is for the exact value "F". Both an empty sex and the word "Female" get the
    // male one.
    EXPECT_EQ(Pictures(std::string(sex) == "F" ? "/femaleBodyMap" : "/maleBodyMap"), 1u);
  }
}

TEST_F(PrescriptionProfile, ThePrescriptionViewsResultsOpenTheirOverlaysAndACancelledEndingReloadsNothing) {
  OpenProfile();
  size_t loads = home().RequestsFor("GetMedicationProfileMeds").size();
  State().ShowBodyMap = platform::Value();
  struct Case {
    double code;
    platform::Value showBodyMap;
    const char* overlay;  // "" for none
  };
  // A negative code is an entry to open, with the sign taken off: -9101 leads to the cream
  // overlay, and so does -9102 with ShowBodyMap at 0. With ShowBodyMap at 1 the code leads to the
  // patch overlay instead. The positive 1 opens nothing.
  for (const Case& c : {Case{-9101, platform::Value(), "creamInfoNew"}, Case{-4111, 1, "adminPatch"},
                        Case{-9102, 0, "creamInfoNew"}, Case{1, platform::Value(), ""}}) {
    SCOPED_TRACE(c.code);
    d().Overlay("prescriptionView", platform::MakeParams({{"PrescriptionID", "4109"}, {"ClientName", "Edith Carr"}}));
    // Set while the prescription view is open, as its result would be, because the profile reads
    // both values when the view closes.
    State().RecordsChanged = c.code;
    State().ShowBodyMap = c.showBodyMap;
    CloseOverlay();
    EXPECT_EQ(d().OverlayName(), c.overlay);
    if (*c.overlay) {
      // Both values are back at 0 once they have been acted on; otherwise closing the second
      // overlay would open it again.
      EXPECT_EQ(State().RecordsChanged.NumberOr(-1), 0.0);
      EXPECT_EQ(State().ShowBodyMap.NumberOr(0), 0.0);
      CloseOverlay();
    }
  }
  // None of the four endings made the profile ask for its list again.
  EXPECT_EQ(home().RequestsFor("GetMedicationProfileMeds").size(), loads);
}

TEST_F(PrescriptionProfile, TheBodyMapOverlaysStopAtAnInactiveAccountAndCanBeClosed) {
  OpenProfile();
  const platform::Params patch = platform::MakeParams(
      {{"ClientName", "Edith Carr"}, {"DOB", "18/11/1939"}, {"readOnly", 1}, {"PrescriptionID", 4111}, {"sex", "F"}});
  const platform::Params cream = platform::MakeParams({{"medicationProfileID", 9101}, {"editMode", 0}, {"canEdit", 0}});
  struct Case {
    const char* overlay;
    platform::Params params;
    const char* command;
    const char* after;  // asked for only when the reply before it was read
  };
  // The patch overlay is stopped at two points, at its first request and at the later one for the
  // earlier places. Where a request would follow, its absence shows that loading ended at the
  // marker.
  for (const Case& c : {Case{"adminPatch", patch, "LoadPrescription", "MedicationSearch"},
                        Case{"adminPatch", patch, "GetPreviousPatchInfo", ""},
                        Case{"creamInfoNew", cream, "GetCreamInfo", "GetCreamApplicationRecord"}}) {
    SCOPED_TRACE(c.command);
    // Requests from the cases before would otherwise be counted against this one.
    home().ClearRequests();
    home().Script(c.command, {.text = "User Not Active", .times = 1});
    d().Overlay(c.overlay, c.params);
    EXPECT_TRUE(d().Sees("Account Not Active"));
    ASSERT_TRUE(d().Tap("OK"));
    if (*c.after) {
      EXPECT_EQ(home().RequestsFor(c.after).size(), 0u);
    }
    // Without a slash this part matches the male and the female map alike.
    EXPECT_EQ(Pictures("BodyMap"), 0u) << "nothing is drawn";
    EXPECT_FALSE(State().HaltNav.Truthy());
    ASSERT_TRUE(d().Tap("closeWindow.png"));
    EXPECT_EQ(d().OverlayName(), "");
  }
}

TEST_F(PrescriptionProfile, ACreamsDrawingIsFetchedOnlyForASafeIdAndNotDrawnAfterTheOverlayHasGone) {
  OpenProfile();
  auto open = [this](const std::string& id) {
    d().Overlay("creamInfoNew", platform::MakeParams({{"medicationProfileID", id}, {"editMode", 0}, {"canEdit", 0}}));
  };
  // An id that would reach into the query or a file name asks for nothing.
  home().Script(
      "GetCreamInfo",
      {.text = "CreamçBarrier creamçSoreç01/12/2026çThinlyçDailyç-1ç-1ç-1ç-1ç-1ç-1ç-1ç-1çNobodyçFç1çEdith Carr",
       .times = 1});
  // The reply has 1 in its last field but one, meaning a drawing exists, so it is the id alone
  // that holds the request back. The rest of the overlay still fills in.
  open("9102&ImageType=Note");
  EXPECT_TRUE(d().Sees("Body Chart for Edith Carr - Medication: Barrier cream"));
  EXPECT_EQ(home().RequestsFor("ShowImage.ashx").size(), 0u);
  CloseOverlay();
  // A drawing that arrives once the overlay has closed is not drawn.
  home().Script("ShowImage.ashx", {.lateMs = 3000, .times = 1});
  // The overlay closes well inside the 3000 ms delay, and the wait of 4000 carries the test past
  // the drawing's arrival.
  open("9101");
  CloseOverlay();
  d().Wait(4000);
  // Proves that the drawing was really asked for, without which the empty screen below would show
  // nothing.
  EXPECT_EQ(home().RequestsFor("ShowImage.ashx").size(), 1u);
  EXPECT_EQ(Pictures("creamimage"), 0u);
  // HasImage neither 0 nor 1: no body map; 0: the stock map of the sex.
  for (auto [hasImage, sex] : {std::pair{"2", "F"}, std::pair{"0", ""}, std::pair{"0", "F"}}) {
    SCOPED_TRACE(std::string(hasImage) + " " + sex);
    home().Script("GetCreamInfo", {.text = std::string("CreamçAqueous creamçDryç01/12/2026çSmooth onçDailyç") +
                                           "-1ç-1ç-1ç-1ç-1ç-1ç-1ç-1çNobodyç" + sex + "ç" + hasImage + "çEdith Carr",
                                   .times = 1});
    home().Script("GetCreamApplicationRecord", {.text = "", .times = 1});
    open("9107");
    EXPECT_TRUE(d().Sees("Application Record"));
    // Just "0" brings a stock map: the female one for "F", the male one for an empty sex. With "2"
    // both counts must be 0, though the record below the drawing is still shown.
    bool stock = std::string(hasImage) == "0", female = std::string(sex) == "F";
    EXPECT_EQ(Pictures("/femaleBodyMap"), stock && female ? 1u : 0u);
    EXPECT_EQ(Pictures("/maleBodyMap"), stock && !female ? 1u : 0u);
    CloseOverlay();
  }
}

}  // namespace
}  // namespace medication
