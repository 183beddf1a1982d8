// The evacuation plan editor through the driver against the demo home: the
// plan on file posted again as it stands, a typed fire zone, the checks in
// their order with their shortest texts, and a second visit for another
// resident that finds its fields made afresh.
#include <gtest/gtest.h>

#include <string>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/widget_text.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"

namespace assessments {
namespace {

using core::State;

// Staff member 102 is signed in for each test; the same number is expected at the end of the
// posted body and in the filed row.
class PeepsEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ResidentNounL = "resident";
  }
  // The back entry is what the editor steps back to, and the first test expects to land there
  // after its save. Type 34 is the TypeID the filed plan is looked up by.
  void Open(int client) {
    core::PushBackEntry("carePlan_riskAssessments", nullptr);
    core::LoadScreen("carePlan_riskAssessments_PEEPSEdit",
                     {.params = platform::MakeParams({{"ClientID", client}, {"Source", "CarePlan"}, {"Type", 34}})});
    d.Settle();
  }
  // The question's answer, over the form's own buttons of the same text.
  void Answer(const std::string& button) { ASSERT_TRUE(d.Tap(button)) << button; }
  // Drops what stands before ClientID in the latest post; the added one skips the ampersand.
  // Without a post the result is empty, and without the marker the whole body is given, so a
  // failed comparison shows it.
  std::string Posted() {
    auto sent = home().RequestsFor("PEEPS_Risk_Assessment");
    if (sent.empty()) return "";
    const std::string& body = sent.back().body;
    size_t at = body.find("&ClientID=");
    return at == std::string::npos ? body : body.substr(at + 1);
  }
  driver::Driver d;
  demo::Home& home() { return *d.Home(); }
};

TEST_F(PeepsEditor, ThePlanOnFileGoesAgainWithATypedZoneAndIsFiledForTheResident) {
  Open(7);
  ASSERT_TRUE(d.Sees("Edith Carr - New PEEPs Risk Assessment"));
  EXPECT_TRUE(d.Sees("Knows the alarm; needs to be told where to go"));
  ASSERT_TRUE(d.Tap("Zone B, ground floor, Rowan Wing"));
  // The field is emptied before typing, since the body below must carry the new zone alone.
  platform::FocusedTextField().SetText("");
  ASSERT_TRUE(d.Type("Zone C, Rowan Wing"));
  ASSERT_TRUE(d.Tap("OK"));
  EXPECT_TRUE(d.Sees("Zone C, Rowan Wing"));
  ASSERT_TRUE(d.Tap("Save Changes"));
  Answer("Yes");
  // Only Zone differs from the plan on file. Punctuation is escaped too, in lower-case hex: a
  // comma is %2c, a semicolon %3b, a full stop %2e.
  EXPECT_EQ(Posted(),
            "ClientID=7&Zone=Zone%20C%2c%20Rowan%20Wing&Awareness=Knows%20the%20alarm%3b%20needs%20to%20be%20told%"
            "20where%20to%20go&Assist=Two%20staff%20from%20the%20Rowan%20Wing%20team&Method=Walks%20with%20her%"
            "20frame%20and%20one%20carer%20at%20her%20side&Evac=Leave%20by%20the%20garden%20door%20to%20the%"
            "20assembly%20point%20by%20the%20car%20park%2e%20Wheelchair%20kept%20by%20the%20door%20if%20she%20tires%"
            "2e&txtStaffID=102");
  EXPECT_EQ(d.Scene(), "carePlan_riskAssessments");
  // A plan filed for another resident, type or staff member gives no row here, and the size check
  // then stops the test before filed[0] is read.
  auto filed = home().Query(
      "SELECT w.Field3 FROM RiskAssessmentRow w JOIN RiskAssessment a ON a.RiskID = w.RiskID "
      "WHERE a.RiskID = (SELECT MAX(RiskID) FROM RiskAssessment) AND a.ClientID = 7 AND a.TypeID = 34 "
      "AND a.StaffID = 102 AND w.Line = 1");
  ASSERT_EQ(filed.size(), 1u);
  EXPECT_EQ(filed[0][0], "Zone C, Rowan Wing");

  // Another resident's plan: the fields are made afresh with his texts.
  Open(12);
  ASSERT_TRUE(d.Sees("Walter Fenn - New PEEPs Risk Assessment"));
  EXPECT_TRUE(d.Sees("Hears the alarm with his hearing aids in; at night staff wake him"));
  EXPECT_FALSE(d.Sees("Zone C, Rowan Wing"));
}

TEST_F(PeepsEditor, TheChecksRunInOrderEachWithItsShortestText) {
  // Each row puts right what stopped the one before. One character is enough for zone, awareness
  // and assist, while method and procedure need five: Lift and Out. are refused, Lifts and Out..
  // pass. The first row has every text too short, and the zone is what is reported.
  struct Case {
    const char *zone, *awareness, *assist, *method, *evac;
    const char* title;  // none: the save is asked for
    const char* text;
  };
  const Case cases[] = {
      {"", "", "", "Lift", "", "Zone Details", "Please enter information about the fire zone."},
      {"B", "", "", "", "", "Awareness Details", "Please enter how the resident will be made aware of a fire."},
      {"B", "A", "", "", "", "Persons who will Assist", "Please enter who will be assisting the resident."},
      {"B", "A", "2", "Lift", "Out.", "Method of Assistance", "Please enter the method of assistance."},
      {"B", "A", "2", "Lifts", "Out.", "Evacuation Procedure", "Please enter the evacuation procedure."},
      {"B", "A", "2", "Lifts", "Out..", nullptr, "Are you sure the information entered is correct?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The home's five rows, with these texts in their third fields.
    std::string reply;
    const char* texts[] = {c.zone, c.awareness, c.assist, c.method, c.evac};
    const char* captions[] = {"Fire zone", "Awareness", "Who will assist", "Method", "Procedure"};
    // Each field ends with ç and each row with Æ, given as UTF-8 bytes, so a zone of B makes the
    // row RowçFire zoneçBçÆ.
    for (int i = 0; i < 5; ++i)
      reply += std::string("Row\xC3\xA7") + captions[i] + "\xC3\xA7" + texts[i] + "\xC3\xA7\xC3\x86";
    home().ClearScripts();
    home().Script("GetRiskAssessment", {.text = reply});
    Open(15);
    ASSERT_TRUE(d.Sees("Ivy Marchetti - New PEEPs Risk Assessment"));
    home().ClearRequests();
    ASSERT_TRUE(d.Tap("Save Changes"));
    EXPECT_TRUE(d.Sees(c.text));
    if (c.title) {
      EXPECT_TRUE(d.Sees(c.title));
      ASSERT_TRUE(d.Tap("OK"));
    } else {
      Answer("No");
    }
    // Holds for the complete plan as well, since its question was answered with No. Requests were
    // cleared after opening, so this concerns the save alone.
    EXPECT_TRUE(home().RequestsFor("PEEPS_Risk_Assessment").empty());
    ASSERT_TRUE(d.Tap("Cancel Changes"));
  }
}

}  // namespace
}  // namespace assessments
