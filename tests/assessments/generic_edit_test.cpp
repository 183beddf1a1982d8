// The editor of the kinds a home defines itself, through the driver against
// the demo home: the whole record list it posts, in form order with every
// line, against the exact body; typed record separators made harmless; the
// answer length that stops a save; and the new assessment on show in the
// viewer once the editor has stepped back.
#include <gtest/gtest.h>

#include <string>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/multiline_edits.h"
#include "demo/home.h"
#include "platform/widget_text.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"

namespace assessments {
namespace {

using core::State;

class GenericEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ClientID = 7;
    s.ResidentNounL = "resident";
  }
  // As the viewer's add icon opens it for one of the home's kinds.
  void Open(int type, int client = 7) {
    core::PushBackEntry("carePlan_riskAssessments", nullptr);
    core::LoadScreen("carePlan_riskAssessments_GenericEdit",
                     {.params = platform::MakeParams({{"ClientID", client}, {"Source", "CarePlan"}, {"Type", type}})});
    d.Settle();
  }
  // The question's answer: the form's own Yes buttons lie under its cover,
  // out of a finger's reach.
  void Answer(const std::string& button) { ASSERT_TRUE(d.Tap(button)) << button; }
  void Save() {
    ASSERT_TRUE(d.Tap("Save Changes"));
    Answer("Yes");
  }
  std::string Posted() {
    auto sent = home().RequestsFor("Generic_Risk_Assessment");
    if (sent.empty()) return "";
    const std::string& body = sent.back().body;
    size_t at = body.find("&RiskAssessmentDetail=");
    return at == std::string::npos ? body : body.substr(at + 1);
  }
  // Edits the nth text box (counting the boxes with an Edit button).
  void Write(int box, const std::string& text) {
    ASSERT_TRUE(d.Tap("EditButtonSmall.png", box));
    platform::FocusedTextField().SetText("");
    ASSERT_TRUE(d.Type(text));
    ASSERT_TRUE(d.Tap("OK"));
  }
  driver::Driver d;
  demo::Home& home() { return *d.Home(); }
};

// A heading (line 7, its choice 0 and no answer) and a Yes or No question
// (line 8, Yes chosen, commented), as the home sends them.
constexpr const char* kTwoLines =
    "Mobility\xC3\xA7"
    "0\xC3\xA7\xC3\xA7\xC3\xA7"
    "7\xC3\xA7"
    "6\xC3\xA7\xC3\x86"
    "Uses a frame%3F\xC3\xA7"
    "2\xC3\xA7Indoors\xC3\xA7\xC3\xA7"
    "8\xC3\xA7"
    "2\xC3\xA7\xC3\x86";

TEST_F(GenericEditor, EveryLineIsPostedInFormOrderWithTheKindAfterIt) {
  home().Script("GetRiskAssessment2", {.text = kTwoLines});
  Open(1001);
  ASSERT_TRUE(d.Sees("Edith Carr - Smoking Safety Risk Assessment"));
  EXPECT_TRUE(d.Sees("Mobility"));
  Save();
  // 0¿7¿0¿¿Mobility»0¿8¿2¿Indoors¿Uses a frame?»
  EXPECT_EQ(Posted(),
            "RiskAssessmentDetail=0%c2%bf7%c2%bf0%c2%bf%c2%bfMobility%c2%bb0%c2%bf8%c2%bf2%c2%bfIndoors%c2%bfUses%20a%"
            "20frame%3f%c2%bb&GenericTextEntry=&OverallRisk=&AssessmentType=1001&ClientID=7&CurrentStaffID=102");
  EXPECT_EQ(d.Scene(), "carePlan_riskAssessments") << "the save steps back";
}

TEST_F(GenericEditor, ChoicesAndTypedTextsAreFiledAndShownWithTypedSeparatorsMadeHarmless) {
  // Edith's smoking assessment: a five-step question, a No or Yes question,
  // a question with N / A, and further down a question and answer that can
  // both be written.
  Open(1001);
  ASSERT_TRUE(d.Tap("High"));
  ASSERT_TRUE(d.Tap("N / A", 2));  // the apron question's
  Write(1, "Only with a carer \xC2\xBB nearby\xC2\xBF");
  EXPECT_TRUE(d.Sees("Only with a carer > nearby?")) << "the box shows what is posted";
  EXPECT_EQ(core::GetMultiLineText(1), "Only with a carer > nearby?");
  home().ClearRequests();
  Save();
  std::string body = Posted();
  EXPECT_NE(body.find("0%c2%bf103%c2%bf3%c2%bfOnly%20with%20a%20carer%20%3e%20nearby%3f%c2%bfDoes%20the%20resident"),
            std::string::npos)
      << body;
  EXPECT_NE(body.find("0%c2%bf105%c2%bf3%c2%bfShe%20has%20one"), std::string::npos) << body;
  ASSERT_EQ(d.Scene(), "carePlan_riskAssessments");

  // The new assessment is the one the viewer shows.
  ASSERT_TRUE(driver::TapField(d, "Select Risk Assessment:"));
  ASSERT_TRUE(d.Tap("Smoking Safety"));
  EXPECT_TRUE(d.Sees("Risk Assessment Name: Smoking Safety"));
  EXPECT_TRUE(d.Sees("Only with a carer > nearby?"));
  auto filed = home().Query(
      "SELECT Field2, Field3 FROM RiskAssessmentRow WHERE Field5 = '103' AND RiskID = (SELECT MAX(RiskID) FROM "
      "RiskAssessment WHERE ClientID = 7 AND TypeID = 1001)");
  ASSERT_EQ(filed.size(), 1u);
  EXPECT_EQ(filed[0][0], "3");
  EXPECT_EQ(filed[0][1], "Only with a carer > nearby?");
}

TEST_F(GenericEditor, AnAnswerLongerThan8000BytesStopsTheSaveAndNamesTheFirstSuchLine) {
  struct Case {
    const char* what;
    std::string first, second;  // the two lines' answers
    const char* alert;          // none: the save is asked for
  };
  std::string eAcute;
  for (int i = 0; i < 4001; ++i) eAcute += "\xC3\xA9";
  const Case cases[] = {
      {"exactly 8000 bytes", std::string(8000, 'a'), "short", nullptr},
      {"one byte more", std::string(8001, 'a'), "short", "Entry for Question 'First' exceeded 8000 characters."},
      {"4001 letters of two bytes", eAcute, "short", "Entry for Question 'First' exceeded 8000 characters."},
      {"two too long", "short", std::string(9000, 'b'), "Entry for Question 'Second' exceeded 8000 characters."},
      {"both too long", std::string(8001, 'a'), std::string(8001, 'b'),
       "Entry for Question 'First' exceeded 8000 characters."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    home().ClearScripts();
    home().Script("GetRiskAssessment2",
                  {.text = "First\xC3\xA7"
                           "1\xC3\xA7" +
                           c.first + "\xC3\xA7\xC3\xA7" + "31\xC3\xA7" + "2\xC3\xA7\xC3\x86" + "Second\xC3\xA7" +
                           "0\xC3\xA7" + c.second + "\xC3\xA7\xC3\xA7" + "32\xC3\xA7" + "4\xC3\xA7\xC3\x86"});
    Open(1002, 15);
    ASSERT_TRUE(d.Sees("Ivy Marchetti - Going Out Alone Risk Assessment"));
    home().ClearRequests();
    ASSERT_TRUE(d.Tap("Save Changes"));
    if (c.alert) {
      EXPECT_TRUE(d.Sees(c.alert));
      EXPECT_TRUE(d.Sees("Error"));
    } else {
      EXPECT_TRUE(d.Sees("Are you sure the information entered is correct?"));
    }
    if (c.alert)
      ASSERT_TRUE(d.Tap("OK"));
    else
      Answer("No");
    EXPECT_TRUE(home().RequestsFor("Generic_Risk_Assessment").empty());
    EXPECT_EQ(d.Scene(), "carePlan_riskAssessments_GenericEdit");
    ASSERT_TRUE(d.Tap("Cancel Changes"));
  }
}

TEST_F(GenericEditor, ARefusedSaveKeepsTheFormAndAKindNotOfferedLeavesAFrameThatCanBeLeft) {
  Open(1002, 15);
  ASSERT_TRUE(d.Tap("No", 1));  // carries a mobile phone: no longer
  home().Script("Generic_Risk_Assessment", {.text = "FAILED", .times = 1});
  Save();
  EXPECT_TRUE(d.Sees("There was an unknown error saving your record.  Please contact support."));
  ASSERT_TRUE(d.Tap("OK"));
  ASSERT_EQ(d.Scene(), "carePlan_riskAssessments_GenericEdit");
  std::string refused = Posted();
  EXPECT_NE(refused.find("0%c2%bf204%c2%bf1%c2%bf"), std::string::npos) << refused;
  home().ClearRequests();
  Save();
  EXPECT_EQ(Posted(), refused) << "the same answers go again";
  EXPECT_EQ(d.Scene(), "carePlan_riskAssessments");

  // A type the resident's list lacks: nothing to draw or post.
  Open(4);
  EXPECT_TRUE(d.Sees("This risk assessment is not offered for this resident."));
  ASSERT_TRUE(d.Tap("OK"));
  EXPECT_FALSE(State().HaltNav.Truthy());
  home().ClearRequests();
  ASSERT_TRUE(d.Tap("Save Changes"));
  EXPECT_FALSE(core::ShownDialog());
  ASSERT_TRUE(d.Tap("Cancel Changes"));
  EXPECT_EQ(d.Scene(), "carePlan_riskAssessments");
}

}  // namespace
}  // namespace assessments
