// The mental capacity form and the decision on an expired assessment,
// through the driver against the demo home: each save against the exact
// body it posts, the flag note's result carried into the post, a refused
// save that keeps what was entered, and the checks that post nothing.
#include <gtest/gtest.h>

#include <optional>
#include <regex>

#include "core/navigation/navigation.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "demo/home.h"
#include "platform/scene.h"
#include "platform/widget_text.h"
#include "tests/support/driver.h"
#include "tests/support/page.h"

namespace assessments {
namespace {

using core::State;

// The flag note as it hands its result back: the sections chosen, each id
// followed by a comma, in RefList.
class FlagNoteStandIn final : public platform::Scene {
  void Show(platform::Phase phase) override {
    if (phase != platform::Phase::Did) return;
    State().RefList = "3,14,";
    platform::HideOverlay();
    State().OverlayShow = false;
  }
};

class CapacityForms : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.BasicCareFlag = 1;
    s.ClientID = 7;
    s.ResidentNoun = "Resident";
    s.ResidentNounL = "resident";
  }
  demo::Home& home() { return *d.Home(); }
  void OpenForm() {
    d.Open("home2");
    d.Open("MentalCapacityAssessment", platform::MakeParams({{"ClientID", 7}, {"ClientName", "Edith Carr"}}));
    ASSERT_EQ(d.Scene(), "MentalCapacityAssessment");
  }
  void Choose(const std::string& label, const std::string& row) {
    ASSERT_TRUE(driver::TapField(d, label)) << label;
    ASSERT_TRUE(d.Tap(row)) << row;
  }
  // Types into the nth text on show through its editor.
  void Write(int nth, const std::string& text) {
    ASSERT_TRUE(d.Tap("EditButtonSmall.png", nth));
    platform::FocusedTextField().SetText("");
    ASSERT_TRUE(d.Type(text));
    ASSERT_TRUE(d.Tap("OK"));
  }
  std::optional<driver::Seen> Text(const std::string& text, double below = -1) const {
    for (const auto& t : d.Texts())
      if (t.text == text && t.y > below) return t;
    return std::nullopt;
  }
  // The radio of an answer: the first caption so written below the
  // question that begins with `question` (any question when empty).
  void Radio(const std::string& caption, const std::string& question = "") {
    double below = -1;
    if (!question.empty()) {
      for (int i = 0; i < 8 && below < 0; ++i) {
        for (const auto& t : d.Texts())
          if (t.text.starts_with(question) && t.y < 560) below = t.y;
        if (below < 0) {
          d.Drag(500, 600, 500, 420);
          d.Wait(2000);  // until the page comes to rest
        }
      }
      ASSERT_GE(below, 0) << "no question " << question;
    }
    std::optional<driver::Seen> t;
    for (const auto& seen : d.Texts())
      if (seen.text == caption && seen.y > below && (!t || seen.y < t->y)) t = seen;
    ASSERT_TRUE(t) << caption;
    driver::TapTickBefore(d, *t);
  }
  // Types into the text of the question that begins so.
  void WriteUnder(const std::string& question, const std::string& text) {
    std::optional<driver::Seen> q, edit;
    for (const auto& t : d.Texts())
      if (t.text.starts_with(question)) q = t;
    ASSERT_TRUE(q) << question;
    for (const auto& p : d.Pictures())
      if (p.text.find("EditButtonSmall") != std::string::npos && p.y > q->y && (!edit || p.y < edit->y)) edit = p;
    ASSERT_TRUE(edit);
    d.TapAt(edit->x + edit->w / 2, edit->y + edit->h / 2);
    platform::FocusedTextField().SetText("");
    ASSERT_TRUE(d.Type(text));
    ASSERT_TRUE(d.Tap("OK"));
  }
  // Moves the page until the text is on show above the foot.
  void ScrollTo(const std::string& text, bool down = true) {
    for (int i = 0; i < 8; ++i) {
      std::optional<driver::Seen> t = Text(text);
      if (t && t->y < 640 && t->y > 290) return;
      if (down)
        d.Drag(500, 600, 500, 420);
      else
        d.Drag(500, 320, 500, 600);
      d.Wait(2000);
    }
    ADD_FAILURE() << "never on show: " << text;
  }
  // The question's "Yes": the form's own lie under its cover.
  void AnswerYes() { ASSERT_TRUE(d.Tap("Yes")); }
  void Save() {
    ASSERT_TRUE(d.Tap("Save Assessment"));
    ASSERT_TRUE(d.Sees("Save Mental Capacity Asssessment?"));
    AnswerYes();
  }
  // The last post of a command after the site's fields, the review date
  // taken out and checked to be now's.
  std::string Posted(const std::string& command, const std::string& first) {
    auto sent = home().RequestsFor(command);
    if (sent.empty()) return "";
    std::string body = sent.back().body;
    size_t at = body.find("&" + first + "=");
    body = at == std::string::npos ? body : body.substr(at + 1);
    static const std::regex date("ReviewDate=(\\d\\d)%2f(\\d\\d)%2f(\\d{4})%20\\d\\d%3a\\d\\d%3a\\d\\d");
    std::smatch m;
    if (std::regex_search(body, m, date)) {
      std::string today = home().Query("SELECT strftime('%d%m%Y', 'now', 'localtime')")[0][0];
      EXPECT_EQ(m[1].str() + m[2].str() + m[3].str(), today);
      body = std::regex_replace(body, date, "ReviewDate=NOW");
    }
    return body;
  }
  driver::Driver d;
};

TEST_F(CapacityForms, ATwoStageAssessmentWithAFlagNoteIsKeptThroughARefusalAndFiled) {
  platform::RegisterScene("crRef", [] { return std::make_unique<FlagNoteStandIn>(); });
  OpenForm();
  Choose("Select broad decision area:", "Medication");
  Write(1, "Whether Edie can keep & take her own tablets");
  Radio("Permanent\nimpairment");
  Radio("Not appropriate\nto delay", "Can the decision be delayed");
  Radio("No", "Does the resident have the ability to retain");
  ASSERT_TRUE(d.Tap("Flag Note"));
  EXPECT_EQ(d.OverlayName(), "");

  home().ClearRequests();
  home().Script("AddMentalCapacityAssessment2", {.text = "Failed: try again", .times = 1});
  Save();
  EXPECT_TRUE(d.Sees("There was an unknown error saving your record.  Please contact support."));
  ASSERT_TRUE(d.Tap("OK"));
  ASSERT_EQ(d.Scene(), "MentalCapacityAssessment");
  const std::string body =
      "ClientID=7&ReviewDate=NOW&ReviewedBy=102&CapacityOutcome=Does%20Not%20Have%20Capacity&Headline=2&"
      "DecisionUnderReview=Whether%20Edie%20can%20keep%20%26%20take%20her%20own%20tablets&ReviewFrequency=28&"
      "AnyAction=&ImpairementOfBrain=1&ImpairementOfBrainDetail=&DelayDecision=3&DelayDecisionDetail=&"
      "UnderstandDecision=1&UnderstandDecisionDetail=&RetainInformation=2&RetainInformationDetail=&"
      "AssessInformation=1&AssessInformationDetail=&CommunicateDecision=1&CommunicateDecisionDetail=&CRList=3,14,";
  EXPECT_EQ(Posted("AddMentalCapacityAssessment2", "ClientID"), body);
  home().ClearRequests();
  Save();
  EXPECT_EQ(Posted("AddMentalCapacityAssessment2", "ClientID"), body);
  EXPECT_TRUE(d.Sees("Your Mental Capacity Assessment has been saved."));
  EXPECT_EQ(d.Scene(), "home2");
  auto filed = home().Query(
      "SELECT ClientID, CapacityOutcome, HeadlineID, DelayDecision, RetainInformation, CRList FROM "
      "MentalCapacityAssessment ORDER BY AssessmentID DESC LIMIT 1");
  ASSERT_EQ(filed.size(), 1u);
  EXPECT_EQ(filed[0], (std::vector<std::string>{"7", "Does Not Have Capacity", "2", "3", "2", "3,14,"}));
}

TEST_F(CapacityForms, HiddenQuestionsGoAtTheirResetAnswersWithTheirTextsAndAPickedConclusionStands) {
  home().Query("UPDATE SiteSetting SET Value = '30' WHERE Name = 'MentalHealth_ReviewPeriod'");
  OpenForm();
  EXPECT_FALSE(d.Sees("30 Days")) << "no such period: no caption";
  Choose("Select broad decision area:", "Finances and property");
  Write(1, "Paying her fees");
  Radio("Temporary\nimpairment");
  Radio("Not likely to\nregain capacity", "Can the decision be delayed");
  Radio("No", "Does the resident have the ability to understand");
  WriteUnder("Does the resident have the ability to understand", "Could not say what the bill was for");
  ScrollTo("When will this assessment expire?");
  EXPECT_TRUE(d.Sees("Does Not Have Capacity"));
  // A decision that can wait takes stage 2 away, its "No" with it.
  ScrollTo("Can the decision be delayed because the resident is likely to regain\ncapacity in the near future?", false);
  Radio("Yes", "Can the decision be delayed");
  EXPECT_FALSE(d.Sees("Stage 2 -Assessment- Can the resident make the decision under review?"));
  ScrollTo("When will this assessment expire?");
  EXPECT_TRUE(d.Sees("Decision Delayed"));
  // A conclusion picked by hand after the last answer is sent as picked.
  Choose("Has the Resident the Mental Capacity for this decision?", "Has Capacity");

  home().ClearRequests();
  Save();
  EXPECT_EQ(Posted("AddMentalCapacityAssessment2", "ClientID"),
            "ClientID=7&ReviewDate=NOW&ReviewedBy=102&CapacityOutcome=Has%20Capacity&Headline=3&"
            "DecisionUnderReview=Paying%20her%20fees&ReviewFrequency=30&AnyAction=&ImpairementOfBrain=2&"
            "ImpairementOfBrainDetail=&DelayDecision=1&DelayDecisionDetail=&UnderstandDecision=1&"
            "UnderstandDecisionDetail=Could%20not%20say%20what%20the%20bill%20was%20for&RetainInformation=1&"
            "RetainInformationDetail=&AssessInformation=1&AssessInformationDetail=&CommunicateDecision=1&"
            "CommunicateDecisionDetail=&CRList=");
  EXPECT_EQ(d.Scene(), "home2");
}

TEST_F(CapacityForms, NoDecisionAreaOrDetailAndNoExampleNotesWithoutAnAreaPostNothing) {
  OpenForm();
  home().ClearRequests();
  ASSERT_TRUE(d.Tap("Get Example Notes"));
  EXPECT_TRUE(d.Sees("Please select a broad decision area before getting example notes"));
  ASSERT_TRUE(d.Tap("OK"));
  ASSERT_TRUE(d.Tap("Save Assessment"));
  EXPECT_TRUE(d.Sees("You must select a decision area for this Mental Capacity Assessment"));
  ASSERT_TRUE(d.Tap("OK"));
  Choose("Select broad decision area:", "Medication");
  ASSERT_TRUE(d.Tap("Save Assessment"));
  EXPECT_TRUE(d.Sees("You must provide details about the resident decision under review."));
  ASSERT_TRUE(d.Tap("OK"));
  EXPECT_TRUE(home().RequestsFor("AddMentalCapacityAssessment2").empty());
  EXPECT_TRUE(home().RequestsFor("GetMentalCapacityNoteExamples").empty());
  // An example chosen for a field replaces its whole text.
  Write(1, "An older text");
  ASSERT_TRUE(d.Tap("Get Example Notes"));
  ASSERT_EQ(d.OverlayName(), "MentalCapacityAssessment_note");
  ASSERT_TRUE(d.Tap("Select Note", 2));
  EXPECT_TRUE(d.Sees("Whether Edie can decide to refuse her prescribed medicines, which she has been spitting out."));
  EXPECT_FALSE(d.Sees("An older text"));
  EXPECT_EQ(State().RecordsChanged.Text(), "0");
}

// The decision on an expired assessment.

TEST_F(CapacityForms, ExpiredAssessmentsAreRenewedAndLetExpireFromTheHomesTaskRows) {
  d.Open("home2");
  const std::string walter = "Walter Fenn - Mental Capacity: Assessment expired: managing his finances";
  ASSERT_TRUE(d.Tap(walter));
  ASSERT_EQ(d.OverlayName(), "MentalCapacity");
  EXPECT_TRUE(d.Sees("Whether Walt can manage his own bank account and pay his fees."));
  EXPECT_TRUE(d.Sees("28 Days")) << "the home's period";
  Choose("2. Renew the review for", "14 Days");
  home().ClearRequests();
  ASSERT_TRUE(d.Tap("Continue..."));
  auto sent = home().RequestsFor("acknowledgeMentalCapacity");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0].body.ends_with("&AssessmentID=8812&StaffID=102&ReviewDays=14")) << sent[0].body;
  EXPECT_EQ(d.OverlayName(), "");
  EXPECT_FALSE(d.Sees(walter)) << "the task list is read again";
  EXPECT_EQ(home().Query("SELECT Decided, ReviewFrequency FROM MentalCapacityAssessment WHERE AssessmentID = 8812")[0],
            (std::vector<std::string>{"Renewed", "14"}));

  const std::string margaret = "Margaret Ashworth - Mental Capacity: Assessment expired: moving to the nursing wing";
  ASSERT_TRUE(d.Tap(margaret));
  ASSERT_EQ(d.OverlayName(), "MentalCapacity");
  // A refusal keeps the window and the choice for another try.
  home().Script("acknowledgeMentalCapacity", {.text = "Failed", .times = 1});
  Radio("1. Let the review expire as it is no longer required");
  ASSERT_TRUE(d.Tap("Continue..."));
  EXPECT_TRUE(d.Sees("There was an unknown error saving your record.  Please contact support."));
  ASSERT_TRUE(d.Tap("OK"));
  ASSERT_EQ(d.OverlayName(), "MentalCapacity");
  home().ClearRequests();
  ASSERT_TRUE(d.Tap("Continue..."));
  sent = home().RequestsFor("acknowledgeMentalCapacity");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_TRUE(sent[0].body.ends_with("&AssessmentID=8816&StaffID=102&ReviewDays=%2d1")) << sent[0].body;
  EXPECT_FALSE(d.Sees(margaret));
  EXPECT_EQ(home().Query("SELECT Decided FROM MentalCapacityAssessment WHERE AssessmentID = 8816")[0][0], "Expired");
  EXPECT_EQ(State().RecordsChanged.Text(), "1");
}

TEST_F(CapacityForms, ARenewalWithoutAPeriodAndAnOpeningWithoutAnAssessmentPostNothing) {
  home().Query("UPDATE SiteSetting SET Value = '' WHERE Name = 'MentalHealth_ReviewPeriod'");
  d.Open("home2");
  ASSERT_TRUE(d.Tap("Walter Fenn - Mental Capacity: Assessment expired: managing his finances"));
  home().ClearRequests();
  ASSERT_TRUE(d.Tap("Continue..."));
  EXPECT_TRUE(d.Sees("Please choose the period for which to renew this assessment."));
  ASSERT_TRUE(d.Tap("OK"));
  EXPECT_TRUE(home().RequestsFor("acknowledgeMentalCapacity").empty()) << "a renewal is never sent as an expiry";
  EXPECT_EQ(d.OverlayName(), "MentalCapacity");
  ASSERT_TRUE(d.Tap("closeWindow.png"));
  EXPECT_EQ(State().RecordsChanged.Text(), "0") << "closed without a decision";

  // An assessment the home no longer has: nothing to decide or post.
  d.Overlay("MentalCapacity", platform::MakeParams({{"assessmentID", 99999}, {"sectionID", 3}}));
  EXPECT_TRUE(d.Sees("This mental capacity assessment could not be found.  Please refresh your task list."));
  ASSERT_TRUE(d.Tap("OK"));
  EXPECT_EQ(d.OverlayName(), "");
  EXPECT_FALSE(d.Sees("Continue..."));

  // The task navigator opens it as a screen, with the resident and no
  // assessment: nothing is asked or posted, and the user is taken back.
  home().ClearRequests();
  // The task lists open the navigator without an entry of its own.
  core::LoadScreen("navigator",
                   {.params = platform::MakeParams({{"paramData1", "8807"}, {"paramData2", "MCA"}}), .skipPush = true});
  d.Settle();
  EXPECT_TRUE(d.Sees("This mental capacity assessment could not be found.  Please refresh your task list."));
  ASSERT_TRUE(d.Tap("OK"));
  EXPECT_EQ(d.Scene(), "home2");
  EXPECT_TRUE(home().RequestsFor("MentalCapacityExpireGet").empty());
  EXPECT_TRUE(home().RequestsFor("acknowledgeMentalCapacity").empty());
  EXPECT_FALSE(State().HaltNav.Truthy());
}

}  // namespace
}  // namespace assessments
