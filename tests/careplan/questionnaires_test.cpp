// About Me and Life History as a carer and a relative use them: reached
// from the section menu, who is offered Edit, how the page groups its
// questions, and the editor's one-answer saves in both questionnaires,
// field for field, seen again when the section is opened anew.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "careplan/questionnaire_rules.h"
#include "core/state/session.h"
#include "core/toolkit/alerts.h"
#include "core/toolkit/multiline_edits.h"
#include "demo/home.h"
#include "platform/http.h"
#include "platform/stage.h"
#include "tests/support/home_dates.h"
#include "tests/support/page.h"
#include "tests/support/suite.h"

namespace careplan {
namespace {

using core::State;
using driver::DemoHomeTest;
using driver::Driver;

constexpr const char* kQuestionnairesLeading = "SiteCode=SIT-DEMO&DeviceName=Lounge%20Tablet&SystemCode=TWLau&";
constexpr const char* kPrompt = "Please select a Section and then select a Question.";

TEST(QuestionnaireRules, AListedQuestionIsCutAtThirtyFourBytesOnAWholeCharacter) {
  struct Case {
    std::string question, listed;
  };
  const std::vector<Case> cases = {
      {"Which songs or music do you enjoy?", "Which songs or music do you enjoy?"},  // 34 bytes: whole
      {"What do you remember of cafe days?!", "What do you remember of cafe days?..."},
      // The 34th byte falls inside the dash: the dash goes whole.
      {"Tell us about the seaside café — who went?", "Tell us about the seaside café ..."},
      // Two-byte letters up to the limit.
      {"ééééééééééééééééééé", "ééééééééééééééééé..."},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListedQuestion(c.question), c.listed) << c.question;
    // Never half a character, whatever the text.
    std::string listed = ListedQuestion(c.question);
    EXPECT_EQ(platform::Unescape(platform::EscapeForServer(listed)), listed);
  }
}

TEST(QuestionnaireRules, HeadingsComeAtEveryChangeOfSectionAndOnlyTheFirstPercentageCounts) {
  std::vector<QuestionnaireRow> rows = {
      {"A", "q1", "r1", "40"}, {"A", "q2", "", "99"}, {"B", "q3", "r3", "7"}, {"A", "q4", "r4", ""}};
  std::vector<std::string> seen;
  for (const QuestionnaireLine& l : QuestionnaireLines(rows)) seen.push_back((l.heading ? "# " : "") + l.text);
  EXPECT_EQ(seen, (std::vector<std::string>{"# A", "q1", "q2", "# B", "q3", "# A", "q4"}));
  EXPECT_EQ(PercentComplete(rows), "40% Complete");
  EXPECT_EQ(PercentComplete({}), "");
  // A first row without a caption gets no heading.
  EXPECT_FALSE(QuestionnaireLines({{"", "q", "", ""}})[0].heading);
}

class Questionnaires : public DemoHomeTest {
 protected:
  void SetUp() override {
    DemoHomeTest::SetUp();
    auto& s = State();
    s.StaffIndex = 102;
    s.StaffName = "Daniel Okafor";
    s.SeniorFlag = 1;
    s.ClientID = 7;
  }
  void TearDown() override {
    core::ClearDialogs();
    core::DestroyMultiLineEdits();
    State().FFCode = "";
    home().ClearScripts();
  }
  Driver& d() { return *drive_; }
  demo::Home& home() { return *drive_->Home(); }
  std::string Body(const std::string& command) {
    auto sent = home().RequestsFor(command);
    return sent.size() == 1 ? sent[0].body : "sent " + std::to_string(sent.size()) + " times";
  }
  // Types at the end of the answer box through its editor.
  void Answer(const std::string& text) {
    ASSERT_TRUE(d().Tap("EditButtonSmall.png"));
    ASSERT_TRUE(d().Type(text));
    ASSERT_TRUE(d().Tap("OK"));
  }
  void SaveAndConfirm() {
    ASSERT_TRUE(d().Tap("Save Changes"));
    ASSERT_TRUE(d().Sees("Are you sure the information entered is correct?"));
    ASSERT_TRUE(d().Tap("Yes"));
  }
  bool SeesPicture(const std::string& name) const { return driver::SeesPicture(d(), name); }
  const Driver& d() const { return *drive_; }
  // Drags the page up until the text shows, as a person scrolls to it.
  bool ScrollsTo(const std::string& text) {
    for (int i = 0; i < 30; ++i) {
      for (const auto& t : d().Texts())
        if (t.text == text) return true;
      d().Drag(512, 560, 512, 460);
      d().Wait(1500);
    }
    return false;
  }
};

TEST_F(Questionnaires, EachQuestionnaireIsAnsweredFromTheSectionMenuAndShowsTheNewAnswerWhenOpenedAgain) {
  struct Case {
    const Questionnaire& q;
    std::string menu, section, sectionId, question, questionId, answered, table;
  };
  const std::vector<Case> cases = {
      {kAboutMe, "About Me", "What Matters To Me", "2", "What worries or upsets you?", "6",
       "Loud rooms and being rushed. It helps to explain what is happening.", "About Me"},
      {kLifeHistory, "Life History", "Working Life", "7", "What was your first job?", "18",
       "Shop assistant at the Co-op on Saturdays, from the age of fourteen.", "Life History"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menu);
    d().StartTest();
    SetUp();
    d().Open("carePlan_Notes");
    ASSERT_TRUE(d().Tap("Care Plan Options"));
    // The menu's lower sections are reached by scrolling it.
    for (int i = 0; i < 4 && !d().Sees(c.menu); ++i) {
      d().Drag(200, 650, 200, 200);
      d().Wait(3000);
    }
    ASSERT_TRUE(d().Tap(c.menu));
    ASSERT_EQ(d().Scene(), c.q.view);
    EXPECT_TRUE(d().Sees(c.section));
    EXPECT_TRUE(d().Sees(driver::NameAndBirth(home(), 7) + " - Status: Active"));

    ASSERT_TRUE(d().Tap("EditButtonMedium.png"));
    ASSERT_EQ(d().Scene(), c.q.editor);
    EXPECT_TRUE(d().Sees(c.q.SectionsLabel()));
    EXPECT_TRUE(d().Sees(driver::NameAndBirth(home(), 7)));
    EXPECT_TRUE(d().Sees(kPrompt));
    ASSERT_TRUE(d().Tap(c.section));
    ASSERT_TRUE(d().Tap(c.question));
    EXPECT_TRUE(d().Sees("Question " + c.question));
    EXPECT_EQ(core::GetMultiLineText(1), c.answered);

    // A quote, an ampersand, a percent and a line break reach the home as typed.
    const std::string added = " Tea & \"toast\" 100%\nthanks";
    Answer(added);
    home().ClearRequests();
    SaveAndConfirm();
    EXPECT_EQ(Body(c.q.save), std::string(kQuestionnairesLeading) + "txtClientID=7&txtSectionID=" + c.sectionId +
                                  "&txtQuestion=" + c.questionId +
                                  "&txtResponse=" + platform::EscapeForServer(c.answered + added) + "&txtStaffID=102");
    EXPECT_EQ(home().Query("SELECT Response FROM QuestionnaireAnswer WHERE ClientID = 7 AND QuestionID = ?1",
                           {c.questionId})[0][0],
              c.answered + added);
    // Ready for the next answer: nothing chosen, the questions blank, the
    // sections read again.
    EXPECT_TRUE(d().Sees(kPrompt));
    EXPECT_FALSE(d().Sees(c.question));
    EXPECT_FALSE(d().Sees("Completed"));
    EXPECT_EQ(home().RequestsFor(c.q.sections).size(), 1u);
    EXPECT_EQ(d().Scene(), c.q.editor);

    // Back to the page, which reads the answers again.
    ASSERT_TRUE(d().Tap("backIcon.png"));
    ASSERT_EQ(d().Scene(), c.q.view);
    EXPECT_TRUE(ScrollsTo(c.answered + added)) << "the new answer is not on the page";
  }
}

TEST_F(Questionnaires, EditIsOfferedByTheFlagsAndStatusToStaffAndByTheLastPortalRowToRelatives) {
  struct Case {
    std::string name;
    int senior, admin, basic;
    int status;
    std::string ffConfig;  // scripted; a relative when not empty
    bool offered;
  };
  const std::vector<Case> cases = {
      {"a senior, an active resident", 1, 0, 0, 1, "", true},
      {"a carer with the basic care flag alone", 0, 0, 1, 1, "", true},
      {"a carer without flags", 0, 0, 0, 1, "", false},
      {"an administrator, a resident who has left", 0, 1, 1, 0, "", false},
      {"a relative allowed, then not: the last row decides", 0, 0, 0, 1,
       "Edit Care PlançAbout Meç1ç0ç0ç0ÆEdit Care PlançAbout Meç0ç0ç0ç0", false},
      {"a relative with no row for the section", 0, 0, 0, 1, "Edit Care PlançLife Historyç1ç0ç0ç0", false},
      {"a relative allowed, a resident who has left", 0, 0, 0, 0, "Edit Care PlançAbout Meç1ç0ç0ç0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    d().StartTest();
    auto& s = State();
    s.ClientID = 7;
    s.StaffIndex = 102;
    s.SeniorFlag = c.senior;
    s.AdminFlag = c.admin;
    s.BasicCareFlag = c.basic;
    s.FFCode = c.ffConfig.empty() ? "" : "FF-CARR-7";
    home().Query("UPDATE CarePlanResident SET Active = ?1 WHERE ClientID = 7", {c.status});
    if (!c.ffConfig.empty()) home().Script("GetFFConfig", {.text = c.ffConfig});
    d().Open("carePlan_AboutMe");
    ASSERT_TRUE(d().Sees("My Background"));
    EXPECT_EQ(SeesPicture("EditButtonMedium.png"), c.offered);
    home().ClearScripts();
  }
  State().FFCode = "";
}

TEST_F(Questionnaires, ThePageFollowsTheReplyAndANoRowReplyShowsOnlyTheFrame) {
  // Captions A, B, A: a heading each; only the first row's percentage.
  home().Script("GetCarePlan_AboutMe", {.text = "Dietçq1çr1ç40ÆSleepçq2çr2ç90ÆDietçq3çr3ç5"});
  d().Open("carePlan_AboutMe");
  int diet = 0;
  for (const auto& t : d().Texts()) diet += t.text == "Diet";
  EXPECT_EQ(diet, 2);
  EXPECT_TRUE(d().Sees("Sleep"));
  EXPECT_TRUE(d().Sees("40% Complete"));
  EXPECT_FALSE(d().Sees("90% Complete"));

  home().ClearScripts();
  d().Open("carePlan_Notes");
  home().Script("GetCarePlan_AboutMe", {.text = ""});
  d().Open("carePlan_AboutMe");
  EXPECT_TRUE(d().Sees(driver::NameAndBirth(home(), 7) + " - Status: Active"));
  EXPECT_TRUE(SeesPicture("EditButtonMedium.png"));
  EXPECT_FALSE(d().Sees("% Complete"));
  EXPECT_FALSE(State().HaltNav.Truthy());
}

TEST_F(Questionnaires, APageOfThousandsOfQuestionsDrawsOnlyTheBlocksNearTheView) {
  // 3,000 questions, a new section every ten: 3,300 blocks of two heights.
  std::string reply;
  for (int i = 1; i <= 3000; ++i)
    reply += (i > 1 ? "Æ" : "") + ("Section " + std::to_string((i - 1) / 10 + 1)) + "çq" + std::to_string(i) + "çr" +
             std::to_string(i) + "ç40";
  home().Script("GetCarePlan_AboutMe", {.text = reply});
  d().Open("carePlan_AboutMe");
  std::function<int(const platform::DisplayObject&)> objects = [&](const platform::DisplayObject& o) {
    int n = 1;
    for (int i = 0; i < o.NumChildren(); ++i) n += objects(o.Child(i));
    return n;
  };
  // A screenful of blocks and half a screen either side, not every block.
  const int atOpen = objects(platform::StageRoot());
  EXPECT_LT(atOpen, 400);
  EXPECT_TRUE(d().Sees("Section 1"));
  EXPECT_TRUE(d().Sees("q1"));
  // Scrolled on, the later blocks come under their headings, in their places.
  EXPECT_TRUE(ScrollsTo("q12"));
  EXPECT_TRUE(d().Sees("Section 2"));
  EXPECT_LT(objects(platform::StageRoot()), atOpen + 60);
}

TEST_F(Questionnaires, ALongNameOnTheResidentLineStopsShortOfTheControlOnItsRow) {
  home().Query(
      "UPDATE CarePlanResident SET Name = 'Edith Margaret Winifred Carr-Featherstonehaugh' WHERE ClientID = 7");
  for (auto [scene, picture] : {std::pair{"carePlan_AboutMe", "EditButtonMedium.png"},
                                {"carePlan_LifeHistory", "EditButtonMedium.png"},
                                {"carePlan_MedicalVisits", "addRecord.png"}}) {
    SCOPED_TRACE(scene);
    d().Open("carePlan_Notes");
    d().Open(scene);
    double lineRight = -1, controlLeft = -1;
    for (const auto& t : d().Texts())
      if (t.text.starts_with("Edith Margaret")) lineRight = t.x + t.w;
    for (const auto& p : d().Pictures())
      if (p.text.find(picture) != std::string::npos) controlLeft = p.x;
    ASSERT_GT(lineRight, 0);
    ASSERT_GT(controlLeft, 0);
    EXPECT_LT(lineRight, controlLeft);
  }
}

TEST_F(Questionnaires, ALongAnswerScrollsInsideItsBoxWhichKeepsItsHeight) {
  auto yOf = [this](const std::string& text) {
    for (const auto& t : d().Texts())
      if (t.text.starts_with(text)) return t.y;
    return -1.0;
  };
  home().Script("GetCarePlan_AboutMe", {.text = "Dietçq1çshortç40ÆDietçq2çr2ç40"});
  d().Open("carePlan_AboutMe");
  const double next = yOf("q2");
  ASSERT_GT(next, 0);

  std::string longAnswer;
  for (int i = 1; i <= 40; ++i) longAnswer += "Line " + std::to_string(i) + " of a long answer.\n";
  home().ClearScripts();
  d().Open("carePlan_Notes");
  home().Script("GetCarePlan_AboutMe", {.text = "Dietçq1ç" + longAnswer + "ç40ÆDietçq2çr2ç40"});
  d().Open("carePlan_AboutMe");
  EXPECT_EQ(yOf("q2"), next) << "the box grew with its answer";
  // Where the whole text lies, the part hidden in the box included.
  auto textTop = [this] {
    for (const auto& t : d().Texts())
      if (t.text.starts_with("Line 1 of")) return t.object.ContentBounds().yMin;
    return -1.0;
  };
  const double box = yOf("Line 1 of"), before = textTop();
  ASSERT_GT(box, 0);
  // A drag on the box moves its text and leaves the page where it was.
  d().Drag(400, box + 70, 400, box + 10);
  d().Wait(1500);
  EXPECT_LT(textTop(), before);
  EXPECT_EQ(yOf("q2"), next);
}

TEST_F(Questionnaires, TheEditorSavesOnlyAChosenQuestionAndKeepsTheTextOfAFailedSave) {
  d().Open("carePlan_AboutMeEdit");
  ASSERT_TRUE(d().Tap("Save Changes"));
  EXPECT_TRUE(d().Sees("No Section Selected"));
  ASSERT_TRUE(d().Tap("OK"));
  // A question chosen in one section is forgotten when another is chosen.
  ASSERT_TRUE(d().Tap("My Daily Routine"));
  ASSERT_TRUE(d().Tap("What do you like to eat and drink?"));
  ASSERT_TRUE(d().Tap("Things I Enjoy"));
  EXPECT_TRUE(d().Sees(kPrompt));
  // The question of 45 bytes is listed cut before its dash.
  EXPECT_TRUE(d().Sees("Tell us about the seaside café ..."));
  ASSERT_TRUE(d().Tap("Save Changes"));
  EXPECT_TRUE(d().Sees("No Question Selected"));
  ASSERT_TRUE(d().Tap("OK"));
  // Touching the heading rows chooses nothing.
  ASSERT_TRUE(d().Tap("Question"));
  ASSERT_TRUE(d().Tap("Section Name"));
  EXPECT_TRUE(d().Sees(kPrompt));
  EXPECT_TRUE(home().RequestsFor("SaveAboutMe").empty());

  // The full question in the answer area; an answer holding an entity and
  // an escape is shown, and saved, exactly as it came.
  const std::string stored = "Fish &amp; chips %41";
  home().Script("GetAboutMeResponse", {.text = stored});
  ASSERT_TRUE(d().Tap("Tell us about the seaside café ..."));
  EXPECT_TRUE(d().Sees("Question Tell us about the seaside café — who went?"));
  EXPECT_EQ(core::GetMultiLineText(1), stored);
  home().Script("SaveAboutMe", {.text = "FAILED", .times = 1});
  Answer("!");
  SaveAndConfirm();
  EXPECT_TRUE(d().Sees("unknown Error"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_EQ(core::GetMultiLineText(1), stored + "!");
  EXPECT_TRUE(d().Sees("Question Tell us about the seaside café — who went?"));

  // Tried again, it goes.
  SaveAndConfirm();
  auto sent = home().RequestsFor("SaveAboutMe");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].body, std::string(kQuestionnairesLeading) +
                              "txtClientID=7&txtSectionID=5&txtQuestion=14&txtResponse=" +
                              platform::EscapeForServer(stored + "!") + "&txtStaffID=102");
  EXPECT_EQ(home().Query("SELECT Response FROM QuestionnaireAnswer WHERE ClientID = 7 AND QuestionID = 14")[0][0],
            stored + "!");
  EXPECT_TRUE(d().Sees(kPrompt));
}

TEST_F(Questionnaires, AnUnchangedEmptyAnswerIsPostedEmptyAndAnInactiveAccountIsTold) {
  d().Open("carePlan_LifeHistoryEdit");
  ASSERT_TRUE(d().Tap("Childhood"));
  // Edith has not answered this one; its 35 bytes are listed cut.
  ASSERT_TRUE(d().Tap("What games did you play as a child..."));
  EXPECT_EQ(core::GetMultiLineText(1), "");
  home().Script("SaveLifeHistory", {.text = "User Not Active", .times = 1});
  SaveAndConfirm();
  EXPECT_TRUE(d().Sees("Account Not Active"));
  ASSERT_TRUE(d().Tap("OK"));
  EXPECT_TRUE(d().Sees("Question What games did you play as a child?"));
  SaveAndConfirm();
  auto sent = home().RequestsFor("SaveLifeHistory");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].body, std::string(kQuestionnairesLeading) +
                              "txtClientID=7&txtSectionID=6&txtQuestion=17&txtResponse=&txtStaffID=102");
  EXPECT_FALSE(State().HaltNav.Truthy());
}

}  // namespace
}  // namespace careplan
